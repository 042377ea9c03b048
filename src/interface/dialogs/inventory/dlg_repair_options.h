#pragma once
// "Repair Options": the small choice box the space yard's Repair button opens over the inventory
// screen. Two repair lines with their costs, each with a check toggle, "OK" and "Cancel". The
// inventory screen fills in the costs before showing it and reads the choice when it closes.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "interface/dialogs/game_dialog.h"
#include "interface/dialogs/inventory/text_line.h"

class TDC_Dlg_Repair_Options final : public TGame_Dialog {
public:
    static constexpr int32_t Result_Open = 0, Result_Cancelled = 1, Result_Confirmed = 2;
    static constexpr int32_t Line_Count = 2;  // 1 internal damage, 2 cargo damage

    TDC_Dlg_Repair_Options(TWDirectX* directx, TFrm_Main* owner);

    // Esc cancels.
    bool On_KeyDown(uint16_t& key, TShift_State shift) override;
    void Draw_2D() override;
    void Reposition_Controls() override;

    // Line 1 or 2; a line that costs nothing is switched off and takes no clicks.
    void Set_Line(int32_t line, int32_t cost, bool affordable);
    // The line's label and how much of it the credits pay for: " (All)", " (Some)" or, when they
    // pay for no part of it, " (None)".
    TText_Line Line_Text(int32_t line) const;
    // Both false unless confirmed; then each line's toggle.
    void Get_Choice(bool& line_1, bool& line_2) const;
    void Button_Click(const std::string& name);

    TDC_Button_Toggle& Toggle(int32_t line) const { return *f_toggles[size_t(line - 1)]; }

    std::unique_ptr<TDC_Text_Button> f_cancel_button;  // "Button 1"
    std::unique_ptr<TDC_Text_Button> f_ok_button;      // "Button 2"
    std::array<std::unique_ptr<TDC_Button_Toggle>, Line_Count> f_toggles;  // "Opt 1", "Opt 2"
    int32_t f_result = Result_Open;
    std::array<int32_t, Line_Count> f_costs{};
    std::array<bool, Line_Count> f_affordable{};
};
