/*
 * Runs a real game in-process for the save tests. TSave_Player owns a TWorld whose objects back
 * the game's singletons and the started renderer while it lives. The world saves the program
 * folder, the save version and the player's ship ID, and puts them back when it is destroyed. A
 * caller makes a game with New_Game, or loads one with Load or Load_Folder. It then drives it with
 * Play or Skirmish, saves with Save, and calls Reset between inputs. Take_Shown drains what
 * dialogs and the main window recorded.
 */
#include "save_play.h"

#include <vector>

#include "campaign/campaign.h"
#include "campaign/character/character.h"
#include "campaign/creation/create_campaign.h"
#include "campaign/game_objects.h"
#include "campaign/options/game_clock.h"
#include "campaign/options/game_options.h"
#include "campaign/saves/campaign_file_io.h"
#include "campaign/saves/map_file.h"
#include "campaign/saves/saved_game.h"
#include "campaign/saves/save_paths.h"
#include "campaign/saves/save_slots.h"
#include "engine/device/fake_video_system.h"
#include "engine/render/fonts.h"
#include "foundation/game_singletons.h"
#include "foundation/hud_settings.h"
#include "foundation/machine_options.h"
#include "foundation/path_settings.h"
#include "foundation/program_strings.h"
#include "gamedata/bitmap_effects.h"
#include "platform/sys/dialogs.h"
#include "simulation/objects/space_object_factory.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"
#include "support/fakes/fake_main_window.h"
#include "support/running_game_state.h"
#include "support/started_renderer.h"

namespace save_sweep {

struct TSave_Player::TWorld {
    // saved_exe is initialised before the constructor's body changes Exe_Directory. The body runs
    // after every member exists, so Start gets a constructed owner and video.
    explicit TWorld(const std::string& program) : saved_exe(Exe_Directory), saved_version(Save_File_Version) {
        Register_Space_Object_Classes();
        // This guarantees a trailing slash: "game" becomes "game/".
        Exe_Directory = program.ends_with('/') ? program : program + "/";
        Install_Fonts();
        renderer.Start(owner, video, Exe_Directory);
    }
    ~TWorld() {
        renderer.Stop();
        Remove_Fonts();
        Free_Bitmap_Effects();
        Player_Ship_ID = saved_player;
        Save_File_Version = saved_version;
        Exe_Directory = saved_exe;
    }

