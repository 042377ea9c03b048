#pragma once
// Making a component instance from a component class at a level: the class's per-level rules turned
// into fixed values. The instance type (the simulation's TShip_Component) needs the fields the
// template copies.

#include <cstdint>

#include "gamedata/comp_class.h"

// What a level turns a class into.
struct TComp_Level_Values {
    uint16_t Level = 1;
    int32_t Credit_Value = 0;
    int32_t Energy = 0;
    double Damage_Point_Blank = 0;
    uint16_t Structure = 0;
    TEffect_List Effects;  // without the tonnage and energy entries, which are applied above
};

// 1. Level := Random_Range(Min_Level, Max_Level), at least 1.
// 2. With Uses_Levels the credit value, energy and point-blank damage grow with the level.
// 3. Every "Additional Tonnage Structure" entry adds Trunc of its amount to Structure (a sum beyond
//    16 bits is platform::ERange_Error); every "Additional Energy Consumption" entry adds the
//    energy of step 2 once more. Both kinds of entry are removed from the effects.
TComp_Level_Values Comp_Class_Level_Values(const TComp_Class& comp_class, uint16_t min_level, uint16_t max_level);

template <typename Component>
void Init_Component_From_Class(Component& component, const TComp_Class& c, uint16_t min_level, uint16_t max_level) {
    TComp_Level_Values v = Comp_Class_Level_Values(c, min_level, max_level);
    component.Class_Name = c.Class_Name;
    component.Name = c.Name;
    component.Description = c.Description;
    component.Allowed_Vehicle_Types = c.Allowed_Vehicle_Types;
    component.XFile_Name = c.XFile_Name;
    component.Picture_Index = c.Picture_Index;
    component.Placement_Locations = c.Placement_Locations;
    component.Repair_Priority = c.Repair_Priority;
    component.Tonnage = c.Tonnage;
    component.Uses_Levels = c.Uses_Levels;
    component.Restriction_Type = c.Restriction_Type;
    component.Restriction_Value = c.Restriction_Value;
    component.Event_ID = c.Event_ID;
    component.Is_Commodity = c.Is_Commodity;
    component.Illegal_Cargo = c.Illegal_Cargo;
    component.Sound_Filename = c.Sound_Filename;
    component.Weapon_Type = c.Weapon_Type;
    component.Target_Flags = c.Target_Flags;
    component.Damage_Dec_Per_10 = c.Damage_Dec_Per_10;
    component.Max_Range = c.Max_Range;
    component.Damage_Type = c.Damage_Type;
    component.Reload_Ms = c.Reload_Ms;
    component.Display_Effect_Name = c.Display_Effect_Name;
    component.Explosion_Effect_Name = c.Explosion_Effect_Name;
    component.Beam_Color = c.Beam_Color;
    component.Beam_Duration = c.Beam_Duration;
    component.Autofires = c.Autofires;
    component.Weapon_Structure = c.Weapon_Structure;
    component.Mine_Activation_Time = c.Mine_Activation_Time;
    component.Requirements.Assign(c.Requirements);
    component.Level = v.Level;
    component.Credit_Value = v.Credit_Value;
    component.Energy = v.Energy;
    component.Damage_Point_Blank = v.Damage_Point_Blank;
    component.Structure = v.Structure;
    component.Effects.Assign(v.Effects);
}
