#pragma once
// Checked whole-number arithmetic: overflow raises EInt_Overflow, a value that does not fit its
// destination raises ERange_Error. The saturated kin hold the result to its range instead, for
// amounts that come from data and may pass it in play (the largest value standing for "more than
// there is"); the checked ones stay where a value out of range is a fault to refuse.

#include <concepts>
#include <limits>
#include <utility>

#include "platform/sys/errors.h"

namespace platform {

template <std::integral T>
constexpr T Checked_Add(T a, T b) {
    T r{};
    if (__builtin_add_overflow(a, b, &r)) throw EInt_Overflow();
    return r;
}

template <std::integral T>
constexpr T Checked_Sub(T a, T b) {
    T r{};
    if (__builtin_sub_overflow(a, b, &r)) throw EInt_Overflow();
    return r;
}

template <std::integral T>
constexpr T Checked_Mul(T a, T b) {
    T r{};
    if (__builtin_mul_overflow(a, b, &r)) throw EInt_Overflow();
    return r;
}

// The value as a To, or ERange_Error when it does not fit.
template <std::integral To, std::integral From>
constexpr To Range_Checked(From v) {
    if (!std::in_range<To>(v)) throw ERange_Error();
    return static_cast<To>(v);
}

// A double truncated toward zero into a To, or ERange_Error when it does not fit (NaN included).
template <std::integral To>
constexpr To Range_Checked_Trunc(double v) {
    if (!(v > static_cast<double>(std::numeric_limits<To>::min()) - 1.0 &&
          v < static_cast<double>(std::numeric_limits<To>::max()) + 1.0))
        throw ERange_Error();
    return static_cast<To>(v);
}

// A double truncated toward zero into a To, held to To's range (NaN gives 0): for amounts that may
// pass the range in play, where the largest value stands for "more than there is".
template <std::integral To>
constexpr To Saturated_Trunc(double v) {
    if (v != v) return 0;
    if (v <= static_cast<double>(std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
    if (v >= static_cast<double>(std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
    return static_cast<To>(v);
}

// V held to To's range, the whole-number kin of Saturated_Trunc.
template <std::integral To, std::integral From>
constexpr To Saturated(From v) {
    if (std::cmp_less(v, std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
    if (std::cmp_greater(v, std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
    return static_cast<To>(v);
}

// A + B held to T's range.
template <std::integral T>
constexpr T Saturated_Add(T a, T b) {
    T r{};
    if (!__builtin_add_overflow(a, b, &r)) return r;
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// A - B held to T's range.
template <std::integral T>
constexpr T Saturated_Sub(T a, T b) {
    T r{};
    if (!__builtin_sub_overflow(a, b, &r)) return r;
    return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// 1-based index check for arrays: raises ERange_Error outside 1..count.
template <std::integral I, std::integral C>
constexpr void Check_Index_1(I index, C count) {
    if (index < 1 || std::cmp_greater(index, count)) throw ERange_Error();
}

}  // namespace platform
