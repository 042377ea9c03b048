/*
 * Implements the shared helpers. The random helpers draw from the platform generator, the letter
 * helpers step through UTF-8 with platform::Next_Code_Point, and the counters keep numbering
 * within 32 bits.
 */
#include "foundation/utilities.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "foundation/number_kinds.h"
#include "platform/sys/checked.h"
#include "platform/sys/random.h"
#include "platform/sys/text.h"

// Lo is tested first, so Clamp_Byte(-5, 10, 20) gives 10 and Clamp_Byte(300, 0, 255) gives 255.
uint8_t Clamp_Byte(int32_t value, uint8_t lo, uint8_t hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return static_cast<uint8_t>(value);
}

int32_t Random_Range(int32_t lo, int32_t hi) {
    if (hi < lo) return lo;
    // The span is computed in 64 bits because Random_Range(INT32_MIN, INT32_MAX) spans 2^32, which
    // no int32_t holds.
    const int64_t span = int64_t(hi) - int64_t(lo) + 1;
    int64_t offset;
    if (span <= std::numeric_limits<int32_t>::max())
        offset = platform::Random(static_cast<int32_t>(span));
    else  // wider than the generator's argument: spans 2^31..2^32, the bias is negligible
        offset = static_cast<int64_t>(platform::Current_Random().Next_Bits() % static_cast<uint64_t>(span));
    // The offset is below the span, so lo + offset lies in lo..hi and the cast is exact.
    return static_cast<int32_t>(int64_t(lo) + offset);
}

double Random_Real_Range(double lo, double hi) {
    // For lo 1.5 and hi 4.2, n is 2, so the result is 1.5 or 2.5.
    const int32_t n = platform::Saturated_Trunc<int32_t>(hi - lo);
    if (n <= 0) return lo;
    return lo + platform::Random(n);
}

std::string_view Whole_Letters_Within(std::string_view text, size_t max_bytes) {
    if (text.size() <= max_bytes) return text;
    // The text is longer than Max_Bytes: a letter ends past it before the text does.
    size_t kept = 0;
    // Kept trails next by one letter. For "a" followed by a two-byte letter, with max_bytes 2:
    // next reaches 1, so kept becomes 1; then next reaches 3, which exceeds 2, so "a" is returned.
    for (size_t next = 0;; kept = next) {
        platform::Next_Code_Point(text, next);
        if (next > max_bytes) break;
    }
    return text.substr(0, kept);
}

void Remove_Last_Letter(std::string& text) {
    size_t last = 0;
    // The loop walks every letter so that last ends on the first byte of the final one. Empty text
    // leaves last at 0.
    for (size_t next = 0; next < text.size();) {
        last = next;
        platform::Next_Code_Point(text, next);
    }
    text.resize(last);
}

int32_t Next_Counted_Number(int32_t& counter, int32_t start) {
    // At the largest value the counter wraps to start + 1 instead of overflowing.
    counter = counter < std::numeric_limits<int32_t>::max() ? counter + 1 : start + 1;
    return counter;
}

int32_t Hold_Counter(int32_t counter, int32_t start) { return std::max(counter, start); }

double Held_Part(double value) { return number_kinds::Any_Real.Hold(value); }

TRect Make_Rect(int32_t left, int32_t top, int32_t right, int32_t bottom) { return TRect{left, top, right, bottom}; }

std::string Int_To_Str_Thousands(int32_t value) {
    const std::string digits = platform::Int_To_Str(value);
    // Skipping a leading minus sign keeps -123 from becoming "-,123".
    const size_t first = (value < 0) ? 1 : 0;
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator in front of every third digit from the right that has a digit to its left.
        if (i > first && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string Replace_Text_Tokens(const std::vector<std::string>& tokens, const std::vector<std::string>& values,
                                const std::string& text, int32_t& missing) {
    missing = 0;
    std::string result = text;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        if (token.empty()) continue;
        // A token with no matching entry in values is replaced by empty text, so it is removed.
        const std::string empty;
        const std::string& value = i < values.size() ? values[i] : empty;
        // The presence test runs before the replacement, so a token counts once however often it
        // occurs.
        if (value.empty() && platform::Contains_Text(result, token)) ++missing;
        // The replacement works on the text as already changed, so a value inserted earlier can
        // itself be matched by a later token.
        result = platform::Replace_All_Text(result, token, value);
    }
    return result;
}

int32_t Distance_Max_Axis(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // In 64 bits the differences always fit, but they can reach 2^32 - 1, which is why the check
    // below is needed.
    const int64_t dx = std::llabs(int64_t(x1) - int64_t(x2));
    const int64_t dy = std::llabs(int64_t(y1) - int64_t(y2));
    const int64_t d = std::max(dx, dy);
    if (d > std::numeric_limits<int32_t>::max()) throw platform::EInt_Overflow();
    return static_cast<int32_t>(d);
}
