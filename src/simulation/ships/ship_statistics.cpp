// Rebuilding a ship's derived numbers from the components in its mounts, its base values and,
// for the player's ship, the captain's bonuses; and the speed caps of overload and slowing hits.

#include <algorithm>
#include <cmath>
#include <string_view>

#include "foundation/game_singletons.h"
#include "foundation/number_kinds.h"
#include "foundation/services/character_services.h"
#include "platform/sys/checked.h"
#include "platform/sys/text.h"
#include "simulation/effects/effect_types.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"

namespace {

// Amounts come from the components' data: beyond 32 bits they are held to what 32 bits hold.
int32_t Trunc32(double v) {
    // Every effect total goes through this before it lands in an int32 field, so a component
    // amount beyond the 32-bit range is held at the limit instead of wrapping.
    return platform::Saturated_Trunc<int32_t>(v);
}

// The addition is done in 64 bits, so two int32 values cannot overflow before Saturated narrows
// the result. For example, 2,000,000,000 + 2,000,000,000 gives the int32 maximum, not a negative
// number.
int32_t Sum32(int64_t a, int64_t b) {
    return platform::Saturated<int32_t>(a + b);
}

// Clamping happens before the narrowing cast, so the uint8 cast never wraps. For example, -10
// gives 0 and 120 gives 95.
uint8_t Percent_0_95(int64_t v) {
    return static_cast<uint8_t>(std::clamp<int64_t>(v, 0, 95));
}

}  // namespace

// Returns a reference to the total that a mount type's tonnage adds into, so one call both reads
// and writes it. Both weapon kinds share Weapon_Mount_Tonnage, and any other text, including an
// empty one, falls to Other_Mount_Tonnage.
int32_t& TShip::Mount_Tonnage_Of(std::string_view type) {
    using platform::Same_Text;
    if (Same_Text(type, "armor")) return Armor_Mount_Tonnage;
    if (Same_Text(type, "engine")) return Engine_Mount_Tonnage;
    if (Same_Text(type, "shield")) return Shield_Mount_Tonnage;
    if (Same_Text(type, "weapon (light)") || Same_Text(type, "weapon (heavy)")) return Weapon_Mount_Tonnage;
    return Other_Mount_Tonnage;
}

// Every total is zeroed first so that a recalculation never adds onto stale sums. Current Hull and
// Armor are rebuilt from the components' remaining structure, not kept from before.
void TShip::Sum_Mounts() {
    Armor_Mount_Tonnage = Shield_Mount_Tonnage = Weapon_Mount_Tonnage = Engine_Mount_Tonnage = 0;
    Other_Mount_Tonnage = Installed_Tonnage = Cargo_Tonnage_Used = Installed_Structure = 0;
    Weapon_Energy_Per_Second = Mounted_Energy_Regeneration = 0.0;
    Hull = 0.0;
    Hull_Max = 0;
    Armor.Fill(0.0);
    Armor_Max.Fill(0);
    // With no component catalogue, the ship is left with zero hull, zero armour and zero tonnage.
    if (Ship_Component_List == nullptr) return;
    for (const TInventory_Item& item : Inventory->Items()) {
        const TShip_Component* c = Ship_Component_List->Get(item.Component_ID);
        // An item whose component ID is not in the catalogue contributes nothing at all.
        if (c == nullptr) continue;
        // Items outside the armour and hull locations count as cargo. Only their tonnage is added,
        // to Cargo_Tonnage_Used, and they give no structure, energy or mount tonnage.
        if (item.Location != Location_Kind::Armor && item.Location != Location_Kind::Hull) {
            Cargo_Tonnage_Used = Sum32(Cargo_Tonnage_Used, c->Tonnage);
            continue;
        }
        Installed_Structure = Sum32(Installed_Structure, c->Structure);
        Installed_Tonnage = Sum32(Installed_Tonnage, c->Tonnage);
        // Armour that faces no side (a layout's facing 0, or one past 4) counts with the hull.
        if (item.Location == Location_Kind::Armor && item.Facing >= 1 && item.Facing <= 4) {
            // Armor_Max takes the full structure and Armor takes what remains, so a damaged plate
            // lowers Armor but not Armor_Max.
            Armor_Max[item.Facing] = Sum32(Armor_Max[item.Facing], c->Structure);
            Armor[item.Facing] += c->Remaining_Structure();
        } else {
            Hull_Max = Sum32(Hull_Max, c->Structure);
            Hull += c->Remaining_Structure();
        }
        // Energy draw and regeneration are summed over installed items only, whether they sit in
        // an armour location or a hull location.
        Weapon_Energy_Per_Second += c->Energy_Per_Second();
        Mounted_Energy_Regeneration += c->Effect_Amount(Effect::Energy_Regeneration);
        // Whole texts without regard to case; a mount beyond the layout's types counts as "other".
        const std::string_view type = Get_Mount_Type(item.Slot);
        Mount_Tonnage_Of(type) = Sum32(Mount_Tonnage_Of(type), c->Tonnage);
    }
}

