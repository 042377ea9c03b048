// Windows bitmaps: the core and the info headers (and their longer successors), 1, 4 and 8 bits
// with a colour table, 16 and 32 bits plain or with bit fields, 24 bits. Compressed bitmaps are
// refused. Every read is checked against the end of the buffer.

#include <bit>

#include "platform/image/decoded_image.h"

namespace platform::image {

namespace {

uint32_t U16(std::span<const uint8_t> b, size_t at) { return b[at] | (uint32_t(b[at + 1]) << 8); }
uint32_t U32(std::span<const uint8_t> b, size_t at) {
    return b[at] | (uint32_t(b[at + 1]) << 8) | (uint32_t(b[at + 2]) << 16) | (uint32_t(b[at + 3]) << 24);
}

// The field of Value under Mask scaled to 0..255.
uint32_t Channel(uint32_t value, uint32_t mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask >> shift);
    const uint32_t field = (value & mask) >> shift;
    const uint32_t max = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
    return uint32_t((uint64_t(field) * 255 + max / 2) / max);
}

}  // namespace

TImage_Result Decode_BMP(std::span<const uint8_t> bytes) {
    if (bytes.size() < 14 + 12 || bytes[0] != 'B' || bytes[1] != 'M') return TImage_Result::Fail("not a BMP file");
    const uint32_t data_offset = U32(bytes, 10);
    const uint32_t header_size = U32(bytes, 14);
    if (header_size != 12 && header_size < 40) return TImage_Result::Fail("BMP header not supported");
    if (bytes.size() - 14 < header_size) return TImage_Result::Fail("BMP header truncated");

    int64_t width = 0, height = 0;
    uint32_t bits = 0, compression = 0, colours_used = 0;
    size_t palette_entry = 4;
    if (header_size == 12) {
        width = U16(bytes, 18);
        height = U16(bytes, 20);
        bits = U16(bytes, 24);
        palette_entry = 3;
    } else {
        width = int32_t(U32(bytes, 18));
        height = int32_t(U32(bytes, 22));
        bits = U16(bytes, 28);
        compression = U32(bytes, 30);
        colours_used = U32(bytes, 46);
    }
    const bool top_first = height < 0;
    if (height < 0) height = -height;
    if (width <= 0 || !Image_Size_Allowed(uint64_t(width), uint64_t(height)))
        return TImage_Result::Fail("BMP size not allowed");
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return TImage_Result::Fail("BMP depth not supported");
    if (compression != 0 && !(compression == 3 && (bits == 16 || bits == 32)))
        return TImage_Result::Fail("compressed BMP not supported");

    uint32_t masks[3] = {0, 0, 0};
    size_t after_header = 14 + header_size;
    if (compression == 3) {
        if (header_size > 40 && header_size < 52) return TImage_Result::Fail("BMP header not supported");
        size_t at = 14 + 40;
        if (header_size == 40) {
            if (bytes.size() - after_header < 12) return TImage_Result::Fail("BMP bit fields truncated");
            after_header += 12;
        }
        for (int i = 0; i < 3; ++i) masks[i] = U32(bytes, at + 4 * size_t(i));
    } else if (bits == 16) {
        masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
    } else {
        masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
    }

    std::vector<uint32_t> palette;
    if (bits <= 8) {
        const uint32_t max = 1u << bits;
        const uint32_t count = colours_used == 0 || colours_used > max ? max : colours_used;
        if ((bytes.size() - after_header) / palette_entry < count) return TImage_Result::Fail("BMP colour table truncated");
        palette.resize(max, 0xFF000000u);
        for (uint32_t i = 0; i < count; ++i) {
            const size_t at = after_header + i * palette_entry;
            palette[i] = 0xFF000000u | (uint32_t(bytes[at + 2]) << 16) | (uint32_t(bytes[at + 1]) << 8) | bytes[at];
        }
    }

    const uint64_t stride = (uint64_t(width) * bits + 31) / 32 * 4;
    if (data_offset > bytes.size() || (bytes.size() - data_offset) / stride < uint64_t(height))
        return TImage_Result::Fail("BMP pixel data truncated");

    TImage_Result result;
    TDecoded_Image& image = result.image;
    image.kind = TImage_Kind::Bitmap;
    image.width = uint32_t(width);
    image.height = uint32_t(height);
    image.source_bits = uint16_t(bits);
    image.pixels.resize(size_t(width) * size_t(height));

    for (uint32_t r = 0; r < image.height; ++r) {
        const uint8_t* row = bytes.data() + data_offset + r * stride;
        const uint32_t y = top_first ? r : image.height - 1 - r;
        uint32_t* out = image.pixels.data() + size_t(y) * image.width;
        for (uint32_t x = 0; x < image.width; ++x) {
            uint32_t value = 0;
            switch (bits) {
                case 1: value = palette[(row[x / 8] >> (7 - x % 8)) & 1]; break;
                case 4: value = palette[(row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF]; break;
                case 8: value = palette[row[x]]; break;
                case 24: value = 0xFF000000u | (uint32_t(row[3 * x + 2]) << 16) | (uint32_t(row[3 * x + 1]) << 8) | row[3 * x]; break;
                case 16:
                case 32: {
                    const uint32_t raw = bits == 16 ? (row[2 * x] | (uint32_t(row[2 * x + 1]) << 8))
                                                    : (row[4 * x] | (uint32_t(row[4 * x + 1]) << 8) |
                                                       (uint32_t(row[4 * x + 2]) << 16) | (uint32_t(row[4 * x + 3]) << 24));
                    value = 0xFF000000u | (Channel(raw, masks[0]) << 16) | (Channel(raw, masks[1]) << 8) |
                            Channel(raw, masks[2]);
                    break;
                }
            }
            out[x] = value;
        }
    }
    result.ok = true;
    return result;
}

}  // namespace platform::image
