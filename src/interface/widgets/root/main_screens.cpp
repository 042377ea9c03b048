// TDC_Main: the screen state machine. Every screen is a dialog child of the root: the launches
// open them (pausing the game), and Child_Closed reads a closed dialog back, frees it and decides
// what comes next.

#include "campaign/campaign.h"
#include "campaign/game_objects.h"
#include "campaign/options/game_options.h"
#include "engine/render/display_object.h"
#include "engine/shell/frm_main.h"
#include "foundation/game_singletons.h"
#include "foundation/services/sound_services.h"
#include "interface/widgets/root/tdc_main.h"
#include "interface/widgets/widget_display.h"
#include "simulation/ships/ship_lookup.h"

namespace {

// The Area_Code values that Launch_Planet_Area switches on. Any other code makes it return false.
constexpr uint8_t Area_Ship_Purchase = 1, Area_Spacedock = 2, Area_Job_Center = 3, Area_Mission_Text = 4,
                  Area_Storage = 5, Area_Commodity_Lists = 6;

// The player's ship when it exists and is not dying.
TShip* Live_Player_Ship() {
    TShip* ship = Find_Player_Ship();
    return ship && !ship->Get_Dying() ? ship : nullptr;
}

}  // namespace

// ---- Dialog bookkeeping ----

TDisplay_Class& TDC_Main::Open_Dialog(TDialog_Ptr& field, TDialog_Ptr dialog, const std::string& name, bool modal) {
    // The reference is taken before the unique_ptr moves into the field. The object does not move,
    // so d stays valid for centring, showing and registering.
    TDisplay_Class& d = *dialog;
    field = std::move(dialog);
    d.Center_On_Screen(name, modal);
    d.Set_Visible(true);
    Add_Child_Control(d);
    return d;
}

// Hides the dialog and hands ownership to the caller, leaving the field empty. During Child_Closed
// the field therefore reads as closed, so a branch can open the same dialog again without hitting
// its launch's early return.
TDialog_Ptr TDC_Main::Take_Dialog(TDialog_Ptr& field) {
    if (field) field->Set_Visible(false);
    return std::move(field);
}

// A linear search over Dialog_Table by Name or Other_Name. An unknown name gives a null member
// pointer.
TDialog_Ptr TDC_Main::*TDC_Main::Dialog_Field(const std::string& name) {
    for (const TDialog_Entry& entry : Dialog_Table)
        if (name == entry.Name || (entry.Other_Name && name == entry.Other_Name)) return entry.Field;
    return nullptr;
}

TDisplay_Class* TDC_Main::Dialog(const std::string& name) const {
    TDialog_Ptr TDC_Main::*field = Dialog_Field(name);
    if (!field) return nullptr;
    const TDialog_Ptr& dialog = this->*field;
    // Two names share the mission-text field. The f_name check stops a lookup of "Dlg Planet
    // Mission Text" from returning a dialog opened as "Dlg Mission Text".
    return dialog && dialog->f_name == name ? dialog.get() : nullptr;
}

void TDC_Main::Close_Main_Window() {
    if (f_owner) f_owner->Close();
}

void TDC_Main::Queue_Map_Music() {
    const TCampaign* campaign = Current_Campaign();
    // Does nothing without a sound system or a current campaign.
    if (Sound_System && campaign) Sound_System->Queue_Play_Music(campaign->Get_Current_Map_Music());
}

// ---- Launches ----

void TDC_Main::Launch_Start_Menu() {
    // Does nothing if the menu is already open. Otherwise it stops the game, which hides the main
    // buttons, and pauses before opening.
    if (f_dlg_start_menu) return;
    Set_Game_Running(false);
    Set_Paused(true);
    Set_Pause_Override(true, true);
    Open_Dialog(f_dlg_start_menu, Create_Dlg_StartMenu(f_directx, f_owner), "Dlg Start Menu");
}

void TDC_Main::Launch_Game_Menu() {
    if (f_dlg_game_menu) return;
    Set_Paused(true);
    Open_Dialog(f_dlg_game_menu, Create_Dlg_Game_Menu(f_directx, f_owner), "Dlg Game Menu");
}

void TDC_Main::Launch_Mission_Status() {
    if (f_dlg_mission_status) return;
    Set_Paused(true);
    Open_Dialog(f_dlg_mission_status, Create_Dlg_Mission_Status(f_directx, f_owner), "Dlg Mission Status");
}

