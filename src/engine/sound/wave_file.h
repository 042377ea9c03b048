#pragma once
// Reading RIFF WAVE files: open and read the format block, find the "data" chunk, copy samples.
// A bad file never throws: the routines return an error code and leave the handle and format empty.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/riff_file.h"
#include "platform/audio/sound_device.h"

// Error codes of the wave reader (0 is success); the chunk walker's own codes pass through.
constexpr int32_t WAVE_ERR_CANNOT_OPEN = 57600;  // E100
constexpr int32_t WAVE_ERR_NOT_WAVE = 57601;     // E101
constexpr int32_t WAVE_ERR_CANNOT_READ = 57602;  // E102
constexpr int32_t WAVE_ERR_NO_MEMORY = 57344;    // E000
constexpr int32_t WAVE_ERR_CORRUPT = 57603;      // E103

// The format block: the 18-byte format and the extra bytes of a non-PCM format.
struct TWave_Format_Block {
    platform::audio::TWave_Format format;
    std::vector<uint8_t> extra;
};

using TWave_Handle = std::unique_ptr<platform::audio::TRiff_File>;
using TWave_Format_Ptr = std::unique_ptr<TWave_Format_Block>;

// Opens the file and reads its format; on success the file stands after the "fmt " chunk.
int32_t WaveOpenFile(const std::string& file_name, TWave_Handle& handle, TWave_Format_Ptr& format,
                     platform::audio::TChunk_Info& riff_chunk);
// The same over a file already read into memory.
int32_t WaveOpenStream(TWave_Handle file, TWave_Handle& handle, TWave_Format_Ptr& format,
                       platform::audio::TChunk_Info& riff_chunk);
// Moves to the start of the "data" chunk and describes it in data_chunk; its size is clamped to
// the bytes the file holds.
uint32_t WaveStartDataRead(TWave_Handle& handle, platform::audio::TChunk_Info& data_chunk,
                           const platform::audio::TChunk_Info& riff_chunk);
// Copies up to size bytes of the data chunk to dest, counting the chunk's size down.
int32_t WaveReadFile(TWave_Handle& handle, uint32_t size, uint8_t* dest, platform::audio::TChunk_Info& data_chunk,
                     uint32_t& read);
int32_t WaveCloseReadFile(TWave_Handle& handle, TWave_Format_Ptr& format);
// A code of the routines above in words, for the log.
std::string Wave_Error_Text(int32_t code);
