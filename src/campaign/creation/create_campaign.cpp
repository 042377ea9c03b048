/*
 * Builds a new campaign in the current-game folder from the folder's definition file.
 * CreateCampaign_Create_Campaign loads the definition into a local TClass_Campaign and copies it
 * into a local TWriteable_Campaign. Both objects are published through Scoped_Singleton as
 * Current_Class_Campaign and Campaign for the length of the run. The shared content the generation
 * needs is loaded next, then Create_System generates, prices, links and writes each system in
 * definition order. Error lines from every step go into one list: the first line stops the
 * remaining systems and keeps the campaign file from being written. CreateCampaign_Find_Entrance
 * and CreateCampaign_Resolve_Connections turn a generated system's entrance IDs into connection
 * coordinates.
 */
#include "campaign/creation/create_campaign.h"

#include <exception>
#include <utility>

#include "campaign/campaign.h"
#include "campaign/saves/campaign_file_io.h"
#include "campaign/saves/map_file.h"
#include "campaign/saves/progress_box.h"
#include "campaign/saves/save_files.h"
#include "campaign/saves/save_messages.h"
#include "campaign/saves/save_paths.h"
#include "foundation/enum_tables.h"
#include "foundation/error_reporting.h"
#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"
#include "foundation/path_settings.h"
#include "gamedata/bitmap_effects.h"
#include "gamedata/campaign_class.h"
#include "gamedata/comp_class.h"
#include "gamedata/comp_config_class.h"
#include "gamedata/enemy_class.h"
#include "gamedata/enemy_groups.h"
#include "gamedata/ship_class.h"
#include "gamedata/stellar_types.h"
#include "gamedata/system_map_class.h"
#include "gamedata/xfile_class.h"
#include "platform/sys/paths.h"
#include "platform/sys/safe_files.h"
#include "platform/sys/text.h"
#include "simulation/building/system_building.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/ship_component_list.h"

