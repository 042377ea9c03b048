// Placeholders of the two 2D-kit services until the 2D drawing kit defines them; delete this file
// then.
#include "engine/render/display_object.h"

uint32_t TDisplay_Object::Surface_Color(uint8_t red, uint8_t green, uint8_t blue) {
    return (uint32_t(red) << 16) | (uint32_t(green) << 8) | blue;
}

void TDisplay_Object::Draw_Component_Picture(int32_t, int32_t, int32_t, uint32_t) {}
