/*
 * Builds and checks identity gamma ramps, and saves the back buffer as an uncompressed 24-bit BMP.
 * Capture_Back_Buffer reads the pixels through the video system and passes them to Write_BMP_File,
 * which builds the whole file in memory and then writes it with one call.
 */
#include "platform/video/video_system.h"

#include <cstdio>

namespace platform::video {

TGamma_Ramp TGamma_Ramp::Identity() {
    TGamma_Ramp ramp;
    // Multiplying by 257 spreads 0..255 over 0..65535: 1 gives 257, 255 gives 65535.
    for (int i = 0; i < 256; ++i) ramp.red[i] = ramp.green[i] = ramp.blue[i] = uint16_t(i * 257);
    return ramp;
}

bool TGamma_Ramp::Is_Identity() const {
    for (int i = 0; i < 256; ++i)
        if (red[i] != i * 257 || green[i] != i * 257 || blue[i] != i * 257) return false;
    return true;
}

bool Write_BMP_File(const std::string& path, const std::vector<uint32_t>& pixels, uint32_t width, uint32_t height) {
    if (pixels.size() < size_t(width) * height) return false;
    // Rows are padded to a multiple of 4 bytes: width 5 gives 15 bytes, rounded up to 16.
    const uint32_t stride = (width * 3 + 3) / 4 * 4;
    std::vector<uint8_t> b;
    auto put16 = [&](uint32_t v) { b.push_back(uint8_t(v)), b.push_back(uint8_t(v >> 8)); };
    auto put32 = [&](uint32_t v) { put16(v & 0xFFFF), put16(v >> 16); };
    b.push_back('B'), b.push_back('M');
    // 54 bytes is the 14-byte file header plus the 40-byte info header.
    put32(54 + stride * height), put32(0), put32(54);
    put32(40), put32(width), put32(height), put16(1), put16(24);
    // Compression, image size, both resolutions and both colour counts are left at zero.
    for (int i = 0; i < 6; ++i) put32(0);
    for (uint32_t r = 0; r < height; ++r) {
        // A BMP with positive height stores the bottom row first, so output row r comes from
        // source row height-1-r.
        const uint32_t* row = pixels.data() + size_t(height - 1 - r) * width;
        // Writes the low byte (blue), then green, then red; the top byte is dropped.
        for (uint32_t x = 0; x < width; ++x)
            b.push_back(uint8_t(row[x])), b.push_back(uint8_t(row[x] >> 8)), b.push_back(uint8_t(row[x] >> 16));
        for (uint32_t k = width * 3; k < stride; ++k) b.push_back(0);
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
    // The result of fclose is checked as well, since buffered data is only flushed when the file
    // is closed.
    return std::fclose(f) == 0 && ok;
}

bool Capture_Back_Buffer(TVideo_System& video, const std::string& path) {
    std::vector<uint32_t> pixels;
    uint32_t width = 0, height = 0;
    return video.Read_Back_Buffer(pixels, width, height) && Write_BMP_File(path, pixels, width, height);
}

}  // namespace platform::video
