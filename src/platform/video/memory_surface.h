#pragma once
// An off-screen surface: its pixels in memory (0xAARRGGBB; alpha counts only with Has_Alpha), a
// version that changes with every change, and the GL texture made from it, re-made only when the
// version moved on.

#include <cstdint>
#include <vector>

#include "platform/video/surface.h"

namespace platform::video {

// Makes and frees the textures of memory surfaces (the GL side; none in tests without GL).
class TTexture_Uploader {
public:
    virtual ~TTexture_Uploader() = default;
    // Creates Handle when it is null; uploads Width x Height pixels 0xAARRGGBB.
    virtual void Upload(TTexture_Handle& handle, uint32_t width, uint32_t height, const uint32_t* pixels) = 0;
    virtual void Release(TTexture_Handle handle) = 0;
    // False for a handle of an earlier context (its texture is gone).
    virtual bool Is_Current(TTexture_Handle handle) const = 0;
};

class TMemory_Surface final : public TDD_Surface {
public:
    TMemory_Surface(uint32_t width, uint32_t height, bool has_alpha = false);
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
    void Changed() { ++version_; }
    uint64_t Version() const { return version_; }

    // When set, the texture has alpha 0 where the colour equals the colour key (and 255 elsewhere
    // unless the surface has alpha of its own): used for 2D blits as textured quads.
    void Set_Key_In_Texture(bool on) {
        if (on != key_in_texture_) key_in_texture_ = on, ++version_;
    }

    // The texture of the current pixels, uploaded now when they changed since the last upload.
    TTexture_Handle Texture(TTexture_Uploader& uploader);
    // Forgets the texture (the GL context went away): the next Texture() makes a new one.
    void Drop_Texture() { texture_ = {}, uploaded_version_ = ~0ull; }

private:
    uint32_t width_, height_;
    bool has_alpha_;
    bool key_in_texture_ = false;
    std::vector<uint32_t> pixels_;
    uint64_t version_ = 0;
    uint64_t uploaded_version_ = ~0ull;
    uint64_t uploaded_key_ = ~0ull;
    TTexture_Handle texture_{};
    TTexture_Uploader* uploader_ = nullptr;
    std::vector<uint32_t> staging_;
};

}  // namespace platform::video
