#pragma once
// TDC_Dlg_Mission_Status, "Dlg Mission Status": the player's visible missions, one 80-pixel row
// each with its status word in colour and its current description step. Two toggles filter out
// completed and failed missions; their states are game options, written back on closing.
// Opening it clears the captain's new-mission notice.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "interface/dialogs/sites/site_kit.h"
#include "interface/widgets/list_control.h"

class TCampaign_Mission;

// How a mission's row shows it: its status word with that word's colour and its text's colour
// (window colours). A mission both completed and failed shows as failed.
struct TMission_Look {
    const char* Word;
    uint32_t Word_Colour, Text_Colour;
};
TMission_Look Mission_Look(const TCampaign_Mission& mission);
// Where a row's text starts, from the row's left: 70, or further right when the status word
// (drawn from 4, Word_Width wide) would reach into it.
int32_t Mission_Text_Column(int32_t word_width);
// How wide a row's text may wrap from Text_Left (screen x): to 20 short of the row's right edge,
// and never into the list's arrows, which stand in the rows' last pixels.
int32_t Mission_Text_Width(int32_t text_left, int32_t row_left, int32_t row_width, int32_t arrows_left);

class TDC_Dlg_Mission_Status final : public TGame_Dialog {
public:
    static constexpr int32_t Display_Missions_Command = 23;

    TDC_Dlg_Mission_Status(TWDirectX* directx, TFrm_Main* owner);

    // Esc, or the key bound to "Display Missions", closes it.
    bool On_KeyDown(uint16_t& key, TShift_State shift) override;
    void Draw_2D() override;
    void Reposition_Controls() override;

    // The visible missions the two filters let through, in the campaign's order.
    void Fill_List();
    void Close_Click();
    void Draw_Row(int32_t row, int32_t x, int32_t y, int32_t w, int32_t h);

    TDC_List& Mission_List() { return *f_mission_list; }
    TDC_Button_Toggle& Completed_Toggle() { return *f_completed; }
    TDC_Button_Toggle& Failed_Toggle() { return *f_failed; }
    TDC_Text_Button& Close_Button() { return *f_close; }

    int32_t f_result = 0;
    std::vector<int32_t> f_row_missions;  // per row: its mission, 1-based in the missions list

private:
    std::unique_ptr<TDC_Text_Button> f_close;
    std::unique_ptr<TDC_Button_Toggle> f_completed, f_failed;
    std::unique_ptr<TDC_List> f_mission_list;
    sites::TStardate_Label f_stardate{"Stardate: "};
};
