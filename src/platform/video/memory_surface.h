#pragma once
// An off-screen surface: its pixels in memory (0xAARRGGBB; alpha counts only with Has_Alpha), a
// version that changes with every change, and the GL texture made from it. The texture is brought
// up to date on use by uploading only the pixels changed since, or nothing when a region drawn
// again came out as it was; a surface blitted under two colour keys in turn keeps a texture for
// each. Only a surface drawn on keeps a copy of what its textures hold to see what changed: a
// picture set once and then only read (a loaded image) is sent whole and kept once, in memory.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/video/surface.h"

namespace platform::video {

// Makes and frees the textures of memory surfaces (the GL side; none in tests without GL).
class TTexture_Uploader {
public:
    virtual ~TTexture_Uploader() = default;
    // Creates Handle when it is null; uploads Width x Height pixels 0xAARRGGBB.
    virtual void Upload(TTexture_Handle& handle, uint32_t width, uint32_t height, const uint32_t* pixels) = 0;
    // Replaces Rect of Handle's texture by the pixels at Pixels, Pitch pixels from one row to the
    // next; false when this uploader cannot (the caller then uploads the whole picture).
    virtual bool Upload_Region(TTexture_Handle handle, const TRect& rect, const uint32_t* pixels, uint32_t pitch) {
        (void)handle, (void)rect, (void)pixels, (void)pitch;
        return false;
    }
    virtual void Release(TTexture_Handle handle) = 0;
    // False for a handle of an earlier context (its texture is gone).
    virtual bool Is_Current(TTexture_Handle handle) const = 0;

    // Pixels sent to textures so far, whole pictures and regions: for measurements.
    uint64_t Pixels_Uploaded = 0;
};

class TMemory_Surface final : public TDD_Surface {
public:
    TMemory_Surface(uint32_t width, uint32_t height, bool has_alpha = false);
    // A surface that takes Pixels (Width x Height of them) as its own, without a copy.
    TMemory_Surface(uint32_t width, uint32_t height, std::vector<uint32_t>&& pixels, bool has_alpha = false);
    ~TMemory_Surface() override;
    TMemory_Surface(const TMemory_Surface&) = delete;
    TMemory_Surface& operator=(const TMemory_Surface&) = delete;

    uint32_t Width() const override { return width_; }
    uint32_t Height() const override { return height_; }
    bool Has_Alpha() const override { return has_alpha_; }

    TD3DResult Fill_Rect(const TRect& rect, uint32_t pixel) override;
    TD3DResult Blt(const TRect& dest_rect, TMemory_Surface& source, const TRect& source_rect) override;
    void Text_Out(int32_t x, int32_t y, std::string_view text, TFont& font, uint32_t rgb) override;
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t pixel) override;

    // Direct access; a write through Pixels() must be followed by Changed().
    uint32_t* Pixels() { return pixels_.data(); }
    const uint32_t* Pixels() const { return pixels_.data(); }
    uint32_t Pixel(uint32_t x, uint32_t y) const { return pixels_[size_t(y) * width_ + x]; }
    uint32_t Pitch() const { return width_ * 4; }
    void Changed() { Changed({0, 0, int32_t(width_), int32_t(height_)}); }
    // Only Rect (clipped to the surface) changed.
    void Changed(const TRect& rect);
    uint64_t Version() const { return version_; }

    // When set, the texture has alpha 0 where the colour equals the colour key (and 255 elsewhere
    // unless the surface has alpha of its own): used for 2D blits as textured quads.
    void Set_Key_In_Texture(bool on) { key_in_texture_ = on; }

    // The texture of the current pixels, brought up to date now when they changed since its last
    // upload: only the box of the pixels that differ when the uploader can.
    TTexture_Handle Texture(TTexture_Uploader& uploader);
    // Forgets the textures (the GL context went away): the next Texture() makes a new one.
    void Drop_Texture() {
        for (Keyed_Texture& t : textures_) t = Keyed_Texture{};
    }

private:
    static constexpr uint64_t No_Key = ~0ull;
    // One texture of the pixels under one colour-key state, and what changed since its upload.
    struct Keyed_Texture {
        TTexture_Handle handle{};
        uint64_t key = No_Key;
        TRect dirty;  // empty when up to date
        uint64_t last_use = 0;
        // The whole picture as the texture holds it; none until the surface is drawn on.
        std::unique_ptr<uint32_t[]> sent;
    };
    // The pixel as a texture under Key holds it.
    uint32_t Staged(uint32_t pixel, uint64_t key) const;
    // Brings Rect of Sent up to the pixels under Key; returns the box of the pixels that changed.
    TRect Stage(uint32_t* sent, const TRect& rect, uint64_t key) const;
    void Stage_Whole(uint32_t* to, uint64_t key) const;
    // Uploads the whole picture under Key: from the pixels themselves when staging changes none.
    void Upload_Whole(Keyed_Texture& entry, TTexture_Uploader& uploader, uint64_t key);
    void Release_Textures();
    size_t Pixel_Count() const { return size_t(width_) * height_; }

    uint32_t width_, height_;
    bool has_alpha_;
    bool key_in_texture_ = false;
    std::vector<uint32_t> pixels_;
    bool drawn_ = false;  // changed by a drawing call, not only through Pixels()
    uint64_t version_ = 0;
    uint64_t uses_ = 0;
    Keyed_Texture textures_[2];
    TTexture_Uploader* uploader_ = nullptr;
};

}  // namespace platform::video
