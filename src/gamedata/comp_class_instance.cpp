/*
 * Turns a component class into the fixed values of one instance. It picks a level, and when the
 * class uses levels it grows the credit value, energy and point-blank damage with that level. It
 * then folds the tonnage-structure and energy-consumption effect entries into structure and
 * energy, and passes every other effect through.
 */
#include "gamedata/comp_class_instance.h"

#include "foundation/number_kinds.h"
#include "foundation/utilities.h"
#include "platform/sys/checked.h"

namespace {

constexpr uint8_t Additional_Tonnage_Structure = 45;
constexpr uint8_t Additional_Energy_Consumption = 46;

}  // namespace

TComp_Level_Values Comp_Class_Level_Values(const TComp_Class& c, uint16_t min_level, uint16_t max_level) {
    TComp_Level_Values v;
    const int32_t level = Random_Range(min_level, max_level);
    v.Level = static_cast<uint16_t>(level < 1 ? 1 : level);
    const int64_t steps = static_cast<int64_t>(v.Level) - 1;
    if (c.Uses_Levels) {
        // With base 1000, increase 10 % and level 3 (steps 2): 1000 × (20 + 100) / 100 = 1200.
        v.Credit_Value = platform::Saturated_Trunc<int32_t>(
            static_cast<double>(c.Base_Credit_Value) * (static_cast<double>(steps * c.Credit_Inc_Pct) + 100.0) / 100.0);
        v.Energy = platform::Saturated<int32_t>(steps * c.Energy_Inc_Per_Level + c.Energy_Consumption);
        v.Damage_Point_Blank =
            number_kinds::Any_Real.Hold(static_cast<double>(steps) * c.Damage_Inc_Per_Level + c.Damage_Point_Blank);
    } else {
        v.Credit_Value = c.Base_Credit_Value;
        v.Energy = c.Energy_Consumption;
        v.Damage_Point_Blank = c.Damage_Point_Blank;
    }

    // Effect amounts use level 1 for a class without levels.
    const uint16_t effect_level = c.Uses_Levels ? v.Level : 1;
    const int32_t level_energy = v.Energy;
    int64_t structure = c.Structure;
    int64_t energy = v.Energy;
    for (int32_t i = 1; i <= c.Effects.Count(); ++i) {
        const TEffect_Entry& e = c.Effects.Entry(i);
        if (e.Type == Additional_Tonnage_Structure) {
            structure += platform::Saturated_Trunc<int32_t>(c.Effects.Get_Amount(i, effect_level, 0));
            // Saturated is applied after each entry, so the running structure stays within 16
            // bits.
            structure = platform::Saturated<uint16_t>(structure);
        } else if (e.Type == Additional_Energy_Consumption) {
            // Each entry adds the energy from before any entry, not its own amount: two entries
            // turn 50 into 150.
            energy += level_energy;
        } else {
            v.Effects.Add(e);
        }
    }
    v.Structure = static_cast<uint16_t>(structure);
    v.Energy = platform::Saturated<int32_t>(energy);
    return v;
}
