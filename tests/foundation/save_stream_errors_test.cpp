// Corrupt, truncated and misread save files, and values out of range.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "foundation/program_strings.h"
#include "foundation/save_stream.h"
#include "foundation/typed_lists.h"
#include "platform/stream/stream_errors.h"
#include "platform/sys/errors.h"
#include "support/temp_folder.h"

using platform::ERange_Error;
using platform::ERead_Error;

namespace {

using Write = std::function<void(TSave_Writer&)>;
using Read = std::function<void(TSave_Reader&)>;

// One typed routine under its name: a writer of one sample value and a reader that discards what
// it reads. The name drives Tags_Agree and the failure messages.
struct Kind {
    const char* name;
    Write write;
    Read read;
};

// One value of every typed routine.
const std::vector<Kind>& Kinds() {
    // TruncatedFileFailsAtEveryCut writes and reads these in this order.
    static const std::vector<Kind> kinds = {
        {"Boolean", [](TSave_Writer& w) { Io_Write_Boolean(w, true); }, [](TSave_Reader& r) { Io_Read_Boolean(r); }},
        {"String", [](TSave_Writer& w) { Io_Write_String(w, "abc"); }, [](TSave_Reader& r) { Io_Read_String(r); }},
        {"Byte", [](TSave_Writer& w) { Io_Write_Byte(w, 9); }, [](TSave_Reader& r) { Io_Read_Byte(r); }},
        {"Word", [](TSave_Writer& w) { Io_Write_Word(w, 9); }, [](TSave_Reader& r) { Io_Read_Word(r); }},
        {"DWord", [](TSave_Writer& w) { Io_Write_DWord(w, 9); }, [](TSave_Reader& r) { Io_Read_DWord(r); }},
        {"Real", [](TSave_Writer& w) { Io_Write_Real(w, 9.5); }, [](TSave_Reader& r) { Io_Read_Real(r); }},
    };
    return kinds;
}

// Integer-based reads take any integer tag, a real read also takes integers: those pairs are no
// tag mismatch.
bool Tags_Agree(const std::string& written, const std::string& read) {
    auto integer = [](const std::string& k) { return k == "Byte" || k == "Word" || k == "DWord"; };
    if (written == read) return true;
    // Byte, Word and DWord values may be read by any integer read or by Real. For example, a Word
    // read as Real is skipped here, while a Real read as Word must fail.
    if (integer(written) && (integer(read) || read == "Real")) return true;
    return false;
}

TSave_Reader Begun_Reader(const std::string& bytes) {
    TSave_Reader r = TSave_Reader::From_Bytes(bytes);
    // Reads the plain start index, so the reader's keystream begins where the writer's did.
    Cipher_Begin_Read(r);
    return r;
}

TSave_Writer Begun_Writer() {
    TSave_Writer w = TSave_Writer::In_Memory();
    // The fixed start 6 makes the bytes the same on every run. Every file begins with the two
    // plain bytes of this start index.
    Cipher_Begin_Write(w, 6);
    return w;
}

}  // namespace

// Each kind is written and then read back by every kind whose tag does not agree with it. Each
// such read must throw ERead_Error with "Invalid property value" and must not return a converted
// value.
TEST(SaveStreamErrors, EachTypedReadRejectsAWrongTag) {
    for (const auto& written : Kinds()) {
        TSave_Writer w = Begun_Writer();
        written.write(w);
        for (const auto& asked : Kinds()) {
            if (Tags_Agree(written.name, asked.name)) continue;
            // A fresh reader for each attempt, so every read starts at the written value.
            TSave_Reader r = Begun_Reader(w.Bytes());
            try {
                asked.read(r);
                ADD_FAILURE() << asked.name << " read a " << written.name;
            } catch (const ERead_Error& e) {
                EXPECT_STREQ(e.what(), "Invalid property value") << asked.name << " of " << written.name;
            }
        }
    }
}

TEST(SaveStreamErrors, BooleanReadOfAnotherTagFails) {
    // Not a silent False that leaves the integer in the stream.
    TSave_Writer w = Begun_Writer();
    // The word comes first, so the Boolean read meets an integer tag.
    Io_Write_Word(w, 1);
    Io_Write_Boolean(w, true);
    TSave_Reader r = Begun_Reader(w.Bytes());
    EXPECT_THROW(Io_Read_Boolean(r), ERead_Error);
}

