#pragma once
// TDC_Dlg_Controls: the key-binding editor. The player picks one of the eight command groups,
// sees up to eight of its commands with their keys, selects a command's key box and presses the
// key to bind; a key serves one command only. "Close" (or Esc) stores the bindings, "Default"
// puts back the built-in keys.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "interface/dialogs/game_dialog.h"
#include "interface/widgets/list_control.h"

class TDC_Dlg_Controls : public TGame_Dialog {
public:
    static constexpr int32_t Width = 700, Height = 594;
    static constexpr int32_t Rows = 8, Row_Height = 38;

    TDC_Dlg_Controls(TWDirectX* directx, TFrm_Main* owner);

    int32_t Get_Result() const { return f_result; }
    // Selects the key box under the press (x 579..649, y 129..432: rows 1..8).
    void On_MouseDown(TMouse_Button button, TShift_State shift, int32_t x, int32_t y) override;
    bool On_KeyDown(uint16_t& key, TShift_State shift) override;
    void Draw_2D() override;
    void Reposition_Controls() override;
    void Button_Click(const std::string& name);
    void Scroll_Click(const std::string& name);
    void Choose_Group(int32_t group);
    // The command shown in row 1..8; 0 when the row is empty.
    int32_t Row_Command(int32_t row) const;

    std::unique_ptr<TDC_Text_Button> f_close, f_default;
    std::unique_ptr<TDC_Button> f_up, f_down;
    std::unique_ptr<TDC_List> f_list;
    int32_t f_result = 0;
    int32_t f_first_shown = 1;  // 1-based into f_commands
    int32_t f_selected_row = 0;  // 1..8, 0 none
    bool f_blink_on = false;
    uint64_t f_last_blink = 0;
    int32_t f_group = 0;
    std::vector<uint16_t> f_commands;  // the group's commands in number order

private:
    void Update_Scroll_Buttons();
    // Command names and key texts of the rows, made when the rows change.
    std::vector<std::string> row_names_, row_keys_;
    void Update_Row_Texts();
};
