#pragma once
// A fixed array indexed 1..N (facings 1..4, resistances 1..6, view distances 1..5); any other
// index is a platform::ERange_Error.

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/sys/checked.h"

template <typename T, size_t N>
class TOne_Based_Array {
public:
    static constexpr int32_t Size = static_cast<int32_t>(N);

    T& operator[](int32_t i) {
        platform::Check_Index_1(i, N);
        return values_[static_cast<size_t>(i - 1)];
    }
    const T& operator[](int32_t i) const {
        platform::Check_Index_1(i, N);
        return values_[static_cast<size_t>(i - 1)];
    }
    void Fill(const T& value) { values_.fill(value); }
    bool operator==(const TOne_Based_Array&) const = default;

private:
    std::array<T, N> values_{};
};
