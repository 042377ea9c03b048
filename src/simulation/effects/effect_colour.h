#pragma once
// Colours of the fading effects: built from bytes, dimmed by a factor, brightened by the player's
// brightness setting.

#include <cstdint>

#include "platform/math/d3d_types.h"

// Red in bits 16-23, green 8-15, blue 0-7.
constexpr TD3DColor Make_RGB(uint8_t red, uint8_t green, uint8_t blue) {
    return (static_cast<TD3DColor>(red) << 16) | (static_cast<TD3DColor>(green) << 8) | blue;
}

// Each of red, green and blue times F (0..1), truncated toward zero.
TD3DColor Scale_Colour(TD3DColor colour, double f);

// The colour with the machine options' brightness applied; unchanged without machine options.
TD3DColor Bright_Colour(TD3DColor colour);
