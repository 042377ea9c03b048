/*
 * Translates between SDL events and the form layer's TMessage in both directions. Poll and Wait
 * pull events from SDL's queue into the shared State's event buffer, and State::Translate fills a
 * message or rejects the event. Post builds an SDL event from a message and pushes it onto the
 * same queue, so posted input comes back through Translate just as typed input does. Between
 * events, State keeps the last modifier keys, the held mouse buttons and the last pointer
 * position. Every translated message gets the keys and buttons merged as its shift state, so
 * events must be translated in queue order.
 */
#include "platform/forms/sdl_message_source.h"

#include <SDL.h>

namespace platform::forms {

namespace {

// KMOD_SHIFT, KMOD_CTRL and KMOD_ALT each cover the left and right keys, so either side sets the
// flag.
TShift_State Modifier_Flags(Uint16 mod) {
    TShift_State s = 0;
    if (mod & KMOD_SHIFT) s |= ssShift;
    if (mod & KMOD_CTRL) s |= ssCtrl;
    if (mod & KMOD_ALT) s |= ssAlt;
    return s;
}

// Uses the left keys only. A round trip still keeps the three flags: ssCtrl|ssShift gives
// KMOD_LCTRL|KMOD_LSHIFT, which Modifier_Flags turns back into ssCtrl|ssShift.
Uint16 Modifier_Mod(TShift_State s) {
    Uint16 mod = 0;
    if (s & ssShift) mod |= KMOD_LSHIFT;
    if (s & ssCtrl) mod |= KMOD_LCTRL;
    if (s & ssAlt) mod |= KMOD_LALT;
    return mod;
}

// Returns false for any button other than left, right or middle, and Translate then drops the
// event.
bool Button_Of(Uint8 sdl_button, TMouse_Button& button, TShift_Flag& flag) {
    switch (sdl_button) {
        case SDL_BUTTON_LEFT: button = TMouse_Button::mbLeft, flag = ssLeft; return true;
        case SDL_BUTTON_RIGHT: button = TMouse_Button::mbRight, flag = ssRight; return true;
        case SDL_BUTTON_MIDDLE: button = TMouse_Button::mbMiddle, flag = ssMiddle; return true;
        default: return false;
    }
}

// Every button except right and middle is posted as the left button.
Uint8 SDL_Button_Of(TMouse_Button button) {
    switch (button) {
        case TMouse_Button::mbRight: return SDL_BUTTON_RIGHT;
        case TMouse_Button::mbMiddle: return SDL_BUTTON_MIDDLE;
        default: return SDL_BUTTON_LEFT;
    }
}

}  // namespace

struct TSDL_Message_Source::State {
    SDL_Event event{};
    TShift_State keys = 0;     // shift, ctrl, alt as last reported
    TShift_State buttons = 0;  // mouse buttons held
    int32_t mouse_x = 0, mouse_y = 0;

    // Clears M and fills it from the buffered event. It returns false for events that have no
    // message, so Poll and Wait go on to the next event.
    bool Translate(TMessage& m) {
        m = TMessage{};
        const SDL_Event& e = event;
        switch (e.type) {
            case SDL_MOUSEMOTION:
                m.kind = TMessage_Kind::Mouse_Move;
                // The position is stored because wheel messages take theirs from here.
                mouse_x = m.x = e.motion.x, mouse_y = m.y = e.motion.y;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                TShift_Flag flag{};
                if (!Button_Of(e.button.button, m.button, flag)) return false;
                const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                m.kind = down ? TMessage_Kind::Mouse_Down : TMessage_Kind::Mouse_Up;
                mouse_x = m.x = e.button.x, mouse_y = m.y = e.button.y;
                // As the window library reports it: the button is in the state on its press, not on its release.
                buttons = down ? TShift_State(buttons | flag) : TShift_State(buttons & ~flag);
                break;
            }
            case SDL_MOUSEWHEEL:
                m.kind = TMessage_Kind::Mouse_Wheel;
                // Flipped wheels report y negated, so this undoes it and a given turn gives the
                // same sign either way.
                m.wheel = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
                m.x = mouse_x, m.y = mouse_y;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                m.kind = e.type == SDL_KEYDOWN ? TMessage_Kind::Key_Down : TMessage_Kind::Key_Up;
                m.platform_key = e.key.keysym.sym;
                m.key = Virtual_Key_Of(e.key.keysym.sym);
                // Keys is replaced rather than merged on every key event, so releasing a modifier
                // shows up in its own key-up message.
                keys = Modifier_Flags(e.key.keysym.mod);
                break;
            case SDL_QUIT: m.kind = TMessage_Kind::Quit; break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED: m.kind = TMessage_Kind::Activate; break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: m.kind = TMessage_Kind::Deactivate; break;
                    case SDL_WINDOWEVENT_RESIZED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        m.kind = TMessage_Kind::Resized;
                        // Data1 and data2 carry the new width and height, passed on in x and y.
                        m.x = e.window.data1, m.y = e.window.data2;
                        break;
                    case SDL_WINDOWEVENT_MOVED: m.kind = TMessage_Kind::Moved; break;
                    case SDL_WINDOWEVENT_EXPOSED: m.kind = TMessage_Kind::Exposed; break;
                    case SDL_WINDOWEVENT_CLOSE: m.kind = TMessage_Kind::Close; break;
                    default: return false;
                }
                break;
            default:
                // Unmatched types below SDL_USEREVENT are dropped. User types become Other with a
                // pointer to the event buffer, which the next Poll or Wait overwrites.
                if (e.type < SDL_USEREVENT) return false;
                m.kind = TMessage_Kind::Other;
                m.native = &event;
                break;
        }
        // Mouse messages and key messages alike carry both the modifiers and the held buttons.
        m.shift = TShift_State(keys | buttons);
        return true;
    }
};

