// The operations of the ship that its speech fills in. Until then a ship never speaks.

#include "simulation/ships/ship.h"

bool TShip::Pick_Speech(uint16_t, const TShip&, bool, uint32_t) { return false; }
