/*
 * Checks the WAVE reader end to end, from raw bytes or a disk file to the samples. WaveOpenStream
 * or WaveOpenFile reads the RIFF header and the fmt chunk, and yields a handle, a format and the
 * RIFF chunk info. WaveStartDataRead then uses that RIFF info to find the data chunk, and
 * WaveReadFile takes samples from it piece by piece, shrinking the chunk's remaining size.
 * WaveCloseReadFile ends the sequence and clears the handle. Any refusal returns a nonzero code
 * and leaves both the handle and the format null.
 */
#include "engine/sound/wave_file.h"

#include <gtest/gtest.h>

#include "sound_test_support.h"
#include "support/temp_folder.h"

using namespace sound_test;
using platform::audio::TChunk_Info;
using platform::audio::TRiff_File;

namespace {

// Holds everything one open produces so a test can check all of it; code starts at -1 so a call
// that never sets it cannot pass for success.
struct Opened {
    int32_t code = -1;
    TWave_Handle handle;
    TWave_Format_Ptr format;
    TChunk_Info riff;
};

// Builds a TRiff_File from a byte vector copied out of the string, so each case can write its file
// as text.
Opened Open_Bytes(const std::string& bytes) {
    Opened o;
    o.code = WaveOpenStream(std::make_unique<TRiff_File>(std::vector<uint8_t>(bytes.begin(), bytes.end())), o.handle,
                            o.format, o.riff);
    return o;
}

}  // namespace

// The fmt chunk of a PCM format is 16 bytes, so 14 of them is too short to be a wave, while a
// header promising 16 over 10 real bytes is a failed read. Format 2 needs a size for its extra
// bytes after the 16. An extra size of 100 after 18 bytes overruns a chunk of 40 and is refused as
// no wave.
TEST(Wave_File, Malformed_Files_Are_Refused_With_Their_Codes) {
    const std::string pcm_fmt = Fmt(1, 1, 22050, 8);
    struct Case {
        const char* what;
        std::string bytes;
        int32_t code;
    } cases[] = {
        {"empty file", "", static_cast<int32_t>(platform::audio::MMIOERR_CHUNKNOTFOUND)},
        {"not RIFF", "RIFX" + U32(20) + "WAVE" + Chunk("fmt ", pcm_fmt), WAVE_ERR_NOT_WAVE},
        {"RIFF of another form", Riff("AVI ", Chunk("fmt ", pcm_fmt)), WAVE_ERR_NOT_WAVE},
        {"no fmt chunk", Riff("WAVE", Chunk("data", "abcd")), static_cast<int32_t>(platform::audio::MMIOERR_CHUNKNOTFOUND)},
        {"fmt chunk of 14 bytes", Riff("WAVE", Chunk("fmt ", pcm_fmt.substr(0, 14))), WAVE_ERR_NOT_WAVE},
        {"fmt cut off by the end of the file", "RIFF" + U32(100) + "WAVE" + "fmt " + U32(16) + pcm_fmt.substr(0, 10),
         WAVE_ERR_CANNOT_READ},
        {"compressed format without its extra size", "RIFF" + U32(100) + "WAVE" + "fmt " + U32(16) + Fmt(2, 1, 22050, 4),
         WAVE_ERR_CANNOT_READ},
        {"extra bytes beyond the end", "RIFF" + U32(100) + "WAVE" + "fmt " + U32(40) + Fmt(2, 1, 22050, 4) + U16(100) + "abcd",
         WAVE_ERR_NOT_WAVE},
    };
    // SCOPED_TRACE puts the case name on any failure, and every refusal must leave the handle and
    // format null.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Opened o = Open_Bytes(c.bytes);
        EXPECT_EQ(o.code, c.code);
        EXPECT_EQ(o.handle, nullptr);
        EXPECT_EQ(o.format, nullptr);
    }

    TWave_Handle handle;
    TWave_Format_Ptr format;
    TChunk_Info riff;
    // A path that cannot be opened gets its own code, apart from the codes for bad contents.
    EXPECT_EQ(WaveOpenFile("/nonexistent/sound.wav", handle, format, riff), WAVE_ERR_CANNOT_OPEN);
}

