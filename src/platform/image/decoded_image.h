#pragma once
// A picture decoded from a BMP, JPEG or TGA file: 32-bit pixels 0xAARRGGBB, top row first.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform::image {

// Bounds every decoder keeps to, whatever a file claims.
inline constexpr uint32_t Max_Image_Side = 8192;
inline constexpr uint64_t Max_Image_Pixels = 16u * 1024u * 1024u;

enum class TImage_Kind : uint8_t {
    Bitmap,       // BMP or JPEG: no alpha of its own
    RGBA_Buffer,  // TGA: carries alpha
};

struct TDecoded_Image {
    TImage_Kind kind = TImage_Kind::Bitmap;
    uint32_t width = 0;
    uint32_t height = 0;
    uint16_t source_bits = 0;  // bits per pixel of the file
    bool has_alpha = false;    // some pixel has an alpha below 255
    std::vector<uint32_t> pixels;

    uint32_t Pixel(uint32_t x, uint32_t y) const { return pixels[size_t(y) * width + x]; }
};

// Outcome of a decode: an image, or the reason there is none.
struct TImage_Result {
    bool ok = false;
    std::string error;
    TDecoded_Image image;

    static TImage_Result Fail(std::string text) { return {false, std::move(text), {}}; }
};

// True when the claimed size is within the bounds above and not empty.
bool Image_Size_Allowed(uint64_t width, uint64_t height);

TImage_Result Decode_TGA(std::span<const uint8_t> bytes);
TImage_Result Decode_BMP(std::span<const uint8_t> bytes);
TImage_Result Decode_JPEG(std::span<const uint8_t> bytes);

// The text after the last full stop of Name in lower case, or empty.
std::string Lower_File_Ext(const std::string& name);

// Decodes by the name's extension ("bmp", "jpg", "jpeg", "tga"); other extensions are refused.
TImage_Result Decode_Image(const std::string& name, std::span<const uint8_t> bytes);

// Reads the file at Path (a plain file-system path) and decodes it by its extension.
TImage_Result Load_Image_File(const std::string& path);

}  // namespace platform::image
