// The operations of the ship that its damage and drawing fill in. Until then a ship ignores
// damage, draws nothing of its own, never regenerates or speaks, and its death ends without
// explosions or cargo.

#include "simulation/ship.h"

void TShip::Render() {
    TXFile_Object::Render();
}

void TShip::Take_Damage(Object_ID attacker_id, uint8_t damage_type, double amount, const TD3DVector& hit_point,
                        bool incidental, bool on_target) {
    TXFile_Object::Take_Damage(attacker_id, damage_type, amount, hit_point, incidental, on_target);
}

void TShip::Regenerate() {}
void TShip::Update_Damage_Smoke() {}
void TShip::Update_Warp_Flash() {}
void TShip::Spawn_Death_Explosions() {}
void TShip::Spawn_Ring_Explosion() {}
void TShip::Scatter_Cargo() {}
bool TShip::Pick_Speech(uint16_t, const TShip&, bool, uint32_t) { return false; }
void TShip::Fire_Beam(const TShip_Component&, Object_ID, bool, const TD3DVector&, const TD3DVector&, uint16_t) {}
void TShip::Render_Engine_Glow(int32_t) {}
void TShip::Render_Firing_Point_Marker(int32_t) {}
