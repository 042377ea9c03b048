#pragma once
// Drawing on a launcher window: the surface canvas over the form's picture, with the font types
// of the game's text styles that the launcher windows use, and the metal buttons they share.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/device/basic_surface.h"
#include "platform/video/font.h"

namespace engine::shell {

using TRect = platform::video::TRect;

// The faces of the font types 1 to 13, opened on first use from the "Fonts\" folder. A missing
// font file leaves its types without text.
class TForm_Fonts {
public:
    static constexpr int32_t Type_Count = 13;
    TForm_Fonts();
    ~TForm_Fonts();
    // The face of a type (none for a missing file or a type outside 1..13) and its colour
    // (a window colour, red in the low byte).
    platform::video::TFont* Font(int32_t type);
    static uint32_t Color(int32_t type);

private:
    std::array<std::unique_ptr<platform::video::TFont>, Type_Count + 1> fonts_;
    std::array<bool, Type_Count + 1> tried_{};
};

class TForm_Canvas {
public:
    TForm_Canvas(platform::video::TMemory_Surface& picture, TForm_Fonts& fonts);

    engine::device::TWDirectDrawBasicSurface& Surface() { return surface_; }

    // A type outside 1..13 changes nothing.
    void Set_Font_Type(int32_t type);
    void Set_Font_Color(uint32_t color) { color_ = color; }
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
    TForm_Fonts& fonts_;
    platform::video::TFont* font_ = nullptr;
    uint32_t color_ = 0xFFFFFF;
};

// A launcher picture from "Images\UI\" as a canvas source: every RGB(255, 0, 255) pixel turned
// black. Raises platform::forms::EFile_Error naming the file when it cannot be loaded.
std::unique_ptr<engine::device::TWDirectDrawBasicSurface> Load_Launcher_Picture(const std::string& game_path);

// The colour of values and selected rows: green.
inline constexpr uint32_t Color_Green = 0x00FF00;

}  // namespace engine::shell