TSDL_Message_Source::TSDL_Message_Source() : state_(std::make_unique<State>()) {
    // The window's close button closes the game window; only a termination signal is a quit.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
}

// Defined here, where State is complete, because destroying a unique_ptr needs the full type.
TSDL_Message_Source::~TSDL_Message_Source() = default;

// Does not block. It returns false once the queue is empty and no event has translated.
bool TSDL_Message_Source::Poll(TMessage& message) {
    while (SDL_PollEvent(&state_->event))
        if (state_->Translate(message)) return true;
    return false;
}

// Blocks until an event translates, and returns false only if SDL_WaitEvent fails.
bool TSDL_Message_Source::Wait(TMessage& message) {
    while (SDL_WaitEvent(&state_->event))
        if (state_->Translate(message)) return true;
    return false;
}

void TSDL_Message_Source::Post(const TMessage& m) {
    SDL_Event e{};
    switch (m.kind) {
        case TMessage_Kind::Mouse_Move:
            e.type = SDL_MOUSEMOTION;
            e.motion.x = m.x, e.motion.y = m.y;
            break;
        case TMessage_Kind::Mouse_Down:
        case TMessage_Kind::Mouse_Up:
            e.type = m.kind == TMessage_Kind::Mouse_Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.button = SDL_Button_Of(m.button);
            e.button.state = m.kind == TMessage_Kind::Mouse_Down ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = m.x, e.button.y = m.y;
            break;
        case TMessage_Kind::Mouse_Wheel:
            e.type = SDL_MOUSEWHEEL;
            // Direction is left at zero from the cleared event (normal), so Translate reads the
            // value back unchanged.
            e.wheel.y = m.wheel;
            break;
        case TMessage_Kind::Key_Down:
        case TMessage_Kind::Key_Up:
            e.type = m.kind == TMessage_Kind::Key_Down ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.state = m.kind == TMessage_Kind::Key_Down ? SDL_PRESSED : SDL_RELEASED;
            // Only the key code travels with the event; Translate derives the virtual key again
            // from it.
            e.key.keysym.sym = m.platform_key;
            e.key.keysym.scancode = SDL_GetScancodeFromKey(m.platform_key);
            // The message's shift state goes into mod, so Translate restores the modifiers when
            // the posted key comes back.
            e.key.keysym.mod = Modifier_Mod(m.shift);
            break;
        case TMessage_Kind::Activate:
        case TMessage_Kind::Deactivate:
            e.type = SDL_WINDOWEVENT;
            e.window.event = m.kind == TMessage_Kind::Activate ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
            break;
        case TMessage_Kind::Close:
            e.type = SDL_WINDOWEVENT;
            e.window.event = SDL_WINDOWEVENT_CLOSE;
            break;
        case TMessage_Kind::Quit: e.type = SDL_QUIT; break;
        // Kinds such as Resized, Moved, Exposed and Other are never posted.
        default: return;
    }
    // The event is stamped with the current tick count.
    e.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&e);
}

}  // namespace platform::forms
