// TDC_Main: starting a campaign (new, or the next one with the exported character), continuing
// the last saved game, and the question whether to go on to the next campaign.

#include "campaign/campaign.h"
#include "campaign/character/character.h"
#include "campaign/creation/create_campaign.h"
#include "campaign/creation/start_check.h"
#include "campaign/game_objects.h"
#include "campaign/options/game_options.h"
#include "campaign/saves/campaign_file_io.h"
#include "campaign/saves/exported_character.h"
#include "campaign/saves/map_file.h"
#include "campaign/saves/progress_box.h"
#include "campaign/saves/save_paths.h"
#include "campaign/saves/save_slots.h"
#include "engine/render/display_object.h"
#include "engine/shell/frm_main.h"
#include "engine/shell/game_objects.h"
#include "foundation/error_reporting.h"
#include "foundation/game_log.h"
#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"
#include "foundation/missing_files.h"
#include "foundation/path_settings.h"
#include "foundation/services/sound_services.h"
#include "gamedata/bitmap_effects.h"
#include "interface/widgets/root/input_hold.h"
#include "interface/widgets/root/tdc_main.h"
#include "interface/widgets/widget_display.h"
#include "platform/sys/safe_files.h"
#include "simulation/ships/ship.h"

namespace {

constexpr uint8_t Campaign_Log = 2;
constexpr const char* Export_File_Name = "ExportCharacter.dat";
// The folder of the program's temporary folder the game in play waits in while the next campaign
// is made.
constexpr const char* Game_Aside_Folder = "GameInPlay\\";
constexpr const char* Go_On_Later_Text =
    "You can proceed to the next campaign when you are ready by going to the game menu and pressing the "
    "\"Next Campaign\" button.";
constexpr const char* No_Room_For_Carried_Text =
    "Your ship's hold has no room for the component you are carrying: free a cargo position and the tonnage "
    "the component takes, or put the component down. Then proceed to the next campaign by going to the game "
    "menu and pressing the \"Next Campaign\" button.";

// The game in play kept aside for the next campaign's creation, once it is over.
void Delete_Game_Aside(const std::string& folder) {
    try {
        platform::Delete_Folder(folder);
    } catch (const std::exception&) {
        // The next one replaces it.
    }
}

// Logs the step's name, then runs it.
template <typename F>
void Logged(const char* name, F&& step) {
    Write_Log(Campaign_Log, name);
    step();
}

}  // namespace

::TWDirectX* TDC_Main::Object_Device() const {
    return f_directx ? engine::shell::TFrm_Main::Object_DirectX(*f_directx) : nullptr;
}

void TDC_Main::Create_Campaign(const std::string& character_file, const std::string& game_aside) {
    Write_Log(Campaign_Log, "*** Create_Campaign - Start ***");
    TInput_Hold hold(f_owner);
    Set_Paused(true);
    Write_Log(Campaign_Log, "TDC_Dlg_Progress.create");
    TProgress_Box& progress = Open_Progress();

    // The level serves this creation only. Creation empties the component table: nothing may stay
    // carried from the game left.
    const int32_t start_level = f_start_level;
    Reset_Play_State();
    if (Sound_System) Sound_System->Queue_Stop_Music();

    Write_Log(Campaign_Log, "Path_Settings.Set_Campaign_Directory");
    ::TWDirectX* device = Object_Device();
    Use_Campaign_Folder(f_campaign_folder, device);
    Reset_Game_Objects(true);
    // The chosen difficulty, set over the defaults the reset gave the options, holds for the game.
    if (TGame_Options* options = Current_Game_Options())
        options->Difficulty = static_cast<uint8_t>(f_difficulty >= 1 && f_difficulty <= 255 ? f_difficulty : 2);
    std::vector<std::string> errors;
    bool ok = false;
    std::string step = "the campaign folder " + f_campaign_folder;
    try {
        ok = Build_Campaign(character_file, start_level, progress, errors, step);
    } catch (const std::exception& e) {
        // Whatever went wrong, the progress box closes, input comes back and the start menu returns.
        errors.push_back("Campaign creation stopped at " + step + ": " + e.what());
    }
    if (!errors.empty()) {
        Write_Log(Campaign_Log, "Display_Error_List");
        Display_Error_List(errors, "Errors creating module:", "");
    }
    const TCampaign* campaign = Current_Campaign();
    ok = ok && campaign;
    // A creation that failed after all puts the game set aside back in play, as a load would.
    bool resumed = false;
    if (!ok && !game_aside.empty()) {
        Write_Log(Campaign_Log, "Load_Game_From_Folder");
        resumed = Load_Game_From_Folder(game_aside, &progress, device, f_owner);
        if (resumed) Reset_Play_State();
    }

    Close_Progress();
    Set_Main_Buttons_Visible(true);
    Release_Pause();
    Set_Pause_Override(false, false);
    if (ok) {
        Check_Campaign_Name_Files(*campaign);
        Report_Missing_Files();
        Write_Log(Campaign_Log, "Launch_Mission_Text");
        Launch_Mission_Text(campaign->Name, campaign->Intro_Text_Name);
        Queue_Map_Music();
        Set_Game_Running(true);
    } else if (resumed) {
        Set_Game_Running(true);
        Show_Message("Next Campaign",
                     "The next campaign \"" + f_campaign_folder +
                         "\" could not be started: you are back in the game where you were. " + Go_On_Later_Text,
                     1, 0, 0);
    } else {
        Write_Log(Campaign_Log, "Launch_Start_Menu");
        Launch_Start_Menu();
    }
    Write_Log(Campaign_Log, "*** Create_Campaign - End ***");
}

