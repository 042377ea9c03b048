/*
 * Gives the controls the renderer, as a dynamic cast of the Display_Object singleton, and its
 * screen size, which is 0 x 0 without one.
 */
#include "interface/widgets/widget_display.h"

#include "engine/render/display_object.h"
#include "foundation/game_singletons.h"

TDisplay_Object* Widget_Display() { return dynamic_cast<TDisplay_Object*>(Display_Object); }

void Widget_Screen_Size(int32_t& width, int32_t& height) {
    width = height = 0;
    if (const TDisplay_Object* display = Widget_Display()) {
        width = display->Screen_Width();
        height = display->Screen_Height();
    }
}
