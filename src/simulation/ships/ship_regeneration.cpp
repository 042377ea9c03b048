// What a ship's health does every step: regeneration with the loss of crew, and the smoke that
// trails from a damaged hull.

#include <algorithm>
#include <cmath>
#include <memory>

#include "foundation/game_singletons.h"
#include "foundation/services/character_services.h"
#include "foundation/services/game_options_services.h"
#include "foundation/utilities.h"
#include "gamedata/bitmap_effects.h"
#include "platform/math/d3d_math.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/effects/smoke.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/objects/time_rate.h"

namespace {
constexpr double Regen_Share = 0.2;  // a fifth of the per-second rates
// The effect type under which the smoke bitmap effects are looked up.
constexpr uint8_t Regen_Effect_Type_Smoke = 6;
// The speed at which each puff drifts straight outward from the ship's centre.
constexpr float Regen_Smoke_Drift = 0.05f;
// A puff waits 21..40 ms, never longer than a loaded timer is held to.
constexpr int32_t Puff_Wait_Ms = 20;
constexpr int32_t Puff_Wait_Spread_Ms = 20;
static_assert(Puff_Wait_Ms + Puff_Wait_Spread_Ms <= TDamage_Effect_Points::Longest_Puff_Wait_Ms);

// A ship counts as the player's only when a player ship ID is set and matches its own.
bool Regen_Is_Player_Ship(const TSpace_Object& obj) { return Player_Ship_ID != 0 && obj.ID == Player_Ship_ID; }
}  // namespace

// The timer runs every step on scaled time. Once it reaches the interval, it is reset and one
// share of each rate is applied, in this order: the player's race hostility countdown, hull,
// armour and shields per facing, energy, crew, then crew loss.
void TShip::Regenerate() {
    // A dying ship gathers no time toward a regeneration it never takes: its timer stays below
    // the interval, as a save holds it.
    if (Dying) return;
    Regeneration_Timer += Time_Scale_Int(Step_Ms);
    if (Regeneration_Timer < Regeneration_Interval_Ms) return;
    Regeneration_Timer = 0;
    const double k = Regen_Share;
    const bool player = Regen_Is_Player_Ship(*this);
    if (player && Character != nullptr) Character->Count_Down_Race_Hostility(Regeneration_Interval_Ms);
    if (Hull_Max > Hull) Repair_By_Points(Location_Kind::Hull, Hull_Regeneration * k);
    for (int32_t f = 1; f <= 4; ++f) {
        // Each facing below its maximum calls Repair_By_Points over all armour components, so four
        // damaged facings give four portions of armour repair.
        if (Armor_Max[f] > Armor[f]) Repair_By_Points(Location_Kind::Armor, Armor_Regeneration * k);
        if (Shields_Max[f] > Shields[f])
            Shields[f] = std::min<double>(Shields[f] + Shield_Regeneration * k, Shields_Max[f]);
    }
    if (Energy_Max > Energy) Energy = std::min<double>(Energy + Energy_Regeneration * k, Energy_Max);
    if (Crew_Max > Crew) Crew = std::min<double>(Crew + Crew_Regeneration * k, Crew_Max);
    const bool spared = player && Game_Options != nullptr && Game_Options->Player_Invulnerable;
    const double d = spared ? 0.0 : Crew_Death_Rate * k;
    if (d > 0.0) {
        // For example, with a death rate of 5 the share is 1: crew of 3 drops to 2, while crew of
        // 0.6 drops to 0 and the ship then takes a damage call.
        if (Crew > d) {
            Crew -= d;
        } else {
            Crew = 0.0;
            Take_Damage(0, 1, 1.0, Position, false, false);
        }
    }
}

// Smoke starts at or below 75% hull. There are n = Hull_Tonnage / 150 + 1 points, capped at
// Max_Count, and one lights for each band of that range lost. For example, with tonnage 300 (n =
// 3, if the cap allows) and Hull_Max 100, the bands are 25 wide: hull 60 gives 3 - 2 = 1 point,
// and hull 10 gives 3.
void TShip::Update_Damage_Smoke() {
    int32_t count = 0;
    // A ship without a hull maximum shows no smoke.
    if (Hull_Max > 0 && Hull <= 0.75 * Hull_Max) {
        const int32_t n = std::min(Hull_Tonnage / 150 + 1, static_cast<int32_t>(TDamage_Effect_Points::Max_Count));
        if (n >= 1) {
            const double lost = n - std::trunc(Hull / (0.75 * Hull_Max / n));
            count = static_cast<int32_t>(std::clamp(lost, 0.0, static_cast<double>(TDamage_Effect_Points::Max_Count)));
        }
    }
    Set_Damage_Smoke_Count(count);
    TDamage_Effect_Points& smoke = Damage_Effect_Points;
    if (!smoke.Active) return;
    smoke.Timer += Time_Scale_Int(Step_Ms);
    // Each puff waits a fresh random 21..40 ms of scaled time before the next emission.
    if (Random_Range(1, Puff_Wait_Spread_Ms) + Puff_Wait_Ms <= smoke.Timer) {
        smoke.Timer = 0;
        Emit_Damage_Smoke();
    }
}

// A dying ship, or a count of 0, clears the smoke. Only empty slots are filled with a random mesh
// point and effect, so lit points keep their places. The timer restarts only when smoke begins
// from none.
void TShip::Set_Damage_Smoke_Count(int32_t count) {
    TDamage_Effect_Points& smoke = Damage_Effect_Points;
    if (Dying || count <= 0) {
        smoke.Active = false;
        smoke.Timer = 0;
        smoke.Count = 0;
        return;
    }
    smoke.Active = true;
    for (uint16_t i = 0; i < TDamage_Effect_Points::Max_Count; ++i) {
        if (smoke.Effects[i] != 0) continue;
        Get_Random_Mesh_Point(smoke.Positions[i]);
        smoke.Effects[i] = Find_Random_Bitmap_Effect(Regen_Effect_Type_Smoke, "Smoke Standard");
    }
    if (smoke.Count == 0) smoke.Timer = 0;
    smoke.Count = static_cast<uint16_t>(std::min<int32_t>(count, TDamage_Effect_Points::Max_Count));
}

// Emits one puff per lit point, placed at the point's current world position; a point at the exact
// centre gets no drift. The list takes ownership of each puff.
void TShip::Emit_Damage_Smoke() {
    const TDamage_Effect_Points& smoke = Damage_Effect_Points;
    if (!smoke.Active || Space_Object_List == nullptr) return;
    for (uint16_t i = 0; i < smoke.Count && i < TDamage_Effect_Points::Max_Count; ++i) {
        TD3DVector world;
        Transform_Point(smoke.Positions[i], world);
        const TD3DVector away = world - Position;
        const float length = Vector_Length(away);
        auto puff = std::make_unique<TSmoke>();
        puff->Set_Position(world.x, world.y, world.z);
        puff->Set_Velocity(length > 0.0f ? away / length * Regen_Smoke_Drift : TD3DVector{});
        puff->Set_DirectX(DirectX);
        puff->Set_Owner(Owner);
        puff->Set_Effect(smoke.Effects[i]);
        puff->Set_Delay(0);
        Space_Object_List->Add(std::move(puff));
    }
}
