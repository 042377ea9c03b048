/*
 * Checks the BMP and JPEG decoders and picking a decoder by file extension. Helpers build test
 * files in memory: a flat-colour JPEG made by libjpeg, and run-length BMPs whose 16-entry colour
 * table maps index i to a distinct red. Decoded pictures are read back as strings of palette
 * digits, top row first, so each case can list its expected rows. Failure cases check the exact
 * error text where the decoder reports one.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "platform/image/decoded_image.h"
#include "support/temp_folder.h"
#include "support/image_bytes.h"

using namespace platform::image;
using namespace image_bytes;

namespace {

// A w x h JPEG of one flat colour, made with libjpeg.
std::vector<uint8_t> Jpeg(uint32_t width, uint32_t height, uint8_t r, uint8_t g, uint8_t b) {
    // The output buffer is allocated by libjpeg's memory destination. It is copied into a vector
    // before the compressor is destroyed, then released with free().
    jpeg_compress_struct info{};
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    // Every scanline is the same flat row, so one buffer is written height times.
    std::vector<uint8_t> row(width * 3);
    for (uint32_t x = 0; x < width; ++x) row[3 * x] = r, row[3 * x + 1] = g, row[3 * x + 2] = b;
    while (info.next_scanline < height) {
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&info, &p, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<uint8_t> bytes(out, out + size);
    jpeg_destroy_compress(&info);
    free(out);
    return bytes;
}

// Compares each of the four bytes of two packed pixels separately. A difference of up to tolerance
// in each byte still counts as a match.
bool Near(uint32_t a, uint32_t b, int tolerance) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
        if (d > tolerance || d < -tolerance) return false;
    }
    return true;
}

// A run-length bitmap of the given depth (8 or 4) with a colour table whose entry i is colour i
// (0xRRGGBB) and the given run-length data.
std::vector<uint8_t> Bmp_Runs(uint16_t bits, uint32_t width, int32_t height, const std::vector<uint32_t>& colours,
                              const std::vector<uint8_t>& data) {
    // A 14-byte file header plus a 40-byte info header puts the colour table at byte 54. It is
    // followed by 4 bytes per colour and then the run data.
    std::vector<uint8_t> b{'B', 'M'};
    const uint32_t offset = 54 + 4 * uint32_t(colours.size());
    Put32(b, offset + uint32_t(data.size()));
    Put32(b, 0);
    Put32(b, offset);
    Put32(b, 40);
    Put32(b, width);
    Put32(b, uint32_t(height));
    Put16(b, 1);
    Put16(b, bits);
    // Compression 1 is the 8-bit run-length form and 2 the 4-bit one. This header field sits at
    // byte 30.
    Put32(b, bits == 8 ? 1 : 2);  // run-length compression
    Put32(b, uint32_t(data.size()));
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, uint32_t(colours.size()));
    Put32(b, 0);
    for (uint32_t c : colours) Put32(b, c);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// The picture's rows, top first, as palette indexes of Colours (entry i is colour i).
std::vector<std::string> Rows(const TDecoded_Image& image, const std::vector<uint32_t>& colours) {
    // A pixel that matches no table entry shows as '?', so stray colours stand out in the expected
    // rows.
    std::vector<std::string> rows;
    for (uint32_t y = 0; y < image.height; ++y) {
        std::string row;
        for (uint32_t x = 0; x < image.width; ++x) {
            char c = '?';
            for (size_t i = 0; i < colours.size(); ++i)
                if ((image.Pixel(x, y) & 0xFFFFFF) == colours[i]) c = "0123456789ABCDEF"[i];
            row += c;
        }
        rows.push_back(row);
    }
    return rows;
}

const std::vector<uint32_t> Sixteen_Colours = {0x000000, 0x110000, 0x220000, 0x330000, 0x440000, 0x550000,
                                               0x660000, 0x770000, 0x880000, 0x990000, 0xAA0000, 0xBB0000,
                                               0xCC0000, 0xDD0000, 0xEE0000, 0xFF0000};

}  // namespace

TEST(Decode_BMP, Run_Length_8_And_4_Bit_Bitmaps_Unpack_Runs_Copies_Jumps_And_Row_Ends) {
    struct Case {
        const char* what;
        uint16_t bits;
        uint32_t width;
        int32_t height;
        std::vector<uint8_t> data;
        std::vector<std::string> rows;  // top first
    };
    // Rows are listed top first, but the data runs bottom row first. A pair (count, index) is a
    // run, (0, 0) ends a row, (0, 1) ends the picture, (0, 2, dx, dy) jumps, and (0, n) copies n
    // literal indexes, padded to an even byte count. Jump case: 5 lands at x 0, and jumping 2
    // right and 1 up puts 6 at x 3 of the middle row. In 4-bit runs the two nibbles alternate.
    // Pixels that were never written stay index 0.
    const Case cases[] = {
        {"8-bit runs and an odd copy, padded", 8, 5, 2,
         {3, 1, 0, 0,               // bottom row: 1 1 1, the rest left as 0
          2, 7, 0, 3, 2, 3, 4, 0,   // top row: 7 7, then a copy of 2 3 4 (padded to a word)
          0, 1},
         {"77234", "11100"}},
        {"8-bit jump", 8, 4, 3,
         {1, 5, 0, 2, 2, 1, 1, 6, 0, 1},  // 5 at the bottom left, then two right and one up: 6
         {"0000", "0006", "5000"}},
        {"4-bit runs alternate two indexes", 4, 6, 1, {5, 0x9A, 0, 0, 0, 1}, {"9A9A90"}},
        {"4-bit copy of three, padded", 4, 4, 2,
         {0, 3, 0xBC, 0xD0, 0, 0, 4, 0x1F, 0, 1},
         {"1F1F", "BCD0"}},
        {"the data ends without its end mark", 8, 2, 2, {2, 3}, {"00", "33"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = Decode_BMP(Bmp_Runs(c.bits, c.width, c.height, Sixteen_Colours, c.data));
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.image.source_bits, c.bits);
        EXPECT_EQ(Rows(r.image, Sixteen_Colours), c.rows);
    }
}

TEST(Decode_BMP, Runs_Past_A_Row_Or_The_Picture_Are_Refused) {
    struct Case {
        const char* what;
        uint16_t bits;
        int32_t height;
        std::vector<uint8_t> data;
        const char* error;
    };
    // Each picture is 4 wide and 2 high. For example, runs of 3 and then 2 add up to 5 in a row of
    // 4. Two row ends move past the top row. The 4-bit copy of 5 is longer than the row. A copy of
    // 4 that carries only 2 bytes is cut short. A negative height, meaning top-down, is refused
    // for run-length data.
    const Case cases[] = {
        {"a run longer than the row", 8, 2, {5, 1, 0, 1}, "BMP run past the end of a row"},
        {"a run past what is left of the row", 8, 2, {3, 1, 2, 1, 0, 1}, "BMP run past the end of a row"},
        {"a copy longer than the row", 4, 2, {0, 5, 0x11, 0x11, 0x10, 0, 0, 1}, "BMP run past the end of a row"},
        {"a row above the picture", 8, 2, {0, 0, 0, 0, 1, 1, 0, 1}, "BMP run past the end of a row"},
        {"a jump above the picture", 8, 2, {0, 2, 0, 3, 0, 1}, "BMP jump past the picture"},
        {"a jump right of the picture", 8, 2, {0, 2, 5, 0, 0, 1}, "BMP jump past the picture"},
        {"a copy cut short", 8, 2, {0, 4, 1, 2}, "BMP run-length data truncated"},
        {"a top-down run-length picture", 8, -2, {0, 1}, "run-length BMP stored top row first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = Decode_BMP(Bmp_Runs(c.bits, 4, c.height, Sixteen_Colours, c.data));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, c.error);
    }
    // Run-length with a depth it does not belong to.
    auto wrong = Bmp_Runs(8, 4, 2, Sixteen_Colours, {0, 1});
    // Byte 30 is the compression field, so this labels 8-bit data as the 4-bit run-length form.
    wrong[30] = 2;
    EXPECT_EQ(Decode_BMP(wrong).error, "compressed BMP not supported");
}

TEST(Decode_BMP, A_Bottom_Up_24_Bit_Bitmap_Comes_Out_Top_Row_First) {
    // Pixels are given top row first. The test expects the same order back, although the file
    // stores its rows bottom up.
    const std::vector<uint32_t> pixels = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF123456, 0xFFFFFFFF, 0xFF000000};
    const auto r = Decode_BMP(Bmp24(3, 2, pixels));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.image.kind, TImage_Kind::Bitmap);
    EXPECT_EQ(r.image.source_bits, 24);
    EXPECT_EQ(r.image.pixels, pixels);
}

TEST(Decode_BMP, An_8_Bit_Bitmap_Uses_Its_Colour_Table) {
    std::vector<uint8_t> b{'B', 'M'};
    Put32(b, 0);
    Put32(b, 0);
    // The pixels start after the 54 header bytes and a 2-entry colour table.
    Put32(b, 54 + 8);
    Put32(b, 40);
    Put32(b, 2);
    Put32(b, static_cast<uint32_t>(-1));  // top down
    Put16(b, 1);
    Put16(b, 8);
    Put32(b, 0);
    for (int i = 0; i < 3; ++i) Put32(b, 0);
    Put32(b, 2);  // colours used
    Put32(b, 0);
    Put32(b, 0x00FF00FF);  // entry 0: magenta
    Put32(b, 0x00102030);  // entry 1
    // One row of two indexes, 1 then 0, padded to 4 bytes.
    b.insert(b.end(), {1, 0, 0, 0});
    const auto r = Decode_BMP(b);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.image.source_bits, 8);
    // Table entries are stored without alpha, and the decoded pixels come out opaque.
    EXPECT_EQ(r.image.Pixel(0, 0), 0xFF102030u);
    EXPECT_EQ(r.image.Pixel(1, 0), 0xFFFF00FFu);
}

TEST(Decode_BMP, Refuses_Truncated_Or_Unsupported_Bitmaps) {
    auto good = Bmp24(4, 4, std::vector<uint32_t>(16, 0xFF808080));
    auto truncated = good;
    truncated.pop_back();
    auto rle = good;
    // Each copy changes one field: byte 30 (compression), bytes 18 to 21 (width, here 65535) or
    // byte 28 (bit depth). The truncated copy loses its final byte.
    rle[30] = 1;
    auto huge = good;
    huge[18] = 0xFF, huge[19] = 0xFF, huge[20] = 0, huge[21] = 0;
    auto depth = good;
    depth[28] = 7;
    for (const auto& bytes : {truncated, rle, huge, depth, std::vector<uint8_t>{'B', 'M'}})
        EXPECT_FALSE(Decode_BMP(bytes).ok);
}

TEST(Decode_JPEG, Decodes_And_Refuses_Garbage) {
    const auto bytes = Jpeg(16, 8, 200, 40, 90);
    const auto r = Decode_JPEG(bytes);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.image.width, 16u);
    EXPECT_EQ(r.image.height, 8u);
    // 200, 40, 90 are 0xC8, 0x28, 0x5A. A tolerance of 4 allows for lossy compression.
    EXPECT_TRUE(Near(r.image.Pixel(5, 5), 0xFFC8285A, 4));

    auto cut = bytes;
    cut.resize(cut.size() / 3);
    std::vector<uint8_t> garbage(100, 0x42);
    EXPECT_FALSE(Decode_JPEG(garbage).ok);
    // A stream cut to a third may be refused, or decoded with padding. If it is decoded, the test
    // expects the full 16 x 8 pixels.
    const auto partial = Decode_JPEG(cut);  // libjpeg pads a cut stream; either way no crash
    if (partial.ok) {
        EXPECT_EQ(partial.image.pixels.size(), 16u * 8u);
    }
}

TEST(Decode_JPEG, A_Picture_Empty_Or_Cut_Anywhere_Is_Refused) {
    const auto bytes = Jpeg(256, 256, 200, 40, 90);
    // The start of the scan: everything after it is picture data.
    size_t scan = 0;
    // The loop keeps the last FF DA marker found, the start of the scan, so the cuts below can be
    // placed relative to it.
    for (size_t i = 0; i + 1 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xDA) scan = i;
    ASSERT_GT(scan, 0u);
    ASSERT_GT(bytes.size() - scan, 100u);
    struct Case {
        const char* name;
        size_t kept;
    } cases[] = {
        {"empty", 0},
        {"inside the headers", scan / 2},
        {"at the scan's start", scan + 2},
        {"inside the picture data", scan + (bytes.size() - scan) / 2},
        {"near its end", bytes.size() - 12},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + std::ptrdiff_t(c.kept));
        const auto r = Decode_JPEG(cut);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_FALSE(r.error.empty()) << c.name;
    }
}

TEST(Load_Image_File, Chooses_The_Decoder_By_The_Extension_In_Any_Case) {
    test_support::Temp_Folder folder;
    const auto jpeg = Jpeg(4, 4, 10, 20, 30);
    // Each spelling of the extension, whatever its case, must reach the JPEG decoder.
    for (const char* name : {"a.JPG", "b.jpeg", "c.Jpg"}) {
        const std::string path = folder.Path() / name;
        FILE* f = fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fwrite(jpeg.data(), 1, jpeg.size(), f);
        fclose(f);
        const auto r = Load_Image_File(path);
        EXPECT_TRUE(r.ok) << name << ": " << r.error;
    }
    EXPECT_FALSE(Load_Image_File(std::string(folder.Path() / "missing.bmp")).ok);
    // The decoder is chosen by the name, not the bytes, so JPEG data named .png is refused.
    EXPECT_FALSE(Decode_Image("x.png", jpeg).ok);
    // The extension comes back in lowercase without its dot. Backslashes count as separators, and
    // a name without a dot gives an empty string.
    EXPECT_EQ(Lower_File_Ext("Images\\UI\\Back.JPG"), "jpg");
    EXPECT_EQ(Lower_File_Ext("noext"), "");
}
