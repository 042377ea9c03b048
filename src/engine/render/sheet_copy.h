#pragma once
// Copies of image-sheet cells, the one way the 2D kit, the HUD and the radar reach a sheet. A
// sheet that is not active, or a cell not wholly inside its sheet (picture and icon numbers come
// from data files), copies nothing.

#include <cstdint>

#include "platform/video/surface.h"

namespace engine::device {
class TWDirectDrawBasicSurface;
class TWDirectDrawSurface;
}  // namespace engine::device

// The colour every sheet leaves out, RGB(255, 0, 255).
inline constexpr uint32_t Sheet_Colour_Key = 0xFF00FF;

// Cell: left, top, right, bottom of the sheet, as 64-bit so that cells computed from large
// numbers are refused rather than wrapped.
struct TSheet_Cell {
    int64_t left = 0, top = 0, right = 0, bottom = 0;
};

// Whether Sheet is active and holds Cell whole.
bool Sheet_Has_Cell(const engine::device::TWDirectDrawSurface* sheet, const TSheet_Cell& cell);
// Cell of Sheet onto Dest with its top-left corner at (X, Y), the sheet's key colour left out.
void Copy_Sheet_Cell(engine::device::TWDirectDrawBasicSurface& dest, int32_t x, int32_t y,
                     const engine::device::TWDirectDrawSurface* sheet, const TSheet_Cell& cell);
// Cell of Sheet stretched onto To of Dest.
void Stretch_Sheet_Cell(engine::device::TWDirectDrawBasicSurface& dest, const platform::video::TRect& to,
                        const engine::device::TWDirectDrawSurface* sheet, const TSheet_Cell& cell);
// The whole of Sheet onto Dest at (X, Y).
void Copy_Whole_Sheet(engine::device::TWDirectDrawBasicSurface& dest, int32_t x, int32_t y,
                      const engine::device::TWDirectDrawSurface* sheet);
