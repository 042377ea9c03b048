/*
 * Builds the difficulty dialog: five text buttons over a loaded background, placed whenever the
 * controls are repositioned. A click turns the button's number into the result and closes the
 * dialog.
 */
#include "interface/dialogs/menus/difficulty_dialog.h"

#include "foundation/path_settings.h"
#include "platform/sys/text.h"

namespace {

constexpr const char* Difficulty_Captions[] = {"Easy", "Average", "Advanced", "Expert", "Cancel"};

}  // namespace

TDC_Dlg_Difficulty::TDC_Dlg_Difficulty(TWDirectX* directx, TFrm_Main* owner)
    : TGame_Dialog(directx, owner, Width, Height) {
    Load_Background(Setting_Path(&TPath_Settings::Get_Dlg_Difficulty_Bmp), "Dlg Game Difficulty");
    auto click = [this](const std::string& name) { Button_Click(name); };
    for (size_t i = 0; i < f_buttons.size(); ++i) f_buttons[i] = Make_Text_Button(2, Difficulty_Captions[i], click);
}

bool TDC_Dlg_Difficulty::On_KeyDown(uint16_t& key, TShift_State) {
    if (key != Key_Escape) return false;
    // Esc takes the same path as clicking Cancel, so it yields result 5.
    Button_Click("Button 5");
    return true;
}

void TDC_Dlg_Difficulty::Reposition_Controls() {
    const int32_t x = f_left + Width / 2 - 98;
    for (int32_t k = 1; k <= 4; ++k)
        f_buttons[size_t(k - 1)]->Set_Position("Button " + platform::Int_To_Str(k), x, f_top + 50 + 43 * (k - 1));
    f_buttons[4]->Set_Position("Button 5", x, f_top + 237);
}

void TDC_Dlg_Difficulty::Draw_2D() {
    TGame_Dialog::Draw_2D();
    if (TCanvas* canvas = Canvas()) Write_Centred(*canvas, 2, f_left + Width / 2, f_top + 25, "Game Difficulty");
}

void TDC_Dlg_Difficulty::Button_Click(const std::string& name) {
    const int32_t n = Name_Number(name, "Button ");
    // Names outside Button 1..5 leave both the result and the dialog untouched.
    if (n < 1 || n > 5) return;
    f_result = n;
    Set_Kill_Object(true);
}
