#pragma once
// The pixel layouts a surface may have, and the conversion of colours into each. Our surfaces
// are all x8r8g8b8; the others stay for the formats a surface description may name.

#include <cstdint>

namespace platform::video {

enum class TPixel_Layout : uint8_t {
    Unknown,        // no conversion: every colour gives 0
    Palette8,
    RGB332,
    RGB565,
    RGB565_Reversed,
    RGB555,
    RGB888,
    RGB888_Reversed,
    XRGB8888,
    XRGB8888_Reversed,
};

// By bit count and masks; Palettised marks an 8-bit palette-indexed format.
TPixel_Layout Detect_Pixel_Layout(uint32_t bits, uint32_t red_mask, uint32_t green_mask, uint32_t blue_mask,
                                  bool palettised);

// R, G, B bytes -> pixel value.
uint32_t RGB_To_Pixel(TPixel_Layout layout, uint8_t r, uint8_t g, uint8_t b);

// A colour with red in the low byte, green in the second and blue in the third -> pixel value.
uint32_t Color_To_Pixel(TPixel_Layout layout, uint32_t color);

}  // namespace platform::video
