/*
 * Tests the installable clock and random source, and the checked arithmetic helpers. Scoped_Clock
 * and Scoped_Random install a Test_Clock or a Random_Source for a scope, and during it the free
 * functions Tick_Count_Ms and Random read from them. The Checked helpers throw EInt_Overflow or
 * ERange_Error when a result falls outside the target type. The Saturated family instead clamps to
 * the type's bounds and maps NaN to 0.
 */
#include "platform/sys/checked.h"
#include "platform/sys/clock.h"
#include "platform/sys/random.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Clock, TestClockIsInstalledForItsScope) {
    Test_Clock clock(1000);
    {
        Scoped_Clock scope(clock);
        EXPECT_EQ(Tick_Count_Ms(), 1000u);
        clock.Advance(0x100000000ull);  // past 32 bits: no wrap
        EXPECT_EQ(Tick_Count_Ms(), 1000u + 0x100000000ull);
    }
    // On scope exit the test clock is uninstalled, so Current_Clock no longer refers to it.
    EXPECT_NE(&Current_Clock(), &clock);
}

TEST(Random, SeededSourceRepeatsAndStaysInRange) {
    Random_Source a(42), b(42);
    bool seen_low = false, seen_high = false;
    // Two sources with the same seed must agree, with Next and Next_Real interleaved alike. A
    // thousand draws of Next(6) are expected to reach both ends, 0 and 5.
    for (int i = 0; i < 1000; ++i) {
        int32_t x = a.Next(6);
        EXPECT_EQ(x, b.Next(6));
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 6);
        seen_low |= x == 0;
        seen_high |= x == 5;
        double r = a.Next_Real();
        b.Next_Real();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
    EXPECT_TRUE(seen_low && seen_high);
    // A bound of zero, a negative bound or a bound of one gives 0.
    EXPECT_EQ(a.Next(0), 0);
    EXPECT_EQ(a.Next(-3), 0);
    EXPECT_EQ(a.Next(1), 0);
}

TEST(Random, ScopedSourceDrivesTheFreeFunctions) {
    Random_Source mine(7), copy(7);
    Scoped_Random scope(mine);
    // With mine installed, Random draws from it, so it matches a second source with the same seed
    // draw by draw.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Random(100), copy.Next(100));
}

TEST(Checked, OverflowAndRange) {
    EXPECT_EQ(Checked_Add<int32_t>(1, 2), 3);
    EXPECT_THROW(Checked_Add<int32_t>(INT32_MAX, 1), EInt_Overflow);
    // 65536 squared is 2^32, which is beyond int32_t.
    EXPECT_THROW(Checked_Mul<int32_t>(65536, 65536), EInt_Overflow);
    EXPECT_THROW(Checked_Sub<uint16_t>(0, 1), EInt_Overflow);
    EXPECT_EQ(Range_Checked<uint8_t>(255), 255);
    EXPECT_THROW(Range_Checked<uint8_t>(256), ERange_Error);
    EXPECT_THROW(Range_Checked<uint16_t>(-1), ERange_Error);
    // Truncation goes toward zero, so -2.9 gives -2. 3e9 exceeds INT32_MAX and NaN has no integer
    // value, so both throw.
    EXPECT_EQ(Range_Checked_Trunc<int32_t>(-2.9), -2);
    EXPECT_THROW(Range_Checked_Trunc<int32_t>(3e9), ERange_Error);
    EXPECT_THROW(Range_Checked_Trunc<int32_t>(std::numeric_limits<double>::quiet_NaN()), ERange_Error);
    // Indices are 1-based: 1 up to the count are valid, so 0 and count + 1 throw.
    EXPECT_NO_THROW(Check_Index_1(3, 3));
    EXPECT_THROW(Check_Index_1(0, 3), ERange_Error);
    EXPECT_THROW(Check_Index_1(4, 3u), ERange_Error);
}

TEST(Checked, SaturatedKinHoldToTheRange) {
    constexpr int32_t Max = INT32_MAX, Min = INT32_MIN;
    EXPECT_EQ(Saturated<int32_t>(int64_t{3000000000}), Max);
    EXPECT_EQ(Saturated<int32_t>(int64_t{-3000000000}), Min);
    EXPECT_EQ(Saturated<uint16_t>(-5), 0);
    EXPECT_EQ(Saturated<uint16_t>(70000), 65535);
    EXPECT_EQ(Saturated<uint16_t>(7), 7);
    EXPECT_EQ(Saturated_Add<int32_t>(Max, 1), Max);
    EXPECT_EQ(Saturated_Add<int32_t>(Min, -1), Min);
    EXPECT_EQ(Saturated_Sub<int32_t>(Min, 20), Min);
    EXPECT_EQ(Saturated_Sub<int32_t>(Max, -1), Max);
    EXPECT_EQ(Saturated_Sub<int32_t>(5, 7), -2);
    EXPECT_EQ(Saturated_Trunc<int32_t>(1e308), Max);
    EXPECT_EQ(Saturated_Trunc<int32_t>(-1e308), Min);
    // NaN clamps to neither bound and gives 0.
    EXPECT_EQ(Saturated_Trunc<int32_t>(std::numeric_limits<double>::quiet_NaN()), 0);
}
