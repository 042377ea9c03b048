/*
 * Tests the save cipher TSave_Cipher and how save writers and readers start it. Begin(start)
 * resets a deterministic keystream for start indices 1 to 10. Each encoder xors its value with the
 * next keystream value. Strings use a self-inverse transform keyed by Cipher_String_Key.
 * Cipher_Begin_Write writes the start index unciphered and Cipher_Begin_Read validates it. Pinned
 * digests fix the keystream that every save depends on, and further tests show that each writer or
 * reader carries its own cipher state and must begin it before any typed call.
 */
#include "foundation/save_cipher.h"

#include <gtest/gtest.h>

#include <set>

#include "foundation/save_stream.h"
#include "platform/stream/stream_errors.h"
#include "platform/sys/errors.h"
#include "platform/sys/random.h"

namespace {

// Two calls with the same start give twin ciphers whose keystreams match value for value.
TSave_Cipher Begun(int32_t start) {
    TSave_Cipher cipher;
    cipher.Begin(start);
    return cipher;
}

}  // namespace

TEST(SaveCipher, KeystreamIsDeterministicAndDependsOnStartAndCounter) {
    // firsts gathers the 1001st value of each start; ten distinct values show that the start index
    // changes the stream.
    std::set<uint32_t> firsts;
    for (int32_t start = 1; start <= 10; ++start) {
        TSave_Cipher a = Begun(start), b = Begun(start);
        std::set<uint32_t> seen;
        for (int i = 0; i < 1000; ++i) {
            const uint32_t v = Cipher_Next_Value(a);
            EXPECT_EQ(v, Cipher_Next_Value(b));
            seen.insert(v);
        }
        EXPECT_EQ(a.Cipher_Value_Counter(), 1000);
        // More than 990 distinct values out of 1000 shows the stream does not settle into a short
        // repeat.
        EXPECT_GT(seen.size(), 990u) << "start " << start;
        firsts.insert(Cipher_Next_Value(a));
    }
    EXPECT_EQ(firsts.size(), 10u);
    TSave_Cipher again = Begun(4);
    Cipher_Next_Value(again);
    // Begin resets the counter to zero even after values have been drawn.
    again.Begin(4);
    EXPECT_EQ(again.Cipher_Value_Counter(), 0);
}

TEST(SaveCipher, TheKeystreamIsPinnedOverManyValues) {
    // Every save file depends on it: a digest of the first 40,000 values from each start index
    // (every place of its counter's cycles of 10, 110 and 31 many times over).
    const uint64_t expected[] = {0x39059AC4F8CA2069ull, 0x7E549E08F83D318Full, 0xBBC92FEEACB45D77ull,
                                 0x7BFBAC18A5B34EA6ull, 0x9A529B49A5E83638ull, 0xD334D88C27A33D47ull,
                                 0xD06B7DB10A54ACCDull, 0x401AFA87D7D3F2E4ull, 0x3CAB2AEB59ABDB14ull,
                                 0x7C690E87DDDD5BA8ull};
    for (int32_t start = 1; start <= 10; ++start) {
        TSave_Cipher cipher = Begun(start);
        uint64_t h = 0xCBF29CE484222325ull;
        // Each value is folded in by xor then multiply (the 64-bit FNV-1a pattern), so a change to
        // any one of the 40,000 values changes the digest.
        for (int i = 0; i < 40000; ++i) h = (h ^ Cipher_Next_Value(cipher)) * 0x100000001B3ull;
        EXPECT_EQ(h, expected[start - 1]) << "start " << start;
    }
}

