#pragma once
// A launcher window that draws itself and takes the mouse itself: its buttons follow the pointer
// and a release on the button pressed runs that button's action.

#include <cstdint>
#include <vector>

#include "engine/shell/launcher/form_canvas.h"
#include "engine/shell/launcher/launcher_buttons.h"
#include "platform/forms/form.h"

namespace engine::shell {

class TLauncher_Window : public platform::forms::TForm {
public:
    explicit TLauncher_Window(std::vector<TRect> buttons) : buttons_(std::move(buttons)) {}

    virtual void Button_Action(int32_t button) = 0;

    void Mouse_Move(platform::forms::TShift_State shift, int32_t x, int32_t y) override;
    void Mouse_Down(platform::forms::TMouse_Button button, platform::forms::TShift_State shift, int32_t x,
                    int32_t y) override;
    void Mouse_Up(platform::forms::TMouse_Button button, platform::forms::TShift_State shift, int32_t x,
                  int32_t y) override;

protected:
    // The client size of the background picture; Width x Height (its fixed size) when the picture
    // could not be had.
    void Size_To_Background(const engine::device::TWDirectDrawBasicSurface& background, uint32_t width,
                            uint32_t height);

    TLauncher_Buttons buttons_;
};

}  // namespace engine::shell
