/*
 * Derives a component's state from its Damage and Structure: whether it is destroyed, its damage
 * percent and its remaining structure, and from these its reload time, energy use, damage at a
 * distance and sale value. Every derived figure goes through Whole_Damage, so a fractional, NaN or
 * huge Damage from a save counts only by its whole, bounded part. Repair_Points and Absorb_Damage
 * change Damage and hand back what they did not use, so a caller can pass one amount through
 * several components in turn.
 */
#include "simulation/ships/ship_component.h"

#include <algorithm>
#include <cmath>

#include "foundation/enum_tables.h"
#include "foundation/game_singletons.h"
#include "foundation/services/campaign_services.h"
#include "foundation/services/display_services.h"
#include "platform/sys/checked.h"
#include "platform/sys/text.h"
#include "simulation/effects/effect_types.h"

namespace {

// Damage only ever counts in whole points. A value no game action makes (not a number, or beyond
// any structure) from a damaged save file is held within bounds.
int64_t Whole_Damage(double damage) {
    // NaN compares false with both bounds, so it is taken out before the clamp and counts as
    // intact.
    if (std::isnan(damage)) return 0;
    return static_cast<int64_t>(std::trunc(std::clamp(damage, -1.0e9, 1.0e9)));
}

}  // namespace

bool TShip_Component::Is_Destroyed() const {
    return Whole_Damage(Damage) >= Structure;
}

int32_t TShip_Component::Damage_Percent() const {
    const int64_t d = Whole_Damage(Damage);
    if (d == 0) return 0;
    // A zero Structure would divide by zero below, so it counts as fully damaged. Example:
    // Structure 80 and Damage 20.9 give d 20 and 25 percent.
    if (Structure == 0 || d >= Structure) return 100;
    return static_cast<int32_t>(std::trunc(static_cast<double>(d) / Structure * 100.0));
}

std::string TShip_Component::Damage_Percent_Text() const {
    return platform::Int_To_Str(Damage_Percent()) + "%";
}

uint16_t TShip_Component::Remaining_Structure() const {
    if (Is_Destroyed()) return 0;
    // The min keeps a negative Damage from raising the result above Structure; otherwise Structure
    // 100 and Damage 30.5 give 70.
    return static_cast<uint16_t>(std::min<int64_t>(Structure - Whole_Damage(Damage), Structure));
}

double TShip_Component::Repair_Points(double points) {
    if (points <= Damage) {
        Damage -= points;
        return 0.0;
    }
    // Example: Damage 30 and 50 points leave Damage 0 and return 20.
    const double old = Damage;
    Damage = 0.0;
    return points - old;
}

double TShip_Component::Absorb_Damage(double amount) {
    if (Damage >= Structure) return amount;
    // Example: Structure 100, Damage 80 and amount 50 set Damage to 100 and return 30 for the next
    // component.
    if (Damage + amount <= Structure) {
        Damage += amount;
        return 0.0;
    }
    const double old = Damage;
    Damage = Structure;
    return amount - (Structure - old);
}

int32_t TShip_Component::Reload_Time() const {
    if (Is_Destroyed()) return 100000;
    // Damage lengthens the reload up to double its base: 50 percent damage and Reload_Ms 2000 give
    // 3000.
    return platform::Saturated_Trunc<int32_t>((Damage_Percent() + 100) / 100.0 * Reload_Ms);
}

double TShip_Component::Energy_Per_Second() const {
    const int32_t reload = Reload_Time();
    // A zero or negative reload would divide by zero, so such a weapon counts as using no energy.
    // Example: 3000 ms and Energy 30 give 10 per second.
    if (reload <= 0) return 0.0;
    return 1000.0 / reload * Energy;
}

int32_t TShip_Component::Damage_At_Distance(double distance) const {
    if (distance > Max_Range) return 0;
    // Damage comes from data: beyond 32 bits it is the most 32 bits hold.
    const int32_t d = platform::Saturated_Trunc<int32_t>(Damage_Point_Blank - distance / 10.0 * Damage_Dec_Per_10);
    if (d < 0) return 0;
    // Example: point blank 100, 5 less per 10, distance 40 give 80; 25 percent damage then leaves
    // 60.
    return static_cast<int32_t>(std::trunc((100 - Damage_Percent()) / 100.0 * d));
}

double TShip_Component::Effect_Amount(uint8_t effect_type) const {
    return Effects.Total_Amount(effect_type, Level, Damage_Percent());
}

bool TShip_Component::Has_Effect(uint8_t effect_type, bool include_destroyed) const {
    if (Is_Destroyed() && !include_destroyed) return false;
    return Effects.Has_Effect(effect_type);
}

int32_t TShip_Component::Value() const {
    // Damage costs half its percent: 40 percent damage keeps 0.8 of the value.
    const double kept = (100.0 - Damage_Percent() / 2.0) / 100.0;
    if (Is_Commodity && Campaign != nullptr) {
        int32_t price = 0;
        // A commodity price found for the current map replaces Credit_Value and is not raised by
        // the Increase Value effect.
        if (Campaign->Get_Commodity_Price(Campaign->Current_Map_Name, Class_Name, price))
            return platform::Saturated_Trunc<int32_t>(kept * price);
    }
    int32_t value = platform::Saturated_Trunc<int32_t>(kept * Credit_Value);
    const double increase = Effect_Amount(Effect::Increase_Value);
    // Example: 800 credits with an increase of 25 give 1000.
    if (increase > 0.0) value = platform::Saturated_Trunc<int32_t>(value * (increase + 100.0) / 100.0);
    return value;
}

bool TShip_Component::Can_Target_Type(int32_t type) const {
    // Checked before indexing; Target_Flags has 20 entries and entry 0 is never used.
    platform::Check_Index_1(type, 19);
    return Target_Flags[static_cast<size_t>(type)];
}

void TShip_Component::Set_Can_Target_Type(int32_t type, bool flag) {
    platform::Check_Index_1(type, 19);
    Target_Flags[static_cast<size_t>(type)] = flag;
}

bool TShip_Component::Is_Allowed_On_Vehicle_Type(uint8_t type) const {
    std::string name;
    Space_Object_Type_To_Str(type, name);
    if (name.empty()) return false;  // an empty name is in no text
    return platform::Find_Text(Allowed_Vehicle_Types, name) != std::string::npos;
}

void TShip_Component::Limit_Text(std::string& text) const {
    text.clear();
    if (Restriction_Type != 1) return;
    // Example: Restriction_Value 2 gives "Only 2 components allowed per ship".
    text = "Only " + platform::Int_To_Str(Restriction_Value) +
           (Restriction_Value == 1 ? " component" : " components") + " allowed per ship";
}

void TShip_Component::Draw_Icon(int32_t x, int32_t y, uint32_t flags) const {
    if (Display_Object != nullptr) Display_Object->Draw_Component_Picture(Picture_Index, x, y, flags);
}
