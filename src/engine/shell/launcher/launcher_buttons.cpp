/*
 * Keeps one state per button, indexed from 1, and moves those states as mouse events arrive. A
 * press marks the button under the pointer. A release runs that button only if it is still under
 * the pointer, then resets them all. The bool results tell the window whether to repaint.
 */
#include "engine/shell/launcher/launcher_buttons.h"

namespace engine::shell {

TLauncher_Buttons::TLauncher_Buttons(std::vector<platform::video::TRect> rects)
    : rects_(std::move(rects)), states_(rects_.size(), bsNormal) {}

bool TLauncher_Buttons::Inside(int32_t i, int32_t x, int32_t y) const {
    const auto& r = Rect(i);
    // Edges are inclusive: a rect with left 10 and right 20 takes x from 10 through 20.
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

int32_t TLauncher_Buttons::Button_At(int32_t x, int32_t y) const {
    // Overlapping rects go to the lower-numbered button, since the scan stops at the first hit.
    for (int32_t i = 1; i <= Count(); ++i)
        if (Inside(i, x, y)) return i;
    return 0;
}

bool TLauncher_Buttons::Mouse_Move(int32_t x, int32_t y) {
    bool changed = false;
    for (int32_t i = 1; i <= Count(); ++i) {
        // A pressed button keeps its state while the pointer moves off it, so that Mouse_Up can
        // still see it was pressed.
        if (State(i) == bsPressed || State(i) == bsDisabled) continue;
        const int32_t state = Inside(i, x, y) ? bsHover : bsNormal;
        changed |= state != State(i);
        Set_State(i, state);
    }
    return changed;
}

bool TLauncher_Buttons::Mouse_Down(int32_t x, int32_t y) {
    bool changed = false;
    for (int32_t i = 1; i <= Count(); ++i) {
        if (State(i) == bsDisabled) continue;
        const int32_t state = Inside(i, x, y) ? bsPressed : bsNormal;
        changed |= state != State(i);
        Set_State(i, state);
    }
    return changed;
}

int32_t TLauncher_Buttons::Mouse_Up(int32_t x, int32_t y) {
    int32_t run = 0;
    // Stops at the first pressed button under the pointer; the reset after it runs in every case.
    for (int32_t i = 1; i <= Count() && !run; ++i)
        if (State(i) == bsPressed && Inside(i, x, y)) run = i;
    All_Normal();
    return run;
}

bool TLauncher_Buttons::All_Normal() {
    bool changed = false;
    for (int32_t i = 1; i <= Count(); ++i)
        if (State(i) != bsDisabled && State(i) != bsNormal) Set_State(i, bsNormal), changed = true;
    return changed;
}

}  // namespace engine::shell
