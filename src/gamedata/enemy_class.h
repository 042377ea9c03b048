#pragma once
// Enemy classes: every kind of computer-controlled ship a campaign can spawn, and the general
// enemy settings (resistances by level and difficulty, response ranges, tonnage shares, the parts
// every ship must have, and per race group the rules of random fitting). Enemy_Class_List holds
// the whole master enemies file.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/typed_lists.h"
#include "gamedata/effect_list.h"

class TClass_Starting_Player_Ship;

// Difficulty D (1 Easy .. 4 Expert) indexes element D - 1 of the by-difficulty arrays; outside
// 1..4 is a platform::ERange_Error.
size_t Difficulty_Slot(int32_t difficulty);

// Component classes to choose among, with their weights. Four parallel lists.
struct TEnemy_Choice_List {
    std::vector<std::string> Classes;
    TWordList Chances;
    TWordList Inc_Per_Difficulty;
    TWordList Inc_Per_Level;
    void Add(const std::string& comp_class, uint16_t chance, uint16_t per_difficulty, uint16_t per_level);
};

struct TEnemy_Weapon_Category {
    std::string Name;
    TEnemy_Choice_List Selections;
};

struct TEnemy_Weapon_Preference {
    std::string Name;
    std::vector<std::string> Categories;  // parallel to Numbers_To_Place
    TWordList Numbers_To_Place;
};

// Extra parts wanted on a ship, parallel lists. Ship_Names is filled for the parts one enemy class
// wants and stays empty for the parts every class of the race wants. Entry_Numbers holds the
// entry's number in the file, by which its cargo entries attach.
struct TEnemy_Wanted_List {
    std::vector<std::string> Ship_Names;
    std::vector<std::string> Classes;
    std::vector<std::string> Sections;
    TWordList Chances;
    TWordList Inc_Per_Difficulty;
    TWordList Inc_Per_Level;
    TWordList One_Per_Hull_Tonnage;
    TWordList Num_Cargo_Comps;
    TWordList Entry_Numbers;
    int32_t Count() const { return static_cast<int32_t>(Classes.size()); }
};

// Cargo added with a wanted part: kind 1 a class-wanted entry, kind 2 a wanted entry, by its
// file number. Parallel lists.
struct TEnemy_Cargo_List {
    TWordList Kinds;
    TWordList Entry_Numbers;
    std::vector<std::string> Classes;
    TWordList Min_Amounts;
    TWordList Max_Amounts;
    int32_t Count() const { return static_cast<int32_t>(Classes.size()); }
};

class TEnemy_Race_Settings {
public:
    std::string Name;
    std::vector<TEnemy_Weapon_Category> Categories;      // category J is element J - 1
    std::vector<TEnemy_Weapon_Preference> Preferences;   // preference J is element J - 1
    TEnemy_Choice_List Engines;
    TEnemy_Choice_List Shield_Generators;
    TEnemy_Choice_List Armor;
    TEnemy_Choice_List Reactors;
    uint16_t Weapon_Tonnage_Percent = 0;
    uint16_t Shield_Tonnage_Percent = 0;
    uint16_t Armor_Tonnage_Percent = 0;
    std::array<double, 4> Shield_Strength_Ratio{};  // side facing F is element F - 1
    std::array<double, 4> Armor_Strength_Ratio{};
    TEnemy_Wanted_List Class_Wanted;
    TEnemy_Wanted_List Wanted;
    TEnemy_Cargo_List Cargo;

    uint16_t Category_Count() const { return static_cast<uint16_t>(Categories.size()); }
    uint16_t Preference_Count() const { return static_cast<uint16_t>(Preferences.size()); }
};

struct TEnemy_Comps_Carried {
    std::string Class_Name;
    std::string Chance;  // kept as written
};

struct TEnemy_Comps_For_Use {
    std::string Class_Name;
    std::string Location;  // a mount group of the ship's slot layout
};

