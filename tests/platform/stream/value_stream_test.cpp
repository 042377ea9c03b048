/*
 * Tests the tagged value stream, where TValue_Writer appends each value as a one-byte tag and a
 * little-endian payload, and TValue_Reader checks the tag before reading it back. Integers take
 * the smallest of tags 2, 3 or 4, for 8, 16 or 32 bits. Strings take tag 6 with a byte length or
 * tag 12 with a 32-bit length, reals take tag 5 with a 10-byte extended, and booleans take tags 8
 * and 9. Layouts are compared as hex text and against golden fixture files, and reader failures
 * are checked by their exception message.
 */
#include "platform/stream/value_stream.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "platform/stream/stream_errors.h"
#include "support/temp_folder.h"

using platform::ERead_Error;
using platform::TValue_Reader;
using platform::TValue_Writer;

namespace {

// Renders each byte as two uppercase hex digits and a space, so a failed EXPECT_EQ shows readable
// bytes. The four-byte buffer holds two digits, a space and the terminator.
std::string Hex(std::string_view bytes) {
    std::string out;
    char buffer[4];
    for (unsigned char c : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02X ", c);
        out += buffer;
    }
    return out;
}

// Compares with tests/fixtures/savestream/<name>; KESTRUNE_WRITE_GOLDEN=1 writes the file instead.
void Expect_Golden(const std::string& name, const std::string& bytes) {
    const auto path = test_support::Fixture_Path("savestream/" + name);
    // Only the variable's presence is checked, so any value, even an empty one, switches to
    // writing the fixture, and the comparison is skipped.
    if (std::getenv("KESTRUNE_WRITE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << bytes;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(Hex(bytes), Hex(golden.str())) << name;
}

// Narrows each int to a char, so bytes above 127 can be written as plain numbers.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

}  // namespace

TEST(ValueStream, IntegersTakeTheSmallestTag) {
    struct Case {
        int32_t value;
        std::string bytes;
    };
    // The cases sit on the width boundaries: 127 and -128 fit tag 2, 128 and -129 need tag 3, and
    // 32767 and -32768 are the last values of tag 3. For example 40000 = 0x9C40 exceeds 16 signed
    // bits, so it takes tag 4 with bytes 40 9C 00 00.
    const Case cases[] = {
        {0, Bytes({2, 0x00})},
        {127, Bytes({2, 0x7F})},
        {128, Bytes({3, 0x80, 0x00})},
        {-128, Bytes({2, 0x80})},
        {-129, Bytes({3, 0x7F, 0xFF})},
        {255, Bytes({3, 0xFF, 0x00})},
        {32767, Bytes({3, 0xFF, 0x7F})},
        {32768, Bytes({4, 0x00, 0x80, 0x00, 0x00})},
        {40000, Bytes({4, 0x40, 0x9C, 0x00, 0x00})},
        {-32768, Bytes({3, 0x00, 0x80})},
        {-32769, Bytes({4, 0xFF, 0x7F, 0xFF, 0xFF})},
        {-1, Bytes({2, 0xFF})},  // a DWord 0xFFFFFFFF
        {INT32_MAX, Bytes({4, 0xFF, 0xFF, 0xFF, 0x7F})},
        {INT32_MIN, Bytes({4, 0x00, 0x00, 0x00, 0x80})},
    };
    // All values are also collected in one writer, so the concatenation can be checked against the
    // golden file and read back in order.
    TValue_Writer all;
    for (const auto& c : cases) {
        TValue_Writer w;
        w.Write_Integer(c.value);
        EXPECT_EQ(Hex(w.Bytes()), Hex(c.bytes)) << c.value;
        all.Write_Integer(c.value);
    }
    Expect_Golden("integers.bin", all.Bytes());
    TValue_Reader r(all.Bytes());
    for (const auto& c : cases) EXPECT_EQ(r.Read_Integer(), c.value);
    // At_End confirms that each read consumed exactly its own value.
    EXPECT_TRUE(r.At_End());
}

TEST(ValueStream, StringsOfUpTo255BytesTakeTag6) {
    const std::string s255(255, 'a'), s256(256, 'b');
    TValue_Writer w;
    w.Write_String("");
    w.Write_String("1.15");
    w.Write_String(s255);
    w.Write_String(s256);
    const std::string& b = w.Bytes();
    // The empty string is tag 6 with length 0; "1.15" is 6, then 4, then its four bytes.
    EXPECT_EQ(Hex(b.substr(0, 8)), Hex(Bytes({6, 0, 6, 4, '1', '.', '1', '5'})));
    EXPECT_EQ(Hex(b.substr(8, 2)), Hex(Bytes({6, 0xFF})));
    // 256 no longer fits a length byte, so tag 12 follows with the four-byte little-endian length
    // 0x100.
    EXPECT_EQ(Hex(b.substr(8 + 2 + 255, 5)), Hex(Bytes({12, 0x00, 0x01, 0x00, 0x00})));
    // The sizes add up as two short strings (8 bytes), then tag and length 2 plus 255, then tag
    // and length 5 plus 256.
    EXPECT_EQ(b.size(), 8u + 2 + 255 + 5 + 256);
    Expect_Golden("strings.bin", b);

    TValue_Reader r(b);
    EXPECT_EQ(r.Read_String(), "");
    EXPECT_EQ(r.Read_String(), "1.15");
    EXPECT_EQ(r.Read_String(), s255);
    EXPECT_EQ(r.Read_String(), s256);
    EXPECT_TRUE(r.At_End());
}

TEST(ValueStream, RealsAndBooleans) {
    const double values[] = {0.0, -0.0, 1e-310, 1e308, -1e308, 1.0 / 3.0, 1.0, INFINITY};
    TValue_Writer w;
    for (double v : values) w.Write_Float(v);
    w.Write_Boolean(false);
    w.Write_Boolean(true);
    // 1.0: tag 5, mantissa 80 00 .. 00 after seven zero bytes, exponent 3FFF.
    EXPECT_EQ(Hex(w.Bytes().substr(6 * 11, 11)), Hex(Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})));
    // For -0.0 every mantissa and exponent byte is zero except the sign bit in the last byte, so
    // the sign survives.
    EXPECT_EQ(Hex(w.Bytes().substr(1 * 11, 11)), Hex(Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80})));
    // Each real takes 11 bytes, so the booleans start at offset 88: false is tag 8 and true is tag
    // 9, with no payload.
    EXPECT_EQ(Hex(w.Bytes().substr(8 * 11)), Hex(Bytes({8, 9})));
    Expect_Golden("reals_booleans.bin", w.Bytes());

    TValue_Reader r(w.Bytes());
    for (double v : values) {
        const double back = r.Read_Float();
        EXPECT_EQ(back, v);
        // EXPECT_EQ treats 0.0 and -0.0 as equal, so the sign is checked on its own.
        EXPECT_EQ(std::signbit(back), std::signbit(v)) << v;
    }
    EXPECT_FALSE(r.Read_Boolean());
    EXPECT_TRUE(r.Read_Boolean());
    EXPECT_TRUE(r.At_End());
}