namespace {

// Element I of a parallel list of the definition, or the default when the list is shorter.
template <typename List>
auto Element_Or(const List& list, size_t i, decltype(list[0]) fallback) {
    // The index is 0-based. With three race names and two speech files, for example, the third
    // race gets the fallback, an empty string.
    return i < list.size() ? list[i] : fallback;
}

// The connection type whose text is exactly Text; 0 when none.
uint8_t Connection_Type_Of(const std::string& text) {
    // Only the types 1 to 4 are tried, and the match is exact and case-sensitive, so text of any
    // other spelling gives 0.
    for (uint8_t k = 1; k <= 4; ++k) {
        std::string name;
        Connection_Type_To_Str(k, name);
        if (name == text) return k;
    }
    return 0;
}

// Steps 5 to 9: what the campaign copies from its definition.
void Copy_Definition(const TClass_Campaign& d, TCampaign& c, TMain_Window_Services* owner) {
    // Only the TCampaign_Texts base part is assigned; the other members are set one by one below.
    static_cast<TCampaign_Texts&>(c) = static_cast<const TCampaign_Texts&>(d);
    c.System_Width = d.Map_Size_Width;
    c.System_Height = d.Map_Size_Height;
    c.Map_Square_Size = d.Map_Square_Size;
    // A square size of 0 or less has no squares rather than a division by zero.
    c.Squares_Across = d.Map_Square_Size > 0 ? d.Map_Size_Width / d.Map_Square_Size : 0;
    c.Squares_Down = d.Map_Square_Size > 0 ? d.Map_Size_Height / d.Map_Square_Size : 0;
    c.Map_Scaling_Factor = d.Map_Scaling_Factor;
    c.Weapon_Scaling_Factor = d.Weapon_Scaling_Factor;
    c.Job_Time_Scaling_Factor = d.Job_Time_Scaling_Factor;
    c.Starting_Player_Race = d.Starting_Player_Race;
    c.Title_Music_File = d.Title_Music_Filename;
    c.Death_Music_File = d.Death_Music_Filename;
    c.Races.clear();
    // The parallel string lists are 0-based through Element_Or, while Race_Random_Speech_Colors is
    // read 1-based with n. A race past the end of the colour list gets colour 0.
    for (size_t i = 0; i < d.Race_Names.size(); ++i) {
        const int32_t n = static_cast<int32_t>(i + 1);
        c.Races.push_back({d.Race_Names[i], Element_Or(d.Race_Ship_Names_Files, i, std::string()),
                           Element_Or(d.Race_Allies_Lists, i, std::string()),
                           Element_Or(d.Race_Random_Speech_Files, i, std::string()),
                           n <= d.Race_Random_Speech_Colors.Count() ? d.Race_Random_Speech_Colors[n] : 0u});
    }
    c.Random_Speech_Check_Interval = d.Random_Speech_Check_Interval;
    c.Specific_Speech_Identifiers = d.Specific_Speech_Identifiers;
    c.Specific_Speech_Files = d.Specific_Speech_Files;
    if (Space_Object_List) Space_Object_List->Init_Grid(owner, d.Map_Size_Width, d.Map_Size_Height);

    c.Rebuild_Race_Relations();

    // The table is emptied first, so files from an earlier campaign do not stay. The race files
    // load before the specific ones.
    c.Speech_Table.Clear();
    for (const TCampaign_Race& race : c.Races) c.Speech_Table.Load_File(race.Name, Campaign_File_Path(race.Speech_File));
    for (size_t i = 0; i < c.Specific_Speech_Identifiers.size(); ++i)
        c.Speech_Table.Load_File(c.Specific_Speech_Identifiers[i],
                                 Campaign_File_Path(Element_Or(c.Specific_Speech_Files, i, std::string())));

    c.Restricted_Sites.clear();
    for (size_t i = 0; i < d.Restricted_Site_Center_IDs.size(); ++i) {
        const int32_t n = static_cast<int32_t>(i + 1);
        c.Restricted_Sites.push_back({d.Restricted_Site_Center_IDs[i],
                                      Element_Or(d.Restricted_Site_Restrictions, i, std::string()),
                                      n <= d.Restricted_Site_Amounts.Count() ? d.Restricted_Site_Amounts[n] : 0});
    }
    // Kinds run from 1 to Object_Kind_Count, and both offset tables are indexed by kind.
    for (uint8_t kind = 1; kind <= TCampaign::Object_Kind_Count; ++kind) {
        c.Set_Target_Type_Defense_Offset(kind, d.Target_Defense_Offsets[kind]);
        c.Set_Target_Type_Attack_Offset(kind, d.Target_Attack_Offsets[kind]);
    }
    // Like the texts above, only the collision-rule base part is copied.
    static_cast<TCollision_Damage_Rules&>(c) = static_cast<const TCollision_Damage_Rules&>(d);

    // One campaign map is added per definition map, in the same order. Create_System relies on
    // this when it pairs d.Map(i) with c.Map(i).
    c.Clear_Maps();
    for (int32_t i = 1; i <= d.Map_Count(); ++i) {
        const TClass_Campaign_Map& dm = d.Map(i);
        TCampaign_Map& map = c.Add_Map();
        map.Map_Name = dm.Map_Name;
        map.Display_Name = dm.Display_Name;
        map.System_Type = dm.System_Type;
        map.Enemy_Appearance_Group = dm.Enemy_Appearance_Group;
        map.Music_File = dm.Music_File;
        for (int32_t k = 1; k <= dm.Conn_Destination_Maps.Count(); ++k) {
            TCampaign_Map_Connection connection;
            // Index is 1-based like k, whereas Conn_Types is read at k - 1. A connection with no
            // type text gets type 0.
            connection.Index = static_cast<uint16_t>(k);
            connection.Destination_Map = dm.Conn_Destination_Maps[k];
            connection.Connection_Type = Connection_Type_Of(Element_Or(dm.Conn_Types, size_t(k - 1), std::string()));
            map.Connections.push_back(connection);
        }
    }
}

// Step 11: the content the generation needs, each only while the steps before it succeeded.
bool Load_Generation_Content(const TCampaign& c, std::vector<std::string>& errors) {
    // When there are no machine options, the low-detail files are used.
    const bool high = Machine_Options && Machine_Options->Stellar_Detail_High;
    // The loaders replace the lines they are given: theirs are added to the others, under the
    // name of their file.
    std::vector<std::string> lines;
    // A file's lines get a header naming the file only when there are any. The loaded flag passes
    // through unchanged, so the lambda can sit inside the && chain below.
    const auto gather = [&](bool loaded, const std::string& path) {
        if (!lines.empty()) errors.push_back("In \"" + platform::Shown_Path(path) + "\":");
        errors.insert(errors.end(), lines.begin(), lines.end());
        lines.clear();
        return loaded;
    };
    const auto components = [&] {
        const std::string path = Campaign_File_Path(c.Components_Filename);
        // An existing component list reloads from the path; otherwise Ensure_Comp_Classes creates
        // it.
        return gather(Comp_Class_List ? Comp_Class_List->Load(path, &lines, c.Weapon_Scaling_Factor)
                                      : Ensure_Comp_Classes(path, &lines, c.Weapon_Scaling_Factor),
                      path);
    };
    const auto enemies = [&] {
        const std::string path = Campaign_File_Path(c.Master_Enemies_Filename);
        return gather(Enemy_Class_List ? Enemy_Class_List->Load(path, &lines) : Ensure_Enemy_Classes(path), path);
    };
    // The stars and ships of the systems look their glows up among the bitmap effects; like a load
    // of a game, creation goes on when they have faults (shown by their loader).
    Load_Bitmap_Effects(c.Bitmap_Effects_Filename);
    // The && chain short-circuits, so each loader runs only when every loader before it succeeded.
    // The bitmap effects above load in every case.
    return Ensure_XFile_Classes(Campaign_File_Path(c.Master_Space_Objects_XFile_Filename)) && components() &&
           enemies() && Load_Starting_Player_Ships(Campaign_File_Path(c.Purchase_Ships_Enemy_Filename)) &&
           Load_Comp_Configs(Campaign_File_Path(c.Comp_Config_Slots_Enemy_Filename)) &&
           Load_Enemy_Random_Comps_Carried(Campaign_File_Path(c.Master_Enemy_Random_Comps_Carried_Filename)) &&
           Load_Stellar_Asteroid_Types(Campaign_File_Path(high ? c.Stellar_Asteroids_High_Detail_Filename
                                                               : c.Stellar_Asteroids_Low_Detail_Filename)) &&
           Load_Stellar_Nebulae_Types(Campaign_File_Path(high ? c.Stellar_Nebulae_High_Detail_Filename
                                                              : c.Stellar_Nebulae_Low_Detail_Filename));
}

// Step 12 for system I: generated, priced, its connections resolved, the start found in it, and
// written as I + ".map". False when it could not be generated.
bool Create_System(const TClass_Campaign& d, int32_t i, int32_t start_level, TCampaign& c, TWDirectX* device,
                   TMain_Window_Services* owner, std::vector<std::string>& errors) {
    // While the system is generated, Current_Class_Map points at this local map.
    TClass_Map map;
    Scoped_Singleton<TClass_Map> current_map(Current_Class_Map, &map);
    // When the system map file does not load, this returns false without adding an error line.
    if (!map.Load(Campaign_File_Path(d.Map(i).Map_File_Name), c.Map_Scaling_Factor)) return false;
    TMap_Entrance_Table entrances{};
    int32_t entrance_count = 0;
    // Build_System fills the entrance table and entrance_count, which the connection and start
    // steps below read.
    if (!Build_System(map, errors, device, owner, c, c.Map(i), start_level, entrance_count, entrances)) {
        errors.push_back("Could not generate map: " + d.Map(i).Map_Name);
        return false;
    }
    CreateCampaign_Generate_Map_Prices(c, c.Map(i).Map_Name);
    CreateCampaign_Resolve_Connections(d, i, c, errors, entrances, entrance_count);
    // The start is looked up only in the starting map. When its entrance is missing, an error line
    // is added, and the caller's loop then stops.
    if (i == d.Starting_Map_Number) {
        double x = 0, y = 0, z = 0;
        if (CreateCampaign_Find_Entrance(entrance_count, entrances, d.Starting_Map_Entrance_ID, x, y, z))
            c.Start_Location = {static_cast<uint16_t>(i), c.Map(i).Map_Name, c.Map(i).Display_Name, x, y, z};
        else
            errors.push_back("Cannot find campaign starting position.");
    }
    // A failed write adds an error but still returns true. The non-empty error list is what ends
    // the caller's loop.
    const std::string path = In_Folder(Current_Game_Folder(), Map_File_Of(i));
    try {
        Write_Map_File(path, true);
    } catch (const std::exception& e) {
        errors.push_back("Unable to save map \"" + path + "\"." + Refusal_Text(e));
    }
    return true;
}

}  // namespace

