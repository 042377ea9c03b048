#pragma once
// What the foundation and the simulation use of the running campaign. The campaign object derives
// from TCampaign_Services; tests use a fake. Fields are the campaign's own, read and written here.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/campaign_texts.h"
#include "foundation/collision_damage_rules.h"
#include "foundation/game_types.h"
#include "platform/math/d3d_types.h"
#include "platform/sys/checked.h"

class TSpeech_Class;
class TClass_XFile;
class TWDirect3DxFile;
class TWordList;
class TLongintList;

class TSave_Writer;
class TSave_Reader;

// One warp connection leaving a system map.
struct TCampaign_Map_Connection {
    double Source_X = 0, Source_Y = 0, Source_Z = 0;  // where it starts in this system
    double Destination_X = 0, Destination_Y = 0, Destination_Z = 0;
    uint16_t Index = 0;            // its position in the map's connection list
    uint16_t Destination_Map = 0;  // map number it leads to
    uint8_t Connection_Type = 0;  // 1..4 as Connection_Type_To_Str names them; 0 unmatched
    bool Used = false;            // the player has travelled through it

    void Save_To_Stream(TSave_Writer& writer) const;
    void Load_From_Stream(TSave_Reader& reader);
    bool operator==(const TCampaign_Map_Connection&) const = default;
};

// A planet recorded while its system was generated.
struct TCampaign_Map_Planet {
    Object_ID ID = 0;
    uint8_t Object_Class = 0;  // Space_Object_Class_ID
    std::string Displayed_Name;
    std::string Name;
    TD3DVector Position;
    double Radius = 0;

    void Save_To_Stream(TSave_Writer& writer) const;
    void Load_From_Stream(TSave_Reader& reader);
    bool operator==(const TCampaign_Map_Planet&) const = default;
};

// A map object with a landing site: a planet, or a ship or base with a site.
struct TCampaign_Map_Site : TCampaign_Map_Planet {
    std::string Colony_Type;  // empty for ships and bases
    std::string Landing_Site_Name;

    void Save_To_Stream(TSave_Writer& writer) const;
    void Load_From_Stream(TSave_Reader& reader);
    bool operator==(const TCampaign_Map_Site&) const = default;
};

// One system map of the live campaign. Connections, sites and planets are 1-based.
struct TCampaign_Map {
    uint16_t Map_Number = 0;  // its position in the campaign's map array
    std::string Map_Name;     // the identifier events, jobs and appearances use; any case
    std::string Display_Name;
    std::string System_Type;
    std::string Enemy_Appearance_Group;
    std::string Music_File;
    std::vector<TCampaign_Map_Connection> Connections;
    std::vector<TCampaign_Map_Site> Sites;
    std::vector<TCampaign_Map_Planet> Planets;
    // Written by system building.
    std::string Physical_Type;
    uint32_t Star_Ambient_Color = 0, Star_Diffuse_Color = 0, Star_Specular_Color = 0;  // window colours
    std::string Portrait_File;                  // "Job System Portrait Filename"
    std::array<std::string, 6> Skybox_Bitmaps;  // left, right, top, bottom, front, back

    // Outside 1..count is a range error.
    int Connection_Count() const { return static_cast<int>(Connections.size()); }
    TCampaign_Map_Connection& Connection(int n) {
        platform::Check_Index_1(n, Connections.size());
        return Connections[static_cast<size_t>(n - 1)];
    }

    // 1-based index of the last connection leading to the map named Map_Name (any case) among
    // Maps, the campaign's map array; 0 when none. A destination outside the array leads nowhere.
    int32_t Find_Connection_To_Map(std::string_view map_name, const std::vector<TCampaign_Map>& maps) const;

    // The map record of the campaign file. A read replaces the connections, sites and planets;
    // each count is bounded by the bytes left.
    void Save_To_Stream(TSave_Writer& writer) const;
    void Load_From_Stream(TSave_Reader& reader);
    bool operator==(const TCampaign_Map&) const = default;
};

