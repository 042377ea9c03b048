#pragma once
// Builders of small image files in memory, for the decoder tests and the tests that load pictures.

#include <cstdint>
#include <vector>

namespace image_bytes {

inline void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
inline void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

inline std::vector<uint8_t> Tga_Header(uint8_t type, uint32_t width, uint32_t height, uint8_t depth,
                                       uint8_t descriptor) {
    std::vector<uint8_t> b(12, 0);
    b[2] = type;
    Put16(b, width);
    Put16(b, height);
    b.push_back(depth);
    b.push_back(descriptor);
    return b;
}

// Pixels 0xAARRGGBB, rows top first, written as a bottom-up 24-bit BMP.
inline std::vector<uint8_t> Bmp24(uint32_t width, uint32_t height, const std::vector<uint32_t>& pixels) {
    const uint32_t stride = (width * 3 + 3) / 4 * 4;
    std::vector<uint8_t> b{'B', 'M'};
    Put32(b, 54 + stride * height);
    Put32(b, 0);
    Put32(b, 54);
    Put32(b, 40);
    Put32(b, width);
    Put32(b, height);
    Put16(b, 1);
    Put16(b, 24);
    for (int i = 0; i < 6; ++i) Put32(b, 0);
    for (uint32_t r = 0; r < height; ++r) {
        const uint32_t y = height - 1 - r;
        for (uint32_t x = 0; x < width; ++x) {
            const uint32_t p = pixels[y * width + x];
            b.push_back(uint8_t(p));
            b.push_back(uint8_t(p >> 8));
            b.push_back(uint8_t(p >> 16));
        }
        for (uint32_t k = width * 3; k < stride; ++k) b.push_back(0);
    }
    return b;
}

}  // namespace image_bytes