TEST(SaveStreamErrors, ReadingOutOfOrderFails) {
    TSave_Writer w = Begun_Writer();
    Io_Write_String(w, "1.15");
    Io_Write_Word(w, 40000);
    Io_Write_Real(w, 2.0);
    Io_Write_Boolean(w, true);

    {  // a word where the string is
        TSave_Reader r = Begun_Reader(w.Bytes());
        EXPECT_THROW(Io_Read_Word(r), ERead_Error);
    }
    {  // a skipped value: the string where the word is
        TSave_Reader r = Begun_Reader(w.Bytes());
        Io_Read_String(r);
        Io_Read_Real(r);  // a real read takes the word's integer...
        EXPECT_THROW(Io_Read_Boolean(r), ERead_Error);  // ...and the next read finds the real
    }
    {  // reading values in their order but one too few keystream steps deciphers wrongly
        // Two equal words are written. Reading the first raw through Values() skips its keystream
        // step, so the second word is deciphered with the first word's key and comes out as
        // something other than 500.
        TSave_Writer w2 = Begun_Writer();
        Io_Write_Word(w2, 500);
        Io_Write_Word(w2, 500);
        TSave_Reader r = Begun_Reader(w2.Bytes());
        r.Values().Read_Integer();  // skipped past the cipher
        EXPECT_NE(Io_Read_Word(r), 500);
    }
}

TEST(SaveStreamErrors, TruncatedFileFailsAtEveryCut) {
    TSave_Writer w = Begun_Writer();
    // All six kinds and then a 300-character string, so cuts fall in the start index, in tags, in
    // short values and inside a long string.
    for (const auto& kind : Kinds()) kind.write(w);
    Io_Write_String(w, std::string(300, 'q'));
    const std::string all = w.Bytes();
    // Every prefix shorter than the whole file, starting from empty, must fail with "Stream read
    // error" somewhere along the way. No prefix may read through to the end.
    for (size_t cut = 0; cut < all.size(); ++cut) {
        TSave_Reader r = TSave_Reader::From_Bytes(all.substr(0, cut));
        try {
            Cipher_Begin_Read(r);
            for (const auto& kind : Kinds()) kind.read(r);
            Io_Read_String(r);
            ADD_FAILURE() << "read past a cut at " << cut;
        } catch (const ERead_Error& e) {
            EXPECT_STREQ(e.what(), "Stream read error") << cut;
        }
    }
}

TEST(SaveStreamErrors, ValuesOutOfRange) {
    TSave_Writer w = Begun_Writer();
    // Each write outside its field's range throws ERange_Error: byte past 255 or below 0, word
    // past 65535 or below 0, DWord at 2^32 or below INT32_MIN, and a negative colour.
    EXPECT_THROW(Io_Write_Byte(w, 256), ERange_Error);
    EXPECT_THROW(Io_Write_Byte(w, -1), ERange_Error);
    EXPECT_THROW(Io_Write_Word(w, 65536), ERange_Error);
    EXPECT_THROW(Io_Write_Word(w, -1), ERange_Error);
    EXPECT_THROW(Io_Write_DWord(w, int64_t{1} << 32), ERange_Error);
    EXPECT_THROW(Io_Write_DWord(w, int64_t{INT32_MIN} - 1), ERange_Error);
    EXPECT_THROW(Io_Write_Color(w, -1), ERange_Error);
    // Only the two plain bytes of the start index remain, so none of the refused writes added
    // anything.
    EXPECT_EQ(w.Bytes().size(), 2u) << "a refused value writes nothing";

    // Stored integers outside the range of the read: checked before deciphering.
    platform::TValue_Writer plain;
    // The value writer applies no cipher. The first integer is taken as the start index; 256, -1
    // and 65536 are raw stored values.
    plain.Write_Integer(1);  // start index
    plain.Write_Integer(256);
    plain.Write_Integer(-1);
    plain.Write_Integer(65536);
    TSave_Reader r = Begun_Reader(plain.Bytes());
    // 256 does not fit a byte, so the read fails on the stored integer itself.
    EXPECT_THROW(Io_Read_Byte(r), ERange_Error);
    TSave_Reader r2 = Begun_Reader(plain.Bytes());
    // Skips the raw 256, leaving -1, which is outside a word.
    r2.Values().Read_Integer();
    EXPECT_THROW(Io_Read_Word(r2), ERange_Error);

    // A real beyond the range of a single is refused in a vector.
    TSave_Writer big = Begun_Writer();
    // 1e39 is above the largest single (about 3.4e38), and vector components are singles.
    Io_Write_Real(big, 1e39);
    Io_Write_Real(big, 0);
    Io_Write_Real(big, 0);
    TSave_Reader rb = Begun_Reader(big.Bytes());
    EXPECT_THROW(Io_Read_Vector(rb), ERange_Error);
}

