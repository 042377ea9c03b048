#pragma once
// Text to value for the enumerations of the data files: the loaders walk a text table (see
// enum_tables.h) and take the last value whose text equals the field's text. Whether letter case
// counts differs from field to field, so the caller says.
//
//   if (auto kind = Match_Enum_Text(value, Weapon_Type_Low, Weapon_Type_High, Weapon_Type_To_Str, Ignore_Case))
//       comp->Weapon_Type = static_cast<uint8_t>(*kind);
//   else
//       Unknown_Value(value, "Weapon Type");

#include <optional>
#include <string>
#include <string_view>

#include "platform/sys/text.h"

enum TText_Case { Exact_Case, Ignore_Case };

template <typename Value>
std::optional<int> Match_Enum_Text(std::string_view text, int low, int high, void (*to_str)(Value, std::string&),
                                   TText_Case text_case) {
    std::optional<int> match;
    std::string entry;
    for (int v = low; v <= high; ++v) {
        entry.clear();
        to_str(static_cast<Value>(v), entry);
        if (text_case == Ignore_Case ? platform::Same_Text(entry, text) : entry == text) match = v;
    }
    return match;
}
