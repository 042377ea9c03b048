/*
 * These tests round-trip values through the enciphered save stream. A TSave_Writer is begun with a
 * start index, its bytes go to a TSave_Reader, and the reader must call Cipher_Begin_Read before
 * reading values back in the order they were written; the two helpers do these begin steps.
 * Further tests cover a writer writing a view of its own buffer, the read-watch hook reporting
 * each number read with its position, kind, value, element flag and calling line, and timer
 * clamping through Hold_Timer and Io_Read_Timer.
 */
#include "foundation/save_stream.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/program_strings.h"
#include "foundation/typed_lists.h"
#include "platform/stream/stream_errors.h"
#include "platform/sys/errors.h"
#include "support/temp_folder.h"

namespace {

// The writer put its start index first; beginning the cipher here consumes it, so the caller's
// first read gets the first value.
TSave_Reader Reader_Of(const TSave_Writer& writer) {
    TSave_Reader reader = TSave_Reader::From_Bytes(writer.Bytes());
    Cipher_Begin_Read(reader);
    return reader;
}

// Start index 3 is the default used by tests that do not care about the keystream offset.
TSave_Writer Begun_Writer(int32_t start = 3) {
    TSave_Writer writer = TSave_Writer::In_Memory();
    Cipher_Begin_Write(writer, start);
    return writer;
}

}  // namespace

TEST(SaveStream, EveryValueRoundTrips) {
    // Running start indices 1 through 10 enciphers every value at ten keystream offsets, so a
    // value that round-trips at only one start still fails.
    for (int32_t start = 1; start <= 10; ++start) {
        TSave_Writer w = Begun_Writer(start);
        // Each element is r*4+c+0.25, for example m[1][2] = 6.25. These are distinct and exact in
        // float, so the matrix compares equal bit for bit.
        TD3DMatrix m;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) m.m[r][c] = static_cast<float>(r * 4 + c) + 0.25f;
        Io_Write_String(w, "1.15");
        Io_Write_Boolean(w, true);
        Io_Write_Boolean(w, false);
        Io_Write_Byte(w, 0);
        Io_Write_Byte(w, 255);
        Io_Write_Word(w, 40000);
        // -7 is stored as a DWord and read back unsigned (0xFFFFFFF9), so the read is cast to
        // int32_t before comparing.
        Io_Write_DWord(w, -7);
        Io_Write_DWord(w, 0x7FFFFFFF);
        Io_Write_Real(w, 1.0 / 3.0);
        Io_Write_Vector(w, {1.5f, -2.0f, 3e30f});
        Io_Write_Matrix(w, m);
        Io_Write_Color(w, 0x00123456);
        Io_Write_D3DColor(w, 0xFF123456);
        // A 1000-character string is well past the 256-character Long_String boundary. The empty
        // string that follows checks a zero length.
        Io_Write_String(w, std::string(1000, 'x'));
        Io_Write_String(w, "");

        TSave_Reader r = Reader_Of(w);
        EXPECT_EQ(r.Cipher().Cipher_Start_Index(), start);
        EXPECT_EQ(Io_Read_String(r), "1.15");
        EXPECT_TRUE(Io_Read_Boolean(r));
        EXPECT_FALSE(Io_Read_Boolean(r));
        EXPECT_EQ(Io_Read_Byte(r), 0);
        EXPECT_EQ(Io_Read_Byte(r), 255);
        EXPECT_EQ(Io_Read_Word(r), 40000);
        EXPECT_EQ(static_cast<int32_t>(Io_Read_DWord(r)), -7);
        EXPECT_EQ(Io_Read_DWord(r), 0x7FFFFFFFu);
        EXPECT_EQ(Io_Read_Real(r), 1.0 / 3.0);
        EXPECT_EQ(Io_Read_Vector(r), (TD3DVector{1.5f, -2.0f, 3e30f}));
        EXPECT_EQ(Io_Read_Matrix(r), m);
        EXPECT_EQ(Io_Read_Color(r), 0x00123456);
        // As in the golden test, the D3D colour's alpha is dropped on reading.
        EXPECT_EQ(Io_Read_D3DColor(r), 0x00123456u);
        EXPECT_EQ(Io_Read_String(r), std::string(1000, 'x'));
        EXPECT_EQ(Io_Read_String(r), "");
        EXPECT_TRUE(r.At_End());
    }
}

// The writer's own bytes written as a string, when taking their room moves them: the string holds
// them as they were.
TEST(SaveStream, A_String_Of_The_Writers_Own_Bytes_Is_Written_As_They_Were) {
    TSave_Writer w = Begun_Writer(3);
    Io_Write_String(w, std::string(250, 'a'));  // the first room is filled: the next string moves it
    // A copy is taken first, because the view handed to Io_Write_String refers to the writer's own
    // buffer, which that write may move; the read must equal this snapshot.
    const std::string own(w.Values().View());
    Io_Write_String(w, w.Values().View());
    TSave_Reader r = Reader_Of(w);
    EXPECT_EQ(Io_Read_String(r), std::string(250, 'a'));
    EXPECT_EQ(Io_Read_String(r), own);
    EXPECT_TRUE(r.At_End());
}

