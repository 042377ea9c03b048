#pragma once
// The renderer as the controls draw with it, and the canvas of the back buffer.

#include <cstdint>

class TDisplay_Object;

// The Display_Object singleton when it is the game's renderer; none without one (or with a test's
// fake of its services).
TDisplay_Object* Widget_Display();

// The display object's screen size; 0 x 0 without a renderer.
void Widget_Screen_Size(int32_t& width, int32_t& height);