void TDC_Main::Launch_Ship_Status() {
    if (f_dlg_ship_status) return;
    Set_Paused(true);
    Open_Dialog(f_dlg_ship_status, Create_Dlg_Ship_Status(f_directx, f_owner), "Dlg Ship Status");
}

// Reads the map ability through a member pointer on the live player ship. With no live ship it
// fails silently; a ship lacking the map gets a yellow HUD message and a sound.
bool TDC_Main::Map_Available(bool TShip::*ability, const char* refusal) {
    const TShip* ship = Live_Player_Ship();
    if (!ship) return false;
    if (ship->*ability) return true;
    Add_Message(refusal, Yellow);
    Play_UI_Sound("Area Not Available");
    return false;
}

// Returns true if the map was already open or has just opened, and false only when Map_Available
// refuses. Child_Closed uses false to fall back to the remembered planet area. return_name travels
// with the map so that closing it can route back there.
bool TDC_Main::Launch_Galaxy_Map(const std::string& return_name) {
    if (f_dlg_galaxy_map) return true;
    if (!Map_Available(&TShip::Has_Galaxy_Map, "*** Quadrant Map unavailable ***")) return false;
    Set_Paused(true);
    Open_Dialog(f_dlg_galaxy_map, Create_Dlg_Galaxy_Map(f_directx, f_owner, return_name), "Dlg Galaxy Map");
    if (TDisplay_Object* display = Widget_Display()) display->Galaxy_Map_Open = true;
    return true;
}

bool TDC_Main::Launch_System_Map() {
    if (f_dlg_system_map) return true;
    if (!Map_Available(&TShip::Has_System_Map, "*** System Map unavailable ***")) return false;
    Set_Paused(true);
    Open_Dialog(f_dlg_system_map, Create_Dlg_System_Map(f_directx, f_owner), "Dlg System Map");
    if (Display_Object) Display_Object->System_Map_Open = true;
    // The map is the 3D scene: nothing covers the HUD buttons but hiding them.
    Set_Main_Buttons_Visible(false);
    return true;
}

void TDC_Main::Launch_Inventory() {
    if (f_dlg_inventory) return;
    Set_Paused(true);
    // The player's inventory and the target's inventory share f_dlg_inventory and differ only in
    // the mode argument, 2 here and 3 below. Only one inventory can be open at a time.
    Open_Dialog(f_dlg_inventory, Create_Dlg_Inventory(f_directx, f_owner, false, 2), "Dlg Inventory");
}

void TDC_Main::Launch_Target_Inventory() {
    if (f_dlg_inventory) return;
    Set_Paused(true);
    Open_Dialog(f_dlg_inventory, Create_Dlg_Inventory(f_directx, f_owner, false, 3), "Dlg Inventory");
}

void TDC_Main::Launch_Mission_Text(const std::string& heading, const std::string& text_name) {
    if (f_dlg_mission_text) return;
    Set_Paused(true);
    Open_Dialog(f_dlg_mission_text, Create_Dlg_Mission_Text(f_directx, f_owner, heading, text_name),
                "Dlg Mission Text");
}

// Needs a live ship with a nonzero target. The ship's wanted speed is set to 0 before the pause.
// The method also returns true when the dialog is already open.
bool TDC_Main::Launch_Planet_Dialog(bool from_shuttle) {
    if (f_dlg_planet) return true;
    TShip* ship = Live_Player_Ship();
    if (!ship || ship->Get_Target_ID() == 0) return false;
    ship->Set_Wanted_Speed(0.0);
    Set_Paused(true);
    Set_Pause_Override(true, true);
    Open_Dialog(f_dlg_planet, Create_Dlg_Planet(f_directx, f_owner, ship->Get_Target_ID(), from_shuttle),
                "Dlg Planet");
    return true;
}