TEST(SaveStreamErrors, A_Real_That_Is_Not_Finite_Is_Refused_Alone_Or_In_A_Vector_Or_Matrix) {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN(), Inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        Read read;
        int reals;
    } reads[] = {
        {"Real", [](TSave_Reader& r) { Io_Read_Real(r); }, 1},
        {"Vector", [](TSave_Reader& r) { Io_Read_Vector(r); }, 3},
        {"Matrix", [](TSave_Reader& r) { Io_Read_Matrix(r); }, 16},
    };
    // For each reader, only the last of its reals is bad and the rest are 1.5, so the failure
    // comes on the final component after the earlier ones were accepted.
    for (const auto& read : reads)
        for (double bad : {NaN, Inf, -Inf}) {
            SCOPED_TRACE(std::string(read.name) + " of " + std::to_string(bad));
            TSave_Writer w = Begun_Writer();
            // Reals are plain: the value writer plants what the save writer refuses.
            for (int i = 0; i < read.reals; ++i) w.Values().Write_Float(i == read.reals - 1 ? bad : 1.5);
            TSave_Reader r = Begun_Reader(w.Bytes());
            try {
                read.read(r);
                ADD_FAILURE() << "read";
            } catch (const ERead_Error& e) {
                EXPECT_STREQ(e.what(), "Invalid floating point value");
            }
        }
}

// The writer refuses what the reader refuses, naming the value, and writes nothing of it; the
// largest values the reader takes are written.
TEST(SaveStreamErrors, A_Value_The_Reader_Refuses_Is_Refused_When_Written) {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN(), Inf = std::numeric_limits<double>::infinity();
    constexpr float Single_Inf = std::numeric_limits<float>::infinity();
    // below_2_31 holds the largest value a list accepts; at_2_31 holds one more.
    TDWordList below_2_31, at_2_31;
    below_2_31.Add(0x7FFFFFFFu);
    at_2_31.Add(0x80000000u);
    // A zeroed matrix whose last element is NaN.
    TD3DMatrix nan_matrix{};
    nan_matrix.m[3][3] = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* name;
        Write write;
        const char* refused;  // the text of the refusal, or nullptr for a value written
        // Set false for vector, matrix and list cases, whose bytes are not checked after a
        // refusal.
        bool write_alone = true;
    } cases[] = {
        {"NaN", [&](TSave_Writer& w) { Io_Write_Real(w, NaN); },
         "A real that is not a finite number (nan) cannot be saved."},
        {"infinity", [&](TSave_Writer& w) { Io_Write_Real(w, Inf); },
         "A real that is not a finite number (inf) cannot be saved."},
        {"minus infinity", [&](TSave_Writer& w) { Io_Write_Real(w, -Inf); },
         "A real that is not a finite number (-inf) cannot be saved."},
        {"largest real", [](TSave_Writer& w) { Io_Write_Real(w, std::numeric_limits<double>::max()); }, nullptr},
        {"vector part infinite", [&](TSave_Writer& w) { Io_Write_Vector(w, {0, Single_Inf, 0}); },
         "A real that is not a finite number (inf) cannot be saved.", false},
        {"vector part at the largest single",
         [](TSave_Writer& w) { Io_Write_Vector(w, {std::numeric_limits<float>::max(), 0, 0}); }, nullptr},
        {"matrix element NaN", [&](TSave_Writer& w) { Io_Write_Matrix(w, nan_matrix); },
         "A real that is not a finite number (nan) cannot be saved.", false},
        {"byte past 255", [](TSave_Writer& w) { Io_Write_Byte(w, 256); },
         "The value 256 in a byte field (0 to 255) cannot be saved."},
        {"word past 65535", [](TSave_Writer& w) { Io_Write_Word(w, 65536); },
         "The value 65536 in a word field (0 to 65535) cannot be saved."},
        {"32 bits past", [](TSave_Writer& w) { Io_Write_DWord(w, int64_t{1} << 32); },
         "The value 4294967296 in a 32-bit field cannot be saved."},
        {"list element below 2^31", [&](TSave_Writer& w) { Io_Write_DWord_List(w, below_2_31); }, nullptr},
        {"list element of 2^31", [&](TSave_Writer& w) { Io_Write_DWord_List(w, at_2_31); },
         "The value 2147483648 in a list field (0 to 2147483647) cannot be saved.", false},
        {"list of 65536", [](TSave_Writer& w) { Io_Write_String_List(w, std::vector<std::string>(65536)); },
         "A list of 65536 entries (at most 65535) cannot be saved."},
        {"negative colour", [](TSave_Writer& w) { Io_Write_Color(w, -1); },
         "The value -1 in a colour field (0 to 2147483647) cannot be saved."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSave_Writer w = Begun_Writer();
        // before counts only the start index, so a refused single value must leave it unchanged.
        const size_t before = w.Bytes().size();
        // An accepted value only has to be written without throwing.
        if (!c.refused) {
            c.write(w);
            continue;
        }
        try {
            c.write(w);
            ADD_FAILURE() << "written";
        } catch (const ESave_Refused& e) {
            // The message names the value and ends with "cannot be saved."
            EXPECT_STREQ(e.what(), c.refused);
        }
        // A single value refused writes nothing (a vector, matrix or list may have begun).
        if (c.write_alone) {
            EXPECT_EQ(w.Bytes().size(), before);
        }
    }
}

