#pragma once
// The program's one window as the shell shapes it: first the launcher's forms, each shown 1:1 in a
// borderless window of its own size centred on the screen, then the game's resizable window.

#include <cstdint>
#include <string>

namespace platform::video {

class TMemory_Surface;

class TWindow_Host {
public:
    virtual ~TWindow_Host() = default;

    // Shows a form's picture: the window takes its size, loses its border and is centred and shown.
    // False when the window or its drawing context cannot be made.
    virtual bool Show_Picture(TMemory_Surface& picture) = 0;
    // The game's window: a border, resizable, client area Width x Height, centred, shown.
    virtual void Size_Game_Window(uint32_t width, uint32_t height) = 0;
    // Resizes the window as the player would.
    virtual void Set_Window_Size(uint32_t width, uint32_t height) = 0;
    virtual void Set_Caption(const std::string& caption) = 0;
    virtual void Show_System_Cursor(bool show) = 0;
};

}  // namespace platform::video
