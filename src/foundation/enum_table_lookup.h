#pragma once
// Lookup in a table of consecutive values starting at `first`.

#include <cstddef>
#include <cstdint>

namespace enum_tables {

template <typename T, size_t N>
constexpr T Entry_Of(long value, long first, const T (&table)[N], T none = T{}) {
    if (value < first || value - first >= static_cast<long>(N)) return none;
    return table[value - first];
}

template <size_t N>
constexpr const char* Text_Of(long value, long first, const char* const (&table)[N]) {
    return Entry_Of<const char*>(value, first, table, "");
}

}  // namespace enum_tables