// While refusals are waived, a vector or matrix holding reals that are not finite is written
// whole, each real as Io_Write_Real writes it.
TEST(SaveStreamErrors, A_Refused_Vector_Or_Matrix_Is_Written_Whole_While_Refusals_Are_Waived) {
    // The waiver lasts for this object's lifetime, here the whole test.
    const Scoped_Refused_Values_Written waived;
    constexpr float Inf = std::numeric_limits<float>::infinity();
    const TD3DVector vector{Inf, 2, 3};
    TD3DMatrix matrix{};
    matrix.m[1][2] = -Inf;
    matrix.m[3][3] = std::numeric_limits<float>::quiet_NaN();
    TSave_Writer whole = Begun_Writer(), one_by_one = Begun_Writer();
    Io_Write_Vector(whole, vector);
    Io_Write_Matrix(whole, matrix);
    // one_by_one holds the vector's three components, then the matrix's 16 elements row by row.
    // Equality shows that a vector or matrix is written as exactly these reals, with nothing of
    // its own added.
    for (float real : {vector.x, vector.y, vector.z}) Io_Write_Real(one_by_one, real);
    for (const auto& row : matrix.m)
        for (float real : row) Io_Write_Real(one_by_one, real);
    EXPECT_EQ(whole.Bytes(), one_by_one.Bytes());
}