TEST(SaveCipher, EncodersFollowTheirRules) {
    // keys and cipher start alike. keys predicts the keystream value each encoder on cipher
    // consumes: one value per call, whatever the width.
    TSave_Cipher keys = Begun(5), cipher = Begun(5);
    for (int i = 0; i < 200; ++i) {
        const uint32_t k = Cipher_Next_Value(keys);
        switch (i % 4) {
            // A byte uses the key's low 8 bits and a word its low 16. A true Boolean encodes to
            // whether the key is odd.
            case 0: EXPECT_EQ(Cipher_Encode_Byte(cipher, 0xA5), 0xA5 ^ (k & 0xFF)); break;
            case 1: EXPECT_EQ(Cipher_Encode_Word(cipher, 0x1234), 0x1234 ^ (k & 0xFFFF)); break;
            case 2: EXPECT_EQ(Cipher_Encode_DWord(cipher, 0xDEADBEEF), 0xDEADBEEF ^ k); break;
            case 3: EXPECT_EQ(Cipher_Encode_Boolean(cipher, true), k % 2 == 1); break;
        }
    }
    // Each decoder undoes its encoder at the same place of the keystream.
    TSave_Cipher enc = Begun(9), dec = Begun(9);
    EXPECT_EQ(Cipher_Decode_Byte(dec, Cipher_Encode_Byte(enc, 200)), 200);
    EXPECT_EQ(Cipher_Decode_Word(dec, Cipher_Encode_Word(enc, 65535)), 65535);
    EXPECT_EQ(Cipher_Decode_DWord(dec, Cipher_Encode_DWord(enc, 7)), 7u);
    EXPECT_EQ(Cipher_Decode_Boolean(dec, Cipher_Encode_Boolean(enc, false)), false);
    EXPECT_EQ(Cipher_Decode_String(dec, Cipher_Encode_String(enc, "Kessa")), "Kessa");
}

TEST(SaveCipher, StringTransformIsItsOwnInverseAndKeepsLength) {
    TSave_Cipher cipher = Begun(2);
    // The cases are an empty text, a short one, one longer than the 80-byte minimum key, and one
    // with zero and high-bit bytes.
    const std::string texts[] = {"", "1.15", std::string(300, 'z'), std::string("\0\xFF\x80", 3)};
    for (const auto& text : texts) {
        // A fresh key is drawn each pass, which advances the cipher.
        const std::string key = Cipher_String_Key(cipher);
        EXPECT_GE(key.size(), 80u);
        const std::string once = Cipher_Transform_String(text, key);
        EXPECT_EQ(once.size(), text.size());
        if (text.size() > 3) {
            EXPECT_NE(once, text);
        }
        // Applying the same key twice gives back the original text, so one routine both enciphers
        // and deciphers.
        EXPECT_EQ(Cipher_Transform_String(once, key), text);
    }
    // An empty key leaves the text as it is.
    EXPECT_EQ(Cipher_Transform_String("abc", ""), "abc");
    // The same text twice looks different.
    EXPECT_NE(Cipher_Encode_String(cipher, "Hello"), Cipher_Encode_String(cipher, "Hello"));
}

TEST(SaveCipher, KeyPiecesAreOneBased) {
    // Valid indices run from 1 through 11, and each piece is 40 to 48 bytes; 0 and 12 throw
    // ERange_Error.
    for (int32_t i = 1; i <= 11; ++i) {
        const auto piece = Cipher_Key_Piece(i);
        EXPECT_GE(piece.size(), 40u);
        EXPECT_LE(piece.size(), 48u);
    }
    EXPECT_THROW(Cipher_Key_Piece(0), platform::ERange_Error);
    EXPECT_THROW(Cipher_Key_Piece(12), platform::ERange_Error);
}

TEST(SaveCipher, StartIndexOutside1To10IsAReadFailure) {
    // Each start is written as a plain integer with no cipher. Any value outside 1..10 must fail
    // the read, including 40000, which is beyond a byte.
    for (int start : {0, 11, -1, 127, 40000}) {
        platform::TValue_Writer head;
        head.Write_Integer(start);
        TSave_Reader reader = TSave_Reader::From_Bytes(head.Bytes());
        EXPECT_THROW(Cipher_Begin_Read(reader), platform::ERead_Error) << start;
    }
    TSave_Reader not_an_integer = TSave_Reader::From_Bytes(std::string("\x06\x00", 2));
    EXPECT_THROW(Cipher_Begin_Read(not_an_integer), platform::ERead_Error);
    TSave_Reader empty = TSave_Reader::From_Bytes("");
    EXPECT_THROW(Cipher_Begin_Read(empty), platform::ERead_Error);
    TSave_Writer writer = TSave_Writer::In_Memory();
    // An explicit start outside 1..10 given to the writer is a range error, not a read error.
    EXPECT_THROW(Cipher_Begin_Write(writer, 11), platform::ERange_Error);
}