// A read watch hears of every number read, in order: where its value starts, its kind, the value,
// whether it is a list's element, and the line that asked for it (a vector's three reals, a list's
// count and elements, all the caller's).
TEST(SaveStream, A_Read_Watch_Hears_Every_Number_With_Its_Place_Kind_Value_And_Caller) {
    // Collects every report in arrival order so that the entries can be compared by index.
    struct Heard : TSave_Read_Watch {
        std::vector<TSave_Number_Read> reads;
        void Number_Read(const TSave_Number_Read& read) override { reads.push_back(read); }
    } heard;
    TSave_Writer w = Begun_Writer(3);
    Io_Write_Byte(w, 7);
    Io_Write_String(w, "not a number");
    Io_Write_DWord(w, -2);
    Io_Write_Vector(w, {1, 2, 3});
    TWordList words;
    words.Add(40000);
    Io_Write_Word_List(w, words);
    Io_Write_Real(w, 2.5);
    const std::string bytes = w.Bytes();

    TSave_Reader r = TSave_Reader::From_Bytes(bytes);
    Cipher_Begin_Read(r);
    std::vector<size_t> starts;
    int first_line = 0, list_line = 0;
    {
        // The watch is in force only inside this block; the real read after the block must not be
        // reported.
        const Scoped_Save_Read_Watch watch(heard);
        // first_line is the line of the byte read that follows. The DWord and vector reads sit 2
        // and 3 lines below it, and the string read between them adds no entry because it is not a
        // number.
        first_line = __LINE__ + 1;
        // The comma keeps the position capture and the read on one line, so the line the watch
        // reports equals the line whose start was recorded.
        starts.push_back(r.Values().Position()), Io_Read_Byte(r);
        Io_Read_String(r);
        starts.push_back(r.Values().Position()), Io_Read_DWord(r);
        starts.push_back(r.Values().Position()), Io_Read_Vector(r);
        list_line = __LINE__ + 1;
        // A word list is reported as its count (a Word, not an element) and then each element, all
        // at the caller's line.
        starts.push_back(r.Values().Position()), Io_Read_Word_List(r, words);
    }
    Io_Read_Real(r);
    EXPECT_TRUE(r.At_End());

    using K = TSave_Number_Kind;
    // The DWord -2 is reported unsigned, 4294967294 (2^32 - 2). The vector yields three Real
    // entries on one caller line.
    const struct {
        K kind;
        double value;
        bool element;
        int line;
    } expected[] = {{K::Byte, 7, false, first_line},         {K::DWord, 4294967294.0, false, first_line + 2},
                    {K::Real, 1, false, first_line + 3},     {K::Real, 2, false, first_line + 3},
                    {K::Real, 3, false, first_line + 3},     {K::Word, 1, false, list_line},
                    {K::Word, 40000, true, list_line}};
    ASSERT_EQ(heard.reads.size(), std::size(expected)) << "the real read after the watch ended is not heard";
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(heard.reads[i].kind, expected[i].kind);
        EXPECT_EQ(heard.reads[i].value, expected[i].value);
        EXPECT_EQ(heard.reads[i].element, expected[i].element);
        EXPECT_EQ(static_cast<int>(heard.reads[i].where.Line), expected[i].line);
        // A reader made from bytes has no file, so every report carries an empty file name.
        EXPECT_TRUE(heard.reads[i].file.empty());
    }
    EXPECT_EQ(heard.reads[0].position, starts[0]);
    EXPECT_EQ(heard.reads[1].position, starts[1]);
    EXPECT_EQ(heard.reads[2].position, starts[2]);
    // Entry 5 is the list count, at the list's start. The element follows it in the stream, so its
    // position is strictly greater.
    EXPECT_EQ(heard.reads[5].position, starts[3]);
    EXPECT_GT(heard.reads[6].position, heard.reads[5].position);
}

// A timer read from a save is held to 0..its most (itself held to 0..the largest 32-bit number):
// each bound and one past it.
TEST(SaveStream, A_Timer_Is_Held_To_Zero_Through_Its_Most) {
    // The largest allowed value, most, is an int64_t: a most of 0 or less holds every timer to 0,
    // and a most above INT32_MAX acts as INT32_MAX. That is why INT32_MAX - 1 passes through
    // unchanged at INT32_MAX + 1.
    const struct {
        int32_t ms;
        int64_t most;
        int32_t held;
    } cases[] = {
        {INT32_MIN, 500, 0},
        {-1, 500, 0},
        {0, 500, 0},
        {499, 500, 499},
        {500, 500, 500},
        {501, 500, 500},
        {INT32_MAX, 500, 500},
        {5, 0, 0},
        {5, -1, 0},
        {INT32_MAX, INT32_MAX, INT32_MAX},
        {INT32_MAX, int64_t{INT32_MAX} + 1, INT32_MAX},
        {INT32_MAX - 1, int64_t{INT32_MAX} + 1, INT32_MAX - 1},
    };
    for (const auto& c : cases) EXPECT_EQ(Hold_Timer(c.ms, c.most), c.held) << c.ms << " to " << c.most;
    // Read as a signed DWord: 0xFFFFFFFF is -1, held to 0.
    TSave_Writer writer = TSave_Writer::In_Memory();
    Cipher_Begin_Write(writer, 3);
    // The first value would be 4294967295 unsigned, but the timer reads it as -1 and holds it to
    // 0. The second value, 501, is one past 500 and is held to 500.
    Io_Write_DWord(writer, 0xFFFFFFFFu);
    Io_Write_DWord(writer, 501);
    TSave_Reader reader = TSave_Reader::From_Bytes(writer.Bytes());
    Cipher_Begin_Read(reader);
    EXPECT_EQ(Io_Read_Timer(reader, 500), 0);
    EXPECT_EQ(Io_Read_Timer(reader, 500), 500);
}
