// The operations of the ship that its movement, damage and drawing fill in. Until then a ship
// keeps its step time, stands still, ignores damage and draws nothing of its own.

#include "simulation/ship.h"

void TShip::Update(int32_t elapsed_ms) {
    TSpace_Object::Update(elapsed_ms);
    if (Step_Due()) Reset_Step_Accumulator();
}

void TShip::Get_Velocity(TD3DVector& v) const {
    TSpace_Object::Get_Velocity(v);
}

void TShip::Render() {
    TSpace_Object::Render();
}

void TShip::Take_Damage(Object_ID attacker_id, uint8_t damage_type, double amount, const TD3DVector& hit_point,
                        bool incidental, bool on_target) {
    TSpace_Object::Take_Damage(attacker_id, damage_type, amount, hit_point, incidental, on_target);
}
