#include "platform/sys/text.h"

#include <clocale>
#include <gtest/gtest.h>

using namespace platform;

TEST(Text, CaseInsensitiveCompareAndSearch) {
    EXPECT_TRUE(Same_Text("Data\\HUDSettings.txt", "data\\hudsettings.TXT"));
    EXPECT_FALSE(Same_Text("abc", "abcd"));
    EXPECT_EQ(Compare_Text("apple", "BANANA"), -1);
    EXPECT_EQ(Compare_Text("Zed", "zed"), 0);
    EXPECT_EQ(Compare_Text("ab", "a"), 1);
    EXPECT_EQ(Find_Text("The Cargo Pod", "cargo"), 4u);
    EXPECT_EQ(Find_Text("abc", "d"), std::string_view::npos);
    EXPECT_EQ(Lower_Case("MiXeD 12"), "mixed 12");
    EXPECT_EQ(Replace_All_Text("[%Name%] and [%name%]", "[%NAME%]", "Vel"), "Vel and Vel");
    EXPECT_EQ(Replace_All("aXa", "a", ""), "X");
    EXPECT_EQ(Trim("  \tword \r"), "word");
}

TEST(Text, NumbersIgnoreTheLocale) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    std::string saved = old ? old : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // may be absent; the result must not depend on it
    EXPECT_EQ(Parse_Double("2.5"), 2.5);
    EXPECT_EQ(Parse_Double("-1e3"), -1000.0);
    EXPECT_EQ(Parse_Double("2,5"), std::nullopt);
    EXPECT_EQ(Float_To_Str(0.1), "0.1");
    EXPECT_EQ(Format_Fixed(2.345, 1), "2.3");
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(Text, WholeNumbers) {
    struct Case { const char* text; std::optional<int32_t> value; };
    const Case cases[] = {
        {"0", 0}, {"-17", -17}, {"+5", 5}, {"$1F", 31}, {"0x10", 16}, {"2147483647", 2147483647},
        {"2147483648", std::nullopt}, {"-2147483648", INT32_MIN}, {"", std::nullopt}, {" 5", std::nullopt},
        {"5 ", std::nullopt}, {"1.5", std::nullopt}, {"--1", std::nullopt}, {"$", std::nullopt}, {"abc", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Parse_Int32(c.text), c.value) << c.text;
    EXPECT_EQ(Int_To_Str(-42), "-42");
}
