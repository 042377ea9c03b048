// The byte format of save files, pinned by a golden file (tests/fixtures/savestream/values.sav,
// described in the README there). Any change to these bytes makes existing saves unreadable.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "foundation/save_stream.h"
#include "foundation/typed_lists.h"
#include "platform/stream/value_stream.h"
#include "support/temp_folder.h"

namespace {

// The 255- and 256-character strings sit on either side of the point where a string's tag changes
// from String to Long_String, as the layout test checks.
const std::string s255(255, 'a');
const std::string s256(256, 'b');

// The writing test can overwrite this file, and both reading tests load it, so all three tests
// share one fixture.
std::string Golden_Path() { return test_support::Fixture_Path("savestream/values.sav").string(); }

// The stream holds values without names, so Read_Values must read the same kinds in this exact
// order. The chosen values sit at edges: byte 128 is just above 127, word 40000 is above the
// signed 16-bit range, the DWord is all ones, and the reals include a signed zero, the subnormal
// 1e-310, a value near the double maximum and the inexact 1.0/3.0.
void Write_Values(TSave_Writer& w) {
    Cipher_Begin_Write(w, 7);
    Io_Write_String(w, "1.15");
    Io_Write_Byte(w, 128);
    Io_Write_Word(w, 40000);
    Io_Write_DWord(w, 0xFFFFFFFF);
    Io_Write_Real(w, 0.0);
    Io_Write_Real(w, -0.0);
    Io_Write_Real(w, 1e-310);
    Io_Write_Real(w, 1e308);
    Io_Write_Real(w, 1.0 / 3.0);
    // The 0xFF alpha is written, but the reader returns the colour without it.
    Io_Write_D3DColor(w, 0xFF102030);
    Io_Write_Color(w, 0x00302010);
    Io_Write_String(w, s255);
    Io_Write_String(w, s256);
    Io_Write_Boolean(w, true);
    Io_Write_Boolean(w, false);
    Io_Write_Vector(w, {1.0f, -2.5f, 0.125f});
    TWordList words;
    words.Add(1);
    words.Add(65535);
    Io_Write_Word_List(w, words);
    // The empty middle name checks that an empty string keeps its place inside a list.
    Io_Write_String_List(w, {"Ost", "", "Kessa"});
}

// The final At_End check makes trailing bytes in the golden file a failure, not just wrong values.
void Read_Values(TSave_Reader& r) {
    Cipher_Begin_Read(r);
    EXPECT_EQ(r.Cipher().Cipher_Start_Index(), 7);
    EXPECT_EQ(Io_Read_String(r), "1.15");
    EXPECT_EQ(Io_Read_Byte(r), 128);
    EXPECT_EQ(Io_Read_Word(r), 40000);
    EXPECT_EQ(Io_Read_DWord(r), 0xFFFFFFFFu);
    // 0.0 and -0.0 compare equal, so EXPECT_EQ alone cannot tell them apart; signbit is checked as
    // well.
    const double reals[] = {0.0, -0.0, 1e-310, 1e308, 1.0 / 3.0};
    for (double expected : reals) {
        const double got = Io_Read_Real(r);
        EXPECT_EQ(got, expected);
        EXPECT_EQ(std::signbit(got), std::signbit(expected));
    }
    EXPECT_EQ(Io_Read_D3DColor(r), 0x00102030u);  // the alpha is gone
    EXPECT_EQ(Io_Read_Color(r), 0x00302010);
    EXPECT_EQ(Io_Read_String(r), s255);
    EXPECT_EQ(Io_Read_String(r), s256);
    EXPECT_TRUE(Io_Read_Boolean(r));
    EXPECT_FALSE(Io_Read_Boolean(r));
    EXPECT_EQ(Io_Read_Vector(r), (TD3DVector{1.0f, -2.5f, 0.125f}));
    TWordList words;
    Io_Read_Word_List(r, words);
    // ASSERT stops the test before indexing when the count is wrong; the list is 1-based, so the
    // two words are [1] and [2].
    ASSERT_EQ(words.Count(), 2);
    EXPECT_EQ(words[1], 1);
    EXPECT_EQ(words[2], 65535);
    std::vector<std::string> names;
    Io_Read_String_List(r, names);
    EXPECT_EQ(names, (std::vector<std::string>{"Ost", "", "Kessa"}));
    EXPECT_TRUE(r.At_End());
}

// A missing file leaves the stream with nothing inserted, so this returns an empty string.
std::string Read_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

// Setting the golden-writing environment variable turns this test into the tool that regenerates
// the fixture: it writes the bytes and returns without comparing. Otherwise an empty or missing
// golden fails the ASSERT, rather than comparing against nothing.
TEST(SaveStreamGolden, WritesTheGoldenBytes) {
    TSave_Writer w = TSave_Writer::In_Memory();
    Write_Values(w);
    if (std::getenv("KESTRUNE_WRITE_GOLDEN")) {
        std::ofstream(Golden_Path(), std::ios::binary) << w.Bytes();
        return;
    }
    const std::string golden = Read_File(Golden_Path());
    ASSERT_FALSE(golden.empty());
    EXPECT_TRUE(w.Bytes() == golden) << "the save format changed";
}

// Reading from the file on disk, not from a writer in the same run, proves that stored saves still
// load.
TEST(SaveStreamGolden, ReadsTheGoldenFile) {
    TSave_Reader r = TSave_Reader::From_File(Golden_Path());
    Read_Values(r);
}

// The layout of the golden file, value by value, through the plain reader: every tag is where the
// format says, and the reals are there unenciphered.
TEST(SaveStreamGolden, LayoutOfTheGoldenFile) {
    const std::string golden = Read_File(Golden_Path());
    ASSERT_GE(golden.size(), 2u);
    EXPECT_EQ(golden.substr(0, 2), std::string("\x02\x07", 2));  // the start index, plain

    platform::TValue_Reader plain(golden);
    using platform::Value_Tag;
    // Skips the start index, which is not enciphered.
    plain.Read_Integer();
    EXPECT_EQ(plain.Next_Value(), Value_Tag::String);
    EXPECT_EQ(plain.Read_String().size(), 4u);
    // The plain reader sees the enciphered form of the byte, not 128. So only its 0..255 range and
    // its tag are checked: Int16 when that form is above 127, else Int8.
    const Value_Tag byte_tag = plain.Next_Value();
    const int32_t byte = plain.Read_Integer();
    EXPECT_EQ(byte_tag, byte > 127 ? Value_Tag::Int16 : Value_Tag::Int8);
    EXPECT_GE(byte, 0);
    EXPECT_LE(byte, 255);
    const int32_t word = plain.Read_Integer();
    EXPECT_GE(word, 0);
    EXPECT_LE(word, 65535);
    plain.Read_Integer();  // the DWord
    // Four reals of 11 bytes each come before one third, so it starts 44 bytes past the current
    // position. It is taken before any real is read, while Position still points at the first
    // real.
    const std::string one_third = golden.substr(plain.Position() + 4 * 11, 11);
    EXPECT_EQ(one_third, std::string("\x05\x00\xA8\xAA\xAA\xAA\xAA\xAA\xAA\xFD\x3F", 11));
    EXPECT_EQ(plain.Read_Float(), 0.0);
    EXPECT_TRUE(std::signbit(plain.Read_Float()));
    EXPECT_EQ(plain.Read_Float(), 1e-310);
    EXPECT_EQ(plain.Read_Float(), 1e308);
    EXPECT_EQ(plain.Read_Float(), 1.0 / 3.0);
    for (int i = 0; i < 6; ++i) plain.Read_Integer();  // two colours, three bytes each
    EXPECT_EQ(plain.Next_Value(), Value_Tag::String);
    EXPECT_EQ(plain.Read_String().size(), 255u);
    EXPECT_EQ(plain.Next_Value(), Value_Tag::Long_String);
    EXPECT_EQ(plain.Read_String().size(), 256u);
    EXPECT_TRUE(plain.Next_Value() == Value_Tag::True || plain.Next_Value() == Value_Tag::False);
}

// A separate TSave_Cipher begun at 7 follows the same keystream as the writer, so its encoding of
// the value predicts the writer's tag. Subtracting 2 removes the plain start-index prefix.
TEST(SaveStreamGolden, ByteSizeFollowsItsEncipheredForm) {
    // With the keystream known, every byte value takes 2 bytes when its enciphered form is at most
    // 127, else 3 (tag 3 and two bytes).
    for (int value = 0; value <= 255; ++value) {
        TSave_Writer w = TSave_Writer::In_Memory();
        Cipher_Begin_Write(w, 7);
        Io_Write_Byte(w, value);
        TSave_Cipher keys;
        keys.Begin(7);
        const uint8_t enciphered = Cipher_Encode_Byte(keys, static_cast<uint8_t>(value));
        EXPECT_EQ(w.Bytes().size() - 2, enciphered > 127 ? 3u : 2u) << value;
    }
}
