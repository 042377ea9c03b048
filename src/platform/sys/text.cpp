/*
 * ASCII-only text helpers. Case folding touches only A–Z and a–z, so bytes above 127 pass through
 * unchanged and compare by their unsigned value. Exact and case-blind replacement share one loop
 * and differ only in the finder passed to it. Numbers go through std::from_chars and
 * std::to_chars, so the locale plays no part. Integers are read as an unsigned magnitude, and the
 * sign is applied after the range checks.
 */
#include "platform/sys/text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace platform {

std::string Lower_Case(std::string_view s) {
    std::string r(s);
    for (auto& c : r) c = To_Lower(c);
    return r;
}

std::string Upper_Case(std::string_view s) {
    std::string r(s);
    for (auto& c : r) c = To_Upper(c);
    return r;
}

bool Same_Text(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (To_Lower(a[i]) != To_Lower(b[i])) return false;
    return true;
}

// Bytes are compared unsigned, so bytes above 127 sort after ASCII. When one text is a prefix of
// the other, the shorter sorts first: "ab" against "ABC" gives -1.
int Compare_Text(std::string_view a, std::string_view b) {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(To_Lower(a[i]));
        const auto cb = static_cast<unsigned char>(To_Lower(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

// An empty needle matches at From itself while From is within the text. A From past the end with a
// real needle skips the loop and gives npos. Each position is tested with Same_Text, so the cost
// grows with haystack times needle length.
size_t Find_Text(std::string_view haystack, std::string_view needle, size_t from) {
    if (needle.empty()) return from <= haystack.size() ? from : std::string_view::npos;
    if (needle.size() > haystack.size()) return std::string_view::npos;
    for (size_t i = from; i + needle.size() <= haystack.size(); ++i)
        if (Same_Text(haystack.substr(i, needle.size()), needle)) return i;
    return std::string_view::npos;
}

bool Contains_Text(std::string_view haystack, std::string_view needle) {
    return Find_Text(haystack, needle) != std::string_view::npos;
}

bool Starts_With_Text(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && Same_Text(s.substr(0, prefix.size()), prefix);
}

// Bytes <= ' ' cover space, tab, CR, LF and other control bytes. UTF-8 bytes are 0x80 or more and
// are kept.
std::string_view Trim_Left(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ') ++i;
    return s.substr(i);
}

std::string_view Trim_Right(std::string_view s) {
    size_t n = s.size();
    while (n > 0 && static_cast<unsigned char>(s[n - 1]) <= ' ') --n;
    return s.substr(0, n);
}

std::string_view Trim(std::string_view s) { return Trim_Right(Trim_Left(s)); }

namespace {

template <typename Find>
std::string Replace_With(std::string_view s, std::string_view from, std::string_view to, Find find) {
    // An empty From would match at every position without moving forward, so the text comes back
    // unchanged.
    if (from.empty()) return std::string(s);
    std::string r;
    r.reserve(s.size());
    size_t pos = 0;
    // Matches do not overlap, because the search resumes after each hit: replacing "aa" in "aaa"
    // by "b" gives "ba".
    for (size_t hit = find(s, from, 0); hit != std::string_view::npos; hit = find(s, from, pos)) {
        r.append(s.substr(pos, hit - pos));
        r.append(to);
        pos = hit + from.size();
    }
    r.append(s.substr(pos));
    return r;
}

}  // namespace

std::string Replace_All(std::string_view s, std::string_view from, std::string_view to) {
    return Replace_With(s, from, to, [](std::string_view h, std::string_view n, size_t f) { return h.find(n, f); });
}

std::string Replace_All_Text(std::string_view s, std::string_view from, std::string_view to) {
    return Replace_With(s, from, to, [](std::string_view h, std::string_view n, size_t f) { return Find_Text(h, n, f); });
}

// For example, "-0x10" gives -16 and "$FF" gives 255.
std::optional<int64_t> Parse_Int64(std::string_view s) {
    bool negative = false;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    if (!s.empty() && s[0] == '$') {
        base = 16;
        s.remove_prefix(1);
    } else if (s.size() > 1 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    // A second sign after the first, or after the hex prefix ("--5", "0x+5"), is refused.
    if (s.empty() || s[0] == '-' || s[0] == '+') return std::nullopt;
    uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    if (negative) {
        // A negative magnitude may reach 2^63, so INT64_MIN fits. Negating in unsigned arithmetic
        // and casting turns 9223372036854775808 into INT64_MIN.
        if (magnitude > uint64_t(INT64_MAX) + 1) return std::nullopt;
        return static_cast<int64_t>(0 - magnitude);
    }
    if (magnitude > uint64_t(INT64_MAX)) return std::nullopt;
    return static_cast<int64_t>(magnitude);
}

std::optional<int32_t> Parse_Int32(std::string_view s) {
    // The text is read as 64-bit first and then range-checked, so "$FFFFFFFF" (4294967295) is
    // refused rather than wrapping to -1.
    auto v = Parse_Int64(s);
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*v);
}

std::optional<double> Parse_Double(std::string_view s) {
    // from_chars refuses a leading '+', so it is dropped here. A leading '-' is left to
    // from_chars.
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

uint32_t Next_Code_Point(std::string_view text, size_t& i) {
    // The least code point of a letter of 2, 3 and 4 bytes: below it the form is overlong.
    static constexpr uint32_t Least[] = {0, 0x80, 0x800, 0x10000};
    const uint8_t c = uint8_t(text[i]);
    // Extra is the number of continuation bytes the lead byte announces. Bytes below 0xC0 (ASCII
    // or a stray continuation) and bytes from 0xF8 up stand alone.
    const int extra = c >= 0xF8 ? 0 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07. For C3 A9 this gives 3,
    // then (3 << 6) | 0x29 = 0xE9.
    uint32_t code = extra == 0 ? c : c & (0x3Fu >> extra);
    // The whole sequence must lie inside the text.
    bool ok = i + size_t(extra) < text.size();
    for (int k = 1; ok && k <= extra; ++k) {
        const uint8_t next = uint8_t(text[i + size_t(k)]);
        if ((next & 0xC0) != 0x80) ok = false;
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are no letters.
    if (ok && extra > 0) ok = code >= Least[extra] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    if (!ok) {
        ++i;
        return c;
    }
    i += size_t(extra) + 1;
    return code;
}

std::string Int_To_Str(int64_t v) {
    // 24 bytes hold the 20 characters of INT64_MIN with its sign.
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, end);
}

std::string Float_To_Str(double v) {
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
    char buf[64];
    // With no format given, to_chars writes the shortest text that reads back as the same value.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, end);
}

std::string Format_Fixed(double v, int decimals) {
    // Fixed notation of the largest double needs 309 integer digits plus the decimals. When that
    // still overflows the buffer, to_chars fails and the shortest form is used instead.
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return Float_To_Str(v);
    return std::string(buf, end);
}

}  // namespace platform
