#include "engine/render/sheet_copy.h"

#include "engine/device/basic_surface.h"
#include "engine/device/surface_components.h"

using engine::device::TWDirectDrawBasicSurface;
using engine::device::TWDirectDrawSurface;
using platform::video::TRect;

namespace {

// The sheet's canvas and the cell as a rectangle of it; null when either is unusable.
TWDirectDrawBasicSurface* Source_For(const TWDirectDrawSurface* sheet, const TSheet_Cell& cell, TRect& rect) {
    TWDirectDrawBasicSurface* source = sheet ? sheet->DDBS() : nullptr;
    if (!source || cell.left < 0 || cell.top < 0 || cell.right > source->Width() || cell.bottom > source->Height() ||
        cell.right <= cell.left || cell.bottom <= cell.top)
        return nullptr;
    rect = {int32_t(cell.left), int32_t(cell.top), int32_t(cell.right), int32_t(cell.bottom)};
    return source;
}

}  // namespace

void Copy_Sheet_Cell(TWDirectDrawBasicSurface& dest, int32_t x, int32_t y, const TWDirectDrawSurface* sheet,
                     const TSheet_Cell& cell) {
    TRect rect;
    if (TWDirectDrawBasicSurface* source = Source_For(sheet, cell, rect)) dest.DrawRect(x, y, rect, *source);
}

void Stretch_Sheet_Cell(TWDirectDrawBasicSurface& dest, const TRect& to, const TWDirectDrawSurface* sheet,
                        const TSheet_Cell& cell) {
    TRect rect;
    if (TWDirectDrawBasicSurface* source = Source_For(sheet, cell, rect)) dest.Blt(to, *source, rect);
}

void Copy_Whole_Sheet(TWDirectDrawBasicSurface& dest, int32_t x, int32_t y, const TWDirectDrawSurface* sheet) {
    if (TWDirectDrawBasicSurface* source = sheet ? sheet->DDBS() : nullptr) dest.Draw(x, y, *source);
}
