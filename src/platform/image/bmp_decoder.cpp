// Windows bitmaps: the core and the info headers (and their longer successors), 1, 4 and 8 bits
// with a colour table, 16 and 32 bits plain or with bit fields, 24 bits, and the run-length forms
// of 8 and 4 bits. Other compressions are refused. Every read is checked against the end of the
// buffer, and a run that would write past its row or the picture refuses the file.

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

constexpr uint32_t BMP_RLE8 = 1;
constexpr uint32_t BMP_RLE4 = 2;

// Unpacks run-length data (bottom row first) into Image, whose pixels start as colour 0: what
// the runs skip (the rest of a row, a jump, an early end) keeps it. An empty text on success.
std::string Unpack_BMP_Runs(std::span<const uint8_t> data, bool four_bits, const std::vector<uint32_t>& palette,
                            TDecoded_Image& image) {
    const uint32_t width = image.width, height = image.height;
    uint32_t x = 0, y = 0;  // y counts file rows, from the bottom
    const auto put = [&](uint32_t index) { image.pixels[size_t(height - 1 - y) * width + x++] = palette[index]; };
    size_t at = 0;
    while (at + 2 <= data.size()) {
        const uint32_t count = data[at], value = data[at + 1];
        at += 2;
        if (count > 0) {  // a run of one index (two alternating for four bits)
            if (y >= height || count > width - x) return "BMP run past the end of a row";
            for (uint32_t i = 0; i < count; ++i) put(four_bits ? (i % 2 ? value & 0xF : value >> 4) : value);
            continue;
        }
        switch (value) {
            case 0:  // end of row
                x = 0;
                ++y;
                break;
            case 1:  // end of picture
                return {};
            case 2: {  // jump right and up
                if (at + 2 > data.size()) return "BMP run-length data truncated";
                x += data[at];
                y += data[at + 1];
                at += 2;
                if (x > width || y > height || (y == height && x > 0)) return "BMP jump past the picture";
                break;
            }
            default: {  // that many indexes as they are, padded to a whole word
                const size_t bytes = four_bits ? (size_t(value) + 1) / 2 : value;
                if (at + bytes > data.size()) return "BMP run-length data truncated";
                if (y >= height || value > width - x) return "BMP run past the end of a row";
                for (uint32_t i = 0; i < value; ++i) {
                    const uint8_t b = data[at + (four_bits ? i / 2 : i)];
                    put(four_bits ? (i % 2 ? b & 0xF : b >> 4) : b);
                }
                at += (bytes + 1) / 2 * 2;
                break;
            }
        }
    }
    return {};  // data ending without its end mark: the rows given are kept
}

}  // namespace

TImage_Result Decode_BMP(std::span<const uint8_t> bytes) {
    if (bytes.size() < 14 + 12 || bytes[0] != 'B' || bytes[1] != 'M') return TImage_Result::Fail("not a BMP file");
    const uint32_t data_offset = U32(bytes, 10);
    const uint32_t header_size = U32(bytes, 14);
    if (header_size != 12 && header_size < 40) return TImage_Result::Fail("BMP header not supported");
    if (bytes.size() - 14 < header_size) return TImage_Result::Fail("BMP header truncated");

    int64_t width = 0, height = 0;
    uint32_t bits = 0, compression = 0, colours_used = 0, image_size = 0;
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
        image_size = U32(bytes, 34);
        colours_used = U32(bytes, 46);
    }
    const bool top_first = height < 0;
    if (height < 0) height = -height;
    if (width <= 0 || !Image_Size_Allowed(uint64_t(width), uint64_t(height)))
        return TImage_Result::Fail("BMP size not allowed");
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return TImage_Result::Fail("BMP depth not supported");
    const bool runs = (compression == BMP_RLE8 && bits == 8) || (compression == BMP_RLE4 && bits == 4);
    if (compression != 0 && !runs && !(compression == 3 && (bits == 16 || bits == 32)))
        return TImage_Result::Fail("compressed BMP not supported");
    if (runs && top_first) return TImage_Result::Fail("run-length BMP stored top row first");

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

    TImage_Result result;
    TDecoded_Image& image = result.image;
    image.kind = TImage_Kind::Bitmap;
    image.width = uint32_t(width);
    image.height = uint32_t(height);
    image.source_bits = uint16_t(bits);

    if (runs) {
        if (data_offset > bytes.size()) return TImage_Result::Fail("BMP pixel data truncated");
        std::span<const uint8_t> data = bytes.subspan(data_offset);
        if (image_size != 0 && image_size < data.size()) data = data.first(image_size);
        image.pixels.assign(size_t(width) * size_t(height), palette[0]);
        if (std::string error = Unpack_BMP_Runs(data, bits == 4, palette, image); !error.empty())
            return TImage_Result::Fail(std::move(error));
        result.ok = true;
        return result;
    }

    const uint64_t stride = (uint64_t(width) * bits + 31) / 32 * 4;
    if (data_offset > bytes.size() || (bytes.size() - data_offset) / stride < uint64_t(height))
        return TImage_Result::Fail("BMP pixel data truncated");
    // Filled top row first, each pixel written once (no fill before).
    image.pixels.reserve(size_t(width) * size_t(height));

    for (uint32_t y = 0; y < image.height; ++y) {
        const uint32_t r = top_first ? y : image.height - 1 - y;
        const uint8_t* row = bytes.data() + data_offset + r * stride;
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
            image.pixels.push_back(value);
        }
    }
    result.ok = true;
    return result;
}

}  // namespace platform::image