// While refusals are waived, a real that is not finite is written as it is, alone or in a vector
// or a matrix: read back raw it is the value planted, and the reader refuses it.
TEST(SaveStreamErrors, A_Real_That_Is_Not_Finite_Is_Written_As_It_Is_While_Refusals_Are_Waived) {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN(), Inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        std::function<void(TSave_Writer&, double)> write;  // the bad value last
        Read read;
        int reals;
    } writes[] = {
        {"Real", [](TSave_Writer& w, double bad) { Io_Write_Real(w, bad); }, [](TSave_Reader& r) { Io_Read_Real(r); },
         1},
        {"Vector", [](TSave_Writer& w, double bad) { Io_Write_Vector(w, {1.5f, 1.5f, float(bad)}); },
         [](TSave_Reader& r) { Io_Read_Vector(r); }, 3},
        {"Matrix",
         [](TSave_Writer& w, double bad) {
             TD3DMatrix m{};
             for (auto& row : m.m)
                 for (float& element : row) element = 1.5f;
             m.m[3][3] = float(bad);
             Io_Write_Matrix(w, m);
         },
         [](TSave_Reader& r) { Io_Read_Matrix(r); }, 16},
    };
    for (const auto& write : writes)
        for (double bad : {NaN, Inf, -Inf}) {
            SCOPED_TRACE(std::string(write.name) + " of " + std::to_string(bad));
            TSave_Writer w = Begun_Writer();
            {
                // The waiver ends with this block, so the refused write further down runs without
                // it.
                const Scoped_Refused_Values_Written planted;
                write.write(w, bad);
            }
            TSave_Reader raw = Begun_Reader(w.Bytes());
            // Raw reads through Values() skip the cipher, which works because reals are plain. The
            // first reals-1 values read back as 1.5.
            for (int i = 1; i < write.reals; ++i) EXPECT_EQ(raw.Values().Read_Float(), 1.5);
            const double read = raw.Values().Read_Float();
            // NaN never compares equal to itself, so it is checked with isnan.
            if (std::isnan(bad)) EXPECT_TRUE(std::isnan(read)) << read;
            else EXPECT_EQ(read, bad);
            // Nothing follows, so the bad real was written exactly once.
            EXPECT_TRUE(raw.Values().At_End());
            TSave_Reader r = Begun_Reader(w.Bytes());
            // The typed read checks the value and refuses the same real the raw read returned.
            EXPECT_THROW(write.read(r), ERead_Error);
            // Without the waiver the same write is refused.
            TSave_Writer refused = Begun_Writer();
            EXPECT_THROW(write.write(refused, bad), ESave_Refused);
        }
}

// A record list names the record of the value refused, once.
TEST(SaveStreamErrors, A_Refusal_Names_The_Record_It_Was_Met_In) {
    ESave_Refused refused("A real that is not a finite number (inf)");
    refused.Add_Place("component 7 \"Pulse Laser\"");
    // This second place is not added to the message; only the first place added is named.
    refused.Add_Place("object 3 \"Kite\"");
    EXPECT_STREQ(refused.what(),
                 "A real that is not a finite number (inf) cannot be saved (in component 7 \"Pulse Laser\").");
    // The refusal binds to an ERange_Error reference, so handlers of range errors also catch
    // refusals, with the same text.
    const platform::ERange_Error& as_range = refused;  // a range failure like the writer's others
    EXPECT_STREQ(as_range.what(), refused.what());
}

TEST(SaveStreamErrors, GarbageAfterTheStartIndexIsRefused) {
    const std::string files[] = {
        std::string("\x02\x05\x07", 3),                  // unknown tag
        std::string("\x02\x05\x0C\xFF\xFF\xFF\x7F", 7),  // a 2 GB string in 7 bytes
        std::string("\x02\x05\x06\xFF" "abc", 7),        // a short string
    };
    for (const auto& bytes : files) {
        // Each file opens with a valid plain start index, so the failure comes on the string read.
        TSave_Reader r = Begun_Reader(bytes);
        EXPECT_THROW(Io_Read_String(r), ERead_Error);
    }
}

TEST(SaveStreamLists, RoundTripsAndCounts) {
    TSave_Writer w = Begun_Writer();
    TWordList words;
    TbyteList bytes;
    TLongintList longs;
    TDWordList dwords;
    for (int i = 0; i < 40; ++i) {
        words.Add(static_cast<uint16_t>(i * 1500));
        bytes.Add(static_cast<uint8_t>(i * 7));
        longs.Add(i * 100000 - 2000000);
        dwords.Add(static_cast<uint32_t>(i) * 50000000u);
    }
    const std::vector<std::string> strings = {"Ost", std::string(400, 'k'), ""};
    // Each list write returns true when the list is written.
    EXPECT_TRUE(Io_Write_Word_List(w, words));
    EXPECT_TRUE(Io_Write_Byte_List(w, bytes));
    EXPECT_TRUE(Io_Write_Longint_List(w, longs));
    EXPECT_TRUE(Io_Write_DWord_List(w, dwords));
    EXPECT_TRUE(Io_Write_String_List(w, strings));
    // An empty list is written too; it is read back last as zero entries.
    EXPECT_TRUE(Io_Write_Word_List(w, TWordList{}));

    TSave_Reader r = Begun_Reader(w.Bytes());
    TWordList words2;
    // The read clears its destination first: words2 held 99 and strings2 held "old", and neither
    // may survive.
    words2.Add(99);  // cleared by the read
    TbyteList bytes2;
    TLongintList longs2;
    TDWordList dwords2;
    std::vector<std::string> strings2 = {"old"};
    EXPECT_TRUE(Io_Read_Word_List(r, words2));
    EXPECT_TRUE(Io_Read_Byte_List(r, bytes2));
    EXPECT_TRUE(Io_Read_Longint_List(r, longs2));
    EXPECT_TRUE(Io_Read_DWord_List(r, dwords2));
    EXPECT_TRUE(Io_Read_String_List(r, strings2));
    EXPECT_EQ(words2, words);
    EXPECT_EQ(bytes2, bytes);
    EXPECT_EQ(longs2, longs);
    EXPECT_EQ(dwords2, dwords);
    EXPECT_EQ(strings2, strings);
    EXPECT_TRUE(Io_Read_Word_List(r, words2));
    EXPECT_EQ(words2.Count(), 0);
    // At_End shows that every byte written was consumed.
    EXPECT_TRUE(r.At_End());
}

