/*
 * Builds the in-game menu: a Close button and seven command buttons over a loaded background. A
 * click or key sets the result and closes the dialog. Next Campaign is enabled only when the
 * current game options name one.
 */
#include "interface/dialogs/menus/game_menu.h"

#include "campaign/game_objects.h"
#include "campaign/options/game_options.h"
#include "foundation/path_settings.h"
#include "platform/sys/text.h"

namespace {

constexpr const char* Game_Menu_Captions[] = {"Load Game", "Save Game", "Options", "Controls", "High Scores", "Next Campaign",
                                    "Quit Game"};
// The command number whose key binding also closes the menu.
constexpr int32_t Display_Game_Menu_Command = 20;

}  // namespace

TDC_Dlg_Game_Menu::TDC_Dlg_Game_Menu(TWDirectX* directx, TFrm_Main* owner)
    : TGame_Dialog(directx, owner, Width, Height) {
    Load_Background(Setting_Path(&TPath_Settings::Get_Dlg_GameMenu_Bmp), "Dlg Game Menu");
    auto click = [this](const std::string& name) { Button_Click(name); };
    f_close = Make_Text_Button(2, "Close", click);
    for (size_t i = 0; i < f_buttons.size(); ++i) f_buttons[i] = Make_Text_Button(2, Game_Menu_Captions[i], click);
    const TGame_Options* options = Current_Game_Options();
    // Without game options the button stays disabled.
    Menu_Button(Next_Campaign_Button).f_enabled = options && !options->Next_Campaign.empty();
}

bool TDC_Dlg_Game_Menu::On_KeyDown(uint16_t& key, TShift_State shift) {
    if (key != Key_Escape && !Key_Is_Bound_To(key, shift, Display_Game_Menu_Command)) return false;
    Button_Click("Button Close");
    return true;
}

void TDC_Dlg_Game_Menu::Reposition_Controls() {
    const int32_t x = f_left + Width / 2 - 98;
    // Rows step 41 px from top + 36, so the seventh sits at top + 282, with Close below at top +
    // 330.
    for (int32_t k = 1; k <= 7; ++k) Menu_Button(k).Set_Position("Button " + platform::Int_To_Str(k), x, f_top + 36 + 41 * (k - 1));
    f_close->Set_Position("Button Close", x, f_top + 330);
}

void TDC_Dlg_Game_Menu::Button_Click(const std::string& name) {
    const int32_t n = Name_Number(name, "Button ");
    // Close is matched by its full name and gives 0. Any other name outside 1..7 keeps the menu
    // open.
    if (name == "Button Close")
        f_result = 0;
    else if (n >= 1 && n <= 7)
        f_result = n;
    else
        return;
    Set_Kill_Object(true);
}
