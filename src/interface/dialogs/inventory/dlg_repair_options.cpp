#include "interface/dialogs/inventory/dlg_repair_options.h"

#include "foundation/path_settings.h"
#include "foundation/utilities.h"
#include "interface/dialogs/inventory/inventory_ui.h"

namespace {

// Indexed by line minus 1, so it has one entry per line in Line_Count.
const char* const Repair_Line_Labels[] = {"Repair Internal Damage", "Repair Cargo Damage"};

}  // namespace

TDC_Dlg_Repair_Options::TDC_Dlg_Repair_Options(TWDirectX* directx, TFrm_Main* owner)
    : TGame_Dialog(directx, owner, 400, 542) {
    Load_Background(Setting_Path(&TPath_Settings::Get_Dlg_RepairOptions_Bmp), "Dlg_RepairOptions");
    auto click = [this](const std::string& name) { Button_Click(name); };
    f_cancel_button = Make_Text_Button(1, "Cancel", click);
    f_ok_button = Make_Text_Button(1, "OK", click);
    for (auto& toggle : f_toggles) toggle = Make_Toggle(false, nullptr);
    Toggle(1).Set_On(true);
}

void TDC_Dlg_Repair_Options::Set_Line(int32_t line, int32_t cost, bool affordable) {
    // Out-of-range line numbers change nothing.
    if (line < 1 || line > Line_Count) return;
    f_costs[size_t(line - 1)] = cost;
    f_affordable[size_t(line - 1)] = affordable;
    // A free line is unticked and disabled. A nonzero cost leaves the toggle as it was.
    if (cost == 0) {
        Toggle(line).Set_On(false);
        Toggle(line).f_enabled = false;
    }
}

TText_Line TDC_Dlg_Repair_Options::Line_Text(int32_t line) const {
    const auto k = size_t(line - 1);
    // Traced: affordable gives " (All)"; unaffordable with a cost of 500 gives " (Some)";
    // unaffordable with a cost of 0 gives " (None)".
    return TText_Line(Repair_Line_Labels[k]) << (f_affordable[k] ? " (All)" : f_costs[k] > 0 ? " (Some)" : " (None)");
}

void TDC_Dlg_Repair_Options::Get_Choice(bool& line_1, bool& line_2) const {
    const bool confirmed = f_result == Result_Confirmed;
    line_1 = confirmed && Toggle(1).Is_On();
    line_2 = confirmed && Toggle(2).Is_On();
}

void TDC_Dlg_Repair_Options::Button_Click(const std::string& name) {
    // Every name except "Button 2" counts as a cancel, including the "Button 1" that Esc passes.
    f_result = name == "Button 2" ? Result_Confirmed : Result_Cancelled;
    Set_Kill_Object(true);
}

bool TDC_Dlg_Repair_Options::On_KeyDown(uint16_t& key, TShift_State) {
    if (key != Key_Escape) return false;
    Button_Click("Button 1");
    return true;
}

void TDC_Dlg_Repair_Options::Reposition_Controls() {
    f_cancel_button->Set_Position("Button 1", f_left + 233, f_top + 452);
    f_ok_button->Set_Position("Button 2", f_left + 92, f_top + 452);
    for (int32_t k = 1; k <= Line_Count; ++k)
        Toggle(k).Set_Position("Opt " + std::to_string(k), f_left + 40, f_top + 70 + 36 * (k - 1));
}

void TDC_Dlg_Repair_Options::Draw_2D() {
    TGame_Dialog::Draw_2D();
    TCanvas* canvas = Canvas();
    if (!canvas) return;
    for (int32_t k = 1; k <= Line_Count; ++k) {
        const TDC_Button_Toggle& toggle = Toggle(k);
        const int32_t cost = f_costs[size_t(k - 1)];
        Set_Font_Type(*canvas, 6);
        // Free lines are drawn grey, matching their disabled toggles.
        Set_Font_Color(*canvas, cost != 0 ? inventory_ui::White : inventory_ui::Grey);
        Text_Out(*canvas, toggle.f_left + 40, toggle.f_top + 6, Line_Text(k).View());
        // The cost is drawn 250 pixels right of its toggle, with thousands separators.
        Text_Out(*canvas, toggle.f_left + 250, toggle.f_top + 6, Int_To_Str_Thousands(cost));
    }
}
