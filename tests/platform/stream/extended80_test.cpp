#include "platform/stream/extended80.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using platform::Double_To_Extended;
using platform::Extended_To_Double;
using platform::TExtended80;

namespace {

TExtended80 Make(bool negative, unsigned exponent, uint64_t mantissa) {
    TExtended80 b{};
    for (int i = 0; i < 8; ++i) b[static_cast<size_t>(i)] = static_cast<uint8_t>(mantissa >> (8 * i));
    const unsigned top = (negative ? 0x8000u : 0u) | exponent;
    b[8] = static_cast<uint8_t>(top);
    b[9] = static_cast<uint8_t>(top >> 8);
    return b;
}

double Bits(uint64_t bits) { return std::bit_cast<double>(bits); }

}  // namespace

TEST(Extended80, KnownEncodings) {
    struct Case {
        double value;
        bool negative;
        unsigned exponent;
        uint64_t mantissa;
    };
    const Case cases[] = {
        {0.0, false, 0, 0},
        {-0.0, true, 0, 0},
        {1.0, false, 0x3FFF, 0x8000000000000000},
        {-2.0, true, 0x4000, 0x8000000000000000},
        {1.0 / 3.0, false, 0x3FFD, 0xAAAAAAAAAAAAA800},
        {0.1, false, 0x3FFB, 0xCCCCCCCCCCCCD000},
        {DBL_MAX, false, 0x43FE, 0xFFFFFFFFFFFFF800},
        {DBL_MIN, false, 0x3C01, 0x8000000000000000},
        {Bits(1), false, 0x3BCD, 0x8000000000000000},  // the smallest subnormal, 2^-1074
        {1e-310, false, 0x3BF8, 0},                  // subnormal: mantissa checked by round trip
        {INFINITY, false, 0x7FFF, 0x8000000000000000},
        {-INFINITY, true, 0x7FFF, 0x8000000000000000},
    };
    for (const auto& c : cases) {
        const TExtended80 e = Double_To_Extended(c.value);
        if (c.mantissa != 0 || c.exponent == 0) {
            EXPECT_EQ(e, Make(c.negative, c.exponent, c.mantissa)) << c.value;
        }
        EXPECT_EQ(std::bit_cast<uint64_t>(Extended_To_Double(e)), std::bit_cast<uint64_t>(c.value)) << c.value;
    }
    const TExtended80 nan = Double_To_Extended(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(nan[9] & 0x7F, 0x7F);
    EXPECT_EQ(nan[8], 0xFF);
    EXPECT_TRUE(std::isnan(Extended_To_Double(nan)));
    EXPECT_FALSE(platform::Extended_Is_Finite(nan));
}

TEST(Extended80, EveryDoubleRoundTripsExactly) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        uint64_t bits = random();
        if (i % 4 == 0) bits &= 0x800FFFFFFFFFFFFFull;  // subnormals
        const double d = Bits(bits);
        if (std::isnan(d)) continue;
        ASSERT_EQ(std::bit_cast<uint64_t>(Extended_To_Double(Double_To_Extended(d))), bits) << std::hex << bits;
    }
}

TEST(Extended80, RoundsToNearestEven) {
    const uint64_t one = 0x8000000000000000;
    const uint64_t half_ulp = uint64_t{1} << 10;  // of a double's 53 bits in the 64-bit mantissa
    const double next = std::nextafter(1.0, 2.0);
    EXPECT_EQ(Extended_To_Double(Make(false, 0x3FFF, one | half_ulp)), 1.0);                // tie, to even
    EXPECT_EQ(Extended_To_Double(Make(false, 0x3FFF, one | half_ulp | 1)), next);           // above the tie
    EXPECT_EQ(Extended_To_Double(Make(false, 0x3FFF, one | (half_ulp - 1))), 1.0);          // below it
    EXPECT_EQ(Extended_To_Double(Make(false, 0x3FFF, one | (3 * half_ulp))), std::nextafter(next, 2.0));  // tie up
    EXPECT_EQ(Extended_To_Double(Make(true, 0x3FFF, one | half_ulp | 1)), -next);
    // The carry of all ones runs into the exponent.
    EXPECT_EQ(Extended_To_Double(Make(false, 0x3FFF, ~uint64_t{0})), 2.0);
}

