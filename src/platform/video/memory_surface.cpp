/*
 * Software drawing onto a pixel array, plus the upkeep of up to two textures made from it, one per
 * colour-key state. Each drawing call writes pixels, sets drawn_ and calls Changed, which bumps
 * the version and widens the dirty box of every texture that has a handle. Texture() then picks or
 * recycles a slot, stages the pixels under that slot's key and uploads either the whole picture or
 * only the box of pixels that differ from the slot's kept copy. Textures belong to one uploader at
 * a time and are released through it.
 */
#include "platform/video/memory_surface.h"

#include <algorithm>
#include <cstdlib>

#include "platform/sys/text.h"
#include "platform/video/font.h"

namespace platform::video {

// The sides are only clamped, never reordered, so a rect wholly outside the surface keeps its left
// at or past its right, which callers test with Empty().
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

TMemory_Surface::TMemory_Surface(uint32_t width, uint32_t height, std::vector<uint32_t>&& pixels, bool has_alpha)
    : width_(width), height_(height), has_alpha_(has_alpha), pixels_(std::move(pixels)) {
    // Pads with zeros or cuts, so the pixel count always matches width times height.
    pixels_.resize(Pixel_Count());
}

TMemory_Surface::~TMemory_Surface() { Release_Textures(); }

void TMemory_Surface::Release_Textures() {
    for (Keyed_Texture& t : textures_) {
        // A handle from an earlier context is only forgotten, never released.
        if (uploader_ && t.handle && uploader_->Is_Current(t.handle)) uploader_->Release(t.handle);
        t = Keyed_Texture{};
    }
}

void TMemory_Surface::Changed(const TRect& rect) {
    // The version moves even when the clipped rect is empty.
    ++version_;
    const TRect r = Clip_Rect(rect, width_, height_);
    if (r.Empty()) return;
    for (Keyed_Texture& t : textures_) {
        // A slot without a handle has nothing uploaded yet, and its first upload sends the whole
        // picture anyway.
        if (!t.handle) continue;
        if (t.dirty.Empty()) {
            t.dirty = r;
        } else {
            t.dirty = {std::min(t.dirty.left, r.left), std::min(t.dirty.top, r.top), std::max(t.dirty.right, r.right),
                       std::max(t.dirty.bottom, r.bottom)};
        }
    }
}

TD3DResult TMemory_Surface::Fill_Rect(const TRect& rect, uint32_t pixel) {
    const TRect r = Clip_Rect(rect, width_, height_);
    if (r.Empty()) return D3D_OK;
    for (int32_t y = r.top; y < r.bottom; ++y) {
        uint32_t* row = pixels_.data() + size_t(y) * width_;
        for (int32_t x = r.left; x < r.right; ++x) row[x] = pixel;
    }
    drawn_ = true;
    Changed(r);
    return D3D_OK;
}

TD3DResult TMemory_Surface::Blt(const TRect& dest, TMemory_Surface& source, const TRect& src) {
    // The source rect must lie wholly inside the source, while the destination may overhang and is
    // clipped.
    if (dest.Empty() || src.Empty()) return DDERR_INVALIDRECT;
    if (src.left < 0 || src.top < 0 || src.right > int32_t(source.width_) || src.bottom > int32_t(source.height_))
        return DDERR_INVALIDRECT;
    const TRect clipped = Clip_Rect(dest, width_, height_);
    if (clipped.Empty()) return D3D_OK;
    const bool keyed = source.Has_Color_Key();
    const uint32_t key = source.Color_Key();
    // Nearest source pixel of each destination pixel's centre.
    for (int32_t y = clipped.top; y < clipped.bottom; ++y) {
        // Sampling uses the unclipped destination, so clipping does not change the scale. With a
        // source height of 4 and a destination height of 8, rows 0, 3 and 7 read source rows
        // 1*4/16 = 0, 7*4/16 = 1 and 15*4/16 = 3.
        const int64_t sy = src.top + (int64_t(y - dest.top) * 2 + 1) * src.Height() / (int64_t(dest.Height()) * 2);
        const uint32_t* from = source.pixels_.data() + size_t(sy) * source.width_;
        uint32_t* to = pixels_.data() + size_t(y) * width_;
        for (int32_t x = clipped.left; x < clipped.right; ++x) {
            const int64_t sx = src.left + (int64_t(x - dest.left) * 2 + 1) * src.Width() / (int64_t(dest.Width()) * 2);
            const uint32_t value = from[sx];
            // The key is compared with the low 24 bits only, so the source's alpha byte does not
            // affect keying.
            if (keyed && (value & 0xFFFFFF) == key) continue;
            to[x] = value;
        }
    }
    drawn_ = true;
    Changed(clipped);
    return D3D_OK;
}

void TMemory_Surface::Text_Out(int32_t x, int32_t y, std::string_view text, TFont& font, uint32_t rgb) {
    const uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    int32_t pen = x, right = x, bottom = y;
    for (size_t i = 0; i < text.size();) {
        const TGlyph* glyph = font.Glyph(platform::Next_Code_Point(text, i));
        if (!glyph) continue;
        right = std::max(right, pen + glyph->left + int32_t(glyph->width));
        bottom = std::max(bottom, y + glyph->top + int32_t(glyph->height));
        for (uint32_t gy = 0; gy < glyph->height; ++gy) {
            const int32_t py = y + glyph->top + int32_t(gy);
            if (py < 0 || py >= int32_t(height_)) continue;
            for (uint32_t gx = 0; gx < glyph->width; ++gx) {
                const int32_t px = pen + glyph->left + int32_t(gx);
                if (px < 0 || px >= int32_t(width_)) continue;
                const uint32_t a = glyph->coverage[size_t(gy) * glyph->width + gx];
                if (a == 0) continue;
                uint32_t& d = pixels_[size_t(py) * width_ + px];
                // Rounded blend. At a = 128, text 255 over 0 gives (32640 + 127) / 255 = 128. The
                // destination's alpha byte is kept.
                auto mix = [a](uint32_t s, uint32_t t) { return (s * a + t * (255 - a) + 127) / 255; };
                d = (d & 0xFF000000u) | (mix(r, (d >> 16) & 0xFF) << 16) | (mix(g, (d >> 8) & 0xFF) << 8) |
                    mix(b, d & 0xFF);
            }
        }
        pen += glyph->advance;
    }
    drawn_ = true;
    // The box is built from glyph extents and may overhang the surface; Changed clips it.
    Changed({x, y, right, bottom});
}

void TMemory_Surface::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t pixel) {
    // The box takes in both ends even though the end point is not drawn.
    const TRect box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1};
    // Bresenham, the end point left out.
    const int32_t dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int32_t dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int32_t error = dx + dy;
    // Equal start and end draw nothing. Off-surface points are skipped, but the walk goes on.
    while (x1 != x2 || y1 != y2) {
        if (x1 >= 0 && y1 >= 0 && x1 < int32_t(width_) && y1 < int32_t(height_))
            pixels_[size_t(y1) * width_ + x1] = pixel;
        const int32_t e2 = 2 * error;
        if (e2 >= dy) error += dy, x1 += sx;
        if (e2 <= dx) error += dx, y1 += sy;
    }
    drawn_ = true;
    Changed(box);
}

