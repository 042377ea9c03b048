/*
 * Refreshes and extends the enemy population of a star system from campaign data.
 * Generate_Dynamic_Objects loads the enemy data, and when the map's time is stale clears dynamic
 * ships and cargo, re-levels persistent ships and rolls the system's appearance group; it then
 * drains the campaign's immediate appearances and job map objects for the system, deleting each
 * entry after spawning it. Spawn_Due_Appearances drains due appearances the same way, with a warp
 * flash. Spawn_Specific_Appearance places a group or a single ship and stamps the appearance's job
 * data on it through Apply_Appearance. Every spawn needs the groups loaded by Load_Enemy_Data, so
 * it must run before the matching Free_Enemy_Data.
 */
#include "simulation/building/dynamic_generation.h"

#include <vector>

#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "foundation/services/campaign_services.h"
#include "foundation/services/display_services.h"
#include "foundation/services/game_options_services.h"
#include "foundation/services/sound_services.h"
#include "foundation/typed_lists.h"
#include "gamedata/comp_class.h"
#include "gamedata/comp_config_class.h"
#include "gamedata/enemy_class.h"
#include "gamedata/enemy_groups.h"
#include "gamedata/ship_class.h"
#include "gamedata/xfile_class.h"
#include "platform/sys/text.h"
#include "simulation/building/enemy_fitting.h"
#include "simulation/building/enemy_spawning.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component_list.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/stellar/xfile_object.h"

namespace {

TShip* Ship_Of(TSpace_Object* obj) { return dynamic_cast<TShip*>(obj); }

// The last appearance group whose name matches (any case); 0 when none.
int32_t Find_Appearance_Group(const std::string& name) {
    int32_t found = 0;
    for (int32_t i = 1; i <= Enemy_Appearance_Groups.Count(); ++i)
        if (const TCampaign_Enemy_Appearance_Group* g = Enemy_Appearance_Groups.Get(i);
            g && platform::Same_Text(g->Name, name))
            found = i;
    return found;
}

// A ship arriving through a warp point flashes as it comes out.
void Start_Arrival_Flash(TShip& ship) {
    ship.Warp_Flash = 1;
    ship.Warp_Flash_Timer = 0;
    ship.Warp_Flash_Effect = 0;
    ship.Warp_Flash_Size = 20.0;
    Play_Sound_At_Position("Warp Flash Exit", 0, ship.Position.x, ship.Position.y, ship.Position.z);
    // Graphics load only with a display and only when the ship is also a TXFile_Object; the cast
    // goes through TSpace_Object so dynamic_cast can check that.
    if (Display_Object)
        if (auto* mesh = dynamic_cast<TXFile_Object*>(static_cast<TSpace_Object*>(&ship)))
            Display_Object->Load_XFile_Object_Graphics(*mesh);
}

// Stamps the job number as text, the lower-cased AI order and both AI group numbers;
// Upgrade_Persistent_Ships saves and restores these same four fields.
void Apply_Appearance(TShip& ship, const TEnemy_Specific_Appearance& a, bool warp_flash) {
    ship.Event_ID = std::to_string(a.Job_Number);
    ship.Appearance_Location = platform::Lower_Case(a.AI_Order);
    ship.Appearance_Value = a.Support_AI_Group;
    ship.Group_Number = a.Own_AI_Group;
    if (warp_flash) Start_Arrival_Flash(ship);
}

// A dynamic ship leaves for good with all it holds: nothing else names its components. Ships
// already queued for removal are left alone (a wreck's cargo pods name its components).
void Release_Dynamic_Ship_Components() {
    if (!Ship_Component_List) return;
    const TWordList& queued = Space_Object_List->Removal_Queue();
    for (int32_t i = 1; i <= Space_Object_List->Count(); ++i) {
        TShip* ship = Ship_Of(Space_Object_List->Get_By_Index(i));
        if (ship && ship->Dynamic && queued.Index_Of(ship->ID) < 0) ship->Release_Components();
    }
}

}  // namespace

