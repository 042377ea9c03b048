#pragma once
// The DirectDraw-like surface: a rectangle of x8r8g8b8 pixels that can be filled, blitted onto with
// a colour key, written on with text and lines, and locked. Off-screen surfaces keep their pixels in
// memory (memory_surface.h); the back buffer draws through GL.

#include <cstdint>
#include <string_view>

#include "platform/video/d3d_device.h"

namespace platform::video {

class TFont;
class TMemory_Surface;

// Left and top inside, right and bottom outside, as window rectangles are.
struct TRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

inline constexpr TD3DResult DDERR_INVALIDRECT = static_cast<int32_t>(0x88760096u);
inline constexpr TD3DResult DDERR_SURFACELOST = static_cast<int32_t>(0x887601c2u);
inline constexpr TD3DResult DDERR_GENERIC = static_cast<int32_t>(0x80004005u);
inline constexpr TD3DResult DDERR_OUTOFMEMORY = static_cast<int32_t>(0x8007000Eu);
inline constexpr TD3DResult DDERR_NOTFOUND = static_cast<int32_t>(0x887600ffu);

class TDD_Surface {
public:
    virtual ~TDD_Surface() = default;

    virtual uint32_t Width() const = 0;
    virtual uint32_t Height() const = 0;
    uint32_t Bits() const { return 32; }
    uint32_t Red_Mask() const { return 0xFF0000; }
    uint32_t Green_Mask() const { return 0xFF00; }
    uint32_t Blue_Mask() const { return 0xFF; }
    virtual bool Has_Alpha() const { return false; }
    uint32_t Alpha_Mask() const { return Has_Alpha() ? 0xFF000000u : 0; }

    // Source colour key (a pixel value), used when this surface is the source of a blit.
    void Set_Color_Key(uint32_t pixel) { color_key_ = pixel & 0xFFFFFF, has_color_key_ = true; }
    void Clear_Color_Key() { has_color_key_ = false; }
    bool Has_Color_Key() const { return has_color_key_; }
    uint32_t Color_Key() const { return color_key_; }

    // Fills Rect (clipped to the surface) with Pixel.
    virtual TD3DResult Fill_Rect(const TRect& rect, uint32_t pixel) = 0;
    // Copies Source_Rect of Source onto Dest_Rect, stretched (nearest) when the sizes differ,
    // skipping Source's key-coloured pixels when it has a key. Clipped to this surface.
    virtual TD3DResult Blt(const TRect& dest_rect, TMemory_Surface& source, const TRect& source_rect) = 0;
    // Text whose cell's top-left corner is at (X, Y), in colour 0xRRGGBB.
    virtual void Text_Out(int32_t x, int32_t y, std::string_view text, TFont& font, uint32_t rgb) = 0;
    // A one-pixel line from (X1, Y1) up to but not including (X2, Y2), as a window canvas draws it.
    virtual void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t pixel) = 0;

private:
    uint32_t color_key_ = 0;
    bool has_color_key_ = false;
};

// Rect clipped to (0, 0, Width, Height).
TRect Clip_Rect(const TRect& rect, uint32_t width, uint32_t height);

}  // namespace platform::video