uint32_t TMemory_Surface::Staged(uint32_t p, uint64_t key) const {
    // A surface without alpha of its own is staged opaque, and a pixel matching the key is made
    // fully transparent.
    uint32_t alpha = has_alpha_ ? (p & 0xFF000000u) : 0xFF000000u;
    if (key != No_Key && (p & 0xFFFFFF) == key) alpha = 0;
    return (p & 0xFFFFFF) | alpha;
}

TRect TMemory_Surface::Stage(uint32_t* sent, const TRect& r, uint64_t key) const {
    // Starts inside out so the first changed row sets every side. Rows run downward, so the bottom
    // is simply the last changed row plus one.
    TRect changed{r.right, r.bottom, r.left, r.top};
    for (int32_t y = r.top; y < r.bottom; ++y) {
        const size_t row = size_t(y) * width_;
        int32_t first = r.right, last = r.left - 1;
        for (int32_t x = r.left; x < r.right; ++x) {
            const uint32_t value = Staged(pixels_[row + size_t(x)], key);
            uint32_t& held = sent[row + size_t(x)];
            if (held == value) continue;
            held = value;
            first = std::min(first, x);
            last = x;
        }
        if (last < first) continue;
        changed = {std::min(changed.left, first), std::min(changed.top, y), std::max(changed.right, last + 1), y + 1};
    }
    // No pixel differed: an empty rect tells Texture() to upload nothing.
    return changed.Empty() ? TRect{} : changed;
}

