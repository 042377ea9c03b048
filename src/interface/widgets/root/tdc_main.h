#pragma once
// TDC_Main, the root control "Main Window": as large as the device's client area, it owns every
// dialog of the game, the six main HUD buttons with the Shuttle and LRS buttons, the HUD message
// lines and the big centred message, and the pause state. It runs the game tick (main_tick.cpp),
// the key commands and the console (main_commands.cpp, main_console.cpp), the screen state
// machine (main_screens.cpp), campaign start (main_campaign.cpp) and the jump between star
// systems (main_map_change.cpp). The main window creates it once the device has started and hands
// it every key and mouse message.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "campaign/options/game_clock.h"
#include "engine/shell/main_window_root.h"
#include "foundation/game_types.h"
#include "foundation/typed_lists.h"
#include "interface/widgets/buttons.h"
#include "interface/widgets/dialog_seam.h"
#include "platform/math/d3d_types.h"

class TShip;
class TWDirectX;
class TSpace_Object;
class TProgress_Box;

// A message waiting while "Dlg Message" is open.
struct TQueued_Message {
    std::string Title, Text;
    uint8_t Kind = 1;
    uint8_t Answer_2 = 0, Answer_1 = 0;
};

class TDC_Main final : public TDisplay_Class, public engine::shell::TMain_Window_Root, public TProgress_Opener {
public:
    static constexpr int32_t Main_Button_Count = 6;
    static constexpr uint32_t Yellow = 65535;  // window colour of the HUD's reports
    static constexpr int32_t Command_Count = 48;

    // Creates the buttons and opens the start menu.
    TDC_Main(TWDirectX* directx, TFrm_Main* owner);
    ~TDC_Main() override;

    // ---- Operations of the control tree ----
    int32_t Get_Width() override;
    int32_t Get_Height() override;
    void Child_Closed(const std::string& name) override;
    void On_MouseDown(TMouse_Button button, TShift_State shift, int32_t x, int32_t y) override;
    bool On_KeyDown(uint16_t& key, TShift_State shift) override;
    void Draw_2D() override;
    void Draw_3D_Before() override;
    void Reposition_Controls() override;
    void On_Timer() override;
    void TimerFired() override { TDisplay_Class::TimerFired(); }

    // ---- The main window's view of the root ----
    void KeyDown(uint16_t& key, TShift_State shift) override;
    void MouseDown(TMouse_Button button, TShift_State shift, int32_t x, int32_t y) override;
    void MouseUp(TMouse_Button button, TShift_State shift, int32_t x, int32_t y, bool outside) override;
    void MouseMove(TShift_State shift, int32_t x, int32_t y) override;
    void Draw_3D_Before_Pass() override { TDisplay_Class::Draw_3D_Before_Pass(); }
    void Draw_2D_Pass() override { TDisplay_Class::Draw_2D_Pass(); }
    bool Needs_Draw_3D_After_Pass() override { return TDisplay_Class::Needs_Draw_3D_After_Pass(); }
    void Draw_3D_After_Pass() override { TDisplay_Class::Draw_3D_After_Pass(); }
    // The component carried by the mouse, its picture's corner 20 pixels up and left of the mouse.
    bool Draw_Pointer(int32_t x, int32_t y) override;
    // The component report box.
    void Draw_Over_Pointer() override { Draw_Component_Report(); }
    // A message with one "Close" button.
    void Show_Message(const std::string& title, const std::string& text, int32_t kind) override;
    void Ask_Next_Campaign(const std::string& campaign) override;
    void Add_Message(const std::string& text, uint32_t colour) override;
    // Only on a screen of exactly 1024 x 768.
    void Suspend_Scene_Drawing() override;
    void Resume_Scene_Drawing() override;

    // ---- HUD buttons, messages, progress (main_root.cpp) ----
    void Set_Game_Running(bool running);
    void Set_Main_Buttons_Visible(bool visible);
    void Update_Main_Buttons();
    void Main_Button_Click(const std::string& name);
    void Shuttle_Button_Click(const std::string& name);
    void LRS_Button_Click(const std::string& name);
    void Set_Center_Message(const std::string& text, uint32_t colour);
    // The HUD lines and the centre message of the game left, on a new game or a load.
    void Clear_Messages();
    TProgress_Box& Open_Progress() override;
    void Close_Progress() override;