bool CreateCampaign_Find_Entrance(int32_t count, const TMap_Entrance_Table& entrances, uint16_t entrance_id,
                                  double& x, double& y, double& z) {
    // Capping at the table size stops a count larger than the table from reading past its end.
    const int32_t n = std::min<int32_t>(count, static_cast<int32_t>(entrances.size()));
    for (int32_t k = 0; k < n; ++k) {
        const Map_Entrance_Point& e = entrances[static_cast<size_t>(k)];
        if (e.Entrance_Number != entrance_id) continue;
        x = e.X;
        y = e.Y;
        z = e.Z;
        return true;
    }
    return false;
}

void CreateCampaign_Resolve_Connections(const TClass_Campaign& d, int32_t map_number, TCampaign& c,
                                        std::vector<std::string>& errors, const TMap_Entrance_Table& entrances,
                                        int32_t entrance_count) {
    const std::string prefix = "For Map " + platform::Int_To_Str(map_number) + ": ";
    // Every map is scanned, including those not yet generated, for connections whose destination
    // is this map. Bounding k by both counts keeps the definition and campaign lists in step.
    for (int32_t m = 1; m <= d.Map_Count() && m <= c.Map_Count(); ++m) {
        const TClass_Campaign_Map& dm = d.Map(m);
        for (int32_t k = 1; k <= dm.Conn_Destination_Maps.Count() && k <= c.Map(m).Connection_Count(); ++k) {
            if (dm.Conn_Destination_Maps[k] != map_number) continue;
            // A connection with no destination entrance ID looks for entrance 0.
            const uint16_t id = k <= dm.Conn_Destination_Entrance_IDs.Count() ? dm.Conn_Destination_Entrance_IDs[k] : 0;
            TCampaign_Map_Connection& connection = c.Map(m).Connection(k);
            if (!CreateCampaign_Find_Entrance(entrance_count, entrances, id, connection.Destination_X,
                                              connection.Destination_Y, connection.Destination_Z))
                errors.push_back("Error Entrance Not Found  - " + prefix + "Map " + platform::Int_To_Str(m) +
                                 " Connection " + platform::Int_To_Str(k) + " has destination entrance " +
                                 platform::Int_To_Str(id) + ".");
        }
    }
    // An out-of-range map number resolves only the incoming connections above.
    if (map_number < 1 || map_number > d.Map_Count() || map_number > c.Map_Count()) return;
    const TClass_Campaign_Map& own = d.Map(map_number);
    for (int32_t k = 1; k <= own.Conn_Entrance_IDs.Count() && k <= c.Map(map_number).Connection_Count(); ++k) {
        const uint16_t id = own.Conn_Entrance_IDs[k];
        TCampaign_Map_Connection& connection = c.Map(map_number).Connection(k);
        if (!CreateCampaign_Find_Entrance(entrance_count, entrances, id, connection.Source_X, connection.Source_Y,
                                          connection.Source_Z))
            errors.push_back("Error Entrance Not Found - " + prefix + "Connection " + platform::Int_To_Str(k) +
                             " has entrance " + platform::Int_To_Str(id) + ".");
    }
}

