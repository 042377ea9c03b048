/*
 * Hands the window's mouse events to its button set and repaints when a state changed. A release
 * on a pressed button becomes a Button_Action call. It also sizes the client area from the
 * background picture.
 */
#include "engine/shell/launcher/launcher_window.h"

#include "engine/device/basic_surface.h"

namespace engine::shell {

void TLauncher_Window::Size_To_Background(const engine::device::TWDirectDrawBasicSurface& background, uint32_t width,
                                          uint32_t height) {
    if (background.Active())
        Set_Client_Size(uint32_t(background.Width()), uint32_t(background.Height()));
    else
        Set_Client_Size(width, height);
}

void TLauncher_Window::Mouse_Move(platform::forms::TShift_State, int32_t x, int32_t y) {
    if (buttons_.Mouse_Move(x, y)) Invalidate();
}

void TLauncher_Window::Mouse_Down(platform::forms::TMouse_Button, platform::forms::TShift_State, int32_t x,
                                  int32_t y) {
    if (buttons_.Mouse_Down(x, y)) Invalidate();
}

void TLauncher_Window::Mouse_Up(platform::forms::TMouse_Button, platform::forms::TShift_State, int32_t x, int32_t y) {
    const int32_t button = buttons_.Mouse_Up(x, y);
    // Repaints on every release, because Mouse_Up resets pressed buttons without reporting a
    // change; the action is requested after the repaint.
    Invalidate();
    if (button) Button_Action(button);
}

}  // namespace engine::shell