bool TDC_Main::Launch_Planet_Area(const TPlanet_Area& area) {
    // The area is remembered first so the galaxy map, jobs and commodity lists can reopen it
    // later. The open helper skips both the pause and the dialog's creation when its field is
    // already set, yet the case still returns true.
    f_last_planet_area = area;
    auto open = [&](TDialog_Ptr& field, auto make, const char* name) {
        if (field) return;
        Set_Paused(true);
        Open_Dialog(field, make(), name);
    };
    switch (area.Area_Code) {
        case Area_Ship_Purchase:
            open(f_dlg_ship_purchase, [&] { return Create_Dlg_Ship_Purchase(f_directx, f_owner, area); },
                 "Dlg Ship Purchase");
            return true;
        case Area_Spacedock:
        case Area_Storage:
            // Spacedock and storage set f_planet_area_open, which blocks the HUD buttons until
            // this inventory closes. The inventory opens in planet mode, with mode 1 for spacedock
            // and 4 for storage, and loads the store's contents before it is shown.
            f_planet_area_open = true;
            open(f_dlg_inventory, [&] {
                TDialog_Ptr d = Create_Dlg_Inventory(f_directx, f_owner, true, area.Area_Code == Area_Spacedock ? 1 : 4);
                Dlg_Inventory_Load_Store(*d, area.Object_ID, area.Section_Name, area.Centre_ID, area.Area_Code);
                return d;
            }, "Dlg Inventory");
            return true;
        case Area_Job_Center:
            open(f_dlg_jobs, [&] { return Create_Dlg_Jobs(f_directx, f_owner, area); }, "Dlg Jobs");
            return true;
        case Area_Mission_Text:
            open(f_dlg_mission_text, [&] { return Create_Dlg_Planet_Mission_Text(f_directx, f_owner, area); },
                 "Dlg Planet Mission Text");
            return true;
        case Area_Commodity_Lists:
            open(f_dlg_commodities_lists, [&] { return Create_Dlg_Commodities_Lists(f_directx, f_owner); },
                 "Dlg Commodity Lists");
            return true;
        default:
            return false;  // a section type the campaign's site file should not hold
    }
}

void TDC_Main::Show_Message(const std::string& title, const std::string& text, uint8_t kind, uint8_t answer_2,
                            uint8_t answer_1) {
    // Only one message dialog exists at a time. Later calls queue in order, and Child_Closed shows
    // the front of the queue once the current message closes.
    if (f_dlg_message) {
        f_message_queue.push_back({title, text, kind, answer_2, answer_1});
        return;
    }
    Set_Paused(true);
    Open_Dialog(f_dlg_message, Create_Dlg_Message(f_directx, f_owner, title, text, kind, answer_2, answer_1),
                "Dlg Message")
        .Set_On_Top(true);
}

// Ends a planet visit: it clears the area flag, releases the pause and the override, fires the
// site-leave event for the last planet's name, and queues the map music.
void TDC_Main::End_Planet_Visit() {
    f_planet_area_open = false;
    Release_Pause();
    Set_Pause_Override(false, false);
    if (TCampaign* campaign = Current_Campaign())
        campaign->Events_List.Event_Player_Leaves_Site(campaign->Current_Map_Name, f_last_planet_name);
    Queue_Map_Music();
}

void TDC_Main::Return_To_Planet() {
    Set_Paused(true);
    // If the planet dialog cannot reopen, because there is no live ship or no target, the visit
    // ends instead.
    if (!Launch_Planet_Dialog(false)) End_Planet_Visit();
}

// ---- Child_Closed ----

