#pragma once
// TSpecific_Job: one live job, made from a job template with its values drawn, its parameters
// resolved and its texts written. The campaign owns the available jobs (the board, never saved)
// and the jobs in progress (saved with the campaign).
//
// Requirements and parameters are 1-based: requirement R is element R - 1 of the six requirement
// lists, parameter I element I - 1 of Parameters.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/game_types.h"
#include "foundation/typed_lists.h"

class TSave_Writer;
class TSave_Reader;

// Job_Param_Type values.
namespace Job_Param_Kind {
inline constexpr uint8_t None = 0;
inline constexpr uint8_t Component = 1;
inline constexpr uint8_t System = 2;
inline constexpr uint8_t Planet = 3;
inline constexpr uint8_t Ship = 4;
inline constexpr uint8_t Ship_With_Captain = 5;
inline constexpr uint8_t Ship_Groups = 6;
inline constexpr uint8_t Distance = 7;
}  // namespace Job_Param_Kind

// Portrait kinds of a job.
namespace Job_Portrait_Kind {
inline constexpr uint8_t None = 0;
inline constexpr uint8_t Component_Picture = 1;
inline constexpr uint8_t Ship = 2;
inline constexpr uint8_t System = 3;
}  // namespace Job_Portrait_Kind

// One resolved parameter: what it names, and the placeholder tokens it defines with their texts.
struct TJob_Parameter {
    uint8_t Kind = Job_Param_Kind::None;
    std::string Name;          // requirements and the portrait refer to it by this
    std::string Value;         // component class, system, planet or map object, enemy class, group name
    int32_t Number = 0;        // component count; 1 for a ship that is a map object; a distance
    std::string Second_Value;  // the system it lies in
    std::vector<std::string> Tokens;
    std::vector<std::string> Token_Values;  // parallel to Tokens

    void Add_Token(std::string token, std::string value) {
        Tokens.push_back(std::move(token));
        Token_Values.push_back(std::move(value));
    }
    bool operator==(const TJob_Parameter&) const = default;
};

class TSpecific_Job {
public:
    int32_t Job_ID = 0;
    std::string Offered_In_System;
    uint16_t Template_Index = 0;  // into Job_Classes while the templates file is unchanged
    Object_ID Planet_ID = 0;      // 0 for a job of the event result "Job Execute"
    std::string Planet_Name;
    std::string Site_Name;  // lower case
    std::string Section_Name;
    uint8_t Section_Number = 0;
    std::string Centre_ID;  // lower case
    std::string Title;
    std::string Body;
    std::string Employer;
    int32_t Payment = 0;
    int32_t Failure_Cost = 0;
    int32_t Experience = 0;
    int32_t Experience_Failure_Cost = 0;
    uint16_t Time_Limit = 0;  // game-time units
    std::string Job_Name;
    std::string Mission_Name;
    std::string Requirement_Order;  // kept and saved, read by nothing
    uint16_t Requirement_Count = 0;
    // At least Requirement_Count entries each.
    std::vector<std::string> Requirement_Kinds;
    std::vector<std::string> Requirement_Params_1;
    std::vector<std::string> Requirement_Params_2;
    std::vector<std::string> Mission_Descriptions;
    std::vector<std::string> Completed_Descriptions;
    std::vector<std::string> Failed_Descriptions;
    std::string Time_Expired_Message;
    std::vector<TJob_Parameter> Parameters;
    uint8_t Portrait_Kind = Job_Portrait_Kind::None;
    std::string Portrait_Parameter;  // a component picture number, or a portrait file
    std::string Portrait_Caption;
    uint16_t List_Row_Height = 0;
    uint16_t Max_Appearance_Groups = 0;
    uint16_t Max_Groups_Inc_Per_Difficulty = 0;
    // The enemy appearance locations: eight lists of one length.
    TWordList Location_Chances;
    TWordList Location_Chance_Increases;
    TWordList Location_Repeats;
    std::vector<std::string> Location_Kinds;
    std::vector<std::string> Location_Params;
    std::vector<std::string> Location_Group_Names;
    std::vector<std::string> Location_Specific_Names;
    std::vector<std::string> Location_Specific_Systems;
    uint16_t Mission_Number = 0;  // 0 until accepted
    std::string Cargo_Text;

    bool operator==(const TSpecific_Job&) const = default;

