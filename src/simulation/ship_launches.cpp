// Putting mines and fighters into space from a ship's hold.
// TODO(damage, building): lay the mine and spawn the fighter once those land; until then nothing
// is laid or launched and the item stays in the hold.

#include "simulation/ship.h"

bool TShip::Lay_Mine(const TShip_Component& /*component*/) { return false; }

bool TShip::Launch_Fighter(const TShip_Component& /*component*/) { return false; }
