// TDC_Main: construction, the HUD buttons and their layout, the HUD messages, the progress box
// and the full-screen dialogs' scene switch.

#include "campaign/character/character.h"
#include "campaign/game_objects.h"
#include "campaign/options/game_options.h"
#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "engine/shell/frm_main.h"
#include "engine/shell/game_objects.h"
#include "foundation/game_singletons.h"
#include "foundation/hud_settings.h"
#include "interface/widgets/root/tdc_main.h"
#include "interface/widgets/widget_display.h"
#include "simulation/ships/ship.h"
#include "simulation/objects/space_object_list.h"
#include "campaign/saves/progress_box.h"

namespace {

constexpr uint8_t Main_Button_Image = 4, Shuttle_Image = 2, LRS_Image = 5;
constexpr uint8_t Ship_Class_ID = 4;

}  // namespace

// Builds the main buttons numbered 1 to Main_Button_Count. Button i shows frame i-1 of the shared
// image, so button 1 shows frame 0. Every button sends its clicks to Main_Button_Click, which
// tells them apart by name.
TDC_Main::TDC_Main(TWDirectX* directx, TFrm_Main* owner) : TDisplay_Class(directx, owner) {
    for (int32_t i = 1; i <= Main_Button_Count; ++i) {
        auto button = std::make_unique<TDC_Button>(directx, owner);
        button->Set_Image(Main_Button_Image);
        button->Set_Frame(i - 1);
        button->OnClick = [this](const std::string& name) { Main_Button_Click(name); };
        // The button is registered by reference before its unique_ptr moves into f_main_buttons.
        // The move keeps the object's address, so the registered reference stays valid.
        Add_Child_Control(*button);
        f_main_buttons.push_back(std::move(button));
    }
    f_shuttle_button = std::make_unique<TDC_Text_Button>(directx, owner);
    f_shuttle_button->Set_Image(Shuttle_Image);
    f_shuttle_button->Set_Caption("Shuttle");
    f_shuttle_button->OnClick = [this](const std::string& name) { Shuttle_Button_Click(name); };
    Add_Child_Control(*f_shuttle_button);
    f_lrs_button = std::make_unique<TDC_Text_Button>(directx, owner);
    f_lrs_button->Set_Image(LRS_Image);
    f_lrs_button->OnClick = [this](const std::string& name) { LRS_Button_Click(name); };
    Add_Child_Control(*f_lrs_button);
    f_target_candidates.Set_Capacity(256);
    // This must run after every button exists, because Launch_Start_Menu calls
    // Set_Game_Running(false), which walks f_main_buttons to hide them.
    Launch_Start_Menu();
}

// Maps each dialog field to the name it is opened under. Dialog_Field searches this table by name,
// and the destructor, Pausing_Dialog_Open and Reset_Play_State walk it. The mission-text field
// answers to two names because both Launch_Mission_Text and the planet's mission-text area store
// into it.
const std::array<TDC_Main::TDialog_Entry, 22> TDC_Main::Dialog_Table = {{
    {&TDC_Main::f_dlg_message, "Dlg Message"},
    {&TDC_Main::f_dlg_start_menu, "Dlg Start Menu"},
    {&TDC_Main::f_dlg_select_campaign, "Dlg Select Campaign"},
    {&TDC_Main::f_dlg_difficulty, "Dlg Game Difficulty"},
    {&TDC_Main::f_dlg_starting_ship, "Dlg Select Starting Ship"},
    {&TDC_Main::f_dlg_progress, "Dlg Progress"},
    {&TDC_Main::f_dlg_game_menu, "Dlg Game Menu"},
    {&TDC_Main::f_dlg_load_save, "Dlg Load Save"},
    {&TDC_Main::f_dlg_mission_status, "Dlg Mission Status"},
    {&TDC_Main::f_dlg_galaxy_map, "Dlg Galaxy Map"},
    {&TDC_Main::f_dlg_inventory, "Dlg Inventory"},
    {&TDC_Main::f_dlg_system_map, "Dlg System Map"},
    {&TDC_Main::f_dlg_ship_status, "Dlg Ship Status"},
    {&TDC_Main::f_dlg_highscores, "Dlg Highscores"},
    {&TDC_Main::f_dlg_game_options, "Dlg Game Options"},
    {&TDC_Main::f_dlg_controls, "Dlg Controls"},
    {&TDC_Main::f_dlg_dead, "Dlg Dead"},
    {&TDC_Main::f_dlg_planet, "Dlg Planet"},
    {&TDC_Main::f_dlg_jobs, "Dlg Jobs"},
    {&TDC_Main::f_dlg_ship_purchase, "Dlg Ship Purchase"},
    {&TDC_Main::f_dlg_mission_text, "Dlg Mission Text", "Dlg Planet Mission Text"},
    {&TDC_Main::f_dlg_commodities_lists, "Dlg Commodity Lists"},
}};

