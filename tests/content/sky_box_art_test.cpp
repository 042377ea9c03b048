// The generated sky box pictures. In high detail a face shows "SkyboxEmptySpace.bmp" on each of
// its four quarters and its own picture over its middle half; where that picture ends it must go
// on as the quarters beneath it, or the face shows a square patch with a hard edge.

#include <gtest/gtest.h>

#include <string>

#include "content_files.h"
#include "platform/image/decoded_image.h"

namespace {
namespace fs = std::filesystem;
using namespace content_test;
using platform::image::TDecoded_Image;

TDecoded_Image Load_Stellar(const fs::path& path) {
    auto result = platform::image::Load_Image_File(path.string());
    EXPECT_TRUE(result.ok) << path << ": " << result.error;
    return std::move(result.image);
}

TEST(Sky_Box_Art, each_face_picture_ends_in_the_empty_space_it_covers) {
    const fs::path stellar = Game_Dir() / "Images" / "Stellar";
    const TDecoded_Image empty = Load_Stellar(stellar / "SkyboxEmptySpace.bmp");
    ASSERT_GT(empty.width, 0u);
    // The middle half of a face covers the inner halves of its quarters, each carrying the whole
    // empty picture: a face texel (x, y) lies over the empty texel half a picture away.
    const uint32_t w = empty.width, h = empty.height, ring = 2;
    int faces = 0;
    for (const fs::path& path : Files_With_Extension(stellar, ".bmp")) {
        if (path.filename().string().rfind("Sky_", 0) != 0) continue;
        ++faces;
        const TDecoded_Image face = Load_Stellar(path);
        ASSERT_EQ(face.width, w) << path;
        ASSERT_EQ(face.height, h) << path;
        int differ = 0;
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x) {
                const bool border = x < ring || y < ring || x >= w - ring || y >= h - ring;
                if (border && (face.Pixel(x, y) & 0xFFFFFF) != (empty.Pixel((x + w / 2) % w, (y + h / 2) % h) & 0xFFFFFF))
                    ++differ;
            }
        EXPECT_EQ(differ, 0) << path.filename() << ": border texels unlike the empty space beneath";
    }
    EXPECT_EQ(faces, 24);  // four skies of six faces
}

}  // namespace
