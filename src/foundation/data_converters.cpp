/*
 * Turns the text of one data-file field into a bool, whole number, real or colour. Whole numbers
 * go through Data_Integer, which parses into 64 bits and tells "no number" apart from "too large";
 * a range check follows. The Data_Str_To_ converters turn every failure into 0. The Read_
 * functions return a TNumber_Reading instead, so a loader can tell empty, bad and out-of-range
 * text apart.
 */
#include "foundation/data_converters.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/sys/text.h"

namespace {

// A character that is not a digit gets 99, which is above every base, so it ends the parse as no
// number.
int Digit_Value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// The whole-number rule shared by every integer converter; nullopt for no number and beyond the
// 64-bit range (Too_Large then set).
std::optional<int64_t> Data_Integer(std::string_view s, bool* too_large = nullptr) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    int base = 10;
    if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // At least one digit must follow the blanks, sign and prefix: "", "-" and "0x" are no number.
    if (i == s.size()) return std::nullopt;
    uint64_t magnitude = 0;
    bool overflow = false;
    for (; i < s.size(); ++i) {
        const int d = Digit_Value(s[i]);
        if (d >= base) return std::nullopt;
        // Once the next step would pass 2^63, the loop only goes on checking for bad characters.
        // So twenty 9s is too large, but nineteen 9s followed by "z" is no number.
        if (magnitude > (uint64_t(INT64_MAX) + 1 - d) / base) overflow = true;
        if (!overflow) magnitude = magnitude * base + d;
    }
    // A negative magnitude of exactly 2^63 becomes INT64_MIN; a negative overflow falls through to
    // too_large below.
    if (!overflow && negative) return magnitude > uint64_t(INT64_MAX) ? INT64_MIN : -static_cast<int64_t>(magnitude);
    if (overflow || magnitude > uint64_t(INT64_MAX)) {
        if (too_large) *too_large = true;
        return std::nullopt;
    }
    return static_cast<int64_t>(magnitude);
}

// Non-numbers and out-of-range numbers both give 0, which is why 0 is every integer converter's
// fallback.
int64_t Data_Integer_In(std::string_view text, int64_t lo, int64_t hi) {
    auto v = Data_Integer(text);
    return (v && *v >= lo && *v <= hi) ? *v : 0;
}

struct Colour_Parts {
    uint32_t red, green, blue;
};

// Splits at the first comma: the part before it, and the rest after it ("" rest without a comma).
std::string_view Split_Part(std::string_view& rest) {
    const size_t comma = rest.find(',');
    if (comma == std::string_view::npos) return {};
    std::string_view part = rest.substr(0, comma);
    rest.remove_prefix(comma + 1);
    return part;
}

// Blue gets everything after the second comma, so "1,2,3,4" makes blue "3,4", which is no number
// and reads as 0.
Colour_Parts Colour(std::string_view text) {
    std::string_view rest = text;
    const std::string_view red = Split_Part(rest);
    const std::string_view green = Split_Part(rest);
    return {Data_Str_To_Byte(red), Data_Str_To_Byte(green), Data_Str_To_Byte(rest)};
}

}  // namespace

bool Data_Str_To_Bool(std::string_view text) {
    return platform::Same_Text(text, "TRUE") || platform::Same_Text(text, "YES");
}

uint16_t Data_Str_To_Word(std::string_view text) { return static_cast<uint16_t>(Data_Integer_In(text, 0, 65535)); }

uint8_t Data_Str_To_Byte(std::string_view text) { return static_cast<uint8_t>(Data_Integer_In(text, 0, 255)); }

std::string Data_Str_To_Str(std::string_view text) { return std::string(text); }

double Data_Str_To_Real(std::string_view text) {
    // The text is trimmed before parsing; NaN and infinities give 0.0.
    auto v = platform::Parse_Double(platform::Trim(text));
    return (v && std::isfinite(*v)) ? *v : 0.0;
}

int32_t Data_Str_To_Integer(std::string_view text) {
    return static_cast<int32_t>(Data_Integer_In(text, INT32_MIN, INT32_MAX));
}

int32_t Data_Str_To_Int(std::string_view text) { return Data_Str_To_Integer(text); }

TNumber_Reading Read_Whole_Text(std::string_view text, int64_t lo, int64_t hi, int64_t& value) {
    bool too_large = false;
    const auto v = Data_Integer(text, &too_large);
    // The number first: a text of blanks is none.
    if (!v) {
        // Reached only when there is no number: blank text is Empty, a too-large number is
        // Outside, and anything else is No_Number.
        if (platform::Trim(text).empty()) return TNumber_Reading::Empty;
        return too_large ? TNumber_Reading::Outside : TNumber_Reading::No_Number;
    }
    // A valid number outside lo..hi is Outside, for example "256" read as a byte.
    if (*v < lo || *v > hi) return TNumber_Reading::Outside;
    value = *v;
    return TNumber_Reading::Held;
}

namespace {

// A text that is no double: a number too large for one ("1e999") is outside, one too small for it
// reads as 0.
[[gnu::cold, gnu::noinline]] TNumber_Reading Read_Real_Beyond(std::string_view trimmed, double& value) {
    const std::string digits(trimmed);
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(digits.c_str(), &end);
    // Only a text that strtod consumes whole and flags as out of range goes on; anything else
    // stays No_Number.
    if (end != digits.c_str() + digits.size() || errno != ERANGE) return TNumber_Reading::No_Number;
    if (std::isinf(v)) return TNumber_Reading::Outside;
    // The remaining ERANGE case is a magnitude too small for a double, which is held as 0.
    value = 0.0;
    return TNumber_Reading::Held;
}

}  // namespace

TNumber_Reading Read_Real_Text(std::string_view text, double& value) {
    const std::string_view trimmed = platform::Trim(text);
    if (trimmed.empty()) return TNumber_Reading::Empty;
    if (const auto v = platform::Parse_Double(trimmed)) {
        if (std::isfinite(*v)) [[likely]] {
            value = *v;
            return TNumber_Reading::Held;
        }
        // A parsed NaN counts as no number and an infinity as outside.
        return std::isnan(*v) ? TNumber_Reading::No_Number : TNumber_Reading::Outside;
    }
    return Read_Real_Beyond(trimmed, value);
}

TColour_Parts Read_Colour_Parts(std::string_view text) {
    std::string_view rest = text;
    const std::string_view red = Split_Part(rest);
    const std::string_view green = Split_Part(rest);
    TColour_Parts c;
    const std::pair<std::string_view, uint32_t*> parts[] = {{red, &c.Red}, {green, &c.Green}, {rest, &c.Blue}};
    for (const auto& [part, target] : parts) {
        int64_t value = 0;
        // An empty part keeps 0 and leaves Held true, while any other failing part keeps 0 and
        // clears Held. For example, "300,,7" gives red 0, green 0, blue 7 and Held false.
        const TNumber_Reading reading = Read_Whole_Text(part, 0, 255, value);
        if (reading == TNumber_Reading::Held) *target = static_cast<uint32_t>(value);
        else if (reading != TNumber_Reading::Empty) c.Held = false;
    }
    return c;
}

uint32_t Data_Str_To_Color(std::string_view text) {
    const Colour_Parts c = Colour(text);
    // "1,2,3" gives 1 + 2 * 256 + 3 * 65536 = 197121.
    return c.red + c.green * 256u + c.blue * 65536u;
}

uint32_t Data_Str_To_D3DColor(std::string_view text) {
    const Colour_Parts c = Colour(text);
    // "1,2,3" gives 1 * 65536 + 2 * 256 + 3 = 66051.
    return c.red * 65536u + c.green * 256u + c.blue;
}
