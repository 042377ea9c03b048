#pragma once
// A fixed array of object IDs, 1-based (entries 1..N), as the list's queries fill them.

#include <array>
#include <cstdint>

#include "foundation/game_types.h"
#include "platform/sys/checked.h"

template <int32_t N>
class TObject_ID_Array {
public:
    static constexpr int32_t Size = N;
    Object_ID& operator[](int32_t i) {
        platform::Check_Index_1(i, N);
        return ids_[static_cast<std::size_t>(i - 1)];
    }
    Object_ID operator[](int32_t i) const {
        platform::Check_Index_1(i, N);
        return ids_[static_cast<std::size_t>(i - 1)];
    }

private:
    std::array<Object_ID, N> ids_{};
};