void TMemory_Surface::Stage_Whole(uint32_t* to, uint64_t key) const {
    for (size_t i = 0, n = Pixel_Count(); i < n; ++i) to[i] = Staged(pixels_[i], key);
}

void TMemory_Surface::Upload_Whole(Keyed_Texture& entry, TTexture_Uploader& uploader, uint64_t key) {
    const size_t n = Pixel_Count();
    if (drawn_) {
        // Drawn on: the copy is kept to find what the next drawing changed.
        if (!entry.sent) entry.sent = std::make_unique_for_overwrite<uint32_t[]>(n);
        Stage_Whole(entry.sent.get(), key);
        uploader.Upload(entry.handle, width_, height_, entry.sent.get());
        return;
    }
    // An undrawn surface keeps no copy. When staging changes no pixel, the array itself is sent;
    // otherwise a temporary staged buffer is sent and then freed.
    entry.sent.reset();
    const bool as_they_are =
        std::all_of(pixels_.begin(), pixels_.end(), [&](uint32_t p) { return Staged(p, key) == p; });
    if (as_they_are) {
        uploader.Upload(entry.handle, width_, height_, pixels_.data());
        return;
    }
    const auto staged = std::make_unique_for_overwrite<uint32_t[]>(n);
    Stage_Whole(staged.get(), key);
    uploader.Upload(entry.handle, width_, height_, staged.get());
}

TTexture_Handle TMemory_Surface::Texture(TTexture_Uploader& uploader) {
    // Textures of a previous uploader are released through it before the new one is adopted.
    if (uploader_ && uploader_ != &uploader) Release_Textures();
    uploader_ = &uploader;
    // No_Key cannot equal a 24-bit colour, so unkeyed and keyed textures never share a slot.
    const uint64_t key = key_in_texture_ && Has_Color_Key() ? Color_Key() : No_Key;
    Keyed_Texture* entry = nullptr;
    for (Keyed_Texture& t : textures_) {
        // Slots of a lost context are cleared without Release, since their textures are already
        // gone.
        if (t.handle && !uploader.Is_Current(t.handle)) t = Keyed_Texture{};
        if (t.handle && t.key == key) entry = &t;
    }
    const TRect whole{0, 0, int32_t(width_), int32_t(height_)};
    if (!entry) {
        // A new texture, in a free slot or in place of the one used longest ago.
        entry = &textures_[0];
        // A free slot wins. Otherwise the slot with the smallest last_use is taken, and its
        // texture is released.
        for (Keyed_Texture& t : textures_)
            if (!t.handle || (entry->handle && t.last_use < entry->last_use)) entry = &t;
        if (entry->handle) uploader.Release(entry->handle);
        *entry = Keyed_Texture{};
        entry->key = key;
        // A whole dirty box makes sure the new slot gets uploaded below.
        entry->dirty = whole;
    }
    entry->last_use = ++uses_;
    if (entry->dirty.Empty()) return entry->handle;
    TRect r = entry->dirty;
    entry->dirty = {};
    // No handle yet: the whole upload creates it.
    if (!entry->handle) {
        Upload_Whole(*entry, uploader, key);
        return entry->handle;
    }
    // The region uploaded is the marked box unchanged, since there is no older copy to compare
    // with. Setting drawn_ makes later whole uploads keep a copy too.
    if (!entry->sent) {
        // The first change since a whole upload without a copy: the copy starts here, and what
        // changed is all of the region marked.
        drawn_ = true;
        entry->sent = std::make_unique_for_overwrite<uint32_t[]>(Pixel_Count());
        Stage_Whole(entry->sent.get(), key);
    } else {
        r = Stage(entry->sent.get(), r, key);
        if (r.Empty()) return entry->handle;  // drawn again as it was
    }
    // Rows of the copy are width_ pixels apart, which is the pitch passed on.
    const uint32_t* first = entry->sent.get() + size_t(r.top) * width_ + size_t(r.left);
    // A whole-picture box, or an uploader without region support, sends the entire copy.
    if (r == whole || !uploader.Upload_Region(entry->handle, r, first, width_))
        uploader.Upload(entry->handle, width_, height_, entry->sent.get());
    return entry->handle;
}

}  // namespace platform::video
