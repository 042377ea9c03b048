// Feeds arbitrary bytes to the wave reader: every malformed file must end in an error code, never a
// crash, a read outside the file or a hang; a read never yields more than the file holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/sound/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TWave_Handle handle;
    TWave_Format_Ptr format;
    platform::audio::TChunk_Info riff, chunk;
    auto file = std::make_unique<platform::audio::TRiff_File>(std::vector<uint8_t>(data, data + size));
    if (WaveOpenStream(std::move(file), handle, format, riff) != 0) {
        if (handle || format) std::abort();
        return 0;
    }
    if (WaveStartDataRead(handle, chunk, riff) == 0) {
        if (chunk.cksize > size) std::abort();
        std::vector<uint8_t> dest(chunk.cksize + 16);
        uint32_t total = 0, read = 0;
        // In two parts, the second asking for more than is left.
        const uint32_t first = chunk.cksize / 2;
        if (WaveReadFile(handle, first, dest.data(), chunk, read) != 0) std::abort();
        total += read;
        if (WaveReadFile(handle, chunk.cksize + 16, dest.data() + total, chunk, read) != 0) std::abort();
        total += read;
        if (chunk.cksize != 0 || total > size) std::abort();
    }
    WaveCloseReadFile(handle, format);
    return 0;
}
