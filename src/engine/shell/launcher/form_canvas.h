#pragma once
// Drawing on a launcher window: the surface canvas over the form's picture, with the game's font
// types, and the metal buttons the launcher windows share.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/device/basic_surface.h"


namespace engine::shell {

using TRect = platform::video::TRect;

class TForm_Canvas {
public:
    explicit TForm_Canvas(platform::video::TMemory_Surface& picture);

    engine::device::TWDirectDrawBasicSurface& Surface() { return surface_; }

    // The game's text styles (a type outside 1..13 changes nothing) and text drawing.
    void Set_Font_Type(int32_t type);
    void Set_Font_Color(uint32_t color);
    int32_t Text_Width(const std::string& text);
    int32_t Text_Height(const std::string& text);
    void Text_Out(int32_t x, int32_t y, const std::string& text);

    // Copies Source_Rect of Source to (X, Y), without a colour key.
    void Copy_Rect(int32_t x, int32_t y, engine::device::TWDirectDrawBasicSurface& source, const TRect& source_rect);
    void Fill(const TRect& rect, uint32_t rgb);

    // A launcher button: the piece of Sheet at (Sheet_X, State x height) copied to Rect, and for a
    // caption, the caption in font type 3 centred on it (2 pixels lower and righter while pressed),
    // in the type's colour with a black copy one pixel up and left.
    void Draw_Button(const TRect& rect, engine::device::TWDirectDrawBasicSurface& sheet, int32_t sheet_x,
                     int32_t state, const std::string& caption);

private:
    engine::device::TWDirectDrawBasicSurface surface_;
};

// A launcher picture from "Images\UI\" as a canvas source: every RGB(255, 0, 255) pixel turned
// black. One that cannot be loaded is noted as a missing file (named by Report_Missing_Files, once a
// run) and gives an empty source that draws nothing.
std::unique_ptr<engine::device::TWDirectDrawBasicSurface> Load_Launcher_Picture(const std::string& game_path);

}  // namespace engine::shell
