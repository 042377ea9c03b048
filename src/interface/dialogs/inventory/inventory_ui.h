#pragma once
// What the inventory screens share besides their controls: the keys they answer besides their own
// (Esc and the player's key bindings), the window colours they write in, and right-aligned text.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/render/fonts.h"
#include "interface/widgets/buttons.h"
#include "platform/forms/input.h"

namespace inventory_ui {

inline constexpr uint16_t Key_Escape = 27;

// Commands of the key bindings these screens look at.
inline constexpr int32_t Fire_Weapon_Bank_1_Command = 1;  // .. 4
inline constexpr int32_t Display_Inventory_Command = 24;
inline constexpr int32_t Display_Ship_Status_Command = 25;

// Whether the key, with Ctrl counted as the bindings store it (code + 1000), is bound to Command.
bool Is_Bound_Key(uint16_t key, platform::forms::TShift_State shift, int32_t command);

// Window colours (red in the low byte).
inline constexpr uint32_t White = 0xFFFFFF, Black = 0x000000, Grey = 0x808080, Red = 0x0000FF, Yellow = 0x00FFFF,
                          Green = 0x00FF00;
inline constexpr uint32_t Window_Colour(uint8_t red, uint8_t green, uint8_t blue) {
    return uint32_t(blue) << 16 | uint32_t(green) << 8 | red;
}

// Text in that font type from x = Left.
void Text_Left(TCanvas& canvas, int32_t left, int32_t y, int32_t font_type, std::string_view text);
// Text in that font type ending at x = Right.
void Text_Right(TCanvas& canvas, int32_t right, int32_t y, int32_t font_type, std::string_view text);
// Text in that font type centred on x = Centre.
void Text_Centred(TCanvas& canvas, int32_t centre, int32_t y, int32_t font_type, std::string_view text);

// A captioned button (image kind 1, frame 0) and an option toggle (image kind 3, on frame 2, off
// frame 4), shown and added to Parent; the caller places them.
std::unique_ptr<TDC_Text_Button> Add_Text_Button(TDisplay_Class& parent, const char* caption, TClick_Event on_click);
std::unique_ptr<TDC_Button_Toggle> Add_Toggle(TDisplay_Class& parent);

}  // namespace inventory_ui
