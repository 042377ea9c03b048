#pragma once
// The size a texture is created at for a device that wants powers of two and/or squares.

#include <cstdint>

namespace platform::video {

struct TTexture_Size {
    uint32_t width = 0, height = 0;
    friend bool operator==(const TTexture_Size&, const TTexture_Size&) = default;
};

inline uint32_t Next_Power_Of_Two(uint32_t value) {
    uint32_t p = 1;
    while (p < value && p < 0x80000000u) p <<= 1;
    return p;
}

inline TTexture_Size Round_Texture_Size(uint32_t width, uint32_t height, bool power_of_two, bool square) {
    if (power_of_two) width = Next_Power_Of_Two(width), height = Next_Power_Of_Two(height);
    if (square) width = height = width > height ? width : height;
    return {width, height};
}

}  // namespace platform::video
