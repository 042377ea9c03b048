#pragma once
// A set of Space_Object_Type values 1..19 (a weapon's target flags). A type outside 1..19 is in
// no set.

#include <array>
#include <cstdint>

#include "platform/sys/checked.h"

class TObject_Type_Flags {
public:
    static constexpr int32_t Last_Type = 19;

    bool Has(int32_t type) const { return type >= 1 && type <= Last_Type && flags_[static_cast<std::size_t>(type)]; }
    // Raises platform::ERange_Error outside 1..19.
    void Set(int32_t type, bool on) {
        platform::Check_Index_1(type, Last_Type);
        flags_[static_cast<std::size_t>(type)] = on;
    }

private:
    std::array<bool, Last_Type + 1> flags_{};  // entry 0 unused
};
