#pragma once
// A form of the window library as the launcher windows need it: a client area of a fixed size
// that the form draws entirely itself into its picture, the mouse and keys in client coordinates,
// and a close that ends its modal loop. The application shows it (application.h).

#include <cstdint>
#include <memory>
#include <string>

#include "platform/forms/input.h"
#include "platform/video/memory_surface.h"

namespace platform::forms {

class TForm {
public:
    TForm();
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // The client area; a new size gives a new, black picture.
    void Set_Client_Size(uint32_t width, uint32_t height);
    uint32_t Client_Width() const { return picture_->Width(); }
    uint32_t Client_Height() const { return picture_->Height(); }
    platform::video::TMemory_Surface& Picture() { return *picture_; }

    // Marks the picture for drawing again; Update draws it now when marked.
    void Invalidate() { invalid_ = true; }
    bool Invalidated() const { return invalid_; }
    void Update();

    // Shown as the window's caption while the form is (none: the caption stays).
    std::string Caption;

    // Ends the form's modal loop.
    void Close() { closing_ = true; }
    bool Closing() const { return closing_; }
    void Reopen() { closing_ = false; }

    // The window library's events, in client coordinates.
    virtual void Paint() = 0;
    virtual void Mouse_Move(TShift_State, int32_t, int32_t) {}
    virtual void Mouse_Down(TMouse_Button, TShift_State, int32_t, int32_t) {}
    virtual void Mouse_Up(TMouse_Button, TShift_State, int32_t, int32_t) {}
    virtual void Mouse_Wheel(TShift_State, int32_t, int32_t, int32_t) {}
    virtual void Key_Down(uint16_t&, TShift_State) {}
    // Closed by the system (its close button, the system menu): closes the form.
    virtual void Close_By_System() { Close(); }

private:
    std::unique_ptr<platform::video::TMemory_Surface> picture_;
    bool invalid_ = true;
    bool closing_ = false;
};

}  // namespace platform::forms
