#pragma once
// The buttons of a launcher window and their states under the mouse: hover while the pointer is
// over a button, pressed from a press on it until the release, which runs the button only when
// the pointer is still on it. A disabled button ignores the mouse. Buttons are numbered from 1.

#include <cstdint>
#include <vector>

#include "platform/video/surface.h"

namespace engine::shell {

enum TButton_State : int32_t { bsNormal = 0, bsHover = 1, bsPressed = 2, bsDisabled = 3 };

class TLauncher_Buttons {
public:
    // Rects[0] is button 1; a button covers its rectangle with the right and bottom edges.
    explicit TLauncher_Buttons(std::vector<platform::video::TRect> rects);

    int32_t Count() const { return int32_t(rects_.size()); }
    const platform::video::TRect& Rect(int32_t i) const { return rects_[size_t(i - 1)]; }
    int32_t State(int32_t i) const { return states_[size_t(i - 1)]; }
    void Set_State(int32_t i, int32_t state) { states_[size_t(i - 1)] = state; }
    // The button under (X, Y), 0 for none.
    int32_t Button_At(int32_t x, int32_t y) const;

    // Each returns whether a state changed.
    bool Mouse_Move(int32_t x, int32_t y);
    bool Mouse_Down(int32_t x, int32_t y);
    // Every button that is not disabled goes back to normal; the result is the button to run:
    // the one under the pointer if it was pressed, else 0.
    int32_t Mouse_Up(int32_t x, int32_t y);
    // Every button that is not disabled becomes normal; whether a state changed.
    bool All_Normal();

private:
    bool Inside(int32_t i, int32_t x, int32_t y) const;
    std::vector<platform::video::TRect> rects_;
    std::vector<int32_t> states_;
};

}  // namespace engine::shell
