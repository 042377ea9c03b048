#pragma once
// One window message: input, activation, the window's size or close, or a platform event the
// window library does not know (handed on with the event itself).

#include <cstdint>

#include "platform/forms/input.h"

namespace platform::forms {

enum class TMessage_Kind : uint8_t {
    None,
    Mouse_Move, Mouse_Down, Mouse_Up, Mouse_Wheel,
    Key_Down, Key_Up,
    Activate,    // the application came to the foreground
    Deactivate,  // ... and went to the background
    Resized,     // x, y: the window's new client size
    Moved,
    Exposed,     // the window must be drawn again
    Close,       // the window's close button or the system menu
    Quit,        // a termination signal, or a scripted quit
    Other,       // native: the platform's event
};

struct TMessage {
    TMessage_Kind kind = TMessage_Kind::None;
    int32_t x = 0, y = 0;  // window coordinates of the mouse; the new size for Resized
    TMouse_Button button = TMouse_Button::mbLeft;
    TShift_State shift = 0;
    uint16_t key = 0;           // virtual-key code
    int32_t platform_key = 0;   // the platform's own key code
    int32_t wheel = 0;          // notches, away from the player positive
    const void* native = nullptr;  // valid while the message is handled
};

// Where messages come from: the platform's event queue, or a test's list.
class TMessage_Source {
public:
    virtual ~TMessage_Source() = default;
    // The next pending message; false when none is waiting.
    virtual bool Poll(TMessage& message) = 0;
    // Waits for the next message; false when waiting failed.
    virtual bool Wait(TMessage& message) = 0;
    // Puts a message at the end of the queue, as the platform would (scripted input).
    virtual void Post(const TMessage& message) = 0;
};

}  // namespace platform::forms