    // ---- Tick and warp (main_tick.cpp) ----
    bool Is_Paused() const { return f_pause_override_on ? f_pause_override_value : f_paused; }
    void Set_Paused(bool paused) { f_paused = paused; }
    // A dialog that paused the game has closed: the game runs again unless another one is open.
    void Release_Pause() { Set_Paused(Pausing_Dialog_Open()); }
    // Every dialog but the progress box pauses the game while it is open.
    bool Pausing_Dialog_Open() const;
    // A dialog field and the name of the dialog it holds; the mission text's field also holds the
    // planet's mission text, under a second name.
    struct TDialog_Entry {
        TDialog_Ptr TDC_Main::*Field;
        const char* Name;
        const char* Other_Name = nullptr;
    };
    // The 22 dialog fields, in their fixed order.
    static const std::array<TDialog_Entry, 22> Dialog_Table;
    void Set_Pause_Override(bool on, bool value);
    bool Check_Warp_Point_Entry(int32_t elapsed_ms, int32_t& map, TD3DVector& position);
    // True when P lies within a jump's reach of an end of a connection of the current system: its
    // own connections' sources and the other systems' connections arriving in it.
    static bool On_Warp_Connection(const TD3DVector& p);
    void Fade_Messages();

    // ---- Key commands and console (main_commands.cpp, main_console.cpp) ----
    void Execute_Command(int32_t command);
    void Fire_Weapon_Bank(int32_t bank);
    void Use_Item_Button(int32_t n);
    bool Use_Item_Of_Type(int32_t kind);
    void Select_Target(int32_t mode);
    void Fighter_Panel_Click(int32_t row);
    void Execute_Cheat_Code();

    // ---- Screens (main_screens.cpp) ----
    void Launch_Start_Menu();
    void Launch_Game_Menu();
    void Launch_Mission_Status();
    void Launch_Ship_Status();
    // The three below answer whether the screen is open afterwards (a refusal opens nothing).
    bool Launch_Galaxy_Map(const std::string& return_name);
    bool Launch_System_Map();
    void Launch_Inventory();
    void Launch_Target_Inventory();
    void Launch_Mission_Text(const std::string& heading, const std::string& text_name);
    bool Launch_Planet_Dialog(bool from_shuttle);
    bool Launch_Planet_Area(const TPlanet_Area& area);
    // Shown at once, on top, when no message is open; queued otherwise.
    void Show_Message(const std::string& title, const std::string& text, uint8_t kind, uint8_t answer_2,
                      uint8_t answer_1);

    // ---- Campaign start, next campaign, map change (main_campaign.cpp, main_map_change.cpp) ----
    // Character file: empty for a new game. Game_Aside: the folder the next campaign's start wrote
    // the game in play into; when the creation fails it is put back in play instead of the start menu.
    void Create_Campaign(const std::string& character_file, const std::string& game_aside = "");
    bool Continue_Game();
    // A next campaign that cannot start (Campaign_Start_Refusal) is refused in one box: true.
    bool Refuse_Next_Campaign(const std::string& campaign);
    void Start_Next_Campaign(const std::string& name);
    void Decline_Next_Campaign(const std::string& name);
    void Move_Player_To_New_Map(int32_t map, const TD3DVector& position);
    void Cheat_Warp_To_Map(int32_t map);

    // ---- State the screens and tests read ----
    bool Game_Running() const { return f_game_running; }
    bool Scene_Suspended() const { return f_scene_suspended; }
    bool User_Paused() const { return f_user_paused; }
    bool Console_Open() const { return f_console_open; }
    const std::string& Console_Text() const { return f_console_text; }
    int32_t Message_Count() const { return static_cast<int32_t>(f_message_lines.size()); }
    // Line 1..Message_Count, oldest first.
    const std::string& Message_Line(int32_t line) const { return f_message_lines[static_cast<size_t>(line - 1)]; }
    uint32_t Message_Colour(int32_t line) const { return f_message_colours[static_cast<size_t>(line - 1)]; }
    const std::string& Center_Message() const { return f_center_message; }
    uint32_t Center_Message_Colour() const { return f_center_colour; }
    int32_t Queued_Message_Count() const { return static_cast<int32_t>(f_message_queue.size()); }
    bool Jump_Pending() const { return f_jump_pending; }
    // The dialog open under that name ("Dlg Message", "Dlg Start Menu" ...); none when closed.
    TDisplay_Class* Dialog(const std::string& name) const;
    TDC_Button& Main_Button(int32_t n) const { return *f_main_buttons[static_cast<size_t>(n - 1)]; }
    TDC_Text_Button& Shuttle_Button() const { return *f_shuttle_button; }
    TDC_Text_Button& LRS_Button() const { return *f_lrs_button; }

