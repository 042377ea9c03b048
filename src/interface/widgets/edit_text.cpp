/*
 * Turns routed key presses into a one-line text and draws it with a blinking bar after it.
 * On_KeyDown maps each recognised key to one character; with f_fit_to_box, Fits measures the
 * would-be text in the box's font against Text_Room, and a refusal stores the text in
 * f_stopped_text so later keys are dropped unmeasured until it changes. Set_Text and Draw_2D trim
 * with Fitting_Start against that same room.
 */
#include "interface/widgets/edit_text.h"

#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "engine/render/fonts.h"
#include "foundation/utilities.h"
#include "interface/widgets/widget_display.h"
#include "platform/sys/clock.h"

namespace {

constexpr uint16_t Key_Backspace = 8, Key_Space = 32, Key_Comma = 188, Key_Period = 190;
constexpr int32_t Text_Font = 5, Text_Inset = 3, Cursor_Room = 4;
// Shift with the digits 1, 2, ..., 9, 0 (at [digit]).
constexpr char Shifted_Digits[] = ")!@#$%^&*(";

}  // namespace

TDC_EditText::TDC_EditText(TWDirectX* directx, TFrm_Main* owner)
    : TDisplay_Class(directx, owner),
      f_text_color(TDisplay_Object::Color_White()),
      f_blink_tick(platform::Tick_Count_Ms()) {}

void TDC_EditText::Set_Text_Color(uint8_t red, uint8_t green, uint8_t blue) {
    f_text_color = TDisplay_Object::Make_RGB(red, green, blue);
}

void TDC_EditText::Set_Position(const std::string& name, int32_t left, int32_t top, int32_t width, int32_t height) {
    Set_Bounds(name, left, top, width, height, false);
}

void TDC_EditText::On_MouseDown(TMouse_Button, TShift_State, int32_t, int32_t) {
    if (OnClick) OnClick(f_name);
}

// The box width less the left inset and the cursor bar's room: a 100-pixel box leaves 100 - 3 - 4
// = 93.
int32_t TDC_EditText::Text_Room() const { return f_width - Text_Inset - Cursor_Room; }

bool TDC_EditText::Fits(const std::string& text) const {
    if (!f_fit_to_box || !f_directx) return true;
    TCanvas& back = f_directx->BackSurface();
    // The font is set on the shared back surface first, since the width is measured in whatever
    // font it holds.
    Set_Font_Type(back, Text_Font);
    return Text_Width(back, text) <= Text_Room();
}

void TDC_EditText::Set_Text(std::string_view text) {
    f_stopped = false;
    if (!f_fit_to_box || !f_directx) {
        f_text = text;
        return;
    }
    TCanvas& back = f_directx->BackSurface();
    Set_Font_Type(back, Text_Font);
    f_text = Fitting_Start(back, text, Text_Room());
}

bool TDC_EditText::On_KeyDown(uint16_t& key, TShift_State shift) {
    if (!f_enabled || !f_accepts_input) return false;
    const bool shifted = (shift & platform::forms::ssShift) != 0;
    char typed = 0;
    // Backspace leaves f_stopped as it is; the shortened text no longer equals f_stopped_text,
    // which is what lets typing resume.
    if (key == Key_Backspace) {
        Remove_Last_Letter(f_text);
        return true;
    } else if (key == Key_Comma) {
        typed = ',';
    } else if (key == Key_Period) {
        typed = '.';
    } else if (key >= 'A' && key <= 'Z') {
        // Letter key codes are the capitals: unshifted 'G' becomes 'G' - 'A' + 'a' = 'g'.
        typed = static_cast<char>(shifted ? key : key - 'A' + 'a');
    } else if (key >= '0' && key <= '9') {
        // Shift with 3 gives Shifted_Digits[3], '#'; unshifted digits are their own codes.
        typed = shifted ? Shifted_Digits[key - '0'] : static_cast<char>(key);
    } else if (key == Key_Space) {
        typed = ' ';
    } else {
        return false;
    }
    // A character that would run past the box's right edge is not taken, nor any after it.
    if (f_stopped && f_text == f_stopped_text) return true;
    f_stopped = !Fits(f_text + typed);
    if (f_stopped)
        f_stopped_text = f_text;
    else
        f_text += typed;
    return true;
}

void TDC_EditText::Draw_2D() {
    if (f_directx) {
        TCanvas& back = f_directx->BackSurface();
        Set_Font_Type(back, Text_Font);
        Set_Font_Color(back, f_text_color);
        // A text wider than the box (a title saved before typing stopped at the edge) shows its start.
        const std::string_view shown =
            f_fit_to_box ? Fitting_Start(back, f_text, Text_Room()) : std::string_view(f_text);
        const int32_t w = Text_Width(back, shown);
        // Centres the text vertically: a box at top 10, height 24 with a 14-pixel text puts it at
        // 10 + 12 - 7 + 1 = 16.
        Text_Out(back, f_left + Text_Inset, f_top + f_height / 2 - Text_Height(back, shown) / 2 + 1, shown);
        if (f_accepts_input && f_cursor_shown && f_enabled) {
            // The bar starts one pixel past the drawn text's end; without a display the raw value
            // 0xFFFFFF fills it.
            const int32_t c = f_left + Text_Inset + w + 1;
            TDisplay_Object* display = Widget_Display();
            back.FillRect({c, f_top + 2, c + 2, f_top + f_height - 3},
                          display ? display->Surface_Color(255, 255, 255) : 0xFFFFFF);
        }
    }
    // The blink advances only while the box is drawn.
    const uint64_t now = platform::Tick_Count_Ms();
    // More than 500 ms since the last flip toggles the bar.
    if (now - f_blink_tick > 500) {
        f_cursor_shown = !f_cursor_shown;
        f_blink_tick = now;
    }
}