// Base propulsion is split evenly over every engine mount, while the bonus is added whole. For
// example, with two engine mounts, a base total of 40 and a bonus of 5, the result is 40/2 + 5 =
// 25, before Max_Speed_Cap and the Speed kind's bounds apply.
double TShip::Top_Speed_From_Engines() const {
    const int32_t n = Mount_Count();
    // Shared over every engine mount, filled or not.
    const auto engine_mounts = std::count_if(Slot_Allowed_Types.begin(), Slot_Allowed_Types.end(),
                                             [](const std::string& type) { return platform::Contains_Text(type, "engine"); });
    // With no engine mounts the base counts as 0, so only Propulsion_Bonus gives speed and there
    // is no division by zero.
    const double propulsion =
        engine_mounts > 0 ? Inventory->Effect_Total(Effect::Propulsion_Base, n) / static_cast<double>(engine_mounts)
                          : 0.0;
    double top = propulsion + Inventory->Effect_Total(Effect::Propulsion_Bonus, n);
    if (top > Max_Speed_Cap) top = Max_Speed_Cap;
    return number_kinds::Speed.Hold(top);
}

void TShip::Setup_Loaded() {
    // The test is written as !(Max_Speed > 0) so that a negative, zero or NaN loaded value all
    // trigger a rebuild from the engines. A positive saved value is kept as it is.
    if (!(Max_Speed > 0)) Max_Speed = Top_Speed_From_Engines();
}

void Setup_Loaded_Ships(const TSpace_Object_List& list) {
    // The object list is indexed from 1 to Count, and objects that are not ships are skipped by
    // the dynamic_cast.
    for (int32_t i = 1; i <= list.Count(); ++i)
        if (auto* ship = dynamic_cast<TShip*>(list.Get_By_Index(i))) ship->Setup_Loaded();
}

