/*
 * Checks the TGA decoder against headers built by Tga_Header(image type, width, height, bits,
 * descriptor) followed by pixel bytes written blue first. Types 2 and 10 are uncompressed and
 * run-length true colour. The descriptor's 0x20 bit marks a top-left origin, and without it the
 * file rows run bottom up. Decoded pixels come back packed as alpha, red, green, blue, with 24-bit
 * files made opaque. The last test lists the headers, depths and short data that must be refused.
 */
#include <gtest/gtest.h>

#include "platform/image/decoded_image.h"
#include "support/image_bytes.h"

using namespace platform::image;
using namespace image_bytes;

namespace {

// TGA stores each pixel as blue, green, red and then alpha, with alpha only at 32 bits.
void Put_Bgra(std::vector<uint8_t>& b, uint8_t r, uint8_t g, uint8_t bl, uint8_t a, bool alpha) {
    b.push_back(bl);
    b.push_back(g);
    b.push_back(r);
    if (alpha) b.push_back(a);
}

}  // namespace

TEST(Decode_TGA, Bottom_Left_Origin_Stores_The_Last_File_Row_First) {
    // 2 x 2, 32 bits, descriptor 0x08: file rows bottom up.
    auto b = Tga_Header(2, 2, 2, 32, 0x08);
    // The first two pixels form the first file row, which becomes the bottom row, y 1, because the
    // origin is bottom left.
    Put_Bgra(b, 1, 0, 0, 255, true);
    Put_Bgra(b, 2, 0, 0, 255, true);
    Put_Bgra(b, 3, 0, 0, 128, true);
    Put_Bgra(b, 4, 0, 0, 255, true);
    const auto r = Decode_TGA(b);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.image.kind, TImage_Kind::RGBA_Buffer);
    // Red 3 with alpha 128 packs to 0x80030000, which puts alpha in the top byte and red in the
    // next.
    EXPECT_EQ(r.image.Pixel(0, 0), 0x80030000u);
    EXPECT_EQ(r.image.Pixel(1, 0), 0xFF040000u);
    EXPECT_EQ(r.image.Pixel(0, 1), 0xFF010000u);
    EXPECT_TRUE(r.image.has_alpha);
}

TEST(Decode_TGA, Top_Left_Origin_Keeps_File_Order_And_24_Bits_Are_Opaque) {
    auto b = Tga_Header(2, 2, 1, 24, 0x20);
    Put_Bgra(b, 10, 20, 30, 0, false);
    Put_Bgra(b, 40, 50, 60, 0, false);
    const auto r = Decode_TGA(b);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.image.Pixel(0, 0), 0xFF0A141Eu);
    EXPECT_EQ(r.image.Pixel(1, 0), 0xFF28323Cu);
    EXPECT_FALSE(r.image.has_alpha);
}

TEST(Decode_TGA, Run_Length_Packets_Repeat_Or_Copy) {
    // 8 x 1: 0x83 repeats one pixel 4 times, 0x03 is followed by 4 literal pixels.
    auto b = Tga_Header(10, 8, 1, 24, 0x20);
    // 0x83 has the high bit set, so it is a run packet that repeats one pixel 0x03 + 1 = 4 times.
    // 0x03 without the high bit is a raw packet of 4 literal pixels.
    b.push_back(0x83);
    Put_Bgra(b, 9, 9, 9, 0, false);
    b.push_back(0x03);
    for (uint8_t k = 1; k <= 4; ++k) Put_Bgra(b, k, k, k, 0, false);
    const auto r = Decode_TGA(b);
    ASSERT_TRUE(r.ok) << r.error;
    for (uint32_t x = 0; x < 4; ++x) EXPECT_EQ(r.image.Pixel(x, 0), 0xFF090909u);
    // Literal pixel k, from 1 to 4, lands at x = k + 3.
    for (uint32_t x = 4; x < 8; ++x) EXPECT_EQ(r.image.Pixel(x, 0), 0xFF000000u | 0x010101u * (x - 3));
}

TEST(Decode_TGA, A_Packet_May_Run_Into_The_Next_Row_But_Not_Past_The_Image) {
    auto b = Tga_Header(10, 2, 2, 24, 0x20);
    // A 2 x 2 image holds 4 pixels, so one run of 4 crosses from the first row into the second and
    // fills the image.
    b.push_back(0x83);
    Put_Bgra(b, 7, 7, 7, 0, false);
    const auto r = Decode_TGA(b);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.image.Pixel(1, 1), 0xFF070707u);

    auto over = Tga_Header(10, 2, 2, 24, 0x20);
    // 0x84 asks for 5 pixels, one more than the image holds.
    over.push_back(0x84);
    Put_Bgra(over, 7, 7, 7, 0, false);
    EXPECT_FALSE(Decode_TGA(over).ok);
}

TEST(Decode_TGA, A_512_By_256_Image_Loads) {
    // Descriptor 0 gives a bottom-left origin. Since every byte is 0x11, each pixel decodes to
    // 0xFF111111 whatever the row order.
    auto b = Tga_Header(2, 512, 256, 24, 0x00);
    b.resize(b.size() + 512 * 256 * 3, 0x11);
    const auto r = Decode_TGA(b);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.image.width, 512u);
    EXPECT_EQ(r.image.height, 256u);
    EXPECT_EQ(r.image.Pixel(511, 255), 0xFF111111u);
}

TEST(Decode_TGA, Refuses_Bad_Headers_Depths_And_Truncation) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // One byte short of 4 x 4 x 3 pixel bytes.
    auto truncated = Tga_Header(2, 4, 4, 24, 0);
    truncated.resize(truncated.size() + 4 * 4 * 3 - 1);
    auto rle_truncated = Tga_Header(10, 4, 4, 32, 0);
    // Raw packet 0x0F asks for 16 pixels at 4 bytes each, but only 10 bytes follow.
    rle_truncated.push_back(0x0F);
    rle_truncated.resize(rle_truncated.size() + 10);
    auto with_id = Tga_Header(2, 1, 1, 24, 0);
    // Byte 0 is the ID length. 200 bytes of ID run past the end of the file.
    with_id[0] = 200;
    // 17 bytes is one short of the 18-byte header. Byte 1 is the colour-map type. The 8000 x 8000
    // run-length header is backed by only 200 bytes.
    const Case cases[] = {
        {"short header", std::vector<uint8_t>(17, 0)},
        {"colour-mapped", [] { auto b = Tga_Header(1, 1, 1, 8, 0); b[1] = 1; b.resize(64); return b; }()},
        {"16 bits", [] { auto b = Tga_Header(2, 1, 1, 16, 0); b.resize(64); return b; }()},
        {"zero width", [] { auto b = Tga_Header(2, 0, 1, 24, 0); b.resize(64); return b; }()},
        {"huge run-length claim", [] { auto b = Tga_Header(10, 8000, 8000, 24, 0); b.resize(200, 0xFF); return b; }()},
        {"pixels truncated", truncated},
        {"packet truncated", rle_truncated},
        {"image id past the end", with_id},
    };
    for (const auto& c : cases) EXPECT_FALSE(Decode_TGA(c.bytes).ok) << c.what;
}