// An enemy ship, group or map object that a job wants to appear in a system.
struct TEnemy_Specific_Appearance {
    uint8_t Kind = 0;  // 1 enemy class ship, 2, 3 enemy group, 4 map object as a ship
    std::string System_Name;
    uint8_t Position_Kind = 0;    // the location kind: 1, or 4 at a named location
    std::string Position_Target;  // the location name
    int32_t Job_Number = 0;
    std::string Enemy_Class_Name;  // the class (kind 1) or the map object (kind 4)
    std::string Ship_Name;
    std::string Captain_Name;
    std::string Enemy_Group_Name;
    std::string AI_Order;          // the movement pattern
    std::string Near_Object_Name;  // the start location
    int32_t Delay = 0;    // game-time units; 0 appears on entering the system
    int32_t Elapsed = 0;  // game-time units waited
    int32_t Support_AI_Group = 0;  // the attack job: the job whose escorted ship this attacks
    int32_t Own_AI_Group = 0;      // the escort job: the job whose ship this is

    // The kind is stored as a word; a kind of 256 or more read back is a range error.
    void Save_To_Stream(TSave_Writer& writer) const;
    void Load_From_Stream(TSave_Reader& reader);
    bool operator==(const TEnemy_Specific_Appearance&) const = default;
};

// An object a job wants placed in a system.
struct TJob_Map_Object {
    std::string System_Name;
    uint8_t Position_Kind = 0;
    std::string Target;            // text 1
    std::string Appearance_Group;  // text 2
    std::string Description;       // text 3
    std::string Follow_Object;     // text 4
    bool operator==(const TJob_Map_Object&) const = default;
};

// The campaign's mesh presets.
class TCampaign_Presets_Services {
public:
    virtual ~TCampaign_Presets_Services() = default;
    // 1-based index of the last preset whose mesh definition's name matches (any case); 0 when none.
    virtual int32_t Find_By_Name(std::string_view name) const = 0;
    // Nothing for index 0; a range error outside the presets.
    virtual TClass_XFile* Get_Class(int32_t index) = 0;
    virtual TWDirect3DxFile* Get_Mesh(int32_t index) = 0;
    // The texture pass: appends every texture name of the preset meshes (flag 0 each); then gives
    // the meshes the handles loaded for those names (parallel to Names, 1-based).
    virtual void Collect_Texture_Names(std::vector<std::string>& names, TWordList& flags) {}
    virtual void Assign_Textures(const std::vector<std::string>& names, const TLongintList& handles) {}
};

// The triggers the simulation fires in the campaign's event list.
class TCampaign_Events_Services {
public:
    virtual ~TCampaign_Events_Services() = default;
    virtual void Event_Ship_Killed(const std::string& event_id) = 0;
    virtual void Event_Player_Within_Range_Of_Space_Obj(const std::string& system_name,
                                                        const std::string& object_name, int32_t distance) = 0;
    // Fired by the captain's every change of credits and by missions completed or failed.
    virtual void Event_Player_Changes_Credits() = 0;
    virtual void Event_Mission_Completed(const std::string& mission_name) = 0;
    virtual void Event_Mission_Failed(const std::string& mission_name) = 0;
};

class TCampaign_Services : public TCollision_Damage_Rules, public TCampaign_Texts {
public:
    TCampaign_Services() = default;
    TCampaign_Services(const TCampaign_Services&) = default;
    TCampaign_Services(TCampaign_Services&&) = default;
    TCampaign_Services& operator=(const TCampaign_Services&) = default;
    TCampaign_Services& operator=(TCampaign_Services&&) = default;
    virtual ~TCampaign_Services() = default;