    // ---- Fields ----
    // The 22 dialogs, in their fixed order; none while closed.
    TDialog_Ptr f_dlg_message, f_dlg_start_menu, f_dlg_select_campaign, f_dlg_difficulty, f_dlg_starting_ship,
        f_dlg_progress, f_dlg_game_menu, f_dlg_load_save, f_dlg_mission_status, f_dlg_galaxy_map, f_dlg_inventory,
        f_dlg_system_map, f_dlg_ship_status, f_dlg_highscores, f_dlg_game_options, f_dlg_controls, f_dlg_dead,
        f_dlg_planet, f_dlg_jobs, f_dlg_ship_purchase, f_dlg_mission_text, f_dlg_commodities_lists;
    bool f_from_start_menu = false;
    bool f_load_save_saves = false;  // the load-save dialog open saves rather than loads

    uint64_t f_last_tick = 0;
    bool f_ticked = false;  // the first tick updates no object
    bool f_game_running = false;
    std::string f_campaign_folder;
    int32_t f_difficulty = 0;
    std::string f_start_ship_class, f_start_ship_name, f_captain_name;
    // The level the next creation builds its systems at: the character's on the way to the next
    // campaign, else 1; every game change sets it back to 1.
    int32_t f_start_level = 1;
    bool f_paused = false, f_pause_override_on = false, f_pause_override_value = false;
    bool f_planet_area_open = false;
    bool f_scene_suspended = false;
    bool f_jump_pending = false;
    int32_t f_jump_map = 0;
    TD3DVector f_jump_position;
    bool f_user_paused = false;
    int32_t f_blink_ms = 0;
    bool f_blink_on = true;
    // The game clock's accumulator of scaled milliseconds.
    TGame_Clock f_game_clock;
    int32_t f_fade_ms = 0;
    std::string f_center_message;
    uint32_t f_center_colour = 0;
    bool f_console_open = false;
    std::string f_console_text;
    int32_t f_shown_object_id = 0;
    std::string f_next_campaign;
    TPlanet_Area f_last_planet_area;
    std::string f_last_planet_name;  // displayed name of the planet of the current visit
    int32_t f_target_cycle_index = 0;
    // The flag the console's "notrace" word sets; nothing reads it.
    bool f_console_flag = false;

private:
    // Centres Dialog under Name (modal unless said), shows it, adds it and keeps it in Field.
    TDisplay_Class& Open_Dialog(TDialog_Ptr& field, TDialog_Ptr dialog, const std::string& name, bool modal = true);
    // Hides the dialog of Field and takes it out of the field; the caller frees it after reading.
    TDialog_Ptr Take_Dialog(TDialog_Ptr& field);
    // The field of the dialog named Name; none for a name of no dialog.
    static TDialog_Ptr TDC_Main::*Dialog_Field(const std::string& name);
    // What belongs to the game in play and is not saved goes back to how a freshly started
    // program has it: every game change (new game, next campaign, load, continue, death to the
    // title) passes here. The pause is the caller's.
    void Reset_Play_State();
    // The planet visit ends as when the player leaves: unpaused, override off, "Player Leaves
    // Site", the map's music.
    void End_Planet_Visit();
    // The player's ship lives and has the map's ability; else the refusal on the HUD.
    bool Map_Available(bool TShip::*ability, const char* refusal);
    // Back to the planet dialog from one of its areas; the visit ends when that is refused.
    void Return_To_Planet();
    void Close_Main_Window();
    void Queue_Map_Music();
    // Create_Campaign's steps from the campaign's creation to the player's ship and the graphics;
    // false, with the reason in Errors or already shown, when one fails. Step names the file (and
    // record) each step works on, for a failure that ends the creation.
    bool Build_Campaign(const std::string& character_file, int32_t start_level, TProgress_Box& progress,
                        std::vector<std::string>& errors, std::string& step);
    // Steps of the map change.
    bool Map_Change_Allowed(int32_t map) const;
    void Draw_HUD_Text();
    // The device component as the campaign and the space objects take it.
    ::TWDirectX* Object_Device() const;
    // The ship the camera follows, when it is a ship.
    TShip* Camera_Ship() const;
    bool Run_Key_Command(int32_t code);
    void Console_Key(uint16_t key);

    std::vector<std::unique_ptr<TDC_Button>> f_main_buttons;
    std::unique_ptr<TDC_Text_Button> f_shuttle_button;
    std::unique_ptr<TDC_Text_Button> f_lrs_button;
    bool f_progress_holds_input = false;
    std::vector<TQueued_Message> f_message_queue;
    std::vector<std::string> f_message_lines;
    std::vector<uint32_t> f_message_colours;
    // Kept between ticks so that a tick allocates nothing.
    TWordList f_target_candidates, f_usable_ids, f_usable_slots;
};

// The root as the main window makes it once the device has started: placed at 0, 0 as "Main
// Window" and shown.
std::unique_ptr<engine::shell::TMain_Window_Root> Make_Main_Window_Root(engine::device::TWDirectX& directx,
                                                                        engine::shell::TFrm_Main& window);
