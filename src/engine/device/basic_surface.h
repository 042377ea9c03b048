#pragma once
// The canvas bound to one surface: fills, colour-keyed blits, text and lines, with colours turned
// into the surface's pixel layout.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/video/memory_surface.h"
#include "platform/video/pixel_layout.h"
#include "platform/video/surface.h"

namespace platform::video {
class TFont;
}  // namespace platform::video

namespace engine::device {

class TWDirectX;
class TWDirectDrawClipper;

class TWDirectDrawBasicSurface {
public:
    using TRect = platform::video::TRect;

    TWDirectDrawBasicSurface() = default;
    ~TWDirectDrawBasicSurface();

    // Binds to Surface; Owned (an off-screen surface) is kept and freed with the wrapper.
    void Start(TWDirectX* directx, platform::video::TDD_Surface* surface,
               std::unique_ptr<platform::video::TMemory_Surface> owned = nullptr);
    void Stop();

    bool Active() const { return active_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int32_t Bits() const { return bits_; }
    bool HasAlpha() const { return has_alpha_; }
    uint32_t RedMask() const { return red_mask_; }
    uint32_t GreenMask() const { return green_mask_; }
    uint32_t BlueMask() const { return blue_mask_; }
    uint32_t AlphaMask() const { return alpha_mask_; }
    uint32_t ColorKeyValue() const { return color_key_value_; }
    platform::video::TPixel_Layout Layout() const { return layout_; }

    uint32_t RGBToPixel(uint8_t r, uint8_t g, uint8_t b) const {
        return platform::video::RGB_To_Pixel(layout_, r, g, b);
    }
    uint32_t ColorToPixel(uint32_t color) const { return platform::video::Color_To_Pixel(layout_, color); }

    // Pixel value for the pixel writers.
    uint32_t PixelValue = 0;

    void FillRect(const TRect& rect, uint32_t pixel);
    void Fill(uint32_t pixel) { FillRect({0, 0, width_, height_}, pixel); }
    void Blt(const TRect& dest, TWDirectDrawBasicSurface& source, const TRect& source_rect);
    void Draw(int32_t x, int32_t y, TWDirectDrawBasicSurface& source);
    void DrawRect(int32_t x, int32_t y, const TRect& source_rect, TWDirectDrawBasicSurface& source);
    void SetColorKey(uint32_t color);
    void SetClipper(TWDirectDrawClipper* clipper);

    // The canvas font: the face, point size and style (platform::video::TFont_Style bits) selected
    // last, and the text colour as a window colour (red in the low byte). An empty face is the
    // system's. Text drawing resolves it to a font (engine/render/fonts.h).
    struct TCanvas_Font {
        std::string Face;
        int32_t Size = 8;
        uint8_t Style = 0;
        uint32_t Color = 0;
    };
    TCanvas_Font Font;

    // Canvas drawing: text in a window colour (red in the low byte), lines in a pixel value.
    void TextOut(int32_t x, int32_t y, std::string_view text, platform::video::TFont& font, uint32_t color);
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t pixel);
    // Ends a run of canvas drawing (nothing is held here; kept for the callers' sequence).
    void ReleaseDC() {}

    // Locks the surface and gives the address of pixel (X, Y); false (and nothing locked) outside
    // it or on a surface without memory of its own. Unlock ends it.
    bool LockPixel(int32_t x, int32_t y, uint32_t*& address);
    void Unlock();
    void PutPixel(int32_t x, int32_t y);

    std::string FormatText() const;
    std::string MaskText() const;

    platform::video::TDD_Surface* Surface() const { return surface_; }
    // The memory behind an off-screen surface, null for the back buffer.
    platform::video::TMemory_Surface* Memory() const { return memory_; }

private:
    TWDirectX* directx_ = nullptr;
    platform::video::TDD_Surface* surface_ = nullptr;
    platform::video::TMemory_Surface* memory_ = nullptr;
    std::unique_ptr<platform::video::TMemory_Surface> owned_;
    bool active_ = false;
    bool locked_ = false;
    int32_t width_ = 0, height_ = 0, bits_ = 0;
    bool has_alpha_ = false;
    uint32_t red_mask_ = 0, green_mask_ = 0, blue_mask_ = 0, alpha_mask_ = 0;
    uint32_t color_key_value_ = 0;
    platform::video::TPixel_Layout layout_ = platform::video::TPixel_Layout::Unknown;
    TWDirectDrawClipper* clipper_ = nullptr;
};

}  // namespace engine::device
