#pragma once
// The window library's application object: the message loop of the main window with its idle
// handler, the modal loops of forms, and the application-wide events (activation, exceptions).
//
// Each pass of a loop is one turn: the turn hook runs (a scripted run drives the program from
// it), every pending message is handled, then the idle handler runs (main loop) or the modal form
// is drawn. A loop with nothing to do waits for the next message unless Never_Wait is set.

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/message.h"

namespace platform::video {
class TWindow_Host;
}

namespace platform::forms {

class TApplication {
public:
    // Host: where modal forms are shown (none in tests).
    explicit TApplication(TMessage_Source& source, platform::video::TWindow_Host* host = nullptr);
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    std::string Title;

    // Set Done to false to be called again at once, without waiting for a message.
    std::function<void(bool& done)> OnIdle;
    std::function<void()> OnActivate, OnDeactivate, OnRestore;
    // An exception that reached the application; without a handler a message box shows it.
    std::function<void(const std::string& message)> OnException;
    // Every message that is not input for a modal form (the main window's).
    std::function<void(const TMessage&)> OnMessage;
    // Runs at the start of every turn.
    std::function<void()> OnTurn;
    // Before the first modal form shows, and after the last one has closed (the main window
    // gives its window up to the forms and takes it back).
    std::function<void()> OnModalBegin, OnModalEnd;
    // Loops never wait for messages (scripted runs).
    bool Never_Wait = false;

    // The main message loop, until Terminate.
    void Run();
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }

    // Shows Form and runs its modal loop until it closes or a quit arrives. False when the form
    // could not be shown (its loop then ends at once). After a quit no form shows: true at once.
    // A quit that ends the modal loops is not handed on inside them: the message is posted again
    // when the last loop has ended, for the main loop.
    bool Show_Modal(TForm& form);
    // The innermost form in a modal loop, or none.
    TForm* Active_Form() const { return forms_.empty() ? nullptr : forms_.back(); }

    // Handles every pending message.
    void Process_Messages();
    // A Quit message arrived: every modal loop ends and the program should end.
    bool Quit_Requested() const { return quit_requested_; }

    TMessage_Source& Source() { return source_; }

private:
    void Dispatch(const TMessage& message);
    void Dispatch_To_Form(TForm& form, const TMessage& message);
    void Handle_Exception(const std::exception& e);
    template <typename F>
    void Guarded(F&& f);

    TMessage_Source& source_;
    platform::video::TWindow_Host* host_;
    std::vector<TForm*> forms_;
    bool terminated_ = false;
    bool quit_requested_ = false;
};

}  // namespace platform::forms
