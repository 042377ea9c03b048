/*
 * Creates enemy ships during play by filling a TShip_Creation request and passing it to
 * Create_Ship_Object, one ship at a time. Spawn_Enemy_Ship is the single-ship path.
 * Spawn_Appearance_Group rolls each entry of an appearance group against its chance: ship entries
 * go to Spawn_Enemy_Ship, and group entries go to Spawn_Enemy_Group, which places a leader and
 * makes the others follow it. Levels start from the player character's level, and positions come
 * from the space object list's free-position searches, several of them widened by the campaign's
 * map scale. Spawn_Fighter calls the enemy, component and mesh loaders itself and returns 0 when
 * one fails; Find_Job_Object_Position only works out a place.
 */
#include "simulation/building/enemy_spawning.h"

#include <optional>
#include <vector>

#include "foundation/game_singletons.h"
#include "foundation/name_files.h"
#include "foundation/path_settings.h"
#include "foundation/services/campaign_services.h"
#include "foundation/services/character_services.h"
#include "foundation/services/display_services.h"
#include "foundation/services/game_options_services.h"
#include "foundation/typed_lists.h"
#include "foundation/utilities.h"
#include "gamedata/comp_class.h"
#include "gamedata/comp_config_class.h"
#include "gamedata/enemy_class.h"
#include "gamedata/enemy_groups.h"
#include "gamedata/ship_class.h"
#include "gamedata/xfile_class.h"
#include "platform/sys/text.h"
#include "simulation/building/fitting_rules.h"
#include "simulation/ships/ship.h"
#include "simulation/building/ship_creation.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/stellar/xfile_object.h"

namespace {

// Without a player character, level 1 is the base for every spawned ship.
int32_t Player_Level() { return Character ? Character->Level : 1; }

double Map_Scale(const TCampaign_Services& campaign) { return campaign.Map_Scaling_Factor; }

// ID 0 is the "not created" result of the spawn functions, so it yields null without a lookup; an
// object that is not a TShip also yields null.
TShip* Ship_Of(Object_ID id) {
    if (id == 0) return nullptr;
    return dynamic_cast<TShip*>(Space_Object_List->Find_By_ID(id));
}

// An appearance entry's name or one of its variations, each equally likely.
std::string Entry_Or_Variation(const TCampaign_Enemy_Appearance_Group_Enemy& entry) {
    // k of 1 picks the entry's own name and k of 2 or more picks Variations[k-2]; with two
    // variations, k = 3 gives Variations[1].
    if (entry.Variations.empty()) return entry.Name;
    const int32_t n = static_cast<int32_t>(entry.Variations.size());
    const int32_t k = Random_Range(1, n + 1);
    return k == 1 ? entry.Name : entry.Variations[static_cast<size_t>(k - 2)];
}

// The chance grows by Inc_Chance_Per_Difficulty per difficulty step. For example, Chance 30, Inc
// 10 and d 2 give 50, which passes when the roll is 50 or less.
bool Entry_Passes(const TCampaign_Enemy_Appearance_Group_Enemy& entry, int32_t d) {
    const int32_t roll = Random_Range(1, 100);
    return static_cast<int32_t>(entry.Chance) + static_cast<int32_t>(entry.Inc_Chance_Per_Difficulty) * d >= roll;
}

}  // namespace

// A missing class list, an unknown class, a class without the flag, or a race without a names file
// all give "". The caller then leaves Ship_Name empty.
std::string Unique_Ship_Name(const std::string& enemy_class_name, const TCampaign_Services& campaign) {
    const TEnemy_Class* c = Enemy_Class_List ? Enemy_Class_List->Find_Enemy_Class(enemy_class_name) : nullptr;
    if (!c || !c->Gets_Unique_Ship_Name) return "";
    const std::string file = campaign.Get_Race_Ship_Names_File(c->Race_Group);
    if (file.empty()) return "";
    return Random_File_Line(Campaign_File_Path(file));
}

Object_ID Spawn_Enemy_Ship(const std::string& enemy_class_name, TWDirectX* directx, TMain_Window_Services* owner,
                           TCampaign_Services& campaign, bool use_position, double x, double y, double z,
                           bool dynamic) {
    TShip_Creation r;
    r.Ship_Name = Unique_Ship_Name(enemy_class_name, campaign);
    // A random free point overwrites the caller's x, y and z, so the passed coordinates only count
    // when use_position is true.
    if (!use_position) Space_Object_List->Find_Random_Free_Position(x, y, z, 20.0);
    r.DirectX = directx;
    r.Owner = owner;
    r.Level = Player_Level();
    r.Enemy_Class_Name = enemy_class_name;
    r.Object_Name = enemy_class_name;
    r.X = x;
    r.Y = y;
    r.Z = z;
    r.Dynamic = dynamic;
    r.Create_Mesh = true;
    return Create_Ship_Object(r, campaign);
}