TEST(Extended80, OutOfDoubleRange) {
    // Above DBL_MAX by less than half an ulp stays DBL_MAX; from half an ulp on it is infinite.
    EXPECT_EQ(Extended_To_Double(Make(false, 0x43FE, 0xFFFFFFFFFFFFFBFF)), DBL_MAX);
    EXPECT_EQ(Extended_To_Double(Make(false, 0x43FE, 0xFFFFFFFFFFFFFC00)), INFINITY);
    EXPECT_EQ(Extended_To_Double(Make(true, 0x7FFE, 0x8000000000000000)), -INFINITY);
    EXPECT_TRUE(platform::Extended_Is_Finite(Make(false, 0x7FFE, 0x8000000000000000)));
    // Below the subnormals: half of 2^-1074 is a tie that goes to 0, anything above goes to 2^-1074.
    EXPECT_EQ(std::bit_cast<uint64_t>(Extended_To_Double(Make(false, 0x3BCC, 0x8000000000000000))), 0u);
    EXPECT_EQ(std::bit_cast<uint64_t>(Extended_To_Double(Make(false, 0x3BCC, 0x8000000000000001))), 1u);
    EXPECT_EQ(std::bit_cast<uint64_t>(Extended_To_Double(Make(false, 0x3BCB, 0xFFFFFFFFFFFFFFFF))), 0u);
    EXPECT_EQ(std::bit_cast<uint64_t>(Extended_To_Double(Make(true, 1, 0x8000000000000000))), 0x8000000000000000u);
    // 1.5 x 2^-1074 is a tie between 1 and 2 units: to even, 2.
    EXPECT_EQ(std::bit_cast<uint64_t>(Extended_To_Double(Make(false, 0x3BCD, 0xC000000000000000))), 2u);
    // Subnormal rounding up into the smallest normal.
    EXPECT_EQ(Extended_To_Double(Make(false, 0x3C00, 0xFFFFFFFFFFFFFFFF)), DBL_MIN);
}

TEST(Extended80, OddEncodingsReadByValue) {
    // An unnormal (integer bit clear) and a pseudo-denormal read as mantissa x 2^(exponent - 16446).
    EXPECT_EQ(Extended_To_Double(Make(false, 0x3FFF, 0x4000000000000000)), 0.5);
    EXPECT_EQ(Extended_To_Double(Make(false, 0, 0x8000000000000000)), 0.0);  // 2^-16382
    EXPECT_TRUE(std::isnan(Extended_To_Double(Make(false, 0x7FFF, 0x0000000000000001))));
    EXPECT_TRUE(std::isnan(Extended_To_Double(Make(false, 0x7FFF, 0xC000000000000000))));
    EXPECT_EQ(Extended_To_Double(Make(true, 0x7FFF, 0x8000000000000000)), -INFINITY);
}

#if defined(__x86_64__) && LDBL_MANT_DIG == 64
// On x86-64 the compiler's long double is this very format: an independent check of the rounding.
TEST(Extended80, AgreesWithTheX87Format) {
    std::mt19937_64 random(11);
    for (int i = 0; i < 200000; ++i) {
        uint64_t mantissa = random();
        if (i % 3 == 0) mantissa |= uint64_t{1} << 63;
        else if (i % 3 == 1) mantissa = (mantissa | (uint64_t{1} << 63)) & ~uint64_t{0x3FF};
        const unsigned exponent = (i % 2 == 0) ? 0x3C00 - 80 + static_cast<unsigned>(random() % 0x880)
                                               : static_cast<unsigned>(random() % 0x7FFF);
        if ((mantissa >> 63) == 0 && exponent != 0) continue;  // unnormals are not values to the x87
        const TExtended80 e = Make(random() & 1, exponent, mantissa);
        long double ld;
        std::memcpy(&ld, e.data(), 10);
        const double expected = static_cast<double>(ld);
        ASSERT_EQ(std::bit_cast<uint64_t>(Extended_To_Double(e)), std::bit_cast<uint64_t>(expected))
            << std::hex << exponent << " " << mantissa;
        long double back = 0;
        const TExtended80 widened = Double_To_Extended(expected);
        std::memcpy(&back, widened.data(), 10);
        ASSERT_EQ(static_cast<double>(back), expected);
    }
}
#endif
