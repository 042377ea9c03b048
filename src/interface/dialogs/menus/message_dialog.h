#pragma once
// TDC_Dlg_Message: the game's message and question box, a title, a wrapped text and either a
// single "Close" or "Cancel" and "OK". The caller chooses an answer code for each button and reads
// back the code of the one pressed (Esc counts as the first button).

#include <cstdint>
#include <memory>
#include <string>

#include "interface/dialogs/game_dialog.h"

class TDC_Dlg_Message : public TGame_Dialog {
public:
    static constexpr int32_t Width = 246, Height = 309;

    TDC_Dlg_Message(TWDirectX* directx, TFrm_Main* owner);

    // Mode 2 shows "Cancel" (button 1) and "OK" (button 2); any other mode a single "Close".
    void Set_Message(const std::string& title, const std::string& text, uint8_t mode, uint8_t answer_2,
                     uint8_t answer_1);
    // The code of button 2 when it was pressed, else that of button 1.
    uint8_t Get_Answer() const { return f_pressed == 2 ? f_answer_2 : f_answer_1; }

    bool On_KeyDown(uint16_t& key, TShift_State shift) override;
    void Draw_2D() override;
    void Reposition_Controls() override;
    void Button_Click(const std::string& name);

    std::unique_ptr<TDC_Text_Button> f_button_1, f_button_2;
    std::string f_title, f_text;
    uint8_t f_mode = 1;
    uint8_t f_answer_2 = 0, f_answer_1 = 0;
    int32_t f_pressed = 1;
};