class TEnemy_Class {
public:
    uint16_t ID = 0;
    std::string Name;
    std::string Displayed_Name;
    std::string Carried_Grouping;
    std::string Purchase_Ship_Class_Name;
    std::string Weapon_Preference_Name;
    bool Gets_Unique_Ship_Name = false;
    std::string Event_ID;
    uint16_t Intelligence_Category = 0;
    std::string Race_Group;
    bool Attacks_Player = true;
    std::string Response_Range;
    std::string AI_Script_Outside_Range;
    std::string AI_Script_Within_Range;
    std::vector<TEnemy_Comps_Carried> Carried;   // entry I is element I - 1
    bool Random_Fitting = false;
    std::vector<TEnemy_Comps_For_Use> For_Use;   // entry I is element I - 1
    std::string Store_ID;
    std::string Talk_Group;
    bool Override_Tonnage_Usage = false;
    uint16_t Override_Weapon_Percent = 0;
    uint16_t Override_Shield_Percent = 0;
    uint16_t Override_Armor_Percent = 0;
    uint16_t Override_Cargo_Hold_Percent = 0;
    uint16_t Override_Max_Weapons = 0;
    TEffect_List Effects;

    int32_t Carried_Count() const { return static_cast<int32_t>(Carried.size()); }
    int32_t For_Use_Count() const { return static_cast<int32_t>(For_Use.size()); }
    void Clear_Comps_Carried() { Carried.clear(); }
    void Clear_Comps_For_Use() { For_Use.clear(); }
    // Copies every field, the ID included.
    void Assign(const TEnemy_Class& source) { *this = source; }
};

class TEnemy_Class_List {
public:
    std::string File_Name;
    int32_t Base_Resist = 0;
    int32_t Resist_Per_Level = 0;
    std::array<int32_t, 4> Resist_Per_Level_By_Difficulty{};  // see Difficulty_Slot
    std::array<int32_t, 4> Resist_Maximum_By_Difficulty{};
    std::vector<std::string> Response_Range_Names;  // parallel to the distances
    TWordList Response_Range_Distances;
    std::array<uint16_t, 4> Tonnage_Percent_By_Difficulty{};
    std::vector<std::string> Must_Have_Ship_Classes, Must_Have_Ship_Sections;
    std::vector<std::string> Must_Have_Fighter_Classes, Must_Have_Fighter_Sections;
    std::vector<std::string> Must_Have_Satellite_Classes, Must_Have_Satellite_Sections;
    std::vector<TEnemy_Race_Settings> Races;  // race I is element I - 1

    uint16_t Race_Count() const { return static_cast<uint16_t>(Races.size()); }

    // Frees every class and race and resets every setting.
    void Clear();
    // Clears, then reads the master enemies file. Faults make the result false: with Errors
    // nullptr they are shown under "Enemy Class Data File Errors: ", else Errors receives them.
    bool Load(const std::string& file_name, std::vector<std::string>* errors = nullptr);

    // The number of ID slots.
    uint16_t Count() const { return static_cast<uint16_t>(entries_.size()); }
    // nullptr for 0, an ID above Count or an empty slot.
    TEnemy_Class* Get_By_ID(uint16_t id) const;
    // Stores a copy in the first empty slot, else appends it; the copy's ID is its slot.
    TEnemy_Class& Add(const TEnemy_Class& enemy_class);
    // A copy at slot ID (overwriting it), or appended for ID 0; the copy takes that ID.
    TEnemy_Class& Add_At(const TEnemy_Class& enemy_class, uint16_t id);
    // One of the classes named Name in any letter case, drawn at random; nullptr when none.
    TEnemy_Class* Find_Enemy_Class(std::string_view name) const;

private:
    std::vector<std::unique_ptr<TEnemy_Class>> entries_;  // slot P holds ID P + 1
    // Every slot below this index is filled (none is emptied but by Clear), so Add looks no further
    // back: a file of N classes is added in linear time.
    size_t filled_below_ = 0;
};

// The file last loaded successfully through Ensure_Enemy_Classes ("" at start).
extern std::string Enemy_Class_File_Name;

// Creates Enemy_Class_List when absent and loads the file; an existing list is reloaded only for
// another file name (exact). Only a clean load is remembered: after a failure the next call reads
// again.
bool Ensure_Enemy_Classes(const std::string& file_name);
// Frees the list Ensure_Enemy_Classes created.
void Free_Enemy_Classes();

// The last ship class of Starting_Player_Ship_Classes named exactly as the enemy class's purchase
// ship class; nullptr when none.
TClass_Starting_Player_Ship* Find_Enemy_Purchase_Ship_Class(const TEnemy_Class& enemy_class);
