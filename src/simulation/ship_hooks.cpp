// The operations of the ship that its drawing and speech fill in. Until then a ship draws nothing
// of its own and never speaks.

#include "simulation/ship.h"

void TShip::Render() {
    TXFile_Object::Render();
}

void TShip::Update_Warp_Flash() {}
bool TShip::Pick_Speech(uint16_t, const TShip&, bool, uint32_t) { return false; }
void TShip::Fire_Beam(const TShip_Component&, Object_ID, bool, const TD3DVector&, const TD3DVector&, uint16_t) {}
