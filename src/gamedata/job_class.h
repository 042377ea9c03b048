#pragma once
// Job templates: where a job is offered and how often, its requirements, the typed parameters a
// concrete job is drawn from, its texts, pay, experience and time limit, and the enemy
// appearances that come with it. Job creation turns them into jobs.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/typed_lists.h"
#include "gamedata/content_table.h"

// The base of the seven parameter kinds (Job_Param_Type 1..7).
class TJob_Class_Parameter {
public:
    virtual ~TJob_Class_Parameter() = default;
    std::string Name;
};

class TJob_Class_Parameter_Component : public TJob_Class_Parameter {
public:
    std::string Cargo_Name_Flag;
    std::string Num_Comps_Flag;
    std::vector<std::string> Display_Names;
    std::vector<std::string> Class_Names;
    TWordList Min_Counts;
    TWordList Max_Counts;
};

class TJob_Class_Parameter_System : public TJob_Class_Parameter {
public:
    std::string System_Name_Flag;
    std::string Allowed_System_Types;
    uint16_t Min_System_Distance = 0;
    uint16_t Max_System_Distance = 0;
    std::string Specific_System_Name;
};

class TJob_Class_Parameter_Planet : public TJob_Class_Parameter {
public:
    std::string Planet_Name_Flag;
    std::string Allowed_Site_Types;
    bool Must_Have_Site = true;
    std::string System_Location;
    std::string Specific_Map_Obj_Name;
    std::string Specific_Display_Name;
};

// The variation lists of the two ship kinds, parallel while every key of a variation is present.
struct TJob_Ship_Variations {
    std::vector<std::string> Specific_Ship_Names;
    std::vector<std::string> Specific_Map_Obj_Names;
    std::vector<std::string> Specific_Enemy_Class_Names;
    std::vector<std::string> Specific_Enemy_Groups;
    std::vector<std::string> Route_Patterns;
    std::vector<std::string> Locations;
    std::vector<std::string> Delay_Days;
};

class TJob_Class_Parameter_Ship : public TJob_Class_Parameter {
public:
    std::string Ship_Name_Flag;
    std::string Ship_Size_Flag;
    std::string System_Location;
    TJob_Ship_Variations Variations;
};

class TJob_Class_Parameter_Ship_With_Captain : public TJob_Class_Parameter {
public:
    std::string Ship_Name_Flag;
    std::string Ship_Size_Flag;
    std::string Captain_Name_Flag;
    std::string Captain_His_Her_Flag;
    std::string Captain_Him_Her_Flag;
    std::string Captain_He_She_Flag;
    std::string System_Location;
    std::vector<std::string> Specific_Captain_Names;
    std::vector<std::string> Specific_Captain_Sexes;
    TJob_Ship_Variations Variations;
};

class TJob_Class_Parameter_Ship_Groups : public TJob_Class_Parameter {
public:
    std::string Specific_Group_Name_Flag;
    std::string System_Location;
    TWordList Group_Chances;
    std::vector<std::string> Group_Specific_Enemy_Groups;
    std::vector<std::string> Group_Route_Patterns;
    std::vector<std::string> Group_Locations;
    std::vector<std::string> Group_Delay_Days;
    std::vector<std::string> Specific_Group_Names;
};

class TJob_Class_Parameter_Distance : public TJob_Class_Parameter {
public:
    std::string Distance_Amount_Flag;
    uint16_t Min_Amount = 0;
    uint16_t Max_Amount = 0;
};

class TJob_Class {
public:
    std::string Site_Center_IDs;
    std::string Job_Name;
    std::string Mission_Name;
    std::string Requirement_Order;
    uint16_t Requirement_Count = 0;
    std::vector<std::string> Requirement_Types;
    std::vector<std::string> Requirement_Params_1;
    std::vector<std::string> Requirement_Params_2;
    std::vector<std::string> Mission_Descriptions;
    std::vector<std::string> Completed_Descriptions;
    std::vector<std::string> Failed_Descriptions;
    std::string Time_Expired_Message;
    // Parameter I is element I - 1; its type 0 and its parameter nullptr when its type text
    // matched nothing (users skip those).
    std::vector<uint8_t> Parameter_Types;
    std::vector<std::unique_ptr<TJob_Class_Parameter>> Parameters;
    uint16_t Job_Repeats = 0;
    uint16_t Minimum_Level = 0;
    uint16_t Base_Chance = 0;
    uint16_t Inc_Chance_Per_Difficulty = 0;
    std::string Portrait_Type;
    std::string Portrait_Param;
    uint16_t List_Display_Height = 120;
    std::vector<std::string> Description_Titles;
    std::vector<std::string> Description_Bodies;
    std::vector<std::string> Description_Employers;
    int32_t Min_Value = 0;
    int32_t Max_Value = 0;
    int32_t Value_Increase_Per_Distance = 0;  // read as it stands: no part of the payment
    int32_t Failure_Cost = 0;
    int32_t Experience_Min = 0;
    int32_t Experience_Max = 0;
    int32_t Experience_Increase_Per_Distance = 0;
    int32_t Experience_Failure_Cost = 0;
    double Experience_Modifier_Per_Level = 0;
    // Game-time days, already scaled by the campaign's job time factor.
    uint16_t Time_Limit_Min = 0;
    uint16_t Time_Limit_Max = 0;
    uint16_t Time_Limit_Extra_Per_Distance = 0;
    uint16_t Appearance_Max_Groups = 0;
    uint16_t Appearance_Max_Groups_Inc_Per_Difficulty = 0;
    // Enemy appearance locations, eight parallel lists.
    TWordList Appearance_Chances;
    TWordList Appearance_Inc_Per_Difficulty;
    TWordList Appearance_Repeats;
    std::vector<std::string> Appearance_Types;
    std::vector<std::string> Appearance_Variable_Flags;
    std::vector<std::string> Appearance_Group_Names;
    std::vector<std::string> Appearance_Specific_Names;
    std::vector<std::string> Appearance_Specific_Systems;

    uint16_t Parameter_Count() const { return static_cast<uint16_t>(Parameters.size()); }
};

// The template of record N at slot N.
extern TContent_Table<TJob_Class> Job_Classes;

// Frees the templates and reads the file again; the time limits are scaled by the campaign's job
// time factor (1.0 without a campaign). Faults are shown under "Job Class Data File Errors: " and
// give false; a scaled time limit beyond 16 bits ends the load there.
bool Load_Job_Classes(const std::string& file_name);
void Free_Job_Classes();
