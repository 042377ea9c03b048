#pragma once
// What the planets, fields, stars, nebulae and warp points share: the time-rate scaling, the
// brightness-adjusted ambient light, and the camera-facing quads they draw with the device.

#include <array>
#include <cstdint>

#include "platform/math/d3d_types.h"

class TWDirectX;

namespace stellar {

inline constexpr double Degrees_To_Radians = 0.017453292519943295;

// Value scaled by the game's time rate (unscaled without game options).
double Time_Scaled(double value);

// Colour passed through the machine options' brightness (as it is without them).
uint32_t Brightened(uint32_t colour);

// Sets the display's ambient light to Colour, brightness-adjusted.
void Set_Ambient(uint32_t colour);

// Planets and fields: the fixed grey 0.5 while the system map is open, else the system's light.
void Set_Planet_Ambient();

// The four pre-lit corners of frame F (1..4) of a 2 x 2 picture sheet: (-S, -S), (-S, S), (S, S),
// (S, -S) in the plane z = 0, opaque white.
std::array<TD3DLVertex, 4> Sheet_Quad(int32_t frame, float half_width);

// Texture stage 0 := the texture of that texture-list slot.
void Set_Slot_Texture(TWDirectX* directx, uint16_t slot);

// Draws Quad (four pre-lit vertices) as an indexed triangle list with the display's quad index
// list, under the current world transform.
void Draw_Quad(TWDirectX* directx, const std::array<TD3DLVertex, 4>& quad);

// Draws Quad facing the camera at P: the world transform becomes the display's billboard matrix
// moved to P, and is restored afterwards.
void Draw_Billboard(TWDirectX* directx, const std::array<TD3DLVertex, 4>& quad, const TD3DVector& p);

}  // namespace stellar
