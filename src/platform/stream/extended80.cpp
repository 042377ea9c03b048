#include "platform/stream/extended80.h"

#include <bit>
#include <cstddef>
#include <limits>

namespace platform {

namespace {

constexpr int Extended_Bias = 16383;
constexpr uint64_t Integer_Bit = uint64_t{1} << 63;

TExtended80 Pack(bool negative, int exponent, uint64_t mantissa) {
    TExtended80 out{};
    for (int i = 0; i < 8; ++i) out[static_cast<std::size_t>(i)] = static_cast<uint8_t>(mantissa >> (8 * i));
    const uint16_t top = static_cast<uint16_t>((negative ? 0x8000u : 0u) | static_cast<unsigned>(exponent));
    out[8] = static_cast<uint8_t>(top);
    out[9] = static_cast<uint8_t>(top >> 8);
    return out;
}

uint64_t Mantissa_Of(const TExtended80& b) {
    uint64_t m = 0;
    for (int i = 7; i >= 0; --i) m = (m << 8) | b[static_cast<std::size_t>(i)];
    return m;
}

uint16_t Top_Of(const TExtended80& b) { return static_cast<uint16_t>(b[8] | (b[9] << 8)); }

}  // namespace

TExtended80 Double_To_Extended(double value) {
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);

    if (biased == 0x7FF) {
        // Infinity; a NaN keeps its payload and its quiet bit lands on the extended quiet bit.
        return Pack(negative, 0x7FFF, Integer_Bit | (fraction << 11));
    }
    if (biased == 0) {
        if (fraction == 0) return Pack(negative, 0, 0);
        // Subnormal double: normalise, the extended range holds it as a normal number.
        const int shift = std::countl_zero(fraction);  // 12 or more
        const uint64_t mantissa = fraction << shift;
        const int exponent = (1 - 1023 - 52) + 63 - shift;  // of the integer bit
        return Pack(negative, exponent + Extended_Bias, mantissa);
    }
    const uint64_t mantissa = Integer_Bit | (fraction << 11);
    return Pack(negative, biased - 1023 + Extended_Bias, mantissa);
}

bool Extended_Is_Finite(const TExtended80& bytes) { return (Top_Of(bytes) & 0x7FFF) != 0x7FFF; }

double Extended_To_Double(const TExtended80& bytes) {
    const uint16_t top = Top_Of(bytes);
    const bool negative = (top & 0x8000) != 0;
    const int exponent = top & 0x7FFF;
    uint64_t m = Mantissa_Of(bytes);
    const uint64_t sign = negative ? uint64_t{1} << 63 : 0;

    if (exponent == 0x7FFF) {
        const uint64_t fraction = m & ~Integer_Bit;
        if (fraction == 0) return std::bit_cast<double>(sign | 0x7FF0000000000000ull);
        // NaN: the top 52 fraction bits, made quiet.
        return std::bit_cast<double>(sign | 0x7FF8000000000000ull | (fraction >> 11));
    }
    if (m == 0) return std::bit_cast<double>(sign);

    // value = m x 2^e with m normalised into [2^63, 2^64).
    int e = (exponent == 0 ? 1 : exponent) - Extended_Bias - 63;
    const int lead = std::countl_zero(m);
    m <<= lead;
    e -= lead;
    const int top_exponent = e + 63;
    if (top_exponent > 1023) return std::bit_cast<double>(sign | 0x7FF0000000000000ull);

    // The exponent of the last kept bit: 53 bits for a normal result, fewer below 2^-1022.
    const int last = top_exponent - 52 > -1074 ? top_exponent - 52 : -1074;
    const int shift = last - e;  // 11 or more
    uint64_t kept;
    if (shift >= 65) {
        kept = 0;  // below half the smallest subnormal
    } else if (shift == 64) {
        kept = m > Integer_Bit ? 1 : 0;  // exactly half rounds to the even 0
    } else {
        kept = m >> shift;
        const uint64_t rest = m & ((uint64_t{1} << shift) - 1);
        const uint64_t half = uint64_t{1} << (shift - 1);
        if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
    }
    // A carry out of the 53 bits runs into the exponent field, up to infinity.
    const uint64_t magnitude = (static_cast<uint64_t>(last + 1074) << 52) + kept;
    return std::bit_cast<double>(sign | (magnitude < 0x7FF0000000000000ull ? magnitude : 0x7FF0000000000000ull));
}

}  // namespace platform