    std::string saved_exe, saved_version;
    // Captured when the world is built, for the destructor to restore.
    Object_ID saved_player = Player_Ship_ID;
    platform::TRecording_Dialog_Service dialogs;
    platform::Scoped_Dialog_Service dialogs_guard{dialogs};
    TPath_Settings paths;
    TMachine_Options machine;
    THUD_Settings hud;
    TSpace_Object_List list;
    TShip_Component_List components;
    TCampaign campaign;
    TGame_Options options;
    TCharacter captain;
    test_fakes::Fake_Main_Window main_window;
    TGame_Clock clock;
    // Declared after the objects they point at, so they are destroyed first and no singleton
    // outlives its target.
    Scoped_Singleton<TPath_Settings> paths_guard{Path_Settings, &paths};
    Scoped_Singleton<TMachine_Options> machine_guard{Machine_Options, &machine};
    Scoped_Singleton<THUD_Settings> hud_guard{HUD_Settings, &hud};
    Scoped_Singleton<TSpace_Object_List> list_guard{Space_Object_List, &list};
    Scoped_Singleton<TShip_Component_List> components_guard{Ship_Component_List, &components};
    Scoped_Singleton<TCampaign_Services> campaign_guard{Campaign, &campaign};
    Scoped_Singleton<TGame_Options_Services> options_guard{Game_Options, &options};
    Scoped_Singleton<TCharacter_Services> captain_guard{Character, &captain};
    Scoped_Singleton<TMain_Window_Services> window_guard{Frm_Main, &main_window};
    engine::device::TComponent_Owner owner;
    device_test::Fake_Video_System video;
    test_support::Started_Renderer renderer;
};

TSave_Player::TSave_Player(const std::string& program) : world_(std::make_unique<TWorld>(program)) {}

TSave_Player::~TSave_Player() = default;

bool TSave_Player::New_Game(const std::string& folder, const std::string& ship_class, std::string& why) {
    TWorld& w = *world_;
    w.paths.Set_Campaign_Directory(folder);
    const std::string current = Current_Game_Folder();
    // The chain stops at the first failure, and the reason is whatever was shown up to then. The
    // map loaded is the campaign's current map.
    if (!CreateCampaign_Create_Campaign(folder, 1, nullptr, &w.main_window, nullptr) ||
        !Load_Campaign(current, "Campaign.dat", w.campaign) ||
        !Load_Bitmap_Effects(w.campaign.Bitmap_Effects_Filename) ||
        !Load_Map(current + Map_File_Of(w.campaign.Current_Map_Number), true, nullptr, &w.main_window, 0)) {
        why = "the campaign was not made: " + Take_Shown();
        return false;
    }
    const TCampaign_Location start = w.campaign.Start_Location;
    std::vector<std::string> errors;
    // The ship is placed at the campaign's start location. Error lines go into why even when an ID
    // came back, and either one makes the call fail.
    Player_Ship_ID = CreateCampaign_Create_Player_Ship(w.campaign, ship_class, "Wayfarer", "Ada Kell", start.X,
                                                       start.Y, start.Z, nullptr, &w.main_window, errors);
    for (const std::string& line : errors) why += line + "\n";
    return Player_Ship_ID != 0 && errors.empty();
}

void TSave_Player::Skirmish() {
    TShip* player = Find_Player_Ship();
    if (!player) return;
    double x = 0, y = 0, z = 0;
    player->Get_Position(x, y, z);
    std::vector<TShip*> others;
    for (int32_t i = 1; i <= world_->list.Count(); ++i)
        if (auto* ship = dynamic_cast<TShip*>(world_->list.Get_By_Index(i));
            ship && ship != player && !ship->Invulnerable)
            others.push_back(ship);
    // Nothing happens without a player's ship or another ship that can be hit.
    if (others.empty()) return;
    // The first dies beside the player's ship: explosions, its ring and its cargo in pods.
    TShip& wreck = *others.front();
    wreck.Set_Position(x + 100, y + 100, z);
    world_->campaign.Events_List.Add_Player_Cargo(&wreck, "Needle Bolt Cannon", 2, 0);
    // The hull is brought down to 20% of its maximum in hits of at least 1. With Hull_Max 500,
    // hits of 100 land until the hull is at most 100, and there are never more than 20.
    for (int hit = 0; hit < 20 && wreck.Hull > wreck.Hull_Max * 0.2; ++hit)
        wreck.Take_Damage(player->ID, 1, std::max(wreck.Hull_Max * 0.2, 1.0), wreck.Position, false, true);
    Play(600);
    for (int hit = 0; hit < 20 && !wreck.Get_Dying(); ++hit)
        wreck.Take_Damage(player->ID, 1, 1e6, wreck.Position, false, true);
    const Object_ID wreck_id = wreck.ID;
    // Play runs in 100 ms steps until the wreck leaves the list, for at most 5000 ms.
    for (int32_t t = 0; t < 5000 && world_->list.Find_By_ID(wreck_id); t += 100) Play(100);
    // The player's ship fires a weapon of each kind at the next, further off, and lays a mine.
    if (others.size() < 2) return;
    TShip& target = *others[1];
    target.Set_Position(x, y + 250, z);
    for (const char* weapon :
         {"Ember Torpedo Tube", "Hound Seeker Rack", "Lance Beam", "Needle Bolt Cannon", "Thorn Mine Layer"})
        world_->campaign.Events_List.Add_Player_Cargo(player, weapon, 1, 0);
    for (const TInventory_Item& item : player->Inventory->Items()) {
        const TShip_Component* weapon = world_->components.Get(item.Component_ID);
        // Type 0 means the item is not a weapon and is skipped. Type 5 items are laid as mines,
        // and all other weapons fire at the target.
        if (!weapon || weapon->Weapon_Type == 0) continue;
        if (weapon->Weapon_Type == 5)
            player->Lay_Mine(*weapon);
        else
            player->Fire_Weapon(*weapon, target.ID, 0);
    }
    Play(100);
}

bool TSave_Player::Save(int32_t slot) { return Save_Game_To_Slot(slot, "Sweep", nullptr); }

bool TSave_Player::Load(int32_t slot) {
    return Load_Game_From_Slot(slot, nullptr, nullptr, &world_->main_window);
}

bool TSave_Player::Load_Folder(const std::string& folder) {
    return Load_Game(nullptr, folder, nullptr, &world_->main_window);
}

void TSave_Player::Reset(const std::string& folder) {
    TWorld& w = *world_;
    // The objects are replaced in place, so the singleton pointers held by the guards stay valid.
    w.campaign = TCampaign();
    w.options = TGame_Options();
    w.captain = TCharacter();
    w.list.Clear();
    w.components.Clear();
    w.clock.Reset();
    Player_Ship_ID = 0;
    w.paths.Set_Campaign_Directory(folder);
    w.dialogs.shown.clear();
    w.main_window = test_fakes::Fake_Main_Window();
    // The device may be absent, so it is checked first.
    if (w.video.device) w.video.device->calls.clear();
}

void TSave_Player::Play(int32_t ms) {
    TWorld& w = *world_;
    // Each step builds the grid, advances the clock, updates the objects and purges the removed
    // ones. A length that is not a multiple of 20 rounds up: 30 ms runs 2 steps, 40 ms in all.
    constexpr int32_t Step_Ms = 20;
    if (TShip* ship = Find_Player_Ship()) {
        double x = 0, y = 0, z = 0;
        ship->Get_Position(x, y, z);
        ship->Set_Destination(x, y + 2000);
        ship->Set_Wanted_Speed(ship->Max_Speed);
    }
    for (int32_t t = 0; t < ms; t += Step_Ms) {
        w.list.Build_Occupancy_Grid();
        w.clock.Advance(Step_Ms, nullptr, &w.main_window);
        w.list.Update_All(Step_Ms);
        w.list.Purge_Removed();
    }
    // A single HUD draw after all steps.
    w.renderer.display->Draw_HUD(false);
}

std::string TSave_Player::State() const { return test_support::Running_Game_State(); }

int32_t TSave_Player::Credits() const { return world_->captain.Credits; }

bool TSave_Player::Player_Position(double& x, double& y) const {
    const TShip* ship = Find_Player_Ship();
    double z = 0;
    // const_cast is needed here because Get_Position takes a non-const ship.
    if (ship) const_cast<TShip*>(ship)->Get_Position(x, y, z);
    return ship != nullptr;
}

// Dialog boxes come first, each with its indented lines, then the main window's messages. Both
// lists are cleared so the next call starts empty.
std::string TSave_Player::Take_Shown() {
    std::string text;
    for (const auto& shown : world_->dialogs.shown) {
        text += shown.caption + ": " + shown.text + "\n";
        for (const std::string& line : shown.lines) text += "    " + line + "\n";
    }
    world_->dialogs.shown.clear();
    for (const auto& message : world_->main_window.Messages) text += message.Title + ": " + message.Text + "\n";
    world_->main_window.Messages.clear();
    return text;
}

}  // namespace save_sweep
