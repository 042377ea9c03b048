#pragma once
// The 80-bit extended real of the value stream, as ten little-endian bytes: an 8-byte mantissa with
// an explicit integer bit, then a 16-bit word of sign (top bit) and exponent (bias 16383).
// Portable: no use of long double.

#include <array>
#include <cstdint>

namespace platform {

using TExtended80 = std::array<uint8_t, 10>;

// Exact: every double, zeros, subnormals, infinities and NaNs included, has an extended form.
TExtended80 Double_To_Extended(double value);

// The nearest double, ties to even. Values beyond the double range become infinities, values below
// half the smallest subnormal become zeros. Every exponent 1..32766 and the pseudo-denormals of
// exponent 0 are read by their numeric value (mantissa x 2^(exponent - 16446)), whatever the integer
// bit; exponent 32767 is an infinity when the 63 fraction bits are 0, else a NaN.
double Extended_To_Double(const TExtended80& bytes);

// True when the bytes hold a finite value (exponent below 32767).
bool Extended_Is_Finite(const TExtended80& bytes);

}  // namespace platform
