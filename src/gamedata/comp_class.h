#pragma once
// Component classes: every kind of item a campaign defines (armour, hulls, engines, shields,
// weapons, sensors, commodities, mines, fighters), kept in Comp_Class_List under 1-based class IDs.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/effect_list.h"
#include "gamedata/requirements.h"

class TComp_Class {
public:
    uint16_t ID = 0;  // its slot in the list
    std::string Class_Name;
    std::string Name;
    std::string Description;
    std::string Allowed_Vehicle_Types;  // space-object type names, tested as substrings
    std::string XFile_Name;
    uint16_t Picture_Index = 0;
    std::string Placement_Locations;
    uint8_t Repair_Priority = 9;
    uint16_t Tonnage = 0;
    uint16_t Structure = 0;
    uint16_t Level_Minimum = 0;
    bool Uses_Levels = true;
    uint8_t Restriction_Type = 0;
    uint16_t Restriction_Value = 0;
    bool Is_Commodity = true;
    bool Illegal_Cargo = false;
    uint16_t Event_ID = 0;
    int32_t Base_Credit_Value = 0;
    int32_t Credit_Inc_Pct = 0;
    std::string Sound_Filename;
    int32_t Energy_Consumption = 0;
    int32_t Energy_Inc_Per_Level = 0;
    uint8_t Weapon_Type = 0;  // 0: no weapon
    std::array<bool, 20> Target_Flags{};  // by Space_Object_Type 1..19; [0] unused
    double Damage_Point_Blank = 0;
    double Damage_Dec_Per_10 = 0;
    double Damage_Inc_Per_Level = 0;
    double Max_Range = 0;
    uint8_t Damage_Type = 0;
    int32_t Reload_Ms = 0;
    std::string Display_Effect_Name;
    std::string Explosion_Effect_Name;
    uint32_t Beam_Color = 0;  // Direct3D colour
    int32_t Beam_Duration = 0;
    bool Autofires = false;
    uint16_t Weapon_Structure = 0;
    double Mine_Activation_Time = 0;
    TRequirements Requirements;
    TEffect_List Effects;

    void Assign(const TComp_Class& source) { *this = source; }
    // The lower-cased allowed vehicle types contain the lower-cased name of that space-object type
    // (a type without a name is never allowed).
    bool Allows_Vehicle_Type(uint8_t type) const;
};

class TComp_Class_List {
public:
    // The number of slots (empty ones included).
    uint16_t Count() const { return static_cast<uint16_t>(slots_.size()); }
    // nullptr for 0, above the count, or an empty slot.
    TComp_Class* Get(int32_t id) const;
    // A copy in the lowest empty slot, or appended; the copy's ID is its slot.
    TComp_Class& Add(const TComp_Class& comp_class);
    // A copy in slot ID (appended when ID is 0); the list grows to reach the slot.
    TComp_Class& Add_At(const TComp_Class& comp_class, uint16_t id);
    void Clear() {
        slots_.clear();
        filled_below_ = 0;
    }

    // One of the classes whose Class_Name equals Name without regard to case, picked at random;
    // nullptr when there is none.
    TComp_Class* Find_Comp_Class(std::string_view name) const;

    // Frees every class and reads the file with that weapon scale. The faults of a failed load go
    // to Errors when given, else (and those of numbers mended where read, always) to the error-list
    // window under "Item Class Data File Errors: " + the file name; a failure gives false (the
    // classes read stay).
    bool Load(const std::string& file_name, std::vector<std::string>* errors, double weapon_scale);
    const std::string& File_Name() const { return file_name_; }

private:
    std::vector<std::unique_ptr<TComp_Class>> slots_;  // slot N is slots_[N - 1]
    // Every slot below this index is filled (a slot is never emptied but by Clear), so Add looks
    // no further back: a file of N classes is added in linear time.
    size_t filled_below_ = 0;
    std::string file_name_;
};

// Creates Comp_Class_List when absent and loads the file; an existing list is loaded again only
// when File_Name differs (exactly) from the name of the last successful call.
bool Ensure_Comp_Classes(const std::string& file_name, std::vector<std::string>* errors, double weapon_scale);
// Frees the list Ensure_Comp_Classes created and forgets the remembered name.
void Free_Comp_Classes();
