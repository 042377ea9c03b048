/*
 * Runs the main message loop and the nested modal loops of forms over one message source. Dispatch
 * routes each message: activation and quit change application state, the innermost modal form gets
 * its input, and the rest goes to OnMessage. Each handler call goes through Guarded, so a
 * std::exception reaches OnException or a message box instead of leaving the loop. Show_Modal
 * pushes onto the form stack that Active_Form reads. A quit sets a flag that ends every modal
 * loop, and the Quit message is posted again once the last form has closed.
 */
#include "platform/forms/application.h"

#include "platform/sys/dialogs.h"
#include "platform/video/window_host.h"

namespace platform::forms {

TApplication::TApplication(TMessage_Source& source, platform::video::TWindow_Host* host)
    : source_(source), host_(host) {}

// Without a handler, the text is shown in a box captioned "Exception".
void TApplication::Handle_Exception(const std::exception& e) {
    if (OnException)
        OnException(e.what());
    else
        platform::Dialog_Service().Show_Message_Box("Exception", e.what());
}

// Only exceptions derived from std::exception are caught; anything else leaves the loop.
template <typename F>
void TApplication::Guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Handle_Exception(e);
    }
}

void TApplication::Dispatch_To_Form(TForm& form, const TMessage& m) {
    switch (m.kind) {
        case TMessage_Kind::Mouse_Move: form.Mouse_Move(m.shift, m.x, m.y); break;
        case TMessage_Kind::Mouse_Down: form.Mouse_Down(m.button, m.shift, m.x, m.y); break;
        case TMessage_Kind::Mouse_Up: form.Mouse_Up(m.button, m.shift, m.x, m.y); break;
        case TMessage_Kind::Mouse_Wheel: form.Mouse_Wheel(m.shift, m.wheel, m.x, m.y); break;
        case TMessage_Kind::Key_Down: {
            // The form takes the key by reference, so it gets a copy and the message itself stays
            // unchanged.
            uint16_t key = m.key;
            form.Key_Down(key, m.shift);
            break;
        }
        case TMessage_Kind::Exposed: form.Invalidate(); break;
        case TMessage_Kind::Close: form.Close_By_System(); break;
        default: break;
    }
}

void TApplication::Dispatch(const TMessage& m) {
    switch (m.kind) {
        // Activation runs OnActivate and then OnRestore.
        case TMessage_Kind::Activate:
            if (OnActivate) OnActivate();
            if (OnRestore) OnRestore();
            break;
        case TMessage_Kind::Deactivate:
            if (OnDeactivate) OnDeactivate();
            break;
        case TMessage_Kind::Quit: quit_requested_ = true; break;
        default: break;
    }
    TForm* form = Active_Form();
    if (form) {
        Dispatch_To_Form(*form, m);
        // A quit waits for the main loop: handled inside a modal loop, it would close the main
        // window under whatever opened the form.
        const bool input = m.kind == TMessage_Kind::Mouse_Move || m.kind == TMessage_Kind::Mouse_Down ||
                           m.kind == TMessage_Kind::Mouse_Up || m.kind == TMessage_Kind::Mouse_Wheel ||
                           m.kind == TMessage_Kind::Key_Down || m.kind == TMessage_Kind::Key_Up ||
                           m.kind == TMessage_Kind::Close || m.kind == TMessage_Kind::Exposed ||
                           m.kind == TMessage_Kind::Quit;
        // Activate, Deactivate, Resized, Moved and Other messages still reach OnMessage while a
        // form is open; the kinds listed above stop here.
        if (input) return;
    }
    if (OnMessage) OnMessage(m);
}

void TApplication::Process_Messages() {
    TMessage m;
    while (source_.Poll(m)) Guarded([&] { Dispatch(m); });
}

void TApplication::Run() {
    while (!terminated_) {
        if (OnTurn) OnTurn();
        TMessage m;
        while (!terminated_ && source_.Poll(m)) Guarded([&] { Dispatch(m); });
        if (terminated_) break;
        bool done = true;
        // done starts true; OnIdle sets it false to run another turn without waiting.
        if (OnIdle) Guarded([&] { OnIdle(done); });
        // The message waited for is dispatched in this turn, and the next turn begins with OnTurn.
        if (done && !Never_Wait && !terminated_ && source_.Wait(m)) Guarded([&] { Dispatch(m); });
    }
}

bool TApplication::Show_Modal(TForm& form) {
    // After a quit no form is shown and the call reports success.
    if (quit_requested_) return true;
    // Only the outermost form fires OnModalBegin.
    if (forms_.empty() && OnModalBegin) Guarded([&] { OnModalBegin(); });
    forms_.push_back(&form);
    if (host_ && !form.Caption.empty()) host_->Set_Caption(form.Caption);
    // Clears the closing flag, so a form that was closed before can run another loop.
    form.Reopen();
    form.Invalidate();
    bool shown = true;
    // The loop ends when the form closes, a quit arrives, or the host fails to show the picture.
    auto ended = [&] { return form.Closing() || quit_requested_ || !shown; };
    while (true) {
        if (OnTurn) OnTurn();
        if (ended()) break;
        if (form.Invalidated()) {
            Guarded([&] {
                form.Update();
                // A failed Show_Picture ends the loop and makes Show_Modal return false.
                if (host_) shown = host_->Show_Picture(form.Picture());
            });
        }
        // One message at a time, so that nothing after the form's close reaches it.
        bool any = false;
        TMessage m;
        while (!ended() && source_.Poll(m)) {
            any = true;
            Guarded([&] { Dispatch(m); });
        }
        if (ended()) break;
        // The loop waits only when no message came in and nothing needs redrawing.
        if (!any && !form.Invalidated() && !Never_Wait && source_.Wait(m)) Guarded([&] { Dispatch(m); });
    }
    forms_.pop_back();
    TForm* outer = Active_Form();
    // Restores the outer form's caption, or Title when there is no outer form or it has no
    // caption. This happens only when this form had set one.
    const std::string& back = outer && !outer->Caption.empty() ? outer->Caption : Title;
    if (host_ && !form.Caption.empty() && !back.empty()) host_->Set_Caption(back);
    if (outer) {
        outer->Invalidate();
    } else {
        if (OnModalEnd) Guarded([&] { OnModalEnd(); });
        // The repeated Quit reaches the main loop's Dispatch with no form open, so OnMessage sees
        // it.
        if (quit_requested_) {
            TMessage quit;
            quit.kind = TMessage_Kind::Quit;
            source_.Post(quit);
        }
    }
    return shown;
}

}  // namespace platform::forms
