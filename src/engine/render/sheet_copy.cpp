/*
 * Copies cells of image sheets onto surfaces. Every cell copy first goes through Source_For, which
 * checks the cell against the sheet's basic surface; a refused cell or a missing surface turns the
 * copy into nothing. Copy_Sheet_Cell draws at cell size, Stretch_Sheet_Cell blits into a target
 * rectangle, and Copy_Whole_Sheet draws the whole surface without a cell check.
 */
#include "engine/render/sheet_copy.h"

#include "engine/device/basic_surface.h"
#include "engine/device/surface_components.h"

namespace {

// The sheet's canvas and the cell as a rectangle of it; null when either is unusable.
engine::device::TWDirectDrawBasicSurface* Source_For(const engine::device::TWDirectDrawSurface* sheet,
                                                     const TSheet_Cell& cell, platform::video::TRect& rect) {
    engine::device::TWDirectDrawBasicSurface* source = sheet ? sheet->DDBS() : nullptr;
    // Right and bottom may equal the surface size. On a sheet 64 wide, cell 0..64 is accepted and
    // 0..65 refused, and empty or inverted cells are refused. All comparisons are in 64 bits.
    if (!source || cell.left < 0 || cell.top < 0 || cell.right > source->Width() || cell.bottom > source->Height() ||
        cell.right <= cell.left || cell.bottom <= cell.top)
        return nullptr;
    // The values are now within the surface bounds, so narrowing to 32 bits cannot wrap.
    rect = {int32_t(cell.left), int32_t(cell.top), int32_t(cell.right), int32_t(cell.bottom)};
    return source;
}

}  // namespace

bool Sheet_Has_Cell(const engine::device::TWDirectDrawSurface* sheet, const TSheet_Cell& cell) {
    platform::video::TRect rect;
    // Only the check matters; the rectangle is discarded.
    return Source_For(sheet, cell, rect) != nullptr;
}

void Copy_Sheet_Cell(engine::device::TWDirectDrawBasicSurface& dest, int32_t x, int32_t y,
                     const engine::device::TWDirectDrawSurface* sheet, const TSheet_Cell& cell) {
    platform::video::TRect rect;
    if (engine::device::TWDirectDrawBasicSurface* source = Source_For(sheet, cell, rect))
        dest.DrawRect(x, y, rect, *source);
}

void Stretch_Sheet_Cell(engine::device::TWDirectDrawBasicSurface& dest, const platform::video::TRect& to,
                        const engine::device::TWDirectDrawSurface* sheet, const TSheet_Cell& cell) {
    platform::video::TRect rect;
    if (engine::device::TWDirectDrawBasicSurface* source = Source_For(sheet, cell, rect)) dest.Blt(to, *source, rect);
}

void Copy_Whole_Sheet(engine::device::TWDirectDrawBasicSurface& dest, int32_t x, int32_t y,
                      const engine::device::TWDirectDrawSurface* sheet) {
    // No cell check: a null sheet or a sheet without a basic surface copies nothing.
    if (engine::device::TWDirectDrawBasicSurface* source = sheet ? sheet->DDBS() : nullptr) dest.Draw(x, y, *source);
}