    uint16_t Parameter_Count() const { return static_cast<uint16_t>(Parameters.size()); }
    int32_t Location_Count() const { return static_cast<int32_t>(Location_Kinds.size()); }
    void Clear_Parameters() { Parameters.clear(); }
    // Count parameters, the new ones empty.
    void Set_Parameter_Count(uint16_t count) { Parameters.resize(count); }
    // 1..Parameter_Count; platform::ERange_Error outside.
    TJob_Parameter& Parameter(int32_t index);
    const TJob_Parameter& Parameter(int32_t index) const;

    // ---- parameters by name: empty text or 0 when no parameter has the name or it is of
    // another kind

    // 1-based index of the last parameter of that name (any case); 0 when none.
    int32_t Find_Param(std::string_view name) const;
    uint8_t Get_Param_Type(std::string_view name) const;
    // The token's value in parameter Index (the token in any case); empty when absent.
    std::string Get_Param_Token(int32_t index, std::string_view token) const;

    std::string Get_Component_Class(std::string_view name) const;
    std::string Get_Component_Count(std::string_view name) const;  // decimal text
    std::string Get_System_Name(std::string_view name) const;
    std::string Get_Planet_Name(std::string_view name) const;
    std::string Get_Planet_System(std::string_view name) const;
    // Ships and ships with captains.
    std::string Get_Ship_System(std::string_view name) const;
    std::string Get_Ship_Enemy_Class(std::string_view name) const;
    std::string Get_Ship_Name(std::string_view name) const;
    std::string Get_Ship_Map_Object(std::string_view name) const;
    std::string Get_Ship_Captain(std::string_view name) const;  // ships with captains only
    std::string Get_Ship_Group(std::string_view name) const;
    std::string Get_Ship_Movement_Pattern(std::string_view name) const;
    std::string Get_Ship_Start_Location(std::string_view name) const;
    // A delay that is not a decimal integer counts 0.
    int32_t Get_Ship_Start_Delay(std::string_view name) const;
    // Ship groups; group N of the chosen 1..Get_Group_Count.
    std::string Get_Groups_Name(std::string_view name) const;
    uint16_t Get_Group_Count(std::string_view name) const;
    std::string Get_Group_Name(std::string_view name, int32_t n) const;
    std::string Get_Group_Movement_Pattern(std::string_view name, int32_t n) const;
    std::string Get_Group_Start_Location(std::string_view name, int32_t n) const;
    int32_t Get_Group_Start_Delay(std::string_view name, int32_t n) const;
    uint16_t Get_Distance(std::string_view name) const;

    // The saved record. Writing raises platform::ERange_Error for a value its field cannot hold.
    // Reading raises the stream's error, and leaves the job as it was, when the record does not
    // read, a requirement count exceeds a requirement list, the location lists differ in length
    // or a parameter's tokens and values do; the cargo text is read from "1.11" on.
    bool Save_To_Stream(TSave_Writer& writer) const;
    bool Load_From_Stream(TSave_Reader& reader);

private:
    // The parameter of that name when it is of one of the kinds; nullptr otherwise.
    const TJob_Parameter* Param_Of(std::string_view name, uint8_t kind, uint8_t other_kind = 0) const;
    std::string Ship_Token(std::string_view name, std::string_view token) const;
    std::string Group_Token(std::string_view name, std::string_view token) const;
};

// The fixed tokens of ship and ship-group parameters, which acceptance reads back.
namespace Job_Token {
inline constexpr std::string_view Enemy_Class_Name = "***ENEMY_CLASS_NAME***";
inline constexpr std::string_view Ship_Name = "***SHIP_NAME***";
inline constexpr std::string_view Captain_Name = "***CAPTAIN_NAME***";
inline constexpr std::string_view Ship_Group_Name = "***SHIP_GROUP_NAME***";
inline constexpr std::string_view Movement_Pattern = "***MOVEMENT_PATTERN***";
inline constexpr std::string_view Start_Location = "***START_LOCATION***";
inline constexpr std::string_view Start_Delay = "***START_DELAY***";
inline constexpr std::string_view Map_Obj_Name = "***MAP_OBJ_NAME***";
inline constexpr std::string_view Ship_Group_Count = "***SHIP_GROUP_COUNT***";
// "***SHIP_GROUP_NAME_" + N + "***" and the like for group N of a ship-groups parameter.
std::string Numbered(std::string_view stem, int32_t n);
inline constexpr std::string_view Group_Name_Stem = "***SHIP_GROUP_NAME_";
inline constexpr std::string_view Group_Movement_Stem = "***MOVEMENT_PATTERN_";
inline constexpr std::string_view Group_Location_Stem = "***START_LOCATION_";
inline constexpr std::string_view Group_Delay_Stem = "***START_DELAY_";
}  // namespace Job_Token