TEST(ValueStream, RealReadTakesIntegers) {
    TValue_Writer w;
    w.Write_Integer(-5);
    w.Write_Integer(40000);
    TValue_Reader r(w.Bytes());
    // Read_Float accepts integer tags and converts them, so an integer stored where a real is read
    // still loads.
    EXPECT_EQ(r.Read_Float(), -5.0);
    EXPECT_EQ(r.Read_Float(), 40000.0);
}

TEST(ValueStream, EachReadRejectsOtherTags) {
    TValue_Writer integer, real, string, long_string, boolean;
    integer.Write_Integer(1);
    real.Write_Float(1.0);
    string.Write_String("x");
    long_string.Write_String(std::string(300, 'x'));
    boolean.Write_Boolean(true);
    // Tag 7 followed by four bytes, a tag that none of the reads accepts.
    const std::string unknown = Bytes({7, 0, 0, 0, 0});

    using Read = std::function<void(TValue_Reader&)>;
    // Each read lists the tags it must refuse; the real read takes integers, so integers are
    // absent from its list.
    const struct {
        const char* name;
        Read read;
        std::vector<const std::string*> refused;
    } cases[] = {
        {"integer", [](TValue_Reader& r) { r.Read_Integer(); }, {&real.Bytes(), &string.Bytes(), &long_string.Bytes(), &boolean.Bytes(), &unknown}},
        {"real", [](TValue_Reader& r) { r.Read_Float(); }, {&string.Bytes(), &long_string.Bytes(), &boolean.Bytes(), &unknown}},
        {"string", [](TValue_Reader& r) { r.Read_String(); }, {&integer.Bytes(), &real.Bytes(), &boolean.Bytes(), &unknown}},
        {"boolean", [](TValue_Reader& r) { r.Read_Boolean(); }, {&integer.Bytes(), &real.Bytes(), &string.Bytes(), &unknown}},
    };
    for (const auto& c : cases) {
        for (const std::string* bytes : c.refused) {
            TValue_Reader r(*bytes);
            try {
                c.read(r);
                ADD_FAILURE() << c.name << " read took " << Hex(*bytes);
            } catch (const ERead_Error& e) {
                EXPECT_STREQ(e.what(), "Invalid property value") << c.name;
                // A refused tag leaves the position at 0, so another read can still be tried on
                // the same value.
                EXPECT_EQ(r.Position(), 0u) << c.name << ": a refused value is not consumed";
            }
        }
    }
}