bool Load_Enemy_Data(TCampaign_Services& campaign) {
    // Errors of the component file are not shown here.
    std::vector<std::string> discarded;
    // Each path is built by Campaign_File_Path from the campaign's filenames; the && chain reads
    // no further file once one load fails, and component classes are scaled by the campaign's
    // Weapon_Scaling_Factor.
    return Load_Enemy_Groups(Campaign_File_Path(campaign.Master_Enemy_Groups_Filename)) &&
           Load_Enemy_Appearance_Groups(Campaign_File_Path(campaign.Master_Enemy_Appearance_Filename)) &&
           Ensure_Enemy_Classes(Campaign_File_Path(campaign.Master_Enemies_Filename)) &&
           Load_Starting_Player_Ships(Campaign_File_Path(campaign.Purchase_Ships_Enemy_Filename)) &&
           Load_Comp_Configs(Campaign_File_Path(campaign.Comp_Config_Slots_Enemy_Filename)) &&
           Ensure_Comp_Classes(Campaign_File_Path(campaign.Components_Filename), &discarded,
                               campaign.Weapon_Scaling_Factor) &&
           Ensure_XFile_Classes(Campaign_File_Path(campaign.Master_Space_Objects_XFile_Filename)) &&
           Load_Enemy_Random_Comps_Carried(Campaign_File_Path(campaign.Master_Enemy_Random_Comps_Carried_Filename));
}

// Enemy classes, purchase ship classes, slot layouts, component classes and mesh definitions are
// not freed here.
void Free_Enemy_Data() {
    Free_Enemy_Groups();
    Free_Enemy_Appearance_Groups();
    Free_Enemy_Random_Comps_Carried();
}

void Upgrade_Persistent_Ships(TCampaign_Services& campaign) {
    if (!Game_Options || !Enemy_Class_List) return;
    const uint16_t level = Game_Options->Player_Level;
    TWordList ids;
    // IDs are collected first and each ship looked up again, so the loop works from a fixed list
    // of the static ships.
    Space_Object_List->Collect_Static_Ship_IDs(ids);
    for (int32_t i = 1; i <= ids.Count(); ++i) {
        TShip* ship = Ship_Of(Space_Object_List->Find_By_ID(ids[i]));
        // Skips the player's ship, ships not under AI control and ships already at or above the
        // player's level; a level-3 ship with the player at 5 is rebuilt at 5.
        if (!ship || ship->ID == Player_Ship_ID || !ship->AI_Controlled || ship->Level >= level) continue;
        // Looked up by the ship's Name, which Setup_Enemy_Ship sets to its enemy class name; ships
        // without a matching class stay as they are.
        const TEnemy_Class* enemy_class = Enemy_Class_List->Find_Enemy_Class(ship->Name);
        if (!enemy_class) continue;
        const TClass_Starting_Player_Ship* ship_class = Find_Enemy_Purchase_Ship_Class(*enemy_class);
        if (!ship_class) continue;
        // What the set-up would replace but the ship keeps: its names, its job and its orders.
        const std::string ship_name = ship->Ship_Name, captain_name = ship->Captain_Name;
        const std::string description = ship->Description, displayed_name = ship->Displayed_Name;
        const std::string event_id = ship->Event_ID, order = ship->Appearance_Location;
        const int32_t support_group = ship->Appearance_Value, own_group = ship->Group_Number;
        // Its current components are released before the set-up fits new ones.
        ship->Release_Components();
        // All four levels are the player's level, so ship and components are set up at that single
        // level; the empty race group keeps the class's own race.
        Setup_Enemy_Ship(campaign, *ship, *enemy_class, *ship_class, level, level, level, level, "");
        // The saved values replace whatever the set-up wrote.
        ship->Set_Description(description);
        ship->Set_Displayed_Name(displayed_name);
        ship->Set_Name(enemy_class->Name);
        ship->Ship_Name = ship_name;
        ship->Captain_Name = captain_name;
        ship->Event_ID = event_id;
        ship->Appearance_Location = order;
        ship->Appearance_Value = support_group;
        ship->Group_Number = own_group;
    }
}

