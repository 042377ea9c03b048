/*
 * Appends text and numbers into a fixed 255-char buffer and cuts off whatever does not fit. The
 * number helpers format into a local buffer first, then append through operator<<.
 */
#include "interface/dialogs/inventory/text_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "foundation/utilities.h"

TText_Line& TText_Line::operator<<(std::string_view text) {
    // length_ only ever grows by at most the room left, so Capacity - length_ cannot underflow.
    const size_t n = std::min(text.size(), Capacity - length_);
    std::copy_n(text.data(), n, chars_.data() + length_);
    length_ += n;
    return *this;
}

TText_Line& TText_Line::Int(int64_t value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return *this << std::string_view(digits, size_t(result.ptr - digits));
}

TText_Line& TText_Line::Thousands(int32_t value) { return *this << Int_To_Str_Thousands(value); }

TText_Line& TText_Line::Fixed(double value, int decimals) {
    // Non-finite values are written out as words. If to_chars fails, nothing is appended.
    if (!std::isfinite(value)) return *this << (std::isnan(value) ? "NAN" : value > 0 ? "INF" : "-INF");
    char digits[400];
    const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) return *this;
    return *this << std::string_view(digits, size_t(result.ptr - digits));
}
