#include "foundation/save_stream.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "foundation/program_strings.h"
#include "foundation/typed_lists.h"
#include "platform/stream/stream_errors.h"
#include "platform/sys/errors.h"
#include "support/temp_folder.h"

namespace {

TSave_Reader Reader_Of(const TSave_Writer& writer) {
    TSave_Reader reader = TSave_Reader::From_Bytes(writer.Bytes());
    Cipher_Begin_Read(reader);
    return reader;
}

TSave_Writer Begun_Writer(int32_t start = 3) {
    TSave_Writer writer = TSave_Writer::In_Memory();
    Cipher_Begin_Write(writer, start);
    return writer;
}

}  // namespace

TEST(SaveStream, EveryValueRoundTrips) {
    for (int32_t start = 1; start <= 10; ++start) {
        TSave_Writer w = Begun_Writer(start);
        TD3DMatrix m;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) m.m[r][c] = static_cast<float>(r * 4 + c) + 0.25f;
        Io_Write_String(w, "1.15");
        Io_Write_Boolean(w, true);
        Io_Write_Boolean(w, false);
        Io_Write_Byte(w, 0);
        Io_Write_Byte(w, 255);
        Io_Write_Word(w, 40000);
        Io_Write_DWord(w, -7);
        Io_Write_DWord(w, 0x7FFFFFFF);
        Io_Write_Real(w, 1.0 / 3.0);
        Io_Write_Vector(w, {1.5f, -2.0f, 3e30f});
        Io_Write_Matrix(w, m);
        Io_Write_Color(w, 0x00123456);
        Io_Write_D3DColor(w, 0xFF123456);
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
    const std::string own(w.Values().View());
    Io_Write_String(w, w.Values().View());
    TSave_Reader r = Reader_Of(w);
    EXPECT_EQ(Io_Read_String(r), std::string(250, 'a'));
    EXPECT_EQ(Io_Read_String(r), own);
    EXPECT_TRUE(r.At_End());
}