// The steps are in a fixed order. Apply_Speed_Caps in step 10 reads Cargo_Hold_Tonnage from step
// 2, Cargo_Tonnage_Used from step 3 and Max_Speed from step 7. The clamps in step 11 need the
// maxima from steps 2 to 4.
void TShip::Recalculate_Statistics() {
    const int32_t n = Mount_Count();
    // The three helpers query the inventory over the ship's n mounts, with n fixed once for the
    // whole recalculation.
    auto E = [&](uint8_t type) { return Inventory->Effect_Total(type, n); };
    auto F = [&](uint8_t type, uint8_t facing) { return Inventory->Facing_Effect_Total(type, n, facing); };
    auto Has = [&](uint8_t type, bool include_destroyed) { return Inventory->Has_Effect(type, n, include_destroyed); };

    // 1. Resistances.
    const double resist_all = E(Effect::Resist_All);
    const double reduce_all = E(Effect::Reduce_Resist_All);
    // The six resistance kinds are consecutive effect codes, starting at Resist_Shield_Piercing.
    // The effect part is truncated before the base is added. For example, 30 + 10 (all) - 5
    // (reduce) = 35, plus a base of 70, gives 105, which clamps to 95.
    for (int32_t k = 1; k <= 6; ++k) {
        const uint8_t type = static_cast<uint8_t>(Effect::Resist_Shield_Piercing + k - 1);
        Resistances[k] = Percent_0_95(static_cast<int64_t>(Trunc32(E(type) + resist_all - reduce_all)) + Base_Resistances[k]);
    }
    // Damage_Resistance has no base value and ignores the all-kinds resist and reduce effects.
    Damage_Resistance = Percent_0_95(Trunc32(E(Effect::Damage_Resistance)));

    // 2. Maxima and capacities.
    Energy_Max = Sum32(Trunc32(E(Effect::Energy_Maximum)), Base_Energy);
    Crew_Max = Sum32(Trunc32(E(Effect::Crew_Maximum)), Base_Crew);
    Hull_Tonnage = Sum32(Trunc32(E(Effect::Hull_Tonnage)), Base_Hull_Tonnage);
    Cargo_Hold_Tonnage = Sum32(Trunc32(E(Effect::Cargo_Hold_Tonnage)), Base_Cargo_Hold_Tonnage);

    // 3. Armour, hull and the mount sums.
    Sum_Mounts();

    // 4. Shields.
    for (uint8_t f = 1; f <= 4; ++f)
        Shields_Max[f] = Sum32(Trunc32(F(Effect::Shields_Maximum, f) + F(Effect::Phased_Shields_Maximum, f)), Shield_Bonus[f]);

    // 5. Ratings.
    Attack_Rating = Sum32(Trunc32(E(Effect::Attack_Rating)), Trunc32(Base_Attack));
    Defense_Rating = Sum32(Trunc32(E(Effect::Defense_Rating)), Trunc32(Base_Defense));
    Reduce_Target_Attack = Trunc32(E(Effect::Reduce_Target_Attack));
    Reduce_Target_Defense = Trunc32(E(Effect::Reduce_Target_Defense));
    Negotiation = Trunc32(E(Effect::Negotiation));

    // 6. Rates.
    Scan_Distance = E(Effect::Long_Range_Scan_Distance);
    Hull_Regeneration = E(Effect::Hull_Regeneration) + Base_Hull_Regeneration;
    Armor_Regeneration = E(Effect::Armor_Regeneration) + Base_Armor_Regeneration;
    Shield_Regeneration = E(Effect::Shields_Regeneration) + Base_Shield_Regeneration;
    Energy_Regeneration = E(Effect::Energy_Regeneration) + Base_Energy_Regeneration;
    Crew_Regeneration = E(Effect::Crew_Regeneration) + Base_Crew_Regeneration;
    const double prevented = E(Effect::Prevent_Crew_Death);
    // Prevention subtracts from the base death rate and stops at zero. For example, base 3 with
    // prevention 5 gives 0, not -2.
    Crew_Death_Rate = prevented < Base_Crew_Death_Rate ? Base_Crew_Death_Rate - prevented : 0.0;
    Radar_Range = E(Effect::Radar_Map_Range) + Base_Radar_Range;

    // 7. Propulsion; within their kinds, as a save holds them.
    Max_Speed = Top_Speed_From_Engines();
    Acceleration = number_kinds::Speed.Hold(E(Effect::Acceleration_Bonus) + Base_Acceleration);
    Turn_Rate = number_kinds::Turn_Rate.Hold(E(Effect::Turn_Rate_Bonus) + Base_Turn_Rate);

    // 8. Abilities.
    Has_System_Map = Has(Effect::Allow_System_Map, false);
    Has_Galaxy_Map = Has(Effect::Allow_Galaxy_Map, false);
    Has_Target_Readout = Has(Effect::Allow_Target_Readout, true);
    Has_Self_Readout = Has(Effect::Allow_Self_Readout, true);
    Has_Radar = Has(Effect::Allow_Radar_Display, true);
    // This is true only when the component is found when destroyed ones are counted, but not when
    // only working ones are.
    Target_Readout_Damaged = Has_Target_Readout && !Has(Effect::Allow_Target_Readout, false);
    Self_Readout_Damaged = Has_Self_Readout && !Has(Effect::Allow_Self_Readout, false);
    Radar_Damaged = Has_Radar && !Has(Effect::Allow_Radar_Display, false);
    Carries_Illegal_Cargo = Inventory->Has_Illegal_Cargo();
    Lays_Mines = Has(Effect::Lays_Mines, false);
    // The fighter count is truncated and held within 16 bits.
    Fighter_Capacity = platform::Saturated_Trunc<uint16_t>(E(Effect::Launches_Fighters));
    Shields_From_Damage = E(Effect::Shields_From_Damage);
    Energy_From_Damage = E(Effect::Energy_From_Damage);

    // 9. The response range only grows.
    Response_Range = std::max<double>(Response_Range, Inventory->Longest_Weapon_Range(n));

    // 10. The captain's bonuses and the speed caps, for the player's ship only.
    if (!AI_Controlled) {
        // The captain's values are added on top of the ratings and rates just built. The ratings
        // saturate at the int32 limits; the regeneration rates are plain double sums.
        if (Character != nullptr) {
            Attack_Rating = Sum32(Attack_Rating, Trunc32(Character->Attack_Rating));
            Defense_Rating = Sum32(Defense_Rating, Trunc32(Character->Defense_Rating));
            Negotiation = Sum32(Negotiation, Trunc32(Character->Negotiation));
            Hull_Regeneration += Character->Hull_Regeneration;
            Armor_Regeneration += Character->Armor_Regeneration;
            Shield_Regeneration += Character->Shields_Regeneration;
            Energy_Regeneration += Character->Energy_Regeneration;
        }
        // This runs only for the player's ship. AI ships keep their Wanted_Speed apart from the
        // cut to Max_Speed at the end.
        Apply_Speed_Caps();
    }

    // 11. Current values are cut to their maxima, never raised.
    Crew = std::min<double>(Crew, Crew_Max);
    Hull = std::min<double>(Hull, Hull_Max);
    Energy = std::min<double>(Energy, Energy_Max);
    for (int32_t f = 1; f <= 4; ++f) Shields[f] = std::min<double>(Shields[f], Shields_Max[f]);

    // 12. Resistances stay within 0..95 (already clamped in step 1).
    for (int32_t k = 1; k <= 6; ++k) Resistances[k] = Percent_0_95(Resistances[k]);
    Damage_Resistance = Percent_0_95(Damage_Resistance);

    // 13. Speeds within the maximum.
    Speed = std::min(Speed, Max_Speed);
    // Wanted_Speed can only have been lowered by Apply_Speed_Caps, so this keeps an AI ship's wish
    // within the rebuilt top speed.
    Wanted_Speed = std::min(Wanted_Speed, Max_Speed);
}