TEST(SaveCipher, BeginWriteChoosesEveryStartIndexAndWritesItPlain) {
    // The seeded source makes the 300 draws repeat from run to run, and all ten starts must appear
    // among them.
    platform::Random_Source source(99);
    platform::Scoped_Random scoped(source);
    std::set<int32_t> seen;
    for (int i = 0; i < 300; ++i) {
        TSave_Writer writer = TSave_Writer::In_Memory();
        Cipher_Begin_Write(writer);
        const int32_t start = writer.Cipher().Cipher_Start_Index();
        seen.insert(start);
        // Exactly two bytes are written: a fixed leading byte, then the start index itself,
        // unciphered.
        ASSERT_EQ(writer.Bytes(), std::string({'\x02', static_cast<char>(start)}));
    }
    EXPECT_EQ(seen, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(SaveCipher, BeginMustComeFirst) {
    TSave_Writer writer = TSave_Writer::In_Memory();
    // Before Cipher_Begin_Write, any typed write throws logic_error, and a writer's cipher can
    // begin only once.
    EXPECT_THROW(Io_Write_Word(writer, 1), std::logic_error);
    Cipher_Begin_Write(writer, 1);
    EXPECT_THROW(Cipher_Begin_Write(writer, 2), std::logic_error);

    TSave_Reader reader = TSave_Reader::From_Bytes(writer.Bytes());
    // A reader also refuses typed reads until its cipher has begun, even when its bytes hold a
    // valid start.
    EXPECT_THROW(Io_Read_Word(reader), std::logic_error);
}

TEST(SaveCipher, TwoStreamsDoNotDisturbEachOther) {
    // Interleaved work on two files gives the same bytes as one file after the other.
    auto write = [](TSave_Writer& w, int n) {
        Io_Write_Word(w, static_cast<uint16_t>(n * 7));
        Io_Write_String(w, "file " + std::to_string(n));
        Io_Write_Boolean(w, n % 2 == 0);
    };
    TSave_Writer alone = TSave_Writer::In_Memory();
    Cipher_Begin_Write(alone, 4);
    for (int n = 0; n < 5; ++n) write(alone, n);

    TSave_Writer a = TSave_Writer::In_Memory(), b = TSave_Writer::In_Memory();
    Cipher_Begin_Write(a, 4);
    Cipher_Begin_Write(b, 8);
    for (int n = 0; n < 5; ++n) {
        write(a, n);
        write(b, n + 100);
    }
    // Writer a matches alone byte for byte although b was written in between, so no cipher state
    // is shared between the two.
    EXPECT_EQ(a.Bytes(), alone.Bytes());

    TSave_Reader ra = TSave_Reader::From_Bytes(a.Bytes()), rb = TSave_Reader::From_Bytes(b.Bytes());
    Cipher_Begin_Read(ra);
    Cipher_Begin_Read(rb);
    for (int n = 0; n < 5; ++n) {
        // Reads interleave in a different order from the writes, and each reader still keeps its
        // own place in its keystream.
        EXPECT_EQ(Io_Read_Word(rb), (n + 100) * 7);
        EXPECT_EQ(Io_Read_Word(ra), n * 7);
        EXPECT_EQ(Io_Read_String(ra), "file " + std::to_string(n));
        EXPECT_EQ(Io_Read_String(rb), "file " + std::to_string(n + 100));
        EXPECT_EQ(Io_Read_Boolean(ra), n % 2 == 0);
        EXPECT_EQ(Io_Read_Boolean(rb), n % 2 == 0);
    }
}

TEST(SaveCipher, EncodedStringsAreTheTextXorTheirSpelledOutKey) {
    for (int32_t start = 1; start <= 10; ++start) {
        TSave_Cipher spelled = Begun(start), direct = Begun(start);
        // Each key is drawn from spelled just before the matching encode on direct, so both
        // ciphers stay at the same place for every length.
        for (size_t length : {0u, 1u, 15u, 16u, 87u, 88u, 89u, 96u, 200u, 255u, 300u}) {
            std::string text(length, '\0');
            for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>(i * 37 + length);
            const std::string key = Cipher_String_Key(spelled);
            EXPECT_EQ(Cipher_Encode_String(direct, text), Cipher_Transform_String(text, key)) << start << "/" << length;
        }
    }
}
