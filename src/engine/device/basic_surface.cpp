/*
 * Wraps one platform surface as a drawing canvas. Start binds either a borrowed surface or an
 * owned off-screen memory surface, and caches its size, depth, masks and pixel layout; Stop drops
 * the binding and frees what it owns. While the wrapper is active, fills, blits, lines and text
 * are passed to the bound surface. Pixel writes go through LockPixel and Unlock, which work only
 * on memory surfaces. Drawing calls do nothing while the wrapper is inactive.
 */
#include "engine/device/basic_surface.h"

#include <cstdio>

#include "engine/device/wdirectx.h"
#include "platform/video/memory_surface.h"

namespace engine::device {

using namespace platform::video;

TWDirectDrawBasicSurface::~TWDirectDrawBasicSurface() = default;

void TWDirectDrawBasicSurface::Start(TWDirectX* directx, TDD_Surface* surface, std::unique_ptr<TMemory_Surface> owned) {
    // A second Start on an active wrapper keeps the first binding; an owned surface passed to it
    // is destroyed with the argument.
    if (active_) return;
    directx_ = directx;
    owned_ = std::move(owned);
    memory_ = owned_.get();
    // An owned memory surface wins over Surface; with neither, the wrapper stays inactive and the
    // cached size and masks keep their earlier values.
    surface_ = memory_ ? memory_ : surface;
    if (!surface_) return;
    active_ = true;
    width_ = int32_t(surface_->Width());
    height_ = int32_t(surface_->Height());
    bits_ = int32_t(surface_->Bits());
    has_alpha_ = surface_->Has_Alpha();
    red_mask_ = surface_->Red_Mask();
    green_mask_ = surface_->Green_Mask();
    blue_mask_ = surface_->Blue_Mask();
    alpha_mask_ = surface_->Alpha_Mask();
    // The layout decides how colours become pixels; Unknown makes PutPixel write nothing.
    layout_ = Detect_Pixel_Layout(uint32_t(bits_), red_mask_, green_mask_, blue_mask_, false);
    if (directx_ && directx_->LogType == TdxLogging::dxlogAll) directx_->Log("TDirectDrawBasicSurface.Start");
}

void TWDirectDrawBasicSurface::Stop() {
    if (!active_) return;
    active_ = false;
    locked_ = false;
    surface_ = nullptr;
    memory_ = nullptr;
    // This frees an off-screen surface given to Start; a borrowed surface is only forgotten.
    owned_.reset();
    if (directx_ && directx_->LogType == TdxLogging::dxlogAll) directx_->Log("TDirectDrawBasicSurface.Stopped");
}

void TWDirectDrawBasicSurface::FillRect(const TRect& rect, uint32_t pixel) {
    if (active_) surface_->Fill_Rect(rect, pixel);  // a refused fill is dropped
}

void TWDirectDrawBasicSurface::Blt(const TRect& dest, TWDirectDrawBasicSurface& source, const TRect& source_rect) {
    if (!active_ || !source.active_ || !source.memory_) return;  // only off-screen surfaces are sources
    surface_->Blt(dest, *source.memory_, source_rect);
}

void TWDirectDrawBasicSurface::Draw(int32_t x, int32_t y, TWDirectDrawBasicSurface& source) {
    // Copies the whole source to (x, y): a 32 by 16 source at (10, 20) lands on {10, 20, 42, 36}.
    Blt({x, y, x + source.Width(), y + source.Height()}, source, {0, 0, source.Width(), source.Height()});
}

void TWDirectDrawBasicSurface::DrawRect(int32_t x, int32_t y, const TRect& r, TWDirectDrawBasicSurface& source) {
    Blt({x, y, x + r.Width(), y + r.Height()}, source, r);
}

void TWDirectDrawBasicSurface::SetColorKey(uint32_t color) {
    color_key_value_ = color;
    // The key is stored even while inactive, but it is converted and applied only to a bound
    // surface.
    if (active_) surface_->Set_Color_Key(ColorToPixel(color));
}

void TWDirectDrawBasicSurface::SetClipper(TWDirectDrawClipper* clipper) { clipper_ = clipper; }

void TWDirectDrawBasicSurface::TextOut(int32_t x, int32_t y, std::string_view text, TFont& font, uint32_t color) {
    if (!active_) return;
    // Swaps the low and high bytes and drops the top byte: 0x00112233 becomes 0x00332211.
    const uint32_t rgb = (color & 0xFF) << 16 | (color & 0xFF00) | ((color >> 16) & 0xFF);
    surface_->Text_Out(x, y, text, font, rgb);
}

void TWDirectDrawBasicSurface::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t pixel) {
    if (active_) surface_->Line(x1, y1, x2, y2, pixel);
}

bool TWDirectDrawBasicSurface::LockPixel(int32_t x, int32_t y, uint32_t*& address) {
    if (!active_ || !memory_ || x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    locked_ = true;
    // Rows follow one another with a stride of width pixels, so on a 640-wide surface (3, 2) is
    // Pixels() + 1283.
    address = memory_->Pixels() + size_t(y) * uint32_t(width_) + uint32_t(x);
    return true;
}

void TWDirectDrawBasicSurface::Unlock() {
    // Changed is reported only after a successful lock, so an Unlock without a lock only clears
    // the flag.
    if (locked_ && memory_) memory_->Changed();
    locked_ = false;
}

void TWDirectDrawBasicSurface::PutPixel(int32_t x, int32_t y) {
    uint32_t* address = nullptr;
    // With an Unknown layout, or a point outside the surface, nothing is locked or written.
    if (layout_ == TPixel_Layout::Unknown || !LockPixel(x, y, address)) return;
    *address = PixelValue;
    Unlock();
}

std::string TWDirectDrawBasicSurface::FormatText() const {
    char text[64];
    std::snprintf(text, sizeof text, "%d x %d x %d", width_, height_, bits_);
    // For example "640 x 480 x 32 (Alpha)".
    return std::string(text) + (has_alpha_ ? " (Alpha)" : "");
}

std::string TWDirectDrawBasicSurface::MaskText() const {
    char text[80];
    // Each mask is printed as eight hex digits, followed by a trailing space.
    std::snprintf(text, sizeof text, "R:%.8x G:%.8x B:%.8x A:%.8x ", red_mask_, green_mask_, blue_mask_, alpha_mask_);
    return text;
}

}  // namespace engine::device
