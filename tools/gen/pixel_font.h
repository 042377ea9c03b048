// A small block font for the labels painted into the interface pictures: capitals, digits and a
// few signs, 5 x 7 cells on a 6-pixel advance, drawn at a whole-number scale. Lower case is drawn as
// capitals; a character without a glyph is a blank.
#pragma once

#include <string_view>

#include "image_writer.h"

namespace gen {

int Text_Width(std::string_view text, int scale);
inline int Text_Height(int scale) { return 7 * scale; }

// Draws Text with its top-left corner at (x, y); with a shadow, a dark copy one scale step lower
// right goes underneath.
void Draw_Label(Image& img, int x, int y, std::string_view text, Rgb colour, int scale = 1, bool shadow = false);
// The same, centred on x.
void Draw_Label_Centred(Image& img, int cx, int y, std::string_view text, Rgb colour, int scale = 1, bool shadow = false);

}  // namespace gen
