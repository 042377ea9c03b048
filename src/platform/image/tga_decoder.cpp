// Truevision TGA: uncompressed (type 2) and run-length encoded (type 10) true-colour images of 24
// or 32 bits. Every read is checked against the end of the buffer; run-length packets may run on
// into the next row but never past the last pixel.

#include "platform/image/decoded_image.h"

namespace platform::image {

namespace {

// The fixed part of the header that comes before the optional image ID.
constexpr size_t Header_Size = 18;

struct Reader {
    std::span<const uint8_t> bytes;
    size_t pos = 0;
    // This assumes pos is at most the buffer size; every advance of pos is checked before it
    // happens.
    bool Has(size_t n) const { return bytes.size() - pos >= n; }
};

}  // namespace

TImage_Result Decode_TGA(std::span<const uint8_t> bytes) {
    if (bytes.size() < Header_Size) return TImage_Result::Fail("TGA header truncated");
    const uint8_t id_length = bytes[0];
    const uint8_t colour_map_type = bytes[1];
    const uint8_t image_type = bytes[2];
    // Little-endian 16-bit fields, so the side length can be at most 65535 before
    // Image_Size_Allowed narrows it.
    const uint32_t width = bytes[12] | (uint32_t(bytes[13]) << 8);
    const uint32_t height = bytes[14] | (uint32_t(bytes[15]) << 8);
    const uint8_t depth = bytes[16];
    const uint8_t descriptor = bytes[17];

    if (colour_map_type != 0 || (image_type != 2 && image_type != 10))
        return TImage_Result::Fail("TGA type not supported (only true-colour, plain or run-length)");
    if (depth != 24 && depth != 32) return TImage_Result::Fail("TGA depth not supported (only 24 and 32 bits)");
    if (!Image_Size_Allowed(width, height)) return TImage_Result::Fail("TGA size not allowed");

    Reader in{bytes, Header_Size};
    // Skips the image ID field that follows the header.
    if (!in.Has(id_length)) return TImage_Result::Fail("TGA truncated");
    in.pos += id_length;

    const size_t pixel_bytes = depth / 8;
    const uint64_t total = uint64_t(width) * height;
    // Uncompressed data must hold every pixel. With sizes bounded, this is at most 16M pixels × 4
    // bytes.
    if (image_type == 2 && !in.Has(total * pixel_bytes)) return TImage_Result::Fail("TGA truncated");
    // A run-length packet of at least 1 + pixel_bytes bytes gives at most 128 pixels.
    if (image_type == 10 && (bytes.size() - in.pos) / (1 + pixel_bytes) * 128 < total)
        return TImage_Result::Fail("TGA truncated");

    TImage_Result result;
    TDecoded_Image& image = result.image;
    image.kind = TImage_Kind::RGBA_Buffer;
    image.width = width;
    image.height = height;
    image.source_bits = depth;
    // Starts with every pixel zero. On success, store has overwritten each one.
    image.pixels.assign(total, 0);
    // Descriptor bit 0x20 marks top-row-first data. Without it, rows are stored bottom first and
    // store flips them.
    const bool top_first = (descriptor & 0x20) != 0;

    auto read_pixel = [&](uint32_t& out) {
        const uint8_t* p = bytes.data() + in.pos;
        const uint32_t alpha = depth == 32 ? p[3] : 255;
        // The file stores blue, green, red and then alpha. They are packed as 0xAARRGGBB, and
        // 24-bit pixels are made opaque.
        out = (alpha << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
        if (alpha < 255) image.has_alpha = true;
        in.pos += pixel_bytes;
    };
    // The n-th pixel of the file, by rows in file order.
    auto store = [&](uint64_t n, uint32_t value) {
        const uint32_t source_row = uint32_t(n / width);
        const uint32_t column = uint32_t(n % width);
        // For example, width 4 and height 3 with bottom-first data: n=5 is file row 1, column 1,
        // image row 1; n=0 goes to image row 2.
        const uint32_t row = top_first ? source_row : height - 1 - source_row;
        image.pixels[size_t(row) * width + column] = value;
    };

    uint64_t n = 0;
    if (image_type == 2) {
        for (; n < total; ++n) {
            uint32_t value;
            read_pixel(value);
            store(n, value);
        }
    } else {
        while (n < total) {
            if (!in.Has(1)) return TImage_Result::Fail("TGA truncated");
            const uint8_t header = bytes[in.pos++];
            // The low seven bits plus one give a count of 1 to 128.
            const uint32_t count = (header & 0x7F) + 1u;
            // Since n counts across the whole image, a packet may cross a row end but not the last
            // pixel.
            if (n + count > total) return TImage_Result::Fail("TGA run-length packet runs past the image");
            // With the high bit set, one pixel is repeated count times; otherwise count raw pixels
            // follow.
            if (header & 0x80) {
                if (!in.Has(pixel_bytes)) return TImage_Result::Fail("TGA truncated");
                uint32_t value;
                read_pixel(value);
                for (uint32_t k = 0; k < count; ++k) store(n++, value);
            } else {
                if (!in.Has(count * pixel_bytes)) return TImage_Result::Fail("TGA truncated");
                for (uint32_t k = 0; k < count; ++k) {
                    uint32_t value;
                    read_pixel(value);
                    store(n++, value);
                }
            }
        }
    }
    result.ok = true;
    return result;
}

}  // namespace platform::image