// The dialogs go before the buttons (their fields are declared first, so they are freed last).
TDC_Main::~TDC_Main() {
    // Each dialog is reset through its member pointer before the member destructors run. Input
    // still held by an open progress box is then handed back to the owner window.
    for (const TDialog_Entry& entry : Dialog_Table) (this->*entry.Field).reset();
    if (f_progress_holds_input) f_owner->Release_Input();
}

// Returns true when any dialog other than the progress box is open. The progress box is skipped
// because Open_Progress opens it without calling Set_Paused.
bool TDC_Main::Pausing_Dialog_Open() const {
    for (const TDialog_Entry& entry : Dialog_Table)
        if (entry.Field != &TDC_Main::f_dlg_progress && this->*entry.Field) return true;
    return false;
}

// Returns 0 for both width and height when there is no DirectX device.
int32_t TDC_Main::Get_Width() { return f_directx ? f_directx->ClientRect().Width() : 0; }
int32_t TDC_Main::Get_Height() { return f_directx ? f_directx->ClientRect().Height() : 0; }

// Places the HUD buttons at the HUD settings' coordinates, shifted by the display's overlay
// offset. With no display the offset is 0. With no HUD_Settings a value-initialised THUD_Settings
// is read instead.
void TDC_Main::Reposition_Controls() {
    const TDisplay_Object* display = Widget_Display();
    const int32_t ox = display ? display->Overlay_X() : 0, oy = display ? display->Overlay_Y() : 0;
    const THUD_Settings none{};
    const THUD_Settings& hud = HUD_Settings ? *HUD_Settings : none;
    // The HUD arrays are indexed by button number starting at 1, so button 3 reads
    // Main_Button_X[3] and is named "Main Button 3", the same text Main_Button_Click compares
    // against.
    for (int32_t i = 1; i <= Main_Button_Count; ++i)
        Main_Button(i).Set_Position("Main Button " + std::to_string(i), hud.Main_Button_X[size_t(i)] + ox,
                                    hud.Main_Button_Y[size_t(i)] + oy);
    f_shuttle_button->Set_Position("Shuttle Button", hud.Shuttle_Over_Button_X + ox, hud.Shuttle_Over_Button_Y + oy);
    // The LRS button sits 2 pixels right of and 2 pixels below the target readout's corner.
    f_lrs_button->Set_Position("LRS Button", hud.Target_Readout_X + ox + 2, hud.Target_Readout_Y + oy + 2);
}

// Recording the running state also shows or hides the main buttons to match it.
void TDC_Main::Set_Game_Running(bool running) {
    f_game_running = running;
    Set_Main_Buttons_Visible(running);
}

void TDC_Main::Set_Main_Buttons_Visible(bool visible) {
    for (auto& button : f_main_buttons) button->Set_Visible(visible);
}

