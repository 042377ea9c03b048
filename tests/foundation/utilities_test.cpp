#include "foundation/utilities.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

#include "platform/sys/errors.h"
#include "platform/sys/random.h"

TEST(Utilities, ClampByte) {
    EXPECT_EQ(Clamp_Byte(-5, 10, 20), 10);
    EXPECT_EQ(Clamp_Byte(25, 10, 20), 20);
    EXPECT_EQ(Clamp_Byte(15, 10, 20), 15);
    EXPECT_EQ(Clamp_Byte(INT_MAX, 0, 255), 255);
}

TEST(Utilities, RandomRangeCoversBothEnds) {
    platform::Random_Source source(42);
    platform::Scoped_Random scope(source);
    std::set<int32_t> seen;
    for (int i = 0; i < 600; ++i) {
        const int32_t r = Random_Range(1, 6);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 6);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 6u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random_Range(5, 5), 5);
    EXPECT_EQ(Random_Range(-3, -3), -3);
}

TEST(Utilities, RandomRangeFollowsTheSeededSource) {
    platform::Random_Source a(7), b(7);
    platform::Scoped_Random scope(a);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random_Range(10, 30), 10 + b.Next(21));
}

TEST(Utilities, RandomRangeWithHiBelowLoGivesLoWithoutADraw) {
    platform::Random_Source used(9), fresh(9);
    platform::Scoped_Random scope(used);
    EXPECT_EQ(Random_Range(10, 3), 10);
    EXPECT_EQ(Random_Range(INT_MAX, INT_MIN), INT_MAX);
    EXPECT_EQ(used.Next_Bits(), fresh.Next_Bits());  // nothing was drawn
}

TEST(Utilities, RandomRangeOverTheWholeIntRange) {
    platform::Random_Source source(3);
    platform::Scoped_Random scope(source);
    bool negative = false, positive = false;
    for (int i = 0; i < 100; ++i) {
        const int32_t r = Random_Range(INT_MIN, INT_MAX);
        negative |= r < 0;
        positive |= r > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Utilities, RandomRealRangeDrawsWholeSteps) {
    platform::Random_Source source(5);
    platform::Scoped_Random scope(source);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random_Real_Range(1.0, 1.5), 1.0);
    EXPECT_EQ(Random_Real_Range(2.0, 1.0), 2.0);
    std::set<double> seen;
    for (int i = 0; i < 200; ++i) {
        const double r = Random_Real_Range(0.25, 3.75);  // N = 3
        seen.insert(r);
    }
    EXPECT_EQ(seen, (std::set<double>{0.25, 1.25, 2.25}));
    // A span past 32 bits draws within the largest one (a span from data never stops the game).
    const double wide = Random_Real_Range(0, 1e12);
    EXPECT_GE(wide, 0.0);
    EXPECT_LT(wide, 2147483647.0);
}

TEST(Utilities, MakeRect) { EXPECT_EQ(Make_Rect(1, 2, 3, 4), (TRect{1, 2, 3, 4})); }

TEST(Utilities, IntToStrThousands) {
    const struct {
        int32_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {-999, "-999"},
        {-1000, "-1,000"},
        {123456, "123,456"},
        {-123456, "-123,456"},
        {1234567, "1,234,567"},
        {-1234567, "-1,234,567"},
        {INT_MAX, "2,147,483,647"},
        {INT_MIN, "-2,147,483,648"},
    };
    for (const auto& c : cases) EXPECT_EQ(Int_To_Str_Thousands(c.value), c.text) << c.value;
}

TEST(Utilities, ReplaceTextTokens) {
    const struct {
        std::vector<std::string> tokens, values;
        std::string text, expected;
        int32_t missing;
    } cases[] = {
        // An empty value that occurs twice counts once and removes both.
        {{"[%A%]"}, {""}, "x[%A%]y[%A%]z", "xyz", 1},
        {{"[%A%]", "[%B%]"}, {"1", "2"}, "[%A%]-[%B%]", "1-2", 0},
        // Replacement and the presence test ignore case alike.
        {{"[%Name%]"}, {""}, "Hello [%NAME%]!", "Hello !", 1},
        {{"[%Name%]"}, {"Kes"}, "Hello [%name%]!", "Hello Kes!", 0},
        // An absent token with an empty value is not missing.
        {{"[%A%]"}, {""}, "plain", "plain", 0},
        // Later tokens apply to values put in by earlier ones.
        {{"[%A%]", "[%B%]"}, {"<[%B%]>", "b"}, "[%A%]", "<b>", 0},
        {{"[%A%]", "[%B%]"}, {"", ""}, "[%A%][%B%][%C%]", "[%C%]", 2},
        // Fewer values than tokens: the rest count as empty.
        {{"[%A%]", "[%B%]"}, {"a"}, "[%A%][%B%]", "a", 1},
        {{""}, {"x"}, "abc", "abc", 0},
    };
    for (const auto& c : cases) {
        int32_t missing = -1;
        EXPECT_EQ(Replace_Text_Tokens(c.tokens, c.values, c.text, missing), c.expected) << c.text;
        EXPECT_EQ(missing, c.missing) << c.text;
    }
}