// The LIST chunk between fmt and data must be stepped over when the data chunk is sought.
TEST(Wave_File, A_Pcm_File_With_A_List_Chunk_Before_Its_Data_Reads_Every_Sample) {
    const std::string samples = "0123456789";
    const std::string bytes = Riff("WAVE", Chunk("fmt ", Fmt(1, 1, 22050, 8)) + Chunk("LIST", "INFOISFT" + U32(3) + "ab\0") +
                                               Chunk("data", samples));
    Opened o = Open_Bytes(bytes);
    ASSERT_EQ(o.code, 0);
    EXPECT_EQ(o.format->format.wFormatTag, 1);
    EXPECT_EQ(o.format->format.nSamplesPerSec, 22050u);
    // A PCM format has no extra bytes, so cbSize stays 0 and extra stays empty.
    EXPECT_EQ(o.format->format.cbSize, 0);
    EXPECT_TRUE(o.format->extra.empty());

    TChunk_Info data;
    // On success data.cksize is the size of the data chunk, here 10.
    ASSERT_EQ(WaveStartDataRead(o.handle, data, o.riff), 0u);
    EXPECT_EQ(data.cksize, samples.size());
    uint8_t dest[64] = {};
    uint32_t read = 0;
    // A request larger than the chunk reads the chunk and leaves nothing.
    EXPECT_EQ(WaveReadFile(o.handle, sizeof dest, dest, data, read), 0);
    EXPECT_EQ(read, samples.size());
    EXPECT_EQ(std::string(reinterpret_cast<char*>(dest), read), samples);
    // cksize counts what is still unread: 10 bytes minus the 10 just read leaves 0, and the next
    // read then returns 0 bytes.
    EXPECT_EQ(data.cksize, 0u);
    EXPECT_EQ(WaveReadFile(o.handle, sizeof dest, dest, data, read), 0);
    EXPECT_EQ(read, 0u);
    // Closing also clears the handle, so it cannot be used again by mistake.
    EXPECT_EQ(WaveCloseReadFile(o.handle, o.format), 0);
    EXPECT_EQ(o.handle, nullptr);
}

// The chunk sizes the file states are not trusted past its end: cksize is cut from 1000 to the 6
// bytes present. A 4-byte read then leaves 2, and the next read returns only those 2.
TEST(Wave_File, A_Truncated_File_Yields_The_Samples_It_Holds) {
    // The data chunk claims 1000 bytes; 6 are there (and the RIFF size is wrong as well).
    const std::string bytes = "RIFF" + U32(5000) + "WAVE" + Chunk("fmt ", Fmt(1, 1, 22050, 8)) + "data" + U32(1000) + "abcdef";
    Opened o = Open_Bytes(bytes);
    ASSERT_EQ(o.code, 0);
    TChunk_Info data;
    ASSERT_EQ(WaveStartDataRead(o.handle, data, o.riff), 0u);
    EXPECT_EQ(data.cksize, 6u);
    uint8_t dest[4];
    uint32_t read = 0;
    EXPECT_EQ(WaveReadFile(o.handle, sizeof dest, dest, data, read), 0);
    EXPECT_EQ(read, 4u);
    EXPECT_EQ(data.cksize, 2u);
    EXPECT_EQ(WaveReadFile(o.handle, sizeof dest, dest, data, read), 0);
    EXPECT_EQ(read, 2u);

    // No data chunk at all, and a data chunk of 0 bytes.
    Opened none = Open_Bytes(Riff("WAVE", Chunk("fmt ", Fmt(1, 1, 22050, 8))));
    ASSERT_EQ(none.code, 0);
    // Without a data chunk the start of reading fails with the chunk-not-found code, though the
    // open itself succeeded.
    EXPECT_EQ(WaveStartDataRead(none.handle, data, none.riff), platform::audio::MMIOERR_CHUNKNOTFOUND);
    Opened empty = Open_Bytes(Pcm_Wave(""));
    ASSERT_EQ(empty.code, 0);
    ASSERT_EQ(WaveStartDataRead(empty.handle, data, empty.riff), 0u);
    EXPECT_EQ(WaveReadFile(empty.handle, sizeof dest, dest, data, read), 0);
    EXPECT_EQ(read, 0u);
}

// After the 16 format bytes come a cbSize of 4 and four extra bytes, and the format keeps them in
// extra.
TEST(Wave_File, A_Compressed_Format_Keeps_Its_Extra_Bytes) {
    const std::string fmt = Fmt(2, 1, 22050, 4) + U16(4) + "wxyz";
    Opened o = Open_Bytes(Riff("WAVE", Chunk("fmt ", fmt) + Chunk("data", "ab")));
    ASSERT_EQ(o.code, 0);
    EXPECT_EQ(o.format->format.wFormatTag, 2);
    EXPECT_EQ(o.format->format.cbSize, 4);
    EXPECT_EQ(std::string(o.format->extra.begin(), o.format->extra.end()), "wxyz");
}

// The file is written under a subfolder of a temporary folder, and reading it by its full path
// gives the 4-byte data chunk.
TEST(Wave_File, Opens_A_File_From_Disk) {
    test_support::Temp_Folder folder;
    const auto path = folder.Write("Sounds/beep.wav", Pcm_Wave("abcd"));
    TWave_Handle handle;
    TWave_Format_Ptr format;
    TChunk_Info riff, data;
    ASSERT_EQ(WaveOpenFile(path.string(), handle, format, riff), 0);
    ASSERT_EQ(WaveStartDataRead(handle, data, riff), 0u);
    EXPECT_EQ(data.cksize, 4u);
}
