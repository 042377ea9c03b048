/*
 * Tests the text helpers: comparing, searching and replacing while ignoring letter case, reading
 * and writing numbers the same in every locale, strict 32-bit integer parsing, and stepping
 * through UTF-8 one letter at a time. Each helper is checked against small literal inputs with
 * known answers.
 */
#include "platform/sys/text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <utility>
#include <vector>

using namespace platform;

TEST(Text, CaseInsensitiveCompareAndSearch) {
    EXPECT_TRUE(Same_Text("Data\\HUDSettings.txt", "data\\hudsettings.TXT"));
    EXPECT_FALSE(Same_Text("abc", "abcd"));
    // The result is exactly -1, 0 or 1, not any negative or positive value.
    EXPECT_EQ(Compare_Text("apple", "BANANA"), -1);
    EXPECT_EQ(Compare_Text("Zed", "zed"), 0);
    // A string sorts after its own prefix.
    EXPECT_EQ(Compare_Text("ab", "a"), 1);
    EXPECT_EQ(Find_Text("The Cargo Pod", "cargo"), 4u);
    EXPECT_EQ(Find_Text("abc", "d"), std::string_view::npos);
    EXPECT_EQ(Lower_Case("MiXeD 12"), "mixed 12");
    // The pattern is matched whatever its letter case, so both spellings are replaced.
    EXPECT_EQ(Replace_All_Text("[%Name%] and [%name%]", "[%NAME%]", "Vel"), "Vel and Vel");
    EXPECT_EQ(Replace_All("aXa", "a", ""), "X");
    // Spaces, tabs and carriage returns are stripped from both ends.
    EXPECT_EQ(Trim("  \tword \r"), "word");
}

TEST(Text, NumbersIgnoreTheLocale) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied because the text setlocale returns may be overwritten by the next call.
    std::string saved = old ? old : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // may be absent; the result must not depend on it
    EXPECT_EQ(Parse_Double("2.5"), 2.5);
    EXPECT_EQ(Parse_Double("-1e3"), -1000.0);
    // A comma is never taken as the decimal separator, even under that locale.
    EXPECT_EQ(Parse_Double("2,5"), std::nullopt);
    // The shortest text that reads back as the same value.
    EXPECT_EQ(Float_To_Str(0.1), "0.1");
    EXPECT_EQ(Format_Fixed(2.345, 1), "2.3");
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(Text, WholeNumbers) {
    struct Case { const char* text; std::optional<int32_t> value; };
    // "$" and "0x" both start hex, so "$1F" is 31; 2147483648 is one past the largest value and
    // rejected, while INT32_MIN fits; spaces on either side are not trimmed.
    const Case cases[] = {
        {"0", 0}, {"-17", -17}, {"+5", 5}, {"$1F", 31}, {"0x10", 16}, {"2147483647", 2147483647},
        {"2147483648", std::nullopt}, {"-2147483648", INT32_MIN}, {"", std::nullopt}, {" 5", std::nullopt},
        {"5 ", std::nullopt}, {"1.5", std::nullopt}, {"--1", std::nullopt}, {"$", std::nullopt}, {"abc", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Parse_Int32(c.text), c.value) << c.text;
    EXPECT_EQ(Int_To_Str(-42), "-42");
}

TEST(Text, LettersAreReadWholeAndMalformedBytesOneAtATime) {
    using Letter = std::pair<uint32_t, size_t>;  // code point, bytes
    struct Case {
        const char* what;
        std::string text;
        std::vector<Letter> letters;
    };
    // A well-formed letter gives its code point and its length; a bad sequence gives its first
    // byte's own value with length 1, and decoding starts again at the next byte, so a lead byte
    // that follows a cut-off letter still begins a whole letter.
    const Case cases[] = {
        {"letters of 1 to 4 bytes",
         "a\xC3\xAB\xE2\x82\xAC\xF0\x9D\x84\x9E",
         {{'a', 1}, {0xEB, 2}, {0x20AC, 3}, {0x1D11E, 4}}},
        {"the largest of each length", "\x7F\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF",
         {{0x7F, 1}, {0x7FF, 2}, {0xFFFF, 3}, {0x10FFFF, 4}}},
        {"the least of each length", "\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80", {{0x80, 2}, {0x800, 3}, {0x10000, 4}}},
        {"either side of the surrogates", "\xED\x9F\xBF\xEE\x80\x80", {{0xD7FF, 3}, {0xE000, 3}}},
        {"a lone continuation byte", "\xAB" "a", {{0xAB, 1}, {'a', 1}}},
        {"a letter cut short", "\xE2\x82", {{0xE2, 1}, {0x82, 1}}},
        {"a lead byte after a lead byte", "\xC3\xC3\xAB", {{0xC3, 1}, {0xEB, 2}}},
        {"a three-byte lead before a two-byte letter", "\xE2\xC3\xAB", {{0xE2, 1}, {0xEB, 2}}},
        {"a four-byte lead before a three-byte letter", "\xF0\xE2\x82\xAC", {{0xF0, 1}, {0x20AC, 3}}},
        {"a byte no letter starts with", "\xF8\x80", {{0xF8, 1}, {0x80, 1}}},
        {"an overlong NUL", "\xC0\x80", {{0xC0, 1}, {0x80, 1}}},
        {"an overlong letter of two bytes", "\xC1\xBF", {{0xC1, 1}, {0xBF, 1}}},
        {"an overlong slash of three bytes", "\xE0\x80\xAF", {{0xE0, 1}, {0x80, 1}, {0xAF, 1}}},
        {"one below the least of three bytes", "\xE0\x9F\xBF", {{0xE0, 1}, {0x9F, 1}, {0xBF, 1}}},
        {"an overlong letter of four bytes", "\xF0\x8F\xBF\xBF", {{0xF0, 1}, {0x8F, 1}, {0xBF, 1}, {0xBF, 1}}},
        {"a surrogate", "\xED\xA0\x80", {{0xED, 1}, {0xA0, 1}, {0x80, 1}}},
        {"the last surrogate", "\xED\xBF\xBF", {{0xED, 1}, {0xBF, 1}, {0xBF, 1}}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {{0xF4, 1}, {0x90, 1}, {0x80, 1}, {0x80, 1}}},
        {"a lead no letter fits", "\xF7\xBF\xBF\xBF", {{0xF7, 1}, {0xBF, 1}, {0xBF, 1}, {0xBF, 1}}},
    };
    for (const Case& c : cases) {
        std::vector<Letter> letters;
        // Next_Code_Point moves i past what it read, so i - from is the letter's length; it must
        // always move at least one byte or this loop never ends.
        for (size_t i = 0; i < c.text.size();) {
            const size_t from = i;
            const uint32_t code = Next_Code_Point(c.text, i);
            letters.emplace_back(code, i - from);
        }
        EXPECT_EQ(letters, c.letters) << c.what;
    }
}
