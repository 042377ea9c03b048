// Placeholders of the 2D-kit services the frame needs until the 2D drawing kit defines them;
// delete this file then.
#include "engine/device/basic_surface.h"
#include "engine/device/surface_components.h"
#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"

uint32_t TDisplay_Object::Surface_Color(uint8_t red, uint8_t green, uint8_t blue) {
    return (uint32_t(red) << 16) | (uint32_t(green) << 8) | blue;
}

void TDisplay_Object::Draw_Component_Picture(int32_t, int32_t, int32_t, uint32_t) {}

// The own mouse cursor: the misc sheet's (42, 0)-(70, 28), its hot spot the top-left corner.
void TDisplay_Object::Draw_Cursor(int32_t x, int32_t y) {
    if (!f_srf_misc_backgrounds || !f_srf_misc_backgrounds->Active()) return;
    if (auto* sheet = f_srf_misc_backgrounds->DDBS()) Direct_X.BackSurface().DrawRect(x, y, {42, 0, 70, 28}, *sheet);
}