// The group name is compared against lower-cased group names, so callers pass it lower-cased; the
// last match wins, and with none nothing spawns.
void Spawn_Job_Map_Object(uint8_t kind, const std::string& target, const std::string& group_name,
                          const std::string& description, const std::string& follow_name, TWDirectX* directx,
                          TMain_Window_Services* owner, TCampaign_Services& campaign, int32_t map_number) {
    double x = 0, y = 0, z = 0;
    bool found = false;
    Find_Job_Object_Position(kind, target, campaign, map_number, x, y, z, found);
    int32_t group = 0;
    for (int32_t i = 1; i <= Enemy_Appearance_Groups.Count(); ++i)
        if (const TCampaign_Enemy_Appearance_Group* g = Enemy_Appearance_Groups.Get(i);
            g && platform::Lower_Case(g->Name) == group_name)
            group = i;
    if (group > 0)
        Spawn_Appearance_Group(group, description, follow_name, directx, owner, campaign, found, x, y, z, false);
}

void Spawn_Specific_Appearance(int32_t index, TWDirectX* directx, TMain_Window_Services* owner,
                               TCampaign_Services& campaign, int32_t map_number, bool warp_flash) {
    TEnemy_Specific_Appearance a;
    // An index that yields no appearance does nothing.
    if (!campaign.Get_Enemy_Specific_Appearance(index, a)) return;
    uint8_t position_kind = a.Position_Kind;
    std::string target = a.Position_Target;
    const std::string near = platform::Lower_Case(a.Near_Object_Name);
    // A near-object name other than "anywhere" (any case) replaces the position: kind 4 with that
    // object's name as target.
    if (!near.empty() && near != "anywhere") {
        position_kind = 4;
        target = a.Near_Object_Name;
    }
    double x = 0, y = 0, z = 0;
    bool found = false;
    Find_Job_Object_Position(position_kind, target, campaign, map_number, x, y, z, found);
    TWordList ids;
    Object_ID leader = 0;
    // A named enemy group is spawned whatever the kind, collecting its IDs; Leader stays 0 without
    // one.
    if (!a.Enemy_Group_Name.empty())
        leader = Spawn_Enemy_Group(a.Enemy_Group_Name, directx, owner, campaign, found, x, y, z, &ids);

    // Kinds 1 and 2 name one ship, the group's leader or else a single ship of the enemy class,
    // and kind 1 also sets its captain; kind 3 labels every group member; kind 4 takes an existing
    // object named by Enemy_Class_Name; other kinds leave any spawned group unstamped.
    switch (a.Kind) {
        case 1:
        case 2: {
            Object_ID id = leader;
            if (id == 0 && !a.Enemy_Class_Name.empty())
                id = Spawn_Enemy_Ship(a.Enemy_Class_Name, directx, owner, campaign, found, x, y, z, false);
            // Ship_Of gives null for anything but a ship, and then no data is applied.
            if (TShip* ship = Ship_Of(Space_Object_List->Find_By_ID(id))) {
                ship->Ship_Name = a.Ship_Name;
                if (a.Kind == 1) ship->Captain_Name = a.Captain_Name;
                Apply_Appearance(*ship, a, warp_flash);
            }
            break;
        }
        case 3:
            for (int32_t i = 1; i <= ids.Count(); ++i)
                if (TShip* ship = Ship_Of(Space_Object_List->Find_By_ID(ids[i]))) {
                    ship->Set_Description(a.Ship_Name);
                    Apply_Appearance(*ship, a, warp_flash);
                }
            break;
        case 4:
            // Only a ship can take the job's data.
            if (TShip* ship = Ship_Of(Space_Object_List->Find_By_Name(a.Enemy_Class_Name))) {
                Apply_Appearance(*ship, a, warp_flash);
                ship->Set_Invulnerable(false);
            }
            break;
        default:
            break;
    }
}

