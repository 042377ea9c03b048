#pragma once
// The three files that complete the enemy classes: enemy groups (formations with a leader),
// appearance groups (which classes and groups may appear in a system, how often, from which
// level, under which names) and random components carried (groupings of random cargo).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/content_table.h"

struct TCampaign_Enemy_Group_Enemy {
    std::string Enemy_Class_Name;
    bool Is_Leader = false;
    uint16_t Ship_Level_Plus = 0;
    std::vector<std::string> Modifiers;
};

class TCampaign_Enemy_Group {
public:
    std::string Name;
    uint16_t Follow_Distance = 0;
    std::string Race_Group;
    std::string Leader_Name;
    std::vector<TCampaign_Enemy_Group_Enemy> Members;  // member I is element I - 1
    uint16_t Member_Count() const { return static_cast<uint16_t>(Members.size()); }
};

class TCampaign_Enemy_Appearance_Settings {
public:
    uint16_t Chance_For_Modifier_Percent = 0;
    uint16_t Difficulty_Increment_Percent = 0;
};

struct TCampaign_Enemy_Appearance_Group_Enemy {
    std::string Name;
    std::vector<std::string> Variations;
    uint16_t Repeats = 0;  // 1 for a group
    uint16_t Minimum_Level = 0;
    uint16_t Chance = 0;  // per cent
    uint16_t Inc_Chance_Per_Difficulty = 0;
};

class TCampaign_Enemy_Appearance_Group {
public:
    std::string Name;
    std::vector<TCampaign_Enemy_Appearance_Group_Enemy> Ships;   // entry I is element I - 1
    std::vector<TCampaign_Enemy_Appearance_Group_Enemy> Groups;  // entry I is element I - 1
    uint16_t Ship_Count() const { return static_cast<uint16_t>(Ships.size()); }
    uint16_t Group_Count() const { return static_cast<uint16_t>(Groups.size()); }
};

struct TCampaign_Enemy_Rand_Comps_Section {
    int32_t Base_Chance = 0;  // per cent
    int32_t Chance_Per_Enemy_Level = 0;
    std::vector<std::string> Comp_Class_Names;
};

class TCampaign_Enemy_Rand_Comps_Carried {
public:
    std::string Name;
    std::vector<TCampaign_Enemy_Rand_Comps_Section> Sections;  // section I is element I - 1
    int32_t Section_Count() const { return static_cast<int32_t>(Sections.size()); }
};

// Groups of record N at slot N; appearance groups of record N at slot N - 1 (record 1 holds the
// settings); random groupings of record N at slot N.
extern TContent_Table<TCampaign_Enemy_Group> Enemy_Groups;
extern TContent_Table<TCampaign_Enemy_Appearance_Group> Enemy_Appearance_Groups;
extern std::unique_ptr<TCampaign_Enemy_Appearance_Settings> Enemy_Appearance_Settings;
extern TContent_Table<TCampaign_Enemy_Rand_Comps_Carried> Enemy_Rand_Comps_Carried;

// Each frees what the previous call read and reads the file again; faults are shown under
// "Enemy Groups Data File Errors: ", "Enemy Appearance Groups Data File Errors: " or "Enemy Random
// Components Carried Data File Errors: " and give false.
bool Load_Enemy_Groups(const std::string& file_name);
bool Load_Enemy_Appearance_Groups(const std::string& file_name);
bool Load_Enemy_Random_Comps_Carried(const std::string& file_name);
void Free_Enemy_Groups();
void Free_Enemy_Appearance_Groups();
void Free_Enemy_Random_Comps_Carried();

// The first grouping named Name in any letter case; nullptr when none.
TCampaign_Enemy_Rand_Comps_Carried* Find_Enemy_Random_Comps_Carried(std::string_view name);
