#pragma once
// TDC_Dlg_Game_Menu: the in-game menu, a column of "Load Game", "Save Game", "Options",
// "Controls", "High Scores", "Next Campaign" and "Quit Game" (results 1..7) and "Close" (0).
// "Next Campaign" takes clicks only while the game options name a next campaign.

#include <array>
#include <cstdint>
#include <memory>

#include "interface/dialogs/game_dialog.h"

class TDC_Dlg_Game_Menu : public TGame_Dialog {
public:
    static constexpr int32_t Width = 266, Height = 412;
    static constexpr int32_t Next_Campaign_Button = 6;

    TDC_Dlg_Game_Menu(TWDirectX* directx, TFrm_Main* owner);

    int32_t Get_Result() const { return f_result; }
    // Esc or the key bound to "Display Game Menu" closes with result 0.
    bool On_KeyDown(uint16_t& key, TShift_State shift) override;
    void Reposition_Controls() override;
    void Button_Click(const std::string& name);

    TDC_Text_Button& Menu_Button(int32_t n) const { return *f_buttons[static_cast<size_t>(n - 1)]; }

    std::unique_ptr<TDC_Text_Button> f_close;
    std::array<std::unique_ptr<TDC_Text_Button>, 7> f_buttons;  // button n at n - 1
    int32_t f_result = 0;
};
