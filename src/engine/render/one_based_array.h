#pragma once
// A fixed array numbered 1..N: element 0 does not exist, an index outside 1..N is a range error.

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/sys/checked.h"

template <typename T, size_t N>
class TOne_Based_Array {
public:
    static constexpr int32_t Count = static_cast<int32_t>(N);

    T& operator[](int32_t index) {
        platform::Check_Index_1(index, N);
        return items_[static_cast<size_t>(index - 1)];
    }
    const T& operator[](int32_t index) const {
        platform::Check_Index_1(index, N);
        return items_[static_cast<size_t>(index - 1)];
    }

    T* begin() { return items_.data(); }
    T* end() { return items_.data() + N; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + N; }

private:
    std::array<T, N> items_{};
};