bool CreateCampaign_Create_Campaign(const std::string& folder_name, int32_t start_level, TProgress_Box* progress,
                                    TMain_Window_Services* owner, TWDirectX* device) {
    // The current-game folder is created if needed and emptied, so no file from a previous game
    // stays beside the new map files.
    Use_Campaign_Folder(folder_name, device);
    const std::string current = Current_Game_Folder();
    platform::Create_Folder(current);
    Delete_Files_In_Folder(current);
    // The objects of the game left go before a progress frame can draw them against the tables of
    // the campaign being made (a cargo pod's preset, say, that the new campaign lacks).
    if (Space_Object_List) Space_Object_List->Clear();
    if (Ship_Component_List) Ship_Component_List->Clear();
    Show_Progress(progress, "Campaign creation in progress...", 0);

    TWriteable_Campaign campaign(device, owner);
    Scoped_Singleton<TCampaign_Services> building(Campaign, &campaign);
    std::vector<std::string> errors;
    TClass_Campaign definition;
    Scoped_Singleton<TClass_Campaign> current_definition(Current_Class_Campaign, &definition);
    // When the definition fails to load, result is false, but its contents are still copied so
    // that the campaign's name can head the error list.
    bool result = definition.Load(Campaign_File_Path("CampaignData.txt"));
    Copy_Definition(definition, campaign, owner);
    // The start must lie in one of the systems.
    if (!definition.Starts_In_A_System()) errors.push_back("Cannot find campaign starting position.");
    if (progress) progress->Set_Position(10);

    result = result && Load_Generation_Content(campaign, errors);

    const int32_t map_count = definition.Map_Count();
    // The loop stops at the first error or failure. With 4 systems, for example, finishing system
    // 2 sets the position to 10 + 80 × 2 / 4 = 50.
    for (int32_t i = 1; i <= map_count && errors.empty() && result; ++i) {
        if (progress) progress->Set_Caption("Map " + platform::Int_To_Str(i) + " creation in progress...");
        result = Create_System(definition, i, start_level, campaign, device, owner, errors);
        if (progress) progress->Set_Position(10 + 80 * i / map_count);
    }
    // These generation-only tables are freed whatever the outcome.
    Free_Enemy_Random_Comps_Carried();
    Free_Stellar_Asteroid_Types();
    Free_Stellar_Nebulae_Types();

    // Presets are added even when the run has failed.
    if (Ensure_XFile_Classes(Campaign_File_Path(campaign.Preset_XFiles_Filename)) && Class_XFile_List)
        for (int32_t i = 1; i <= Class_XFile_List->Count(); ++i)
            if (const TClass_XFile* preset = Class_XFile_List->Get(i)) campaign.Presets().Add(*preset);

    campaign.Missions_List.Build_From_Classes(Campaign_File_Path(definition.Missions_Filename));
    campaign.Events_List.Build_From_Classes(Campaign_File_Path(definition.Events_Filename));
    campaign.Galaxy_Map.Build_From_Class(Campaign_File_Path(definition.Quadrant_Map_Filename));
    if (progress) progress->Set_Position(90);

    const TCampaign_Location& start = campaign.Start_Location;
    // When the start entrance was never found, Start_Location keeps whatever it held before.
    campaign.Set_Current_Location(start.Map_Number, start.Map_Name, start.Map_Display_Name, start.X, start.Y, start.Z);

    // The campaign file is written only when no step has failed and no error has been gathered.
    if (errors.empty() && result) {
        const std::string path = In_Folder(current, Campaign_File_Written);
        try {
            Write_Campaign_File(campaign, path);
        } catch (const std::exception& e) {
            errors.push_back("Unable to save campaign file \"" + path + "\"." + Refusal_Text(e));
        }
    }
    // Any gathered line makes the result false, even when result was still true.
    if (!errors.empty()) {
        Display_Error_List(errors, "Errors creating campaign: ", campaign.Name);
        result = false;
    }
    if (progress) progress->Set_Position(100);
    return result;
}