Object_ID Spawn_Enemy_Group(const std::string& group_name, TWDirectX* directx, TMain_Window_Services* owner,
                            TCampaign_Services& campaign, bool use_position, double x, double y, double z,
                            TWordList* ids) {
    const TCampaign_Enemy_Group* group = nullptr;
    // Indices are 1-based, and the first group whose name matches wins. An unknown name spawns
    // nothing and returns 0.
    for (int32_t i = 1; i <= Enemy_Groups.Count() && !group; ++i)
        if (const TCampaign_Enemy_Group* g = Enemy_Groups.Get(i); g && platform::Same_Text(g->Name, group_name))
            group = g;
    if (!group) return 0;
    const double scale = Map_Scale(campaign);
    TD3DVector centre{};
    Object_ID leader_id = 0;
    // Members are handled in list order. centre and leader_id are only set when the leader is
    // reached, so a member listed before the leader is placed near the zero vector and follows ID
    // 0.
    for (const TCampaign_Enemy_Group_Enemy& member : group->Members) {
        TShip_Creation r;
        r.Ship_Name = Unique_Ship_Name(member.Enemy_Class_Name, campaign);
        if (member.Is_Leader) {
            // With use_position true, the leader takes the caller's x, y and z unchanged.
            if (!use_position) Space_Object_List->Find_Random_Free_Position(x, y, z, 20.0 * scale);
            centre = TD3DVector{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
        } else if (!Space_Object_List->Find_Free_Position_Near(centre, 10.0, 10.0 * scale, x, y, z)) {
            Space_Object_List->Find_Random_Free_Position(x, y, z, 20.0 * scale);
        }
        r.DirectX = directx;
        r.Owner = owner;
        // Ship_Level_Plus offsets each member from the player level; for example, player level 5
        // and +2 give level 7.
        r.Level = Player_Level() + member.Ship_Level_Plus;
        r.Enemy_Class_Name = member.Enemy_Class_Name;
        r.X = x;
        r.Y = y;
        r.Z = z;
        r.Dynamic = true;
        r.Create_Mesh = true;
        const Object_ID id = Create_Ship_Object(r, campaign);
        // Only ships that were created are reported, so ids may hold fewer entries than Members.
        if (ids && id != 0) ids->Add(id);
        if (member.Is_Leader) {
            leader_id = id;
        } else if (TShip* ship = Ship_Of(id)) {
            ship->Set_Follow_Target(leader_id, group->Follow_Distance);
        }
    }
    return leader_id;
}

void Spawn_Appearance_Group(int32_t group_index, const std::string& description, const std::string& follow_name,
                            TWDirectX* directx, TMain_Window_Services* owner, TCampaign_Services& campaign,
                            bool use_position, double x, double y, double z, bool dynamic) {
    const TCampaign_Enemy_Appearance_Group* group = Enemy_Appearance_Groups.Get(group_index);
    if (!group) return;
    // Without game options, difficulty 2 is assumed, which Difficulty_Step turns into d = 0.
    const int32_t d = Difficulty_Step(Game_Options ? Game_Options->Difficulty : 2);
    const TD3DVector centre{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    Object_ID follow_id = 0;
    if (!follow_name.empty())
        if (const TSpace_Object* obj = Space_Object_List->Find_By_Name(follow_name)) follow_id = obj->ID;

    bool first = true;
    for (const TCampaign_Enemy_Appearance_Group_Enemy& entry : group->Ships) {
        // Level gating is checked once per entry, while the chance roll below repeats for each of
        // Repeats.
        if (entry.Minimum_Level > Player_Level()) continue;
        for (int32_t repeat = 0; repeat < entry.Repeats; ++repeat) {
            if (!Entry_Passes(entry, d)) continue;
            const std::string name = Entry_Or_Variation(entry);
            double px = x, py = y, pz = z;
            // The first ship that passes its roll takes the given point itself, and later ones go
            // within 10 of it. When use_position is false, Spawn_Enemy_Ship replaces px, py and pz
            // with its own random point anyway.
            if (!first && !Space_Object_List->Find_Free_Position_Near(centre, 10.0, 10.0, px, py, pz))
                Space_Object_List->Find_Random_Free_Position(px, py, pz, 10.0);
            first = false;
            const Object_ID id = Spawn_Enemy_Ship(name, directx, owner, campaign, use_position, px, py, pz, dynamic);
            if (TShip* ship = Ship_Of(id)) {
                ship->Set_Description(description);
                // The follow target is only set when follow_name matched an object. Members of
                // group entries below never get it.
                if (follow_id > 0) ship->Set_Follow_Target(follow_id, 100);
            }
        }
    }
    for (const TCampaign_Enemy_Appearance_Group_Enemy& entry : group->Groups) {
        // A group entry with a minimum level above the player's is skipped as a ship entry is.
        if (entry.Minimum_Level > Player_Level()) continue;
        // A group entry gets one roll in total; its Repeats are not used here. The group does its
        // own member placement from x, y and z.
        if (!Entry_Passes(entry, d)) continue;
        const std::string name = Entry_Or_Variation(entry);
        TWordList ids;
        Spawn_Enemy_Group(name, directx, owner, campaign, use_position, x, y, z, &ids);
        for (int32_t i = 1; i <= ids.Count(); ++i)
            if (TSpace_Object* member = Space_Object_List->Find_By_ID(ids[i])) member->Set_Description(description);
    }
}

void Find_Job_Object_Position(uint8_t kind, const std::string& target, TCampaign_Services& campaign,
                              int32_t map_number, double& x, double& y, double& z, bool& found) {
    // Outputs are reset first, so every early return and every unhandled kind leaves found false
    // at the origin.
    x = y = z = 0.0;
    found = false;
    const double scale = Map_Scale(campaign);
    if (kind == 2 || kind == 4) {
        if (const TSpace_Object* obj = Space_Object_List->Find_By_Name(target))
            found = Space_Object_List->Find_Free_Position_Near_Object(*obj, 20.0 * scale, x, y, z);
    } else if (kind == 3) {
        const int32_t m = map_number <= 0 ? campaign.Current_Map_Number : map_number;
        // A map number outside 1..Map_Count leaves found false.
        if (m < 1 || m > campaign.Map_Count()) return;
        TCampaign_Map& map = campaign.Map(m);
        // Only a number naming one of the map's connections is a place.
        const std::optional<int32_t> number = platform::Parse_Int32(platform::Trim(target));
        // Text that is not an integer, or a number outside 1..Connection_Count, is not a place.
        // For example, " 3 " names connection 3 once trimmed.
        if (!number || *number < 1 || *number > map.Connection_Count()) return;
        const int32_t connection = *number;
        const TCampaign_Map_Connection& c = map.Connection(connection);
        const TD3DVector point{static_cast<float>(c.Source_X), static_cast<float>(c.Source_Y),
                               static_cast<float>(c.Source_Z)};
        found = Space_Object_List->Find_Free_Position_Near(point, 10.0 * scale, 5.0, x, y, z);
    }
}

Object_ID Spawn_Fighter(TWDirectX* directx, TMain_Window_Services* owner, double x, double y, double z,
                        const std::string& enemy_class_name, const std::string& ship_name, int32_t level,
                        const std::string& race) {
    if (!Campaign) return 0;
    TCampaign_Services& campaign = *Campaign;
    // Errors of the enemy class and component files are not shown here.
    std::vector<std::string> discarded;
    // Each loader's failure aborts with 0 before any ship is made. discarded only collects what
    // the component loader reports and is not read afterwards.
    if (!Ensure_Enemy_Classes(Campaign_File_Path(campaign.Master_Enemies_Filename))) return 0;
    if (!Load_Starting_Player_Ships(Campaign_File_Path(campaign.Purchase_Ships_Enemy_Filename))) return 0;
    if (!Load_Comp_Configs(Campaign_File_Path(campaign.Comp_Config_Slots_Enemy_Filename))) return 0;
    if (!Ensure_Comp_Classes(Campaign_File_Path(campaign.Components_Filename), &discarded, campaign.Weapon_Scaling_Factor))
        return 0;
    if (!Ensure_XFile_Classes(Campaign_File_Path(campaign.Master_Space_Objects_XFile_Filename))) return 0;
    TShip_Creation r;
    r.DirectX = directx;
    r.Owner = owner;
    r.Level = level;
    r.Enemy_Class_Name = enemy_class_name;
    r.Ship_Name = ship_name;
    r.Object_Name = enemy_class_name;
    r.X = x;
    r.Y = y;
    r.Z = z;
    r.Dynamic = true;
    r.Create_Mesh = true;
    // Race_Override carries the carrier's race into the fighter in place of its class's own.
    r.Race_Override = race;
    const Object_ID id = Create_Ship_Object(r, campaign);
    // Graphics are loaded only when a display exists and the new object is an XFile object.
    if (id != 0 && Display_Object)
        if (auto* mesh = dynamic_cast<TXFile_Object*>(Space_Object_List->Find_By_ID(id)))
            Display_Object->Load_XFile_Object_Graphics(*mesh);
    return id;
}
