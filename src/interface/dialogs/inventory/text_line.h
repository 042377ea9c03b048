#pragma once
// A line of text put together without the heap, for the texts the inventory screens draw every
// frame. What does not fit is cut off.

#include <array>
#include <cstdint>
#include <string_view>

class TText_Line {
public:
    static constexpr size_t Capacity = 255;

    TText_Line() = default;
    explicit TText_Line(std::string_view text) { *this << text; }

    TText_Line& operator<<(std::string_view text);
    TText_Line& operator<<(char c) { return *this << std::string_view(&c, 1); }
    // Decimal digits, a minus sign before a negative number.
    TText_Line& Int(int64_t value);
    // With "," between groups of three digits.
    TText_Line& Thousands(int32_t value);
    // Fixed notation with that many decimals.
    TText_Line& Fixed(double value, int decimals);

    void Clear() { length_ = 0; }
    bool Empty() const { return length_ == 0; }
    std::string_view View() const { return {chars_.data(), length_}; }

    // "Current / Maximum", as the screens show what is used of what there is.
    static TText_Line Of(int64_t current, int64_t maximum) {
        TText_Line line;
        line.Int(current) << " / ";
        line.Int(maximum);
        return line;
    }

private:
    std::array<char, Capacity> chars_{};
    size_t length_ = 0;
};
