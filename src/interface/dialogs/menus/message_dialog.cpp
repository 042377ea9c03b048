/*
 * Shows a title and wrapped text with one or two buttons and records which one was pressed.
 * Set_Message, called after construction, stores the texts and answer codes and re-captions the
 * buttons for its mode. A click or Esc sets f_pressed and closes the dialog, and Get_Answer maps
 * f_pressed to the caller's code.
 */
#include "interface/dialogs/menus/message_dialog.h"

#include "engine/render/fonts.h"
#include "foundation/path_settings.h"

TDC_Dlg_Message::TDC_Dlg_Message(TWDirectX* directx, TFrm_Main* owner)
    : TGame_Dialog(directx, owner, Width, Height) {
    Load_Background(Setting_Path(&TPath_Settings::Get_Dlg_Difficulty_Bmp), "Dlg Message");
    auto click = [this](const std::string& name) { Button_Click(name); };
    f_button_1 = Make_Text_Button(2, "Close", click);
    f_button_2 = Make_Text_Button(2, "OK", click);
    f_button_2->Set_Visible(false);
}

void TDC_Dlg_Message::Set_Message(const std::string& title, const std::string& text, uint8_t mode, uint8_t answer_2,
                                  uint8_t answer_1) {
    f_title = title;
    f_text = text;
    f_mode = mode;
    f_answer_2 = answer_2;
    f_answer_1 = answer_1;
    const bool question = mode == 2;
    f_button_1->Set_Caption(question ? "Cancel" : "Close");
    f_button_2->Set_Caption("OK");
    // Only mode 2 shows button 2.
    f_button_2->Set_Visible(question);
}

bool TDC_Dlg_Message::On_KeyDown(uint16_t& key, TShift_State) {
    if (key != Key_Escape) return false;
    Button_Click("Button 1");
    return true;
}

void TDC_Dlg_Message::Button_Click(const std::string& name) {
    if (name == "Button 1")
        f_pressed = 1;
    else if (name == "Button 2")
        f_pressed = 2;
    else
        return;
    Set_Kill_Object(true);
}

void TDC_Dlg_Message::Reposition_Controls() {
    f_button_1->Set_Position("Button 1", f_left + Width / 2 - 98, f_top + 237);
    // OK sits 43 pixels above Cancel or Close, both in the same centred column.
    f_button_2->Set_Position("Button 2", f_left + Width / 2 - 98, f_top + 237 - 43);
}

void TDC_Dlg_Message::Draw_2D() {
    TGame_Dialog::Draw_2D();
    TCanvas* canvas = Canvas();
    if (!canvas) return;
    Set_Font_Type(*canvas, 2);
    const int32_t w = Text_Width(*canvas, f_title);
    // (w + 1) / 2 rounds the half-width up: a 101-pixel title starts 51 pixels left of centre.
    Text_Out(*canvas, f_left + Width / 2 - (w + 1) / 2, f_top + 25, f_title);
    if (!f_text.empty()) {
        // Down to the highest button shown.
        const int32_t bottom = f_mode == 2 ? 237 - 43 : 237;
        Set_Font_Type(*canvas, 6);
        // The text area is 174 pixels high with one button and 131 with two.
        Draw_Text_Wrapped(*canvas, f_left + 18, f_top + 63, 210, bottom - 63, f_text, 0, false);
    }
}