TEST(SaveStreamLists, DWordOf2To31IsARangeFailureBothWays) {
    TSave_Writer w = Begun_Writer();
    TDWordList dwords;
    dwords.Add(0x80000000u);
    EXPECT_THROW(Io_Write_DWord_List(w, dwords), ERange_Error);

    TSave_Writer w2 = Begun_Writer();
    TLongintList longs;
    longs.Add(-5);
    Io_Write_Longint_List(w2, longs);  // the same bytes as a DWord list holding 0xFFFFFFFB
    TSave_Reader r = Begun_Reader(w2.Bytes());
    TDWordList back;
    // The bits of -5 read as a DWord give a value of at least 2^31. The DWord list read refuses
    // that as out of range, just as the write refused 0x80000000.
    EXPECT_THROW(Io_Read_DWord_List(r, back), ERange_Error);
}

TEST(SaveStreamLists, MoreThan65535EntriesIsARangeFailure) {
    TSave_Writer w = Begun_Writer();
    EXPECT_THROW(Io_Write_String_List(w, std::vector<std::string>(65536)), ERange_Error);
    TSave_Writer w2 = Begun_Writer();
    // 65535 entries is the largest count accepted.
    EXPECT_TRUE(Io_Write_String_List(w2, std::vector<std::string>(65535)));
}

TEST(SaveStreamLists, AFailedReadLeavesTheListAsItWas) {
    TSave_Writer w = Begun_Writer();
    TWordList words;
    for (int i = 0; i < 10; ++i) words.Add(static_cast<uint16_t>(i));
    Io_Write_Word_List(w, words);
    // Dropping the last three bytes cuts into the list's final entries.
    const std::string cut = w.Bytes().substr(0, w.Bytes().size() - 3);
    TSave_Reader r = Begun_Reader(cut);
    TWordList kept;
    kept.Add(42);
    EXPECT_THROW(Io_Read_Word_List(r, kept), ERead_Error);
    // kept still holds only its 42 after the failure. Entries are indexed from 1.
    ASSERT_EQ(kept.Count(), 1);
    EXPECT_EQ(kept[1], 42);
}

TEST(SaveStreamLists, ACountBeyondTheListsCapacityFailsCleanly) {
    // A word list holds at most 32760 entries: a file claiming more is refused before it ends.
    TSave_Writer w = Begun_Writer();
    // A count of 40000 followed by 32761 words: the file holds more entries than the list can
    // take, so the capacity is reached before the data runs out. The read throws EList_Error
    // rather than a read error, and words stays empty.
    Io_Write_Word(w, 40000);
    for (int i = 0; i < 32761; ++i) Io_Write_Word(w, 1);
    TSave_Reader r = Begun_Reader(w.Bytes());
    TWordList words;
    EXPECT_THROW(Io_Read_Word_List(r, words), EList_Error);
    EXPECT_EQ(words.Count(), 0);
}