bool TDC_Main::Build_Campaign(const std::string& character_file, int32_t start_level, TProgress_Box& progress,
                              std::vector<std::string>& errors, std::string& step) {
    TDisplay_Object* display = Widget_Display();
    ::TWDirectX* device = Object_Device();

    Write_Log(Campaign_Log, "CreateCampaign_Create_Campaign");
    bool ok = CreateCampaign_Create_Campaign(f_campaign_folder, start_level, &progress, f_owner, device);
    TCampaign* campaign = Current_Campaign();
    if (!campaign) ok = false;
    const std::string current_game = Current_Game_Folder();

    if (ok) {
        Write_Log(Campaign_Log, "Load_Campaign");
        step = current_game + "Campaign.dat";
        Show_Progress(&progress, "Loading Campaign...", 90);
        ok = Load_Campaign(current_game, "Campaign.dat", *campaign);
        if (display) display->Update_Ambient_Light();
    }
    if (ok) {
        Write_Log(Campaign_Log, "Load_All_Sound_Effects");
        step = campaign->Sound_Effects_Filename;
        Show_Progress(&progress, "Loading Sound Effects...", 92);
        if (Sound_System) Sound_System->Load_All_Sound_Effects();
        step = campaign->Bitmap_Effects_Filename;
        Show_Progress(&progress, "Loading Bitmap Effects Data...", 94);
        Load_Bitmap_Effects(campaign->Bitmap_Effects_Filename);
    }
    if (ok) {
        Write_Log(Campaign_Log, "Load_Map");
        const std::string map_file = current_game + Map_File_Of(campaign->Current_Map_Number);
        step = map_file;
        Show_Progress(&progress, "Loading Map...", 96);
        ok = Load_Map(map_file, true, device, f_owner, 0);
    }
    if (ok) {
        step = !character_file.empty() ? character_file
                                       : "the starting ship \"" + f_start_ship_class + "\" of " +
                                             campaign->Starting_Player_Ships_Filename + " with its components of " +
                                             campaign->Components_Filename;
        Show_Progress(&progress, "Setting Up Player Ship...", 98);
        const TCampaign_Location& start = campaign->Start_Location;
        if (!character_file.empty()) {
            ok = Load_Character(character_file, device, f_owner);
            if (TShip* ship = Find_Player_Ship()) {
                ship->Set_Position(start.X, start.Y, start.Z);
                // The ship's own record keeps no names: it takes back those it had in the campaign left.
                ship->Ship_Name = f_start_ship_name;
                ship->Captain_Name = f_captain_name;
                if (TGame_Options* options = Current_Game_Options(); options && Current_Character())
                    options->Record_Player_Status(*Current_Character(), Player_Ship_ID);
            }
        } else {
            Write_Log(Campaign_Log, "CreateCampaign_Create_Player_Ship");
            const Object_ID id =
                CreateCampaign_Create_Player_Ship(*campaign, f_start_ship_class, f_start_ship_name, f_captain_name,
                                                  start.X, start.Y, start.Z, device, f_owner, errors);
            // A class the campaign lacks makes no ship and no error line: that is a failure too.
            if (id == 0 && errors.empty())
                errors.push_back("Cannot create the player's ship of class \"" + f_start_ship_class + "\".");
            if (errors.empty())
                Player_Ship_ID = id;
            else
                ok = false;
        }
    }
    if (ok && display) {
        step = "the campaign's pictures";
        Logged("Reload_Bitmaps_For_Campaign", [&] { display->Reload_Bitmaps_For_Campaign(); });
        Logged("Remove_All_Loaded_Graphics", [&] { display->Remove_All_Loaded_Graphics(); });
        Logged("Load_Campaign_Map_Graphics", [&] { display->Load_Campaign_Map_Graphics(); });
        Logged("Load_XFile_Texture_Graphics", [&] { display->Load_XFile_Texture_Graphics(); });
        Logged("Load_Bitmap_Effect_Graphics", [&] { display->Load_Bitmap_Effect_Graphics(); });
    }
    // A start on a warp point is an arrival: the ship waits out the cool-down before it can jump.
    // Elsewhere the first warp point the player flies into takes the ship at once.
    if (ok)
        if (TShip* ship = Find_Player_Ship()) {
            double x = 0, y = 0, z = 0;
            ship->Get_Position(x, y, z);
            const TD3DVector at{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
            ship->Warp_Cooldown = On_Warp_Connection(at) ? TShip::Warp_Arrival_Cooldown_Ms : 0;
        }
    if (ok) progress.Set_Position(100);
    return ok;
}

bool TDC_Main::Continue_Game() {
    TInput_Hold hold(f_owner);
    const int32_t slot = Machine_Options ? Machine_Options->Last_Saved_Game_Slot : 0;
    TProgress_Box& progress = Open_Progress();
    const bool ok =
        slot >= 1 && slot <= Save_Slot_Count && Load_Game_From_Slot(slot, &progress, Object_Device(), f_owner);
    // A refused load leaves the music and everything else of the title as they were.
    if (ok) Reset_Play_State();
    Close_Progress();
    return ok;
}

bool TDC_Main::Refuse_Next_Campaign(const std::string& campaign) {
    const std::string refusal = Campaign_Start_Refusal(campaign);
    if (refusal.empty()) return false;
    Show_Message("Next Campaign", "The next campaign \"" + campaign + "\" cannot be played. " + refusal, 1, 0, 0);
    return true;
}

void TDC_Main::Ask_Next_Campaign(const std::string& campaign) {
    // A campaign that could not start, or whose every save would be refused, is not offered: the
    // game in play goes on, its offers as they were.
    if (Refuse_Next_Campaign(campaign)) return;
    f_next_campaign = campaign;
    // The offer stays in the options, which are saved, while the question is open: a save made
    // meanwhile (the arrival's autosave) keeps it as a save after "Cancel" would.
    if (TGame_Options* options = Current_Game_Options()) options->Next_Campaign = campaign;
    Show_Message("Campaign Completed", "Would you like to proceed to the next campaign?", 2, 1, 2);
}

void TDC_Main::Decline_Next_Campaign(const std::string& name) {
    Show_Message("Next Campaign", Go_On_Later_Text, 1, 0, 0);
    if (TGame_Options* options = Current_Game_Options()) options->Next_Campaign = name;
}

void TDC_Main::Start_Next_Campaign(const std::string& name) {
    TGame_Options* options = Current_Game_Options();
    // Until the next campaign is in play, the offer stays in the game menu whatever stops it.
    if (options) options->Next_Campaign = name;
    // The folder may have changed while the question was open.
    if (Refuse_Next_Campaign(name)) return;
    // The export carries the ship alone: a carried component goes along in its hold, or the offer
    // waits in the game menu until the hold has room for it or the hand has put it down.
    TShip* ship = Find_Player_Ship();
    const TShip_Component* carried = DisplayInv_Ptr_Comp_In_Hand();
    if (carried && ship && !ship->Has_Cargo_Room_For(*carried)) {
        Show_Message("Next Campaign", No_Room_For_Carried_Text, 1, 0, 0);
        return;
    }
    // The game in play is written aside, as a save, before anything of it is let go: a creation
    // that fails after all puts it back. The export makes its folder when it is missing.
    const std::string folder = (Path_Settings ? *Path_Settings : TPath_Settings()).Get_Temp_Path();
    const std::string game_aside = folder + Game_Aside_Folder;
    if (!Write_With_Hand_Stowed([&] { return Save_Game_To_Folder(game_aside, "Next Campaign", nullptr); })) return;
    if (ship) ship->Repair_All();
    const std::string file = folder + Export_File_Name;
    if (!Write_With_Hand_Stowed([&] { return Save_Character(file); })) {
        Delete_Game_Aside(game_aside);
        return;
    }
    f_campaign_folder = name;
    if (ship) {
        f_start_ship_name = ship->Ship_Name;
        f_captain_name = ship->Captain_Name;
    }
    if (options) f_difficulty = options->Difficulty;
    if (const TCharacter* character = Current_Character()) f_start_level = character->Level;
    Use_Campaign_Folder(name, Object_Device());
    Create_Campaign(file, game_aside);
    Delete_Game_Aside(game_aside);
}
