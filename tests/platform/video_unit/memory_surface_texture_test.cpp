// The texture of a memory surface follows its pixels by uploading only what changed, and keeps one
// texture per colour key so that a sheet blitted under two keys in turn is not uploaded again.

#include <gtest/gtest.h>

#include <vector>

#include "platform/video/memory_surface.h"

using namespace platform::video;

namespace {

struct Sent {
    TTexture_Handle handle;
    TRect rect;
    uint32_t first_pixel;
    const uint32_t* from = nullptr;
};

class Region_Uploader final : public TTexture_Uploader {
public:
    bool regions = true;
    uint32_t next = 1;
    std::vector<Sent> uploads;
    std::vector<TTexture_Handle> released;

    void Upload(TTexture_Handle& handle, uint32_t w, uint32_t h, const uint32_t* pixels) override {
        if (!handle) handle = TTexture_Handle{next++};
        uploads.push_back({handle, {0, 0, int32_t(w), int32_t(h)}, pixels[0], pixels});
    }
    bool Upload_Region(TTexture_Handle handle, const TRect& rect, const uint32_t* pixels, uint32_t) override {
        if (!regions) return false;
        uploads.push_back({handle, rect, pixels[0], pixels});
        return true;
    }
    void Release(TTexture_Handle handle) override { released.push_back(handle); }
    bool Is_Current(TTexture_Handle handle) const override { return bool(handle); }
};

}  // namespace

TEST(Memory_Surface_Texture, Uploads_Only_The_Region_Changed_Since) {
    Region_Uploader up;
    TMemory_Surface surface(64, 32);
    const TTexture_Handle first = surface.Texture(up);
    ASSERT_EQ(up.uploads.size(), 1u);
    EXPECT_EQ(up.uploads[0].rect, (TRect{0, 0, 64, 32}));

    EXPECT_EQ(surface.Texture(up), first);  // unchanged: nothing sent
    EXPECT_EQ(up.uploads.size(), 1u);

    surface.Fill_Rect({10, 4, 20, 8}, 0x123456);
    surface.Fill_Rect({-5, 30, 2, 40}, 0x654321);  // clipped to (0, 30)-(2, 32)
    EXPECT_EQ(surface.Texture(up), first);
    ASSERT_EQ(up.uploads.size(), 2u);
    EXPECT_EQ(up.uploads[1].rect, (TRect{0, 4, 20, 32}));  // the union of both
    EXPECT_EQ(up.uploads[1].first_pixel, 0xFF000000u);      // staged with full alpha

    // An uploader without regions gets the whole picture.
    up.regions = false;
    surface.Fill_Rect({1, 1, 2, 2}, 0xFFFFFF);
    surface.Texture(up);
    EXPECT_EQ(up.uploads.back().rect, (TRect{0, 0, 64, 32}));
}

TEST(Memory_Surface_Texture, Two_Colour_Keys_Keep_Two_Textures) {
    Region_Uploader up;
    TMemory_Surface sheet(16, 16);
    sheet.Fill_Rect({0, 0, 8, 16}, 0xFF00FF);
    sheet.Set_Key_In_Texture(true);
    sheet.Set_Color_Key(0xFF00FF);
    const TTexture_Handle pink = sheet.Texture(up);
    sheet.Set_Color_Key(0x000000);
    const TTexture_Handle black = sheet.Texture(up);
    EXPECT_NE(pink, black);
    EXPECT_EQ(up.uploads[0].first_pixel, 0x00FF00FFu);  // the pink key is transparent
    EXPECT_EQ(up.uploads[1].first_pixel, 0xFFFF00FFu);  // not under the black key
    const size_t uploads = up.uploads.size();
    for (int frame = 0; frame < 3; ++frame) {
        sheet.Set_Color_Key(0xFF00FF);
        EXPECT_EQ(sheet.Texture(up), pink);
        sheet.Set_Color_Key(0x000000);
        EXPECT_EQ(sheet.Texture(up), black);
    }
    EXPECT_EQ(up.uploads.size(), uploads);

    // A change reaches both; a third key takes the place of the one used longest ago.
    sheet.Fill_Rect({0, 0, 1, 1}, 0x000000);
    sheet.Set_Color_Key(0xFF00FF);
    EXPECT_EQ(sheet.Texture(up), pink);
    EXPECT_EQ(up.uploads.back().rect, (TRect{0, 0, 1, 1}));
    sheet.Set_Color_Key(0x00FF00);
    sheet.Texture(up);
    ASSERT_EQ(up.released.size(), 1u);
    EXPECT_EQ(up.released[0], black);
}