void Generate_Dynamic_Objects(TWDirectX* directx, TMain_Window_Services* owner, TCampaign_Services& campaign,
                              int32_t map_number) {
    // A failed load frees what did load and leaves the system untouched.
    if (!Load_Enemy_Data(campaign)) {
        Free_Enemy_Data();
        return;
    }
    // A map number of 0 or less means the campaign's current map; an out-of-range map spawns
    // nothing but still frees the data.
    const int32_t m = map_number > 0 ? map_number : campaign.Current_Map_Number;
    if (m >= 1 && m <= campaign.Map_Count()) {
        const TCampaign_Map& map = campaign.Map(m);
        const std::string map_name = map.Map_Name;
        if (Game_Options && Game_Options->Stardate_Differs(Game_Options->Map_Time)) {
            // Components go first, while the dynamic ships that name them still exist;
            // re-levelling follows the purge, and the map's appearance group is rolled last with
            // no fixed position.
            Release_Dynamic_Ship_Components();
            Space_Object_List->Purge_Dynamic_Objects();
            Space_Object_List->Purge_Cargo_Randomly();
            Upgrade_Persistent_Ships(campaign);
            if (const int32_t group = Find_Appearance_Group(map.Enemy_Appearance_Group); group > 0)
                Spawn_Appearance_Group(group, "", "", directx, owner, campaign, false, 0, 0, 0, true);
        }
        // Find is asked again after each deletion, so the loop drains every immediate appearance
        // for the map until it finds none.
        for (int32_t i = campaign.Find_Immediate_Appearance(map_name); i > 0;
             i = campaign.Find_Immediate_Appearance(map_name)) {
            Spawn_Specific_Appearance(i, directx, owner, campaign, map_number, false);
            campaign.Delete_Enemy_Specific_Appearance(i);
        }
        for (;;) {
            int32_t job = 0;
            // Rescans from 1 for the first job object whose system matches the map (any case);
            // each spawned object is deleted, so the loop ends when none match.
            for (int32_t i = 1; i <= campaign.Job_Map_Object_Count() && job == 0; ++i)
                if (platform::Same_Text(campaign.Get_Job_Map_Object(i).System_Name, map_name)) job = i;
            if (job == 0) break;
            const TJob_Map_Object o = campaign.Get_Job_Map_Object(job);
            // The group name is lower-cased to match Spawn_Job_Map_Object's comparison.
            Spawn_Job_Map_Object(o.Position_Kind, o.Target, platform::Lower_Case(o.Appearance_Group), o.Description,
                                 o.Follow_Object, directx, owner, campaign, map_number);
            campaign.Delete_Job_Map_Object(job);
        }
    }
    Free_Enemy_Data();
}

void Spawn_Due_Appearances(TWDirectX* directx, TMain_Window_Services* owner) {
    if (!Campaign) return;
    TCampaign_Services& campaign = *Campaign;
    const int32_t m = campaign.Current_Map_Number;
    if (m < 1 || m > campaign.Map_Count()) return;
    const std::string map_name = campaign.Map(m).Map_Name;
    // Checks before loading so the files are read only when an appearance is due.
    if (campaign.Find_Due_Appearance(map_name) == 0) return;
    if (Load_Enemy_Data(campaign)) {
        for (int32_t i = campaign.Find_Due_Appearance(map_name); i > 0; i = campaign.Find_Due_Appearance(map_name)) {
            // Due appearances arrive with a warp flash on the current map.
            Spawn_Specific_Appearance(i, directx, owner, campaign, m, true);
            campaign.Delete_Enemy_Specific_Appearance(i);
        }
    }
    Free_Enemy_Data();
}
