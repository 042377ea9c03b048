#pragma once
// TDC_Dlg_Jobs, "Dlg Jobs": the job board of a site's job centre. One tall row per job offered at
// this planet and section, with its portrait, texts and a tick box; "Accept" hands the ticked
// jobs to job acceptance and shows its messages one box after another; "Map" closes the board so
// that the root shows the galaxy map and comes back.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/game_types.h"
#include "interface/dialogs/sites/site_kit.h"
#include "interface/widgets/list_control.h"

class TSpecific_Job;

class TDC_Dlg_Jobs final : public TGame_Dialog {
public:
    static constexpr int32_t Result_Close = 1, Result_Accept = 2, Result_Map = 3;

    // One row of the board.
    struct TJob_Row {
        uint16_t Job = 0;  // 1-based index in the campaign's available jobs
        bool Ticked = false;
        bool Pressed = false;  // the mouse button is down on the tick box
        bool Hover = false;    // the mouse is over the tick box
        sites::TPortrait Portrait;  // a ship or system portrait
        // Its texts as drawn, made when the board is filled.
        std::string Employer, Payment, Time_Limit;
    };

    TDC_Dlg_Jobs(TWDirectX* directx, TFrm_Main* owner);
    ~TDC_Dlg_Jobs() override;

    void Child_Closed(const std::string& name) override;
    bool On_KeyDown(uint16_t& key, TShift_State shift) override;
    void Draw_2D() override;
    void Reposition_Controls() override;

    // Fires "Player Enters Site Center" and fills the board.
    void Setup(const TPlanet_Area& area);
    // The rows of the jobs offered at this planet and section, in board order; the list's row
    // height becomes the tallest job's.
    void Fill_List();
    void Accept_Click();
    // Shows the first waiting message, if any.
    void Show_Messages();
    // Row R's tick box holds the point (the row must be on the list's page).
    bool Tick_Box_Hit(int32_t row, int32_t x, int32_t y) const;
    // The list's row drawing: X, Y its corner, H the row height.
    void Draw_Row(int32_t row, int32_t x, int32_t y, int32_t h);

    TDC_List& Job_List() { return *f_job_list; }
    TDC_Text_Button& Button(int32_t n) { return *f_buttons[size_t(n - 1)]; }  // 1 Close, 2 Accept, 3 Map
    TDisplay_Class* Message_Box() const { return f_message_box.get(); }

    std::vector<TJob_Row> f_rows;       // row r at r - 1, one per list row
    std::vector<std::string> f_messages;  // still to be shown, first first
    sites::TSite_Visit f_visit;
    int32_t f_result = Result_Close;

private:
    const TSpecific_Job* Row_Job(int32_t row) const;
    void Mouse_Move(int32_t x, int32_t y);
    void Mouse_Down(int32_t x, int32_t y);
    void Mouse_Up(int32_t x, int32_t y);
    // The row whose tick box holds the point; 0 when none.
    int32_t Tick_Box_Row(int32_t x, int32_t y) const;

    std::unique_ptr<TDC_Text_Button> f_buttons[3];
    std::unique_ptr<TDC_List> f_job_list;
    TDialog_Ptr f_message_box;
    // The count line at the bottom, made again when the count changes.
    std::string f_in_progress_text;
    size_t f_in_progress_shown = 0;
    sites::TStardate_Label f_stardate{"Stardate: "};
};