// Starts from Wanted_Speed and keeps the lowest cap that applies. Speed_Limited is cleared first
// so it reports only the caps found in this call.
void TShip::Apply_Speed_Caps() {
    Speed_Limited = false;
    double s = Wanted_Speed;
    if (Cargo_Tonnage_Used > Cargo_Hold_Tonnage) {
        Speed_Limited = true;
        // The overload ratio is used over hold. For example, 160/100 = 1.6 caps speed at half, and
        // 210/100 = 2.1 caps it at a quarter. With no hold it is used/10, so 12 tonnes gives 1.2
        // and a cap of three quarters.
        const double r = Cargo_Hold_Tonnage > 0 ? static_cast<double>(Cargo_Tonnage_Used) / Cargo_Hold_Tonnage
                                                : Cargo_Tonnage_Used / 10.0;
        const double cap = r > 2.0 ? 0.25 * Max_Speed : r > 1.5 ? 0.5 * Max_Speed : 0.75 * Max_Speed;
        s = std::min(s, cap);
    }
    if (Speed_Reduction > 0.0) {
        Speed_Limited = true;
        // Speed_Reduction is a percentage. For example, 30 leaves a cap of 70% of Max_Speed.
        s = std::min(s, (100.0 - Speed_Reduction) / 100.0 * Max_Speed);
    }
    // A reduction above 100 would give a negative cap, so the result is floored at zero.
    Wanted_Speed = s < 0.0 ? 0.0 : s;
}
