#pragma once
// Drawing of the effect sprites (explosions, projectiles, flashes, smoke, lights): one textured quad
// of four white pre-lit vertices, added to the scene, drawn from both sides with the display's
// shared quad index list. A sprite without a usable effect or frame draws nothing.

#include <array>
#include <cstdint>

#include "platform/math/d3d_types.h"

class TWDirectX;
class TBitmap_Effect;
struct TBitmap_Effect_Frame;

using TSprite_Quad = std::array<TD3DLVertex, 4>;

// The effect's frame when the effect exists and has that frame; nullptr otherwise.
const TBitmap_Effect_Frame* Sprite_Frame(const TBitmap_Effect* effect, int32_t frame);

// The additive sprite states through the display's cached setters, with lighting as given.
void Set_Sprite_Render_States(bool lighting);

// The four vertices at Corners (in the order of the quad) with the frame's texture rectangle:
// (start x, end y), (start x, start y), (end x, start y), (end x, end y).
void Build_Sprite_Quad(TSprite_Quad& quad, const std::array<TD3DVector, 4>& corners, const TBitmap_Effect_Frame& f);

// Selects the effect's texture on stage 0 and draws Quad. Nothing without a device.
void Draw_Sprite_Quad(TWDirectX* directx, const TBitmap_Effect& effect, const TSprite_Quad& quad);

// The camera-facing sprite: saves the world transform, sets the states, moves the billboard to
// Position, (when Sphere_Test) stops unless a sphere of Radius there is visible, draws the frame with
// half-sizes Half_W and Half_H, and restores the world transform. Quad receives what was drawn.
// Returns whether a quad was drawn.
bool Draw_Billboard_Sprite(TWDirectX* directx, const TBitmap_Effect* effect, int32_t frame, const TD3DVector& position,
                           float half_w, float half_h, bool sphere_test, float radius, bool lighting,
                           TSprite_Quad& quad);

// A quad stretched along Dir through P, turned about that axis toward the camera: Half_Along along
// Dir, Half_Across across it. Corners Front + Side, Front - Side, Back - Side, Back + Side.
std::array<TD3DVector, 4> Stretched_Quad_Corners(const TD3DVector& p, const TD3DVector& dir, float half_along,
                                                 float half_across);
