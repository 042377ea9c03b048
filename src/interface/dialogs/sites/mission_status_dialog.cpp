/*
 * Runs the mission status board: the constructor builds the Close button, two filter toggles
 * seeded from the game options, and an 80-pixel list whose row callback calls Draw_Row. Fill_List
 * rebuilds f_row_missions, which maps each list row to a mission number, and runs again on every
 * toggle click. Draw_Row follows that map back to the mission, picks its look and lays out the
 * status word and the wrapped description. Close_Click copies the toggle states back into the game
 * options before the dialog is killed.
 */
#include "interface/dialogs/sites/mission_status_dialog.h"

#include <algorithm>

#include "campaign/campaign.h"
#include "campaign/character/character.h"
#include "campaign/game_objects.h"
#include "campaign/options/game_options.h"
#include "engine/render/display_object.h"
#include "engine/render/fonts.h"
#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"
#include "foundation/path_settings.h"

TMission_Look Mission_Look(const TCampaign_Mission& mission) {
    const uint32_t grey = TDisplay_Object::Make_RGB(100, 100, 100);
    // Failed is checked before Completed. Both finished states draw their text in grey, while a
    // mission in progress gets a yellow word and white text.
    if (mission.Failed) return {"Failed", TDisplay_Object::Make_RGB(255, 0, 0), grey};
    if (mission.Completed) return {"Completed", TDisplay_Object::Make_RGB(0, 255, 0), grey};
    return {"In Progress", TDisplay_Object::Make_RGB(255, 255, 0), TDisplay_Object::Color_White()};
}

TDC_Dlg_Mission_Status::TDC_Dlg_Mission_Status(TWDirectX* directx, TFrm_Main* owner)
    : TGame_Dialog(directx, owner, 400, 542) {
    Load_Background(Setting_Path(&TPath_Settings::Get_Dlg_MissionStatus_Bmp), "Dlg Mission Status");
    f_close = Make_Text_Button(sites::Sheet_Metal, "Close", [this](const std::string&) { Close_Click(); });
    const TGame_Options* options = Current_Game_Options();
    // With no game options, both filters start on.
    f_completed = Make_Toggle(options ? options->Show_Completed_Missions : true,
                              [this](const std::string&) { Fill_List(); });
    f_failed = Make_Toggle(options ? options->Show_Failed_Missions : true, [this](const std::string&) { Fill_List(); });
    f_mission_list = std::make_unique<TDC_List>(directx, owner);
    f_mission_list->Set_Back_Color(0, 0, 0);
    f_mission_list->Set_Row_Height(80);
    f_mission_list->f_show_hover = false;
    f_mission_list->f_show_selection = false;
    f_mission_list->OnDrawRow = [this](const std::string&, int32_t row, int32_t x, int32_t y, int32_t w, int32_t h,
                                       bool, const std::string&, bool) { Draw_Row(row, x, y, w, h); };
    // The list goes through Adopt, and the pointer it returns is the one kept.
    f_mission_list = Adopt(std::move(f_mission_list));
    Fill_List();
    if (TCharacter* character = Current_Character()) character->Set_New_Mission_Flag(false);
}

void TDC_Dlg_Mission_Status::Fill_List() {
    f_row_missions.clear();
    f_mission_list->Clear();
    TCampaign* campaign = Current_Campaign();
    if (!campaign) return;
    for (int32_t i = 1; i <= campaign->Missions_List.Count(); ++i) {
        const TCampaign_Mission& m = campaign->Missions_List.Get_Mission(i);
        if (!m.Visible) continue;
        // A completed mission is governed by the Completed toggle alone, even if it is also
        // failed, though it still draws as "Failed". Any other mission is listed unless it failed
        // while the Failed toggle is off, so missions in progress always appear.
        const bool listed = m.Completed ? f_completed->Is_On() : !m.Failed || f_failed->Is_On();
        if (!listed) continue;
        f_row_missions.push_back(i);
        // Rows carry no text of their own; Draw_Row finds the mission through f_row_missions.
        f_mission_list->Add_Item("");
    }
}

