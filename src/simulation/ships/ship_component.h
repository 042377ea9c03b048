#pragma once
// One item of the running game: a fitted component, a weapon, a carried good, a commodity in a
// store, a mine or fighter in a hold. Made from a component class at a level, with its own damage;
// every instance lives in Ship_Component_List under its 16-bit ID.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/save_version.h"
#include "gamedata/effect_list.h"
#include "gamedata/requirements.h"
#include "platform/math/d3d_types.h"

class TSave_Writer;
class TSave_Reader;

class TShip_Component {
public:
    uint16_t ID = 0;  // its slot in the component table
    std::string Class_Name;
    std::string Name;
    std::string Description;
    std::string Allowed_Vehicle_Types;
    std::string XFile_Name;  // what the item becomes in space (mine mesh, fighter enemy class)
    uint16_t Picture_Index = 0;
    std::string Placement_Locations;
    uint8_t Repair_Priority = 9;  // 1..9
    uint16_t Tonnage = 0;
    uint16_t Structure = 0;
    double Damage = 0.0;  // structure points lost; 0 = intact
    bool Store_Stock = false;
    bool Sold_As_Commodity = false;
    uint16_t Level = 0;
    bool Uses_Levels = true;
    int32_t Event_ID = 0;
    int32_t Credit_Value = 0;
    uint8_t Restriction_Type = 0;  // 0 none, 1 at most Restriction_Value per ship
    uint16_t Restriction_Value = 0;
    bool Is_Commodity = false;
    bool Illegal_Cargo = false;
    std::string Sound_Filename;
    int32_t Energy = 0;       // per shot for a weapon
    uint8_t Weapon_Type = 0;  // 0 none, 1 torpedo, 2 directed torpedo, 3 beam, 4 bolt, 5 mine
    std::array<bool, 20> Target_Flags{};  // by space-object type 1..19; [0] unused
    double Damage_Point_Blank = 0.0;
    double Damage_Dec_Per_10 = 0.0;
    double Max_Range = 0.0;
    uint8_t Damage_Type = 0;
    int32_t Reload_Ms = 0;
    std::string Display_Effect_Name;
    std::string Explosion_Effect_Name;
    TD3DColor Beam_Color = 0;
    int32_t Beam_Duration = 0;
    bool Autofires = false;
    uint16_t Weapon_Structure = 0;
    double Mine_Activation_Time = 0.0;  // seconds
    TRequirements Requirements;
    TEffect_List Effects;

    // Every field, the ID included.
    void Assign(const TShip_Component& source) { *this = source; }

    bool Write(TSave_Writer& stream) const;
    // Rows added in later versions keep their defaults when the file is older.
    bool Read(TSave_Reader& stream);

    // Damage and its consequences; every percent uses the damage truncated toward zero.
    bool Is_Destroyed() const;
    int32_t Damage_Percent() const;
    std::string Damage_Percent_Text() const;
    uint16_t Remaining_Structure() const;
    void Repair() { Damage = 0.0; }
    // Returns the points not needed.
    double Repair_Points(double points);
    // Takes what the remaining structure allows and returns the rest.
    double Absorb_Damage(double amount);

    // Milliseconds; 100000 when destroyed.
    int32_t Reload_Time() const;
    double Energy_Per_Second() const;
    // 0 beyond Max_Range (a distance equal to it still hits) and never negative.
    int32_t Damage_At_Distance(double distance) const;
    double Effect_Amount(uint8_t effect_type) const;
    bool Has_Effect(uint8_t effect_type, bool include_destroyed) const;
    // Credits, lowered by damage, raised by "Increase Value", or the system's commodity price.
    int32_t Value() const;

    // Type 1..19, else platform::ERange_Error.
    bool Can_Target_Type(int32_t type) const;
    void Set_Can_Target_Type(int32_t type, bool flag);
    bool Is_Allowed_On_Vehicle_Type(uint8_t type) const;
    void Limit_Text(std::string& text) const;
    void Draw_Icon(int32_t x, int32_t y, uint32_t flags) const;

    void Set_Event_ID(int32_t id) { Event_ID = id; }
    void Set_Value(int32_t value) { Credit_Value = value; }
    void Set_Store_Stock(bool flag) { Store_Stock = flag; }
    void Set_Sold_As_Commodity(bool flag) { Sold_As_Commodity = flag; }
    void Set_Repair_Priority(uint8_t priority) { Repair_Priority = priority; }
};

// Writes the record as a file of version As_Version would hold it: without the rows added after
// it. The game always writes the current version; older layouts serve the tests of the reader.
void Write_Component_Record(const TShip_Component& component, TSave_Writer& stream,
                            std::string_view as_version = Save_Version_Current);