TEST(Memory_Surface_Texture, A_Region_Drawn_Again_As_It_Was_Sends_Nothing) {
    // A radar box composed afresh every frame: cleared, then its marks drawn where they were.
    Region_Uploader up;
    TMemory_Surface scratch(64, 64);
    const auto compose = [&](int32_t mark_x) {
        scratch.Fill_Rect({8, 8, 40, 40}, 0x000000);
        scratch.Fill_Rect({mark_x, 20, mark_x + 2, 22}, 0x00FF00);
    };
    compose(10);
    scratch.Texture(up);
    const size_t uploads = up.uploads.size();
    for (int frame = 0; frame < 3; ++frame) {
        compose(10);
        scratch.Texture(up);
    }
    EXPECT_EQ(up.uploads.size(), uploads);
    // The mark moves: only the box of the pixels that changed goes, under each key alike.
    compose(14);
    scratch.Texture(up);
    ASSERT_EQ(up.uploads.size(), uploads + 1);
    EXPECT_EQ(up.uploads.back().rect, (TRect{10, 20, 16, 22}));
    EXPECT_EQ(up.uploads.back().first_pixel, 0xFF000000u);
    scratch.Set_Key_In_Texture(true);
    scratch.Set_Color_Key(0x000000);
    scratch.Texture(up);  // a texture of its own, whole
    compose(10);
    scratch.Texture(up);
    EXPECT_EQ(up.uploads.back().rect, (TRect{10, 20, 16, 22}));
    EXPECT_EQ(up.uploads.back().first_pixel, 0xFF00FF00u);  // the mark back in place
}

TEST(Memory_Surface_Texture, A_Picture_Set_Once_Is_Sent_From_Its_Own_Pixels) {
    // A loaded picture: its pixels handed over, opaque, then only read. No second copy is made.
    Region_Uploader up;
    std::vector<uint32_t> picture(32 * 16, 0xFF102030u);
    const uint32_t* held = picture.data();
    TMemory_Surface surface(32, 16, std::move(picture));
    surface.Changed();
    ASSERT_EQ(surface.Pixels(), held);
    surface.Texture(up);
    ASSERT_EQ(up.uploads.size(), 1u);
    EXPECT_EQ(up.uploads[0].from, held);

    // Changed later after all: the region marked goes, and from then on only what differs.
    surface.Pixels()[5 * 32 + 6] = 0x00FFFFFFu;
    surface.Changed({4, 5, 8, 6});
    surface.Texture(up);
    ASSERT_EQ(up.uploads.size(), 2u);
    EXPECT_EQ(up.uploads[1].rect, (TRect{4, 5, 8, 6}));
    EXPECT_EQ(up.uploads[1].first_pixel, 0xFF102030u);  // staged with full alpha
    surface.Fill_Rect({0, 0, 32, 16}, 0x102030);
    surface.Texture(up);
    EXPECT_EQ(up.uploads.back().rect, (TRect{6, 5, 7, 6}));

    // A pixel that staging changes (alpha under an opaque surface) is sent from a staged copy.
    TMemory_Surface keyed(4, 4, std::vector<uint32_t>(16, 0x000000u));
    keyed.Changed();
    keyed.Texture(up);
    EXPECT_NE(up.uploads.back().from, keyed.Pixels());
    EXPECT_EQ(up.uploads.back().first_pixel, 0xFF000000u);
}