// Buttons 4 and 6 are reset to their plain frames first. A mission notice or command points that
// have since cleared therefore drop the alternate frame on this call.
void TDC_Main::Update_Main_Buttons() {
    Main_Button(4).Set_Frame(3);
    Main_Button(6).Set_Frame(5);
    // All three flags start false. With no live player ship, or no target found, both buttons end
    // hidden and disabled.
    bool shuttle_shown = false, shuttle_enabled = false, lrs_shown = false;
    TShip* ship = Find_Player_Ship();
    if (ship && !ship->Get_Dying()) {
        if (const TCharacter* character = Current_Character()) {
            if (character->New_Mission_Notice) Main_Button(4).Set_Frame(6);
            if (character->Command_Points > 0) Main_Button(6).Set_Frame(7);
        }
        const Object_ID target_id = ship->Get_Target_ID();
        // A target ID of 0 counts as no target and skips the lookup.
        TSpace_Object* target = target_id && Space_Object_List ? Space_Object_List->Find_By_ID(target_id) : nullptr;
        if (target) {
            if (!target->Landing_Site_Name.empty()) {
                f_shuttle_button->Set_Caption("Shuttle Over");
                shuttle_shown = true;
                // The button shows whenever the target has a landing site, but can only be clicked
                // within Landing_Distance. For example, at distance 120 with Landing_Distance 100
                // it is visible and disabled.
                shuttle_enabled = ship->Distance_To_Object(target) <= target->Landing_Distance;
            }
            const TGame_Options* options = Current_Game_Options();
            // LRS shows for a target whose class ID is Ship_Class_ID and that lies within a
            // positive Scan_Distance. The Scan_Always option shows it for any found target.
            lrs_shown = (ship->Scan_Distance > 0 && target->Get_Class_ID() == Ship_Class_ID &&
                         ship->Distance_To_Object(target) <= ship->Scan_Distance) ||
                        (options && options->Scan_Always);
            // While any of these dialogs is open, or scene drawing is suspended, both buttons are
            // hidden even if their other conditions hold.
            const bool blocked = f_dlg_start_menu || f_dlg_progress || f_dlg_game_menu || f_dlg_load_save ||
                                 f_dlg_galaxy_map || f_dlg_system_map || f_dlg_dead || f_scene_suspended;
            if (blocked) shuttle_shown = lrs_shown = false;
        }
    }
    f_shuttle_button->Set_Visible(shuttle_shown);
    f_shuttle_button->f_enabled = shuttle_enabled;
    f_lrs_button->Set_Visible(lrs_shown);
    // The LRS button is enabled exactly when it is shown, unlike the shuttle button.
    f_lrs_button->f_enabled = lrs_shown;
}

void TDC_Main::Main_Button_Click(const std::string& name) {
    // Clicks are ignored while a spacedock or storage inventory holds f_planet_area_open. A name
    // outside the six listed does nothing.
    if (f_planet_area_open) return;
    // The galaxy map gets an empty return name, so closing it goes back to play rather than to a
    // planet area.
    if (name == "Main Button 1") Launch_Game_Menu();
    else if (name == "Main Button 2") Launch_Galaxy_Map("");
    else if (name == "Main Button 3") Launch_System_Map();
    else if (name == "Main Button 4") Launch_Mission_Status();
    else if (name == "Main Button 5") Launch_Inventory();
    else if (name == "Main Button 6") Launch_Ship_Status();
}

void TDC_Main::Shuttle_Button_Click(const std::string&) {
    if (!f_planet_area_open) Launch_Planet_Dialog(true);
}

// Rechecks the ship's positive scan distance and the target's class ID at click time before
// opening the target's inventory.
void TDC_Main::LRS_Button_Click(const std::string&) {
    TShip* ship = Find_Player_Ship();
    if (!ship || ship->Scan_Distance <= 0 || !Space_Object_List) return;
    const TSpace_Object* target = Space_Object_List->Find_By_ID(ship->Get_Target_ID());
    if (target && target->Get_Class_ID() == Ship_Class_ID) Launch_Target_Inventory();
}

// Text and colour live in two parallel vectors. Each call appends one of each so equal indices
// stay paired, and Clear_Messages empties both together.
void TDC_Main::Add_Message(const std::string& text, uint32_t colour) {
    f_message_lines.push_back(text);
    f_message_colours.push_back(colour);
}

void TDC_Main::Set_Center_Message(const std::string& text, uint32_t colour) {
    f_center_message = text;
    f_center_colour = colour;
}

void TDC_Main::Clear_Messages() {
    f_message_lines.clear();
    f_message_colours.clear();
    f_center_message.clear();
    f_center_colour = 0;
}

