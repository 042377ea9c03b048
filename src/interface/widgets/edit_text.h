#pragma once
// TDC_EditText: a one-line text box. It has no focus of its own: while it accepts input, every key
// the tree routes to it is typed into it, without limit unless the owner asks the box to hold its
// text within its width. Text is only appended or shortened at the end; a white bar after the text blinks every half second while it is drawn.

#include <cstdint>
#include <string>
#include <string_view>

#include "interface/widgets/buttons.h"

class TDC_EditText : public TDisplay_Class {
public:
    TDC_EditText(TWDirectX* directx, TFrm_Main* owner);

    // Any button pressed on the box.
    void On_MouseDown(TMouse_Button button, TShift_State shift, int32_t x, int32_t y) override;
    // Letters, digits, the space, comma, period and Backspace (the last letter, whole); the key
    // also goes on to the box's siblings. With f_fit_to_box the first character that would not fit inside the box stops
    // typing until the text changes (a character deleted, a new text set): what is kept is always
    // what was typed, up to that character.
    bool On_KeyDown(uint16_t& key, TShift_State shift) override;
    void Draw_2D() override;

    // A new text from the owner (a drawn name), kept as typing would keep it: with f_fit_to_box
    // only its start up to the first letter that would not fit.
    void Set_Text(std::string_view text);
    void Set_Text_Color(uint8_t red, uint8_t green, uint8_t blue);
    void Set_Position(const std::string& name, int32_t left, int32_t top, int32_t width, int32_t height);

    std::string f_text;
    uint32_t f_text_color = 0;  // window colour
    bool f_cursor_shown = false;
    uint64_t f_blink_tick = 0;  // the clock's milliseconds at the last change of phase
    bool f_accepts_input = true;
    bool f_fit_to_box = false;  // typing stops at the box's right edge
    TClick_Event OnClick;

private:
    // The width the text may take: the box without its inset and the cursor's room.
    int32_t Text_Room() const;
    // Whether Text, with the cursor after it, fits inside the box; always without the limit or a device.
    bool Fits(const std::string& text) const;

    // The text as it stood when a typed character did not fit; typing stays stopped while it stands.
    bool f_stopped = false;
    std::string f_stopped_text;
};