void TDC_Main::Child_Closed(const std::string& name) {
    TDialog_Ptr TDC_Main::*field = Dialog_Field(name);
    // Unknown names, and dialogs whose field is already empty, are ignored, so closing the same
    // dialog twice does nothing.
    if (!field || !(this->*field)) return;
    // The field is emptied before any branch runs. Results are read from d, and then
    // dialog.reset() frees the dialog before the next screen opens.
    TDialog_Ptr dialog = Take_Dialog(this->*field);
    TDisplay_Class& d = *dialog;

    if (name == "Dlg Message") {
        const uint8_t answer = Dlg_Message_Get_Answer(d);
        dialog.reset();
        Release_Pause();
        const std::string next_campaign = f_next_campaign;  // the start of the next one forgets it
        // Answer 1 starts the saved next campaign and answer 2 declines it. Any other answer only
        // releases the pause.
        if (answer == 1) Start_Next_Campaign(next_campaign);
        if (answer == 2) Decline_Next_Campaign(next_campaign);
        // f_dlg_message is checked again in case the handlers above opened a message. Only if none
        // is open is the front of the queue popped and shown.
        if (!f_dlg_message && !f_message_queue.empty()) {
            const TQueued_Message next = f_message_queue.front();
            f_message_queue.erase(f_message_queue.begin());
            Show_Message(next.Title, next.Text, next.Kind, next.Answer_2, next.Answer_1);
        }
    } else if (name == "Dlg Start Menu") {
        const int32_t choice = Dlg_StartMenu_Get_Result(d);
        dialog.reset();
        // Choice 1 picks a campaign, 2 continues, 3 loads, 4 shows highscores and 6 closes the
        // window. Any other choice leaves no screen open.
        switch (choice) {
            case 1:
                Open_Dialog(f_dlg_select_campaign, Create_Dlg_Select_Campaign(f_directx, f_owner),
                            "Dlg Select Campaign");
                break;
            case 2:
                // If continuing fails, the start menu reopens. This works because Take_Dialog has
                // already emptied its field.
                if (Continue_Game()) {
                    Release_Pause();
                    Set_Pause_Override(false, false);
                    Set_Game_Running(true);
                } else {
                    Launch_Start_Menu();
                }
                break;
            case 3:
                // f_from_start_menu sends the load dialog and highscores back to the start menu
                // when they close. f_load_save_saves set to false opens the dialog in load mode.
                f_from_start_menu = true;
                f_load_save_saves = false;
                Open_Dialog(f_dlg_load_save, Create_Dlg_Load_Save(f_directx, f_owner, *this, false), "Dlg Load Save");
                break;
            case 4:
                f_from_start_menu = true;
                Open_Dialog(f_dlg_highscores, Create_Dlg_Highscores(f_directx, f_owner), "Dlg Highscores");
                break;
            case 6: Close_Main_Window(); break;
            default: break;
        }
    } else if (name == "Dlg Select Campaign") {
        const int32_t result = Dlg_Select_Campaign_Get_Result(d);
        // The campaign folder is read even on cancel. Only result 1 moves on to the difficulty
        // dialog.
        f_campaign_folder = Dlg_Select_Campaign_Get_Campaign_Name(d);
        dialog.reset();
        if (result == 1)
            Open_Dialog(f_dlg_difficulty, Create_Dlg_Difficulty(f_directx, f_owner), "Dlg Game Difficulty");
        else
            Launch_Start_Menu();
    } else if (name == "Dlg Game Difficulty") {
        const int32_t result = Dlg_Difficulty_Get_Result(d);
        dialog.reset();
        // Only 1 to 4 count as difficulties; for example, result 3 stores f_difficulty 3. Result
        // 5, or any value outside 1 to 4, cancels to the start menu.
        if (result == 5 || result < 1 || result > 4) {
            Launch_Start_Menu();
        } else {
            f_difficulty = result;
            Open_Dialog(f_dlg_starting_ship, Create_Dlg_Starting_Ship(f_directx, f_owner), "Dlg Select Starting Ship");
        }
    } else if (name == "Dlg Select Starting Ship") {
        const int32_t result = Dlg_Starting_Ship_Get_Result(d);
        Dlg_Starting_Ship_Get_Choice(d, f_start_ship_class, f_start_ship_name, f_captain_name);
        dialog.reset();
        if (result == 1)
            Create_Campaign("");
        else
            Launch_Start_Menu();
    } else if (name == "Dlg Game Menu") {
        const int32_t choice = Dlg_Game_Menu_Get_Result(d);
        dialog.reset();
        // The pause is released first, and open_from_play pauses again for each new screen.
        // Choices that open nothing leave the game running.
        Release_Pause();
        auto open_from_play = [&](TDialog_Ptr& target, TDialog_Ptr made, const char* dialog_name) {
            Set_Paused(true);
            f_from_start_menu = false;
            Open_Dialog(target, std::move(made), dialog_name);
        };
        switch (choice) {
            case 1:
            case 2:
                // Choice 1 opens in load mode and choice 2 in save mode. The close branch reads
                // f_load_save_saves to decide whether to reset play state.
                f_load_save_saves = choice == 2;
                open_from_play(f_dlg_load_save, Create_Dlg_Load_Save(f_directx, f_owner, *this, choice == 2),
                               "Dlg Load Save");
                Set_Main_Buttons_Visible(false);
                break;
            case 3: open_from_play(f_dlg_game_options, Create_Dlg_Game_Options(f_directx, f_owner), "Dlg Game Options"); break;
            case 4: open_from_play(f_dlg_controls, Create_Dlg_Controls(f_directx, f_owner), "Dlg Controls"); break;
            case 5: open_from_play(f_dlg_highscores, Create_Dlg_Highscores(f_directx, f_owner), "Dlg Highscores"); break;
            case 6:
                if (const TGame_Options* options = Current_Game_Options()) Ask_Next_Campaign(options->Next_Campaign);
                break;
            case 7: Close_Main_Window(); break;
            default: break;
        }
    } else if (name == "Dlg Load Save") {
        const int32_t result = Dlg_Load_Save_Get_Result(d);
        dialog.reset();
        // Only a successful load, not a save, resets the play state before play resumes.
        if (result == 1 && !f_load_save_saves) Reset_Play_State();
        Release_Pause();
        // From the start menu, a successful result clears the override and starts the game, and
        // anything else returns to the start menu. From play, the buttons hidden at open reappear
        // if the game is running.
        if (f_from_start_menu) {
            if (result == 1) {
                Set_Pause_Override(false, false);
                Set_Game_Running(true);
            } else {
                Launch_Start_Menu();
            }
        } else if (f_game_running) {
            Set_Main_Buttons_Visible(true);
        }
    } else if (name == "Dlg Highscores") {
        dialog.reset();
        Release_Pause();
        if (f_from_start_menu) Launch_Start_Menu();
    } else if (name == "Dlg Galaxy Map") {
        const std::string return_name = Dlg_Galaxy_Map_Get_Return_Dialog(d);
        dialog.reset();
        Release_Pause();
        if (TDisplay_Object* display = Widget_Display()) display->Galaxy_Map_Open = false;
        // A map opened from jobs or commodity lists reopens the remembered area. If that fails,
        // the visit ends; any other return name just goes back to play.
        if (return_name == "Dlg Jobs" || return_name == "Dlg Commodity Lists")
            if (!Launch_Planet_Area(f_last_planet_area)) End_Planet_Visit();
    } else if (name == "Dlg Inventory") {
        const bool planet_area = Dlg_Inventory_Is_Planet_Mode(d);
        dialog.reset();
        // Planet-mode inventories clear the area flag and return to the planet dialog. Other
        // inventories only release the pause.
        if (planet_area) {
            f_planet_area_open = false;
            Return_To_Planet();
        } else {
            Release_Pause();
        }
    } else if (name == "Dlg System Map") {
        dialog.reset();
        Release_Pause();
        if (Display_Object) Display_Object->System_Map_Open = false;
        if (f_game_running) Set_Main_Buttons_Visible(true);
    } else if (name == "Dlg Dead") {
        dialog.reset();
        Reset_Play_State();
        Launch_Start_Menu();  // which pauses again
    } else if (name == "Dlg Planet") {
        const TPlanet_Choice choice = Dlg_Planet_Get_Result(d);
        dialog.reset();
        f_last_planet_name = choice.Planet_Name;
        // A result with nothing chosen, or an area code the switch does not know, ends the visit.
        if (!choice.Chosen || !Launch_Planet_Area(choice.Area)) End_Planet_Visit();
    } else if (name == "Dlg Jobs") {
        const int32_t result = Dlg_Jobs_Get_Result(d);
        dialog.reset();
        if (result == 3) {
            // Result 3 opens the galaxy map set to return to jobs. If the map refuses, the jobs
            // area reopens, and if that fails too the visit ends. Other results go back to the
            // planet dialog.
            if (!Launch_Galaxy_Map("Dlg Jobs") && !Launch_Planet_Area(f_last_planet_area)) End_Planet_Visit();
        } else {
            Return_To_Planet();
        }
    } else if (name == "Dlg Commodity Lists") {
        const int32_t result = Dlg_Commodities_Lists_Get_Result(d);
        dialog.reset();
        if (result == 2) {
            // Result 2 follows the same chain as jobs: first the map, then the remembered area,
            // then ending the visit.
            if (!Launch_Galaxy_Map("Dlg Commodity Lists") && !Launch_Planet_Area(f_last_planet_area))
                End_Planet_Visit();
        } else {
            Return_To_Planet();
        }
    } else if (name == "Dlg Ship Purchase" || name == "Dlg Planet Mission Text") {
        dialog.reset();
        Return_To_Planet();
    } else {
        // "Dlg Progress" (it never paused), and the dialogs that only return to play.
        dialog.reset();
        if (name != "Dlg Progress") Release_Pause();
    }
}
