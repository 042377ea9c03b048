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
    TLauncher_Buttons buttons_;
};

}  // namespace engine::shell
