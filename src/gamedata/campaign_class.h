#pragma once
// The campaign definition ("CampaignData.txt" of a campaign folder): the names of every other
// content file, the world's scale and rules, the races, and the star systems (maps) with their warp
// connections. Campaign creation copies what it needs and frees it.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/campaign_texts.h"
#include "foundation/collision_damage_rules.h"
#include "foundation/typed_lists.h"

class TClass_Campaign_Map {
public:
    uint16_t Map_ID = 0;
    std::string Map_Name;
    std::string Display_Name;
    std::string Map_File_Name;
    std::string System_Type;
    std::string Enemy_Appearance_Group;
    std::string Music_File;
    uint16_t Connection_Count = 0;  // as stated in the file, also when connections were dropped
    // Parallel by connection (1-based, as the lists are); iterate by the lists' own count.
    TWordList Conn_Entrance_IDs;
    TWordList Conn_Destination_Maps;  // map numbers: 1-based positions among the map records
    TWordList Conn_Destination_Entrance_IDs;
    std::vector<std::string> Conn_Types;  // a connection type text
};

class TClass_Campaign : public TCollision_Damage_Rules, public TCampaign_Texts {
public:
    TClass_Campaign() = default;
    TClass_Campaign(const TClass_Campaign&) = delete;
    TClass_Campaign& operator=(const TClass_Campaign&) = delete;

    int32_t Map_Count() const { return static_cast<int32_t>(maps_.size()); }
    // Map N (1..Map_Count): platform::ERange_Error outside. Get_Map gives nullptr instead.
    TClass_Campaign_Map& Map(int32_t n) const;
    TClass_Campaign_Map* Get_Map(int32_t n) const;
    void Add_Map(std::unique_ptr<TClass_Campaign_Map> map) { maps_.push_back(std::move(map)); }

    // Every field back to its default, every list emptied, every map freed.
    void Clear();
    // Clears, then reads the file into this definition; faults go to the error-list window under
    // "Map Class Data File Errors: " + the file name and give false. With Lines given, every line
    // of the file goes there instead and nothing is shown.
    bool Load(const std::string& file_name, std::vector<std::string>* lines = nullptr);
    // Key and name of each file of the campaign's content the definition names, to Visit: the
    // campaign's ("Components Filename", System ""), in the order of Campaign_Text_Keys
    // (gamedata/campaign_text_keys.h), then each system's map file ("Map Map Filename", System its
    // map name).
    void For_Each_Content_File(
        const std::function<void(std::string_view key, const std::string& name, std::string_view system)>& visit) const;
    // The starting map number names one of the systems.
    bool Starts_In_A_System() const { return Starting_Map_Number >= 1 && Starting_Map_Number <= Map_Count(); }

    // The texts the campaign keeps are TCampaign_Texts; these files only the creation reads.
    std::string Missions_Filename;
    std::string Events_Filename;
    std::string Quadrant_Map_Filename;

    int32_t Map_Size_Width = 1000;
    int32_t Map_Size_Height = 1000;
    int32_t Map_Square_Size = 10;
    double Map_Scaling_Factor = 1.0;
    double Weapon_Scaling_Factor = 1.0;
    double Job_Time_Scaling_Factor = 1.0;
    std::string Starting_Player_Race;

    // Parallel by race; a missing key leaves an empty text (or colour 0) in its place.
    std::vector<std::string> Race_Names;
    std::vector<std::string> Race_Ship_Names_Files;
    std::vector<std::string> Race_Allies_Lists;
    std::vector<std::string> Race_Random_Speech_Files;
    TDWordList Race_Random_Speech_Colors;  // window-system colours

    int32_t Random_Speech_Check_Interval = 0;  // ms

    // Parallel.
    std::vector<std::string> Specific_Speech_Identifiers;
    std::vector<std::string> Specific_Speech_Files;

    // Parallel; centre IDs are stored in lower case.
    std::vector<std::string> Restricted_Site_Center_IDs;
    std::vector<std::string> Restricted_Site_Restrictions;
    TLongintList Restricted_Site_Amounts;

    // By Space_Object_Type 1..19 ([0] unused).
    std::array<int32_t, 20> Target_Defense_Offsets{};
    std::array<int32_t, 20> Target_Attack_Offsets{};

    std::string Title_Music_Filename;
    std::string Death_Music_Filename;

    uint16_t Base_Ambient_Lighting_Percent = 5;
    uint16_t Ambient_Lighting_Percent_Increase = 35;
    uint16_t Starting_Map_Number = 0;
    uint16_t Starting_Map_Entrance_ID = 0;

private:
    std::vector<std::unique_ptr<TClass_Campaign_Map>> maps_;
};

// The campaign definition callers are working with (set by them).
extern TClass_Campaign* Current_Class_Campaign;
