/*
 * Parses a trimmed event parameter as a signed decimal 32-bit value, returning none on any
 * leftover text or overflow.
 */
#include "campaign/events/event_numbers.h"

#include <charconv>

#include "platform/sys/text.h"

std::optional<int32_t> Event_Number(std::string_view text) {
    text = platform::Trim(text);
    // std::from_chars rejects a leading plus, so one plus is dropped here; a second plus, as in
    // "++5", is then refused.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