    int32_t System_Width = 1000;   // "Map Size Width"
    int32_t System_Height = 1000;  // "Map Size Height"
    int32_t Map_Square_Size = 10;  // "Map Square Size"
    int32_t Squares_Across = 100;  // width div square size
    int32_t Squares_Down = 100;    // height div square size
    uint16_t Ambient_Light_Level = 0;        // per cent, the scene's ambient grey
    uint16_t Ship_Ambient_Light_Level = 35;  // per cent, added for ships
    // The current location: the system the player is in and where the player entered it.
    int32_t Current_Map_Number = 0;          // 1-based; set with the name by Set_Current_Location
    std::string Current_Map_Name;
    std::string Current_Map_Display_Name;
    double Current_X = 0, Current_Y = 0, Current_Z = 0;
    std::vector<TCampaign_Map> Maps;  // 1-based through Map()
    double Map_Scaling_Factor = 1.0;
    double Weapon_Scaling_Factor = 1.0;
    double Job_Time_Scaling_Factor = 1.0;
    std::string Starting_Player_Race;
    int32_t Random_Speech_Check_Interval = 0;  // ms
    // The campaign definition's texts: TCampaign_Texts.

    int32_t Map_Count() const { return static_cast<int32_t>(Maps.size()); }
    // 1-based; outside 1..count is a range error.
    TCampaign_Map& Map(int32_t n) {
        platform::Check_Index_1(n, Maps.size());
        return Maps[static_cast<size_t>(n - 1)];
    }

    // The speech table, created with the campaign.
    virtual TSpeech_Class* Speech() = 0;
    virtual TCampaign_Presets_Services& Presets() = 0;
    virtual TCampaign_Events_Services& Events() = 0;

    // Registrations of system building; a map number outside 1..count adds nothing; a full list
    // (65535 records) is a range error.
    virtual void Add_Map_Planet(int32_t map_number, Object_ID id, uint8_t class_id, const std::string& displayed_name,
                                const std::string& name, const TD3DVector& position, double radius) = 0;
    virtual void Add_Map_Site(int32_t map_number, Object_ID id, uint8_t class_id, const std::string& displayed_name,
                              const std::string& name, const TD3DVector& position, double radius,
                              const std::string& colony_type, const std::string& landing_site_name) = 0;

    // Races: 1-based positions, 0 when the name is not there (any case).
    virtual uint16_t Find_Race(std::string_view race_name) const = 0;
    // 1 when B is allied to A (and for A = B); 0 otherwise or outside 1..20.
    virtual uint8_t Get_Race_Relation(int32_t a, int32_t b) const = 0;
    virtual std::string Get_Race_Ship_Names_File(std::string_view race_name) const = 0;
    virtual void Get_Race_Speech(std::string_view race_name, std::string& speech_file, uint32_t& colour) const = 0;

    // Hit-chance offsets for a space-object type 1..19.
    virtual int32_t Get_Target_Type_Defense_Offset(uint8_t type) const = 0;
    virtual int32_t Get_Target_Type_Attack_Offset(uint8_t type) const = 0;

    virtual bool Get_Commodity_Price(std::string_view system_name, std::string_view commodity_name,
                                     int32_t& price) const = 0;

    // Enemy specific appearances, 1-based; 0 means none found.
    virtual int32_t Find_Immediate_Appearance(std::string_view system_name) const = 0;
    virtual int32_t Find_Due_Appearance(std::string_view system_name) const = 0;
    // False (and out untouched) outside 1..count.
    virtual bool Get_Enemy_Specific_Appearance(int32_t index, TEnemy_Specific_Appearance& out) const = 0;
    // Outside 1..count does nothing.
    virtual void Delete_Enemy_Specific_Appearance(int32_t index) = 0;

    // Job map objects, 1-based.
    virtual int32_t Job_Map_Object_Count() const = 0;
    virtual const TJob_Map_Object& Get_Job_Map_Object(int32_t index) const = 0;  // range error outside
    virtual void Delete_Job_Map_Object(int32_t index) = 0;                        // outside does nothing
};
