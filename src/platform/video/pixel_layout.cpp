/*
 * Maps a surface format's bit count and channel masks to a pixel layout, then packs colours into
 * pixel values of that layout. Detect_Pixel_Layout is called with a format's description;
 * RGB_To_Pixel and Color_To_Pixel take its result and move each channel's top bits into that
 * channel's mask position, giving 0 for Unknown.
 */
#include "platform/video/pixel_layout.h"

namespace platform::video {

TPixel_Layout Detect_Pixel_Layout(uint32_t bits, uint32_t r, uint32_t g, uint32_t b, bool palettised) {
    switch (bits) {
        case 8:
            // An 8-bit palette-indexed format has no channel masks, so all three must be zero.
            if (palettised && r == 0 && g == 0 && b == 0) return TPixel_Layout::Palette8;
            if (r == 0xE0 && g == 0x1C && b == 0x03) return TPixel_Layout::RGB332;
            break;
        case 16:
            if (r == 0xF800 && g == 0x07E0 && b == 0x001F) return TPixel_Layout::RGB565;
            if (r == 0x001F && g == 0x07E0 && b == 0xF800) return TPixel_Layout::RGB565_Reversed;
            if (r == 0x7C00 && g == 0x03E0 && b == 0x001F) return TPixel_Layout::RGB555;
            break;
        case 24:
        case 32:
            // 24- and 32-bit formats share masks; only the bit count tells RGB888 from XRGB8888.
            if (r == 0xFF0000 && g == 0xFF00 && b == 0xFF)
                return bits == 24 ? TPixel_Layout::RGB888 : TPixel_Layout::XRGB8888;
            if (r == 0xFF && g == 0xFF00 && b == 0xFF0000)
                return bits == 24 ? TPixel_Layout::RGB888_Reversed : TPixel_Layout::XRGB8888_Reversed;
            break;
    }
    return TPixel_Layout::Unknown;
}

uint32_t RGB_To_Pixel(TPixel_Layout layout, uint8_t r, uint8_t g, uint8_t b) {
    switch (layout) {
        case TPixel_Layout::Palette8: return r;
        // Keeps the top 3 bits of red in bits 5-7, the top 3 of green in bits 2-4 and the top 2 of
        // blue in bits 0-1.
        case TPixel_Layout::RGB332: return (r & 0xE0u) + ((g & 0xE0u) >> 3) + (b >> 6);
        // Example: r=255, g=128, b=64 gives 0xF800 + 0x400 + 8 = 0xFC08.
        case TPixel_Layout::RGB565: return ((r & 0xF8u) << 8) + ((g & 0xFCu) << 3) + (b >> 3);
        case TPixel_Layout::RGB565_Reversed: return (r >> 3) + ((g & 0xFCu) << 3) + ((b & 0xF8u) << 8);
        case TPixel_Layout::RGB555: return ((r & 0xF8u) << 7) + ((g & 0xF8u) << 2) + (b >> 3);
        case TPixel_Layout::RGB888:
        case TPixel_Layout::XRGB8888: return (uint32_t(r) << 16) + (uint32_t(g) << 8) + b;
        case TPixel_Layout::RGB888_Reversed:
        case TPixel_Layout::XRGB8888_Reversed: return r + (uint32_t(g) << 8) + (uint32_t(b) << 16);
        case TPixel_Layout::Unknown: break;
    }
    return 0;
}

uint32_t Color_To_Pixel(TPixel_Layout layout, uint32_t color) {
    // The low byte of the colour is taken as the palette index.
    if (layout == TPixel_Layout::Palette8) return color & 0xFF;
    return RGB_To_Pixel(layout, uint8_t(color), uint8_t(color >> 8), uint8_t(color >> 16));
}

}  // namespace platform::video
