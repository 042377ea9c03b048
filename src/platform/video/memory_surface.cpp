#include "platform/video/memory_surface.h"

#include <cstdlib>

#include "platform/video/font.h"

namespace platform::video {

TRect Clip_Rect(const TRect& rect, uint32_t width, uint32_t height) {
    TRect r = rect;
    if (r.left < 0) r.left = 0;
    if (r.top < 0) r.top = 0;
    if (r.right > int32_t(width)) r.right = int32_t(width);
    if (r.bottom > int32_t(height)) r.bottom = int32_t(height);
    return r;
}

TMemory_Surface::TMemory_Surface(uint32_t width, uint32_t height, bool has_alpha)
    : width_(width), height_(height), has_alpha_(has_alpha), pixels_(size_t(width) * height, 0) {}

TMemory_Surface::~TMemory_Surface() {
    if (uploader_ && texture_ && uploader_->Is_Current(texture_)) uploader_->Release(texture_);
}

TD3DResult TMemory_Surface::Fill_Rect(const TRect& rect, uint32_t pixel) {
    const TRect r = Clip_Rect(rect, width_, height_);
    if (r.Empty()) return D3D_OK;
    for (int32_t y = r.top; y < r.bottom; ++y) {
        uint32_t* row = pixels_.data() + size_t(y) * width_;
        for (int32_t x = r.left; x < r.right; ++x) row[x] = pixel;
    }
    Changed();
    return D3D_OK;
}

TD3DResult TMemory_Surface::Blt(const TRect& dest, TMemory_Surface& source, const TRect& src) {
    if (dest.Empty() || src.Empty()) return DDERR_INVALIDRECT;
    if (src.left < 0 || src.top < 0 || src.right > int32_t(source.width_) || src.bottom > int32_t(source.height_))
        return DDERR_INVALIDRECT;
    const TRect clipped = Clip_Rect(dest, width_, height_);
    if (clipped.Empty()) return D3D_OK;
    const bool keyed = source.Has_Color_Key();
    const uint32_t key = source.Color_Key();
    // Nearest source pixel of each destination pixel's centre.
    for (int32_t y = clipped.top; y < clipped.bottom; ++y) {
        const int64_t sy = src.top + (int64_t(y - dest.top) * 2 + 1) * src.Height() / (int64_t(dest.Height()) * 2);
        const uint32_t* from = source.pixels_.data() + size_t(sy) * source.width_;
        uint32_t* to = pixels_.data() + size_t(y) * width_;
        for (int32_t x = clipped.left; x < clipped.right; ++x) {
            const int64_t sx = src.left + (int64_t(x - dest.left) * 2 + 1) * src.Width() / (int64_t(dest.Width()) * 2);
            const uint32_t value = from[sx];
            if (keyed && (value & 0xFFFFFF) == key) continue;
            to[x] = value;
        }
    }
    Changed();
    return D3D_OK;
}

void TMemory_Surface::Text_Out(int32_t x, int32_t y, std::string_view text, TFont& font, uint32_t rgb) {
    const uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    int32_t pen = x;
    for (uint32_t code : TFont::Code_Points(text)) {
        const TGlyph* glyph = font.Glyph(code);
        if (!glyph) continue;
        for (uint32_t gy = 0; gy < glyph->height; ++gy) {
            const int32_t py = y + glyph->top + int32_t(gy);
            if (py < 0 || py >= int32_t(height_)) continue;
            for (uint32_t gx = 0; gx < glyph->width; ++gx) {
                const int32_t px = pen + glyph->left + int32_t(gx);
                if (px < 0 || px >= int32_t(width_)) continue;
                const uint32_t a = glyph->coverage[size_t(gy) * glyph->width + gx];
                if (a == 0) continue;
                uint32_t& d = pixels_[size_t(py) * width_ + px];
                auto mix = [a](uint32_t s, uint32_t t) { return (s * a + t * (255 - a) + 127) / 255; };
                d = (d & 0xFF000000u) | (mix(r, (d >> 16) & 0xFF) << 16) | (mix(g, (d >> 8) & 0xFF) << 8) |
                    mix(b, d & 0xFF);
            }
        }
        pen += glyph->advance;
    }
    Changed();
}

void TMemory_Surface::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t pixel) {
    // Bresenham, the end point left out.
    const int32_t dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int32_t dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int32_t error = dx + dy;
    while (x1 != x2 || y1 != y2) {
        if (x1 >= 0 && y1 >= 0 && x1 < int32_t(width_) && y1 < int32_t(height_))
            pixels_[size_t(y1) * width_ + x1] = pixel;
        const int32_t e2 = 2 * error;
        if (e2 >= dy) error += dy, x1 += sx;
        if (e2 <= dx) error += dx, y1 += sy;
    }
    Changed();
}

TTexture_Handle TMemory_Surface::Texture(TTexture_Uploader& uploader) {
    const uint64_t key_state = key_in_texture_ && Has_Color_Key() ? Color_Key() : ~0ull;
    if (texture_ && !uploader.Is_Current(texture_)) texture_ = {};
    if (texture_ && uploader_ == &uploader && uploaded_version_ == version_ && uploaded_key_ == key_state)
        return texture_;
    if (uploader_ && uploader_ != &uploader && texture_) {
        uploader_->Release(texture_);
        texture_ = {};
    }
    uploader_ = &uploader;
    staging_.resize(pixels_.size());
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const uint32_t p = pixels_[i];
        uint32_t alpha = has_alpha_ ? (p & 0xFF000000u) : 0xFF000000u;
        if (key_state != ~0ull && (p & 0xFFFFFF) == key_state) alpha = 0;
        staging_[i] = (p & 0xFFFFFF) | alpha;
    }
    uploader.Upload(texture_, width_, height_, staging_.data());
    uploaded_version_ = version_;
    uploaded_key_ = key_state;
    return texture_;
}

}  // namespace platform::video
