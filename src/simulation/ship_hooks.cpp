// The operations of the ship that its speech and beams fill in. Until then a ship never speaks.

#include "simulation/ship.h"

bool TShip::Pick_Speech(uint16_t, const TShip&, bool, uint32_t) { return false; }
void TShip::Fire_Beam(const TShip_Component&, Object_ID, bool, const TD3DVector&, const TD3DVector&, uint16_t) {}
