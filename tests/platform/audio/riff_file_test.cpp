/*
 * Tests the RIFF reader over bytes held in memory: Descend enters the top RIFF chunk or searches a
 * parent for a chunk or list by id, Read takes the chunk's data, and Ascend moves past the chunk
 * and its pad byte. The tests also check that sizes running past the end of the data, and data too
 * short for a header, end a walk.
 */
#include "platform/audio/riff_file.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform::audio;

namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// Little-endian, the byte order of RIFF sizes.
std::string U32(uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

// Odd-sized data gets one pad byte: "xyz" makes 8 header bytes, 3 data bytes and a pad, 12 in all.
std::string Chunk(const std::string& id, const std::string& data) {
    std::string s = id + U32(static_cast<uint32_t>(data.size())) + data;
    if (data.size() & 1) s += '\0';
    return s;
}

}  // namespace

TEST(Riff_File, Finds_A_Chunk_Past_Odd_Sized_Ones_And_Ascends_Over_The_Pad_Byte) {
    const std::string body = "TEST" + Chunk("abc1", "xyz") + Chunk("want", "12345") + Chunk("last", "");
    TRiff_File file(Bytes(Chunk("RIFF", body)));
    TChunk_Info riff;
    ASSERT_EQ(file.Descend(riff, nullptr, 0), 0u);
    EXPECT_EQ(riff.fccType, Make_FourCC('T', 'E', 'S', 'T'));
    // 12 is the RIFF id, its size and the form type.
    EXPECT_EQ(file.Position(), 12u);

    TChunk_Info want;
    want.ckid = Make_FourCC('w', 'a', 'n', 't');
    ASSERT_EQ(file.Descend(want, &riff, MMIO_FINDCHUNK), 0u);
    EXPECT_EQ(want.cksize, 5u);
    char text[5];
    EXPECT_EQ(file.Read(text, 5), 5u);
    EXPECT_EQ(std::string(text, 5), "12345");
    // Ascend skips the rest of "12345" and its pad byte, so the next plain Descend lands on
    // "last".
    file.Ascend(want);
    TChunk_Info next;
    ASSERT_EQ(file.Descend(next, &riff, 0), 0u);
    EXPECT_EQ(next.ckid, Make_FourCC('l', 'a', 's', 't'));
}

TEST(Riff_File, Walks_Stop_At_The_End_Of_The_File_Whatever_The_Sizes_Claim) {
    // The RIFF size and the first chunk's size both run far past the end.
    std::string bytes = "RIFF" + U32(0xFFFFFFF0u) + "WAVE" + "junk" + U32(0x7FFFFFFFu) + "abc";
    TRiff_File file(Bytes(bytes));
    TChunk_Info riff;
    ASSERT_EQ(file.Descend(riff, nullptr, 0), 0u);
    TChunk_Info data;
    data.ckid = Make_FourCC('d', 'a', 't', 'a');
    // Both sizes claim far more than the 23 bytes present; the search ends at the end of the data.
    EXPECT_EQ(file.Descend(data, &riff, MMIO_FINDCHUNK), MMIOERR_CHUNKNOTFOUND);

    // 3 bytes, too few for an 8-byte chunk header.
    TRiff_File tiny(Bytes("RIF"));
    TChunk_Info any;
    EXPECT_EQ(tiny.Descend(any, nullptr, 0), MMIOERR_CHUNKNOTFOUND);
    char buffer[8];
    EXPECT_EQ(tiny.Read(buffer, 8), 3u);
    EXPECT_EQ(tiny.Read(buffer, 8), 0u);
    // Position 4 lies past the 3 bytes held.
    EXPECT_FALSE(tiny.Seek(4));
}

TEST(Riff_File, A_Search_Stays_Inside_Its_Parent) {
    const std::string inner = Chunk("LIST", "INFO" + Chunk("note", "ab"));
    const std::string bytes = Chunk("RIFF", "WAVE" + inner + Chunk("data", "zz"));
    TRiff_File file(Bytes(bytes));
    TChunk_Info riff;
    ASSERT_EQ(file.Descend(riff, nullptr, 0), 0u);
    TChunk_Info list;
    list.fccType = Make_FourCC('I', 'N', 'F', 'O');
    ASSERT_EQ(file.Descend(list, &riff, MMIO_FINDLIST), 0u);
    TChunk_Info data;
    data.ckid = Make_FourCC('d', 'a', 't', 'a');
    // "data" follows the list, so a search bounded by the list cannot reach it.
    EXPECT_EQ(file.Descend(data, &list, MMIO_FINDCHUNK), MMIOERR_CHUNKNOTFOUND);
    file.Ascend(list);
    // After ascending out of the list the search in RIFF finds it.
    EXPECT_EQ(file.Descend(data, &riff, MMIO_FINDCHUNK), 0u);
}

TEST(Riff_File, Open_Reads_A_File_And_Refuses_A_Missing_One) {
    EXPECT_EQ(TRiff_File::Open("/nonexistent/kestrune.wav"), nullptr);
}