// For example, a word 40 wide gives max(70, 50) = 70, and one 90 wide gives max(70, 100) = 100.
int32_t Mission_Text_Column(int32_t word_width) {
    constexpr int32_t Word_Left = 4, Text_Left = 70, Gap = 6;
    return std::max(Text_Left, Word_Left + word_width + Gap);
}

// Example: with text_left 170, row_left 100, row_width 300 and arrows_left 380, the limit is
// min(380, 376) = 376, so the width is 376 - 170 = 206.
int32_t Mission_Text_Width(int32_t text_left, int32_t row_left, int32_t row_width, int32_t arrows_left) {
    constexpr int32_t Right_Margin = 20, Arrow_Gap = 4;
    return std::min(row_left + row_width - Right_Margin, arrows_left - Arrow_Gap) - text_left;
}

void TDC_Dlg_Mission_Status::Draw_Row(int32_t row, int32_t x, int32_t y, int32_t w, int32_t h) {
    TCampaign* campaign = Current_Campaign();
    TCanvas* canvas = Canvas();
    // A row outside the current map, such as one left over from before a refill, draws nothing.
    if (!campaign || !canvas || row < 1 || row > int32_t(f_row_missions.size())) return;
    const int32_t index = f_row_missions[size_t(row - 1)];
    // The mission number is checked again in case the campaign's list has shrunk since Fill_List
    // ran.
    if (index > campaign->Missions_List.Count()) return;
    const TCampaign_Mission& mission = campaign->Missions_List.Get_Mission(index);
    const TMission_Look look = Mission_Look(mission);
    Set_Font_Type(*canvas, 7);
    Set_Font_Color(*canvas, look.Word_Colour);
    Text_Out(*canvas, x + 4, y, look.Word);
    // The word is measured while font 7 is still set, because that is the font it was drawn in.
    const int32_t column = Mission_Text_Column(Text_Width(*canvas, look.Word));
    Set_Font_Type(*canvas, 6);
    Set_Font_Color(*canvas, look.Text_Colour);
    // The text column and the list's arrow position are both screen x values, so the width stays
    // clear of the arrows.
    const int32_t width = Mission_Text_Width(x + column, x, w, f_mission_list->Arrows_Left());
    Draw_Text_Wrapped(*canvas, x + column, y, width, h, mission.Get_Current_Description(), 0, false);
}

void TDC_Dlg_Mission_Status::Close_Click() {
    if (TGame_Options* options = Current_Game_Options()) {
        options->Show_Completed_Missions = f_completed->Is_On();
        options->Show_Failed_Missions = f_failed->Is_On();
    }
    // 1 is the only result this dialog sets.
    f_result = 1;
    Set_Kill_Object(true);
}

bool TDC_Dlg_Mission_Status::On_KeyDown(uint16_t& key, TShift_State) {
    // With no machine options, only Esc closes the dialog.
    const bool bound = Machine_Options && key == Machine_Options->Key_Bindings[Display_Missions_Command];
    if (key != Key_Escape && !bound) return false;
    Close_Click();
    return true;
}

void TDC_Dlg_Mission_Status::Reposition_Controls() {
    const int32_t l = f_left, t = f_top;
    // All positions are offsets from the dialog's top-left corner.
    f_close->Set_Position("Button 1", l + 233, t + 452);
    f_mission_list->Set_Position("Mission List", l + 37, t + 68, 325, 353);
    f_completed->Set_Position("Opt Completed Button", l + 36, t + 424);
    f_failed->Set_Position("Opt Failed Button", l + 36, t + 455);
}

void TDC_Dlg_Mission_Status::Draw_2D() {
    TGame_Dialog::Draw_2D();
    TCanvas* canvas = Canvas();
    if (!canvas) return;
    // The stardate is drawn only when game options exist.
    if (Game_Options) Write_Text(*canvas, 6, f_left + 272, f_top + 46, f_stardate.Text());
    // Each label sits 35 pixels right of its toggle and follows the toggle wherever it moves.
    Write_Text(*canvas, 6, f_completed->f_left + 35, f_completed->f_top + 4, "Show Completed");
    Write_Text(*canvas, 6, f_failed->f_left + 35, f_failed->f_top + 4, "Show Failed");
}