TEST(Utilities, GridDistances) {
    EXPECT_EQ(Distance_Max_Axis(0, 0, 3, -4), 4);
    EXPECT_DOUBLE_EQ(Distance_2D(0, 0, 3, -4), 5.0);
    // Far beyond the 32-bit range of the squares.
    EXPECT_DOUBLE_EQ(Distance_2D(-100000, 0, 100000, 0), 200000.0);
    EXPECT_DOUBLE_EQ(Distance_2D(0, 0, 300000, 400000), 500000.0);
    EXPECT_NEAR(Distance_2D(INT_MIN, INT_MIN, INT_MAX, INT_MAX), 4294967295.0 * std::sqrt(2.0), 1.0);
    EXPECT_EQ(Distance_Max_Axis(-1000000000, 0, 1000000000, 5), 2000000000);
    EXPECT_THROW(Distance_Max_Axis(INT_MIN, 0, INT_MAX, 0), platform::EInt_Overflow);
}

TEST(Utilities, TextIsCutAndShortenedByWholeLetters) {
    // "a", "ë" (2 bytes), "€" (3 bytes), "𝄞" (4 bytes).
    const std::string a = "a", e = "\xC3\xAB", euro = "\xE2\x82\xAC", clef = "\xF0\x9D\x84\x9E";
    struct Case {
        std::string text;
        size_t max_bytes;
        std::string within;       // Whole_Letters_Within(text, max_bytes)
        std::string without_last; // the text after Remove_Last_Letter
    } cases[] = {
        {"", 0, "", ""},
        {"Zoe", 2, "Zo", "Zo"},
        {"Zo" + e, 3, "Zo", "Zo"},              // cut inside the 2-byte letter
        {"Zo" + e, 4, "Zo" + e, "Zo"},          // exactly at its end
        {a + euro, 3, a, a},                    // inside the 3-byte letter
        {a + euro + a, 4, a + euro, a + euro},  // at the boundary after it
        {clef + clef, 7, clef, clef},           // inside the second 4-byte letter
        {clef, 3, "", ""},
        {clef, 0, "", ""},
        // Malformed bytes count one letter each: a lone continuation byte, a lead byte cut short,
        // a byte no letter starts with.
        {"ab\x80", 2, "ab", "ab"},
        {"a\xE2\x82", 2, "a\xE2", "a\xE2"},
        {"\xE2\x82" + a, 1, "\xE2", "\xE2\x82"},
        {"\xFF\x80\x80", 2, "\xFF\x80", "\xFF\x80"},
        {"x" + e.substr(0, 1), 1, "x", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text) + " at " + std::to_string(c.max_bytes));
        EXPECT_EQ(Whole_Letters_Within(c.text, c.max_bytes), c.within);
        std::string shortened = c.text;
        Remove_Last_Letter(shortened);
        EXPECT_EQ(shortened, c.without_last);
    }
    // Removing letter after letter empties any text, one letter a step.
    std::string text = "Zo" + e + euro + clef + "\x80\xF0\x9D";
    int steps = 0;
    while (!text.empty() && steps < 100) Remove_Last_Letter(text), ++steps;
    EXPECT_EQ(steps, 8);
}

// A counter hands out up to the largest 32-bit number, then starts again after its start; one read
// from a save is held to its start and above.
TEST(Utilities, CountersStartAgainOnlyPastTheLargestNumberAndLoadFromTheirStart) {
    constexpr int32_t Start = 1000;
    const struct {
        int32_t counter, next;
    } counted[] = {{Start, Start + 1}, {INT_MAX - 1, INT_MAX}, {INT_MAX, Start + 1}};
    for (const auto& c : counted) {
        int32_t counter = c.counter;
        EXPECT_EQ(Next_Counted_Number(counter, Start), c.next) << c.counter;
        EXPECT_EQ(counter, c.next) << c.counter;
    }
    const struct {
        int32_t saved, held;
    } loaded[] = {{INT_MIN, Start}, {Start - 1, Start}, {Start, Start}, {Start + 1, Start + 1}, {INT_MAX, INT_MAX}};
    for (const auto& c : loaded) EXPECT_EQ(Hold_Counter(c.saved, Start), c.held) << c.saved;
}
