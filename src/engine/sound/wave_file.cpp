/*
 * Opens RIFF WAVE files from disk or from a stream already open, reads the format block, then
 * finds the "data" chunk and copies samples out of it in pieces. Callers open, call
 * WaveStartDataRead with the riff chunk the open filled, call WaveReadFile until it reads 0 bytes,
 * then call WaveCloseReadFile. A failing open leaves both the handle and the format empty and
 * returns a code that Wave_Error_Text can put in words.
 */
#include "engine/sound/wave_file.h"

#include <algorithm>
#include <cstring>
#include <new>
#include "platform/sys/little_endian.h"

using platform::audio::Make_FourCC;
using platform::audio::TChunk_Info;
using platform::audio::TRiff_File;

namespace {


// Empties both outputs so a failed open never hands back a half-read file or format; the code
// itself passes through unchanged.
int32_t Fail(int32_t code, TWave_Handle& handle, TWave_Format_Ptr& format) {
    format.reset();
    handle.reset();
    return code;
}

}  // namespace

int32_t WaveOpenFile(const std::string& file_name, TWave_Handle& handle, TWave_Format_Ptr& format,
                     TChunk_Info& riff_chunk) {
    format.reset();
    handle.reset();
    auto file = TRiff_File::Open(file_name);
    if (!file) return WAVE_ERR_CANNOT_OPEN;
    return WaveOpenStream(std::move(file), handle, format, riff_chunk);
}

int32_t WaveOpenStream(TWave_Handle file, TWave_Handle& handle, TWave_Format_Ptr& format, TChunk_Info& riff_chunk) {
    format.reset();
    handle.reset();
    if (!file) return WAVE_ERR_CANNOT_OPEN;
    TWave_Handle h = std::move(file);

    // Descends into the outer chunk; its ids must be RIFF and WAVE, or the file is refused.
    if (const uint32_t r = h->Descend(riff_chunk, nullptr, 0)) return Fail(static_cast<int32_t>(r), h, format);
    if (riff_chunk.ckid != platform::audio::FOURCC_RIFF || riff_chunk.fccType != Make_FourCC('W', 'A', 'V', 'E'))
        return Fail(WAVE_ERR_NOT_WAVE, h, format);

    TChunk_Info fmt;
    fmt.ckid = Make_FourCC('f', 'm', 't', ' ');
    if (const uint32_t r = h->Descend(fmt, &riff_chunk, platform::audio::MMIO_FINDCHUNK))
        return Fail(static_cast<int32_t>(r), h, format);
    // A format chunk shorter than the 16 bytes of the PCM fields cannot fill them.
    if (fmt.cksize < 16) return Fail(WAVE_ERR_NOT_WAVE, h, format);

    uint8_t pcm[16];
    if (h->Read(pcm, sizeof pcm) != sizeof pcm) return Fail(WAVE_ERR_CANNOT_READ, h, format);
    platform::audio::TWave_Format f;
    // Each field is decoded as little-endian from its offset, so the result does not depend on the
    // host's byte order or struct layout.
    f.wFormatTag = platform::Get_LE16(pcm);
    f.nChannels = platform::Get_LE16(pcm + 2);
    f.nSamplesPerSec = platform::Get_LE32(pcm + 4);
    f.nAvgBytesPerSec = platform::Get_LE32(pcm + 8);
    f.nBlockAlign = platform::Get_LE16(pcm + 12);
    f.wBitsPerSample = platform::Get_LE16(pcm + 14);

    uint16_t extra_size = 0;
    // Only a non-PCM format carries the two-byte count of extra format bytes; for PCM, cbSize
    // stays 0.
    if (f.wFormatTag != platform::audio::WAVE_FORMAT_PCM) {
        uint8_t b[2];
        if (h->Read(b, 2) != 2) return Fail(WAVE_ERR_CANNOT_READ, h, format);
        extra_size = platform::Get_LE16(b);
    }

    // The extra bytes can be no more than the file holds.
    if (extra_size > h->Remaining()) return Fail(WAVE_ERR_NOT_WAVE, h, format);
    // Allocated without throwing, so a lack of memory becomes WAVE_ERR_NO_MEMORY.
    TWave_Format_Ptr block(new (std::nothrow) TWave_Format_Block);
    if (!block) return Fail(WAVE_ERR_NO_MEMORY, h, format);
    block->format = f;
    block->format.cbSize = extra_size;
    if (extra_size > 0) {
        block->extra.resize(extra_size);
        if (h->Read(block->extra.data(), extra_size) != extra_size) return Fail(WAVE_ERR_NOT_WAVE, h, format);
    }
    if (const uint32_t r = h->Ascend(fmt)) return Fail(static_cast<int32_t>(r), h, format);

    format = std::move(block);
    handle = std::move(h);
    return 0;
}

uint32_t WaveStartDataRead(TWave_Handle& handle, TChunk_Info& data_chunk, const TChunk_Info& riff_chunk) {
    if (!handle) return platform::audio::MMIOERR_CANNOTSEEK;
    // Seeks just past the four-byte form type to the first sub-chunk, so the search for "data"
    // does not depend on where earlier reads left the file.
    if (!handle->Seek(static_cast<uint64_t>(riff_chunk.dwDataOffset) + 4)) return platform::audio::MMIOERR_CANNOTSEEK;
    data_chunk.ckid = Make_FourCC('d', 'a', 't', 'a');
    const uint32_t r = handle->Descend(data_chunk, &riff_chunk, platform::audio::MMIO_FINDCHUNK);
    // A data size beyond the end of the file counts only the bytes that are there.
    if (r == 0) data_chunk.cksize = static_cast<uint32_t>(std::min<uint64_t>(data_chunk.cksize, handle->Remaining()));
    return r;
}

int32_t WaveReadFile(TWave_Handle& handle, uint32_t size, uint8_t* dest, TChunk_Info& data_chunk, uint32_t& read) {
    read = 0;
    if (!handle) return WAVE_ERR_CANNOT_READ;
    // The chunk size counts the bytes still unread. With 5000 left and a size of 4096, the first
    // call copies 4096, the next 904, and later calls copy 0 and return 0, which marks the end.
    const uint32_t n = std::min(size, data_chunk.cksize);
    data_chunk.cksize -= n;
    if (n == 0) return 0;
    // A null dest or a short read gives WAVE_ERR_CORRUPT with read left at 0; the count in
    // data_chunk is already lowered by n.
    if (!dest || handle->Read(dest, n) != n) return WAVE_ERR_CORRUPT;
    read = n;
    return 0;
}

int32_t WaveCloseReadFile(TWave_Handle& handle, TWave_Format_Ptr& format) {
    format.reset();
    handle.reset();
    return 0;
}

std::string Wave_Error_Text(int32_t code) {
    switch (code) {
        case WAVE_ERR_CANNOT_OPEN: return "the file cannot be opened";
        case WAVE_ERR_NOT_WAVE: return "it is not a WAVE file";
        case WAVE_ERR_CANNOT_READ: return "its format cannot be read";
        case WAVE_ERR_NO_MEMORY: return "there is not enough memory";
        case WAVE_ERR_CORRUPT: return "its samples are cut short";
        // The chunk walker's codes pass through the open and data routines unchanged, so they are
        // named here next to the reader's own codes.
        case static_cast<int32_t>(platform::audio::MMIOERR_CHUNKNOTFOUND): return "a chunk it needs is missing";
        case static_cast<int32_t>(platform::audio::MMIOERR_CANNOTSEEK): return "a chunk runs past the end of the file";
        default: return "error " + std::to_string(code);
    }
}
