#pragma once
// What the inventory screens share beyond the dialog base: the commands of the key bindings they
// answer, the window colours they write in, and right-aligned text.

#include <cstdint>
#include <string_view>

#include "engine/render/fonts.h"

namespace inventory_ui {

// Commands of the key bindings these screens look at.
inline constexpr int32_t Fire_Weapon_Bank_1_Command = 1;  // .. 4
inline constexpr int32_t Display_Inventory_Command = 24;
inline constexpr int32_t Display_Ship_Status_Command = 25;

// Window colours (red in the low byte).
inline constexpr uint32_t White = 0xFFFFFF, Black = 0x000000, Grey = 0x808080, Red = 0x0000FF, Yellow = 0x00FFFF,
                          Green = 0x00FF00;
inline constexpr uint32_t Window_Colour(uint8_t red, uint8_t green, uint8_t blue) {
    return uint32_t(blue) << 16 | uint32_t(green) << 8 | red;
}

// Text in that font type ending at x = Right.
void Text_Right(TCanvas& canvas, int32_t right, int32_t y, int32_t font_type, std::string_view text);

}  // namespace inventory_ui