void TDC_Main::Reset_Play_State() {
    // The screens of the game left (a planet visit the next campaign was asked from) go with it,
    // without their closing steps, which would act on the new game.
    for (const TDialog_Entry& entry : Dialog_Table)
        if (entry.Field != &TDC_Main::f_dlg_progress) (this->*entry.Field).reset();
    // Both map flags are cleared directly, because the map dialogs were just freed without their
    // Child_Closed branches.
    if (TDisplay_Object* display = Widget_Display()) display->Galaxy_Map_Open = display->System_Map_Open = false;
    f_jump_pending = false;
    f_jump_map = 0;
    f_jump_position = {};
    f_user_paused = false;
    f_ticked = false;  // the first tick of the next game measures from itself
    f_game_clock.Reset();
    f_fade_ms = 0;
    Clear_Messages();
    f_message_queue.clear();
    f_console_open = false;
    f_console_text.clear();
    f_shown_object_id = 0;
    // A pending next-campaign name and the start level return to their starting values.
    f_next_campaign.clear();
    f_start_level = 1;
    f_planet_area_open = false;
    f_last_planet_area = {};
    f_last_planet_name.clear();
    f_target_cycle_index = 0;
    Forget_Game_In_Dialogs();
    // This comes last, after every screen, flag and queued message tied to the old game is gone.
    Reset_Game_Objects(false);
}

// Returns the progress box, reusing it if it is already open. f_progress_holds_input makes sure
// input is held only once, and lets Close_Progress or the destructor release it once.
TProgress_Box& TDC_Main::Open_Progress() {
    // The player's input waits while the box is up (a save or load of the load dialog too).
    if (f_owner && !f_progress_holds_input) {
        f_owner->Hold_Input();
        f_progress_holds_input = true;
    }
    if (TDisplay_Object* display = Widget_Display()) display->Cursor_Shown = false;
    // The box opens as non-modal and without pausing, unlike the screens opened by the launches.
    if (!f_dlg_progress) Open_Dialog(f_dlg_progress, Create_Dlg_Progress(f_directx, f_owner), "Dlg Progress", false);
    Set_Main_Buttons_Visible(false);
    return Dlg_Progress_Box(*f_dlg_progress);
}

void TDC_Main::Close_Progress() {
    if (TDisplay_Object* display = Widget_Display()) display->Cursor_Shown = true;
    // This only marks the dialog to be killed. f_dlg_progress stays set here, and the main buttons
    // are not shown again.
    if (f_dlg_progress) f_dlg_progress->Set_Kill_Object(true);
    if (f_progress_holds_input) {
        f_owner->Release_Input();
        f_progress_holds_input = false;
    }
}

void TDC_Main::Suspend_Scene_Drawing() {
    int32_t w = 0, h = 0;
    Widget_Screen_Size(w, h);
    // The flag is set only at a 1024 by 768 widget screen; at any other size it keeps its value.
    // While set, it hides the shuttle and LRS buttons in Update_Main_Buttons.
    if (w == 1024 && h == 768) f_scene_suspended = true;
}

void TDC_Main::Resume_Scene_Drawing() {
    int32_t w = 0, h = 0;
    Widget_Screen_Size(w, h);
    // Clears the flag only at the same 1024 by 768 size that Suspend_Scene_Drawing checks.
    if (w == 1024 && h == 768) f_scene_suspended = false;
}

// ---- The main window's view ----

void TDC_Main::KeyDown(uint16_t& key, TShift_State shift) { TDisplay_Class::KeyDown(key, shift); }

void TDC_Main::MouseDown(TMouse_Button button, TShift_State shift, int32_t x, int32_t y) {
    TDisplay_Class::MouseDown(button, shift, x, y);
}

void TDC_Main::MouseUp(TMouse_Button button, TShift_State shift, int32_t x, int32_t y, bool outside) {
    TDisplay_Class::MouseUp(button, shift, x, y, outside);
}

void TDC_Main::MouseMove(TShift_State shift, int32_t x, int32_t y) { TDisplay_Class::MouseMove(shift, x, y); }

void TDC_Main::Show_Message(const std::string& title, const std::string& text, int32_t kind) {
    // Any kind other than 2 becomes 1; for example, 0 or 3 show as kind 1. Both answer codes are
    // passed as 0.
    Show_Message(title, text, static_cast<uint8_t>(kind == 2 ? 2 : 1), 0, 0);
}

std::unique_ptr<engine::shell::TMain_Window_Root> Make_Main_Window_Root(engine::device::TWDirectX& directx,
                                                                        engine::shell::TFrm_Main& window) {
    // The constructor has already opened the start menu, so the root comes back with it in place.
    auto root = std::make_unique<TDC_Main>(&directx, &window);
    root->Set_Position("Main Window", 0, 0, false);
    root->Set_Visible(true);
    return root;
}
