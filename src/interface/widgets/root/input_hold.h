#pragma once
// Holds the player's input on the main window for the lifetime of a long operation (the window
// stays serviced; keys, clicks and quits wait until the operation has returned).

#include "engine/shell/frm_main.h"

class TInput_Hold {
public:
    explicit TInput_Hold(engine::shell::TFrm_Main* window) : window_(window) {
        if (window_) window_->Hold_Input();
    }
    ~TInput_Hold() {
        if (window_) window_->Release_Input();
    }
    TInput_Hold(const TInput_Hold&) = delete;
    TInput_Hold& operator=(const TInput_Hold&) = delete;

private:
    engine::shell::TFrm_Main* window_;
};
