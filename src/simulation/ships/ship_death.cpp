// The effects of a ship's death: the explosions about the wreck, its shock ring and the items it
// spills into space.

#include <memory>

#include "foundation/game_singletons.h"
#include "foundation/utilities.h"
#include "simulation/effects/cargo.h"
#include "simulation/effects/explosion.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/effects/ring_explosion.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"
#include "simulation/objects/space_object_list.h"

namespace {
// Pod colours: red for AI-controlled ships, blue for the others.
constexpr uint8_t Death_Pod_Red = 1;
constexpr uint8_t Death_Pod_Blue = 2;
}  // namespace

void TShip::Spawn_Death_Explosions() {
    // Without an object list nothing is spawned.
    if (Space_Object_List == nullptr) return;
    const int32_t n = Random_Range(5, 10);
    const double half = Radius / 2.0;
    for (int32_t i = 0; i < n; ++i) {
        auto explosion = std::make_unique<TExplosion>();
        explosion->Set_Effect("Ship Explosion");
        // Each axis is offset by up to half the radius either way: Radius 40 gives -20 to 20.
        const double x = Position.x + (Random_Range(0, 200) - 100) / 100.0 * half;
        const double y = Position.y + (Random_Range(0, 200) - 100) / 100.0 * half;
        const double z = Position.z + (Random_Range(0, 200) - 100) / 100.0 * half;
        explosion->Set_Position(x, y, z);
        // Delays of 1 to 500 ms stagger the blasts.
        explosion->Set_Delay(Random_Range(1, 500));
        explosion->Set_DirectX(DirectX);
        explosion->Set_Owner(Owner);
        Space_Object_List->Add(std::move(explosion));
    }
}

void TShip::Spawn_Ring_Explosion() {
    // A ring needs an effect name and a radius above 0; the negated test also rejects a NaN
    // radius.
    if (Space_Object_List == nullptr || Explosion_Effect.empty() || !(Explosion_Radius > 0.0)) return;
    auto ring = std::make_unique<TRing_Explosion>();
    ring->Setup(Explosion_Effect, Explosion_Centre_Colour, Explosion_Radius, Radius / 2.0);
    ring->Set_Position(Position.x, Position.y, Position.z);
    ring->Set_DirectX(DirectX);
    ring->Set_Owner(Owner);
    ring->Set_Delay(0);
    Space_Object_List->Add(std::move(ring));
}

void TShip::Scatter_Cargo() {
    const uint8_t colour = AI_Controlled ? Death_Pod_Red : Death_Pod_Blue;
    const int32_t mounts = Mount_Count();
    auto drop = [&](const TShip_Component& component) {
        TD3DVector p;
        // (1..100 - 50) / 20 puts the pod from -2.45 to 2.5 away from the wreck on x and y, always
        // at z 0.
        p.x = static_cast<float>(Position.x + (Random_Range(1, 100) - 50) / 20.0);
        p.y = static_cast<float>(Position.y + (Random_Range(1, 100) - 50) / 20.0);
        p.z = 0.0f;
        DisplayInv_Put_Down_In_Space(component, this, p, colour, DirectX, Owner);
    };
    // The items stay in the wreck's inventory; the pods refer to the same components.
    for (int32_t i = 1; i <= Inventory->Count(); ++i)
        if (Inventory->Get_Slot(i) > mounts)
            if (const TShip_Component* c = Inventory->Get_Component(i)) drop(*c);
    // Slots above Mount_Count always spill in the first loop; components in slots up to it spill
    // here, each with a 10 percent chance.
    for (int32_t i = 1; i <= Inventory->Count(); ++i)
        if (Inventory->Get_Slot(i) <= mounts)
            if (const TShip_Component* c = Inventory->Get_Component(i))
                if (Random_Range(1, 100) <= 10) drop(*c);
}