TEST(SaveStreamLists, CopiesClearAndAdd) {
    TWordList source, dest;
    source.Add(3);
    source.Add(4);
    dest.Add(9);
    Io_Copy_Word_List(dest, source);
    EXPECT_EQ(dest, source);
    // Copying a list onto itself must not lose entries, even though a copy clears its destination
    // and then adds.
    Io_Copy_Word_List(dest, dest);
    EXPECT_EQ(dest, source);
    TbyteList b1, b2;
    b1.Add(1);
    Io_Copy_Byte_List(b2, b1);
    EXPECT_EQ(b2, b1);
    TLongintList l1, l2;
    l1.Add(-1);
    Io_Copy_Longint_List(l2, l1);
    EXPECT_EQ(l2, l1);
    TDWordList d1, d2;
    d1.Add(0xFFFFFFFF);
    Io_Copy_DWord_List(d2, d1);
    EXPECT_EQ(d2, d1);
    std::vector<std::string> s1 = {"a", "b"}, s2 = {"c"};
    Io_Copy_String_List(s2, s1);
    EXPECT_EQ(s2, s1);
}

TEST(SaveVersion, ComparesAsText) {
    const std::string saved = Save_File_Version;
    struct Case {
        const char* file;
        const char* gate;
        bool at_least;
        bool at_most;
    };
    // Versions compare as text, so "1.9" ranks above "1.15" because '9' is greater than '1' at the
    // third character. An empty version is below every gate. At an equal version, both at_least
    // and at_most are true.
    const Case cases[] = {
        {"1.15", "1.15", true, true},
        {"1.15", "1.10", true, false},
        {"1.10", "1.15", false, true},
        {"1.02", "1.03", false, true},
        {"1.14", "1.02", true, false},
        {"1.9", "1.15", true, false},  // why every version keeps two digits
        {"", "1.02", false, true},
    };
    for (const auto& c : cases) {
        // Save_File_Version is a global; its saved value is put back once the cases are done.
        Save_File_Version = c.file;
        EXPECT_EQ(Save_Version_At_Least(c.gate), c.at_least) << c.file << " vs " << c.gate;
        EXPECT_EQ(Save_Version_At_Most(c.gate), c.at_most) << c.file << " vs " << c.gate;
    }
    EXPECT_EQ(Save_Version_Current, "1.15");
    Save_File_Version = saved;
}

TEST(SaveFiles, CloseReplacesTheFileOnlyWhenDone) {
    test_support::Temp_Folder folder;
    const std::string path = (folder.Path() / "game.id").string();
    folder.Write("game.id", "old save");
    {
        // Writing goes to path + ".tmp". Leaving scope without Close removes the temporary file
        // and keeps the old one.
        TSave_Writer w = TSave_Writer::To_File(path);
        Cipher_Begin_Write(w, 2);
        Io_Write_String(w, "abandoned");
        // no Close: the old file stays, the temporary file goes
    }
    EXPECT_EQ(folder.Read("game.id"), "old save");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    TSave_Writer w = TSave_Writer::To_File(path);
    Cipher_Begin_Write(w, 2);
    Io_Write_String(w, "Title");
    Io_Write_String(w, Save_Version_Current);
    // Until Close, the old content stays. Close replaces it with the written bytes and removes the
    // temporary file, and any write after Close throws logic_error.
    EXPECT_EQ(folder.Read("game.id"), "old save");
    w.Close();
    EXPECT_THROW(Io_Write_Word(w, 1), std::logic_error);
    EXPECT_EQ(folder.Read("game.id"), w.Bytes());
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    TSave_Reader r = TSave_Reader::From_File(path);
    // The replaced file reads back through its own plain start index.
    Cipher_Begin_Read(r);
    EXPECT_EQ(Io_Read_String(r), "Title");
    EXPECT_EQ(Io_Read_String(r), "1.15");
}

TEST(SaveFiles, MissingFilesAndFoldersFail) {
    test_support::Temp_Folder folder;
    // A missing file, or a missing folder for a new file, fails at open with EFile_Error.
    EXPECT_THROW(TSave_Reader::From_File((folder.Path() / "none.map").string()), platform::EFile_Error);
    EXPECT_THROW(TSave_Writer::To_File((folder.Path() / "no" / "folder.map").string()), platform::EFile_Error);
    try {
        TSave_Reader::From_File((folder.Path() / "none.map").string());
    } catch (const platform::EStream_Error& e) {
        EXPECT_NE(std::string(e.what()).find("Cannot open file"), std::string::npos);
    }
}
