// Button faces: the four state rows every button sheet holds (normal, hover, pressed, disabled).
#pragma once

#include "image_writer.h"
#include "ui_style.h"

namespace gen {

inline constexpr int Button_States = 4;

// Paints the face of one cell in State 0..3.
void Button_Face(Image& img, const ui::Box& cell, int state);
// The colour of the symbol on a face in State.
Rgb Button_Ink(int state);

}  // namespace gen
