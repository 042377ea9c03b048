#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>

#include "simulation/objects/heading.h"

namespace {

constexpr double Turn = 2.0 * std::numbers::pi;

// The wrap by whole turns as fmod gives it, for any heading.
double Wrapped_By_Fmod(double h) {
    if (!std::isfinite(h)) return 0.0;
    h = std::fmod(h, Turn);
    if (h < 0.0) h += Turn;
    if (h >= Turn || h < 0.0) h = 0.0;
    return h;
}

// The same bits: -0 apart from 0, each NaN apart.
void Expect_Same_Bits(double h) {
    EXPECT_EQ(std::bit_cast<uint64_t>(Wrap_Heading(h)), std::bit_cast<uint64_t>(Wrapped_By_Fmod(h)))
        << std::hexfloat << h << " gives " << Wrap_Heading(h) << ", by fmod " << Wrapped_By_Fmod(h);
}

}  // namespace

TEST(Heading, AWrapStaysWithinATurnAndKeepsAHeadingInsideOne) {
    const double below_turn = std::nextafter(Turn, 0.0);
    struct Case {
        double h, wrapped;
    };
    const Case cases[] = {
        {0.0, 0.0},
        {1.0, 1.0},
        {below_turn, below_turn},
        {Turn, 0.0},
        {Turn + 1.0, 1.0},
        {-1.0, Turn - 1.0},
        {-1e-300, 0.0},  // a turn less a speck rounds to the whole turn: 0
        {1e308, std::fmod(1e308, Turn)},
        {std::numeric_limits<double>::quiet_NaN(), 0.0},
        {std::numeric_limits<double>::infinity(), 0.0},
        {-std::numeric_limits<double>::infinity(), 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Wrap_Heading(c.h), c.wrapped) << std::hexfloat << c.h;
        EXPECT_GE(Wrap_Heading(c.h), 0.0);
        EXPECT_LT(Wrap_Heading(c.h), Turn);
    }
}

// A heading already inside a turn, or a turn either side of one, is wrapped without fmod: the
// same result, bit for bit, at the ends of each turn and across the whole range of doubles.
TEST(Heading, AWrapGivesWhatFmodGivesForEveryHeading) {
    const double ends[] = {0.0, Turn, -Turn, 2 * Turn, -2 * Turn, 3 * Turn, std::numbers::pi, -std::numbers::pi};
    for (const double end : ends) {
        Expect_Same_Bits(end);
        Expect_Same_Bits(std::nextafter(end, -INFINITY));
        Expect_Same_Bits(std::nextafter(end, INFINITY));
        Expect_Same_Bits(-end);
    }
    for (const double h : {-0.0, 5e-324, -5e-324, 1e-300, -1e-300, std::numeric_limits<double>::max(),
                           -std::numeric_limits<double>::max(), std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
        Expect_Same_Bits(h);
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> near(-4 * Turn, 4 * Turn);
    for (int i = 0; i < 200000; ++i) Expect_Same_Bits(near(random));
    for (int i = 0; i < 200000; ++i) Expect_Same_Bits(std::bit_cast<double>(random()));
}