TEST(ValueStream, TruncatedValuesFail) {
    TValue_Writer w;
    w.Write_Integer(40000);
    w.Write_Float(2.5);
    w.Write_String("hello");
    w.Write_String(std::string(300, 'y'));
    w.Write_Boolean(true);
    const std::string all = w.Bytes();
    // Every cut inside a value fails on that value with a read error, never more.
    for (size_t cut = 0; cut < all.size(); ++cut) {
        // The cut runs from empty to one byte short of the whole, so some read always meets it.
        // Even a cut that removes a tag entirely must give the read error, not the tag error.
        TValue_Reader r(all.substr(0, cut));
        try {
            r.Read_Integer();
            r.Read_Float();
            r.Read_String();
            r.Read_String();
            r.Read_Boolean();
            ADD_FAILURE() << "read past a cut at " << cut;
        } catch (const ERead_Error& e) {
            EXPECT_STREQ(e.what(), "Stream read error") << cut;
        }
    }
    TValue_Reader empty("");
    // An empty stream throws even from Next_Value.
    EXPECT_THROW(empty.Next_Value(), ERead_Error);
}

TEST(ValueStream, StringLengthIsBoundedByTheBytesLeft) {
    // A long string claiming 2 GB in a file of 9 bytes; a negative length.
    TValue_Reader huge(Bytes({12, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b', 'c', 'd'}));
    EXPECT_THROW(huge.Read_String(), ERead_Error);
    // 0xFFFFFFFF is -1 as a signed 32-bit length.
    TValue_Reader negative(Bytes({12, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_THROW(negative.Read_String(), ERead_Error);
    // The length is 3, but only two bytes follow.
    TValue_Reader short_one(Bytes({6, 3, 'a', 'b'}));
    EXPECT_THROW(short_one.Read_String(), ERead_Error);
}

TEST(ValueStream, ExtendedBeyondTheDoubleRangeFails) {
    // 2^16000: finite as an extended, beyond every double.
    TValue_Reader r(Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x7F, 0x7E}));
    try {
        r.Read_Float();
        ADD_FAILURE();
    } catch (const ERead_Error& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
}

TEST(ValueStream, AWriterGrowsInPlaceAndItsBytesFollowEveryWrite) {
    // Far past the first buffer, the bytes asked for now and then, the writer moved on the way.
    TValue_Writer w;
    // Sizes are sampled at i = 0, 9973, 19946 and 29919, and each sample must exceed the last one.
    size_t asked = 0;
    for (int32_t i = 0; i < 30000; ++i) {
        w.Write_Integer(i * 7919);
        w.Write_String(std::string(static_cast<size_t>(i % 300), char('a' + i % 26)));
        if (i % 9973 == 0) {
            EXPECT_EQ(w.Bytes().size(), w.Size());
            EXPECT_GT(w.Size(), asked);
            asked = w.Size();
        }
        // Moving the writer out and back halfway means the later writes must continue on the moved
        // buffer.
        if (i == 15000) {
            TValue_Writer moved(std::move(w));
            w = std::move(moved);
        }
    }
    // After all the writes, Bytes and View must hold the same data.
    EXPECT_EQ(w.Bytes(), std::string(w.View()));
    TValue_Reader r(w.Bytes());
    for (int32_t i = 0; i < 30000; ++i) {
        ASSERT_EQ(r.Read_Integer(), i * 7919) << i;
        ASSERT_EQ(r.Read_String_View(), std::string(static_cast<size_t>(i % 300), char('a' + i % 26))) << i;
    }
    EXPECT_TRUE(r.At_End());
}
