#pragma once
// Numbers in event parameters: decimal text of a signed 32-bit value, an optional sign, blanks
// around it allowed. Anything else is no number.

#include <cstdint>
#include <optional>
#include <string_view>

std::optional<int32_t> Event_Number(std::string_view text);
