#pragma once
// ASCII text helpers: case-insensitive comparison and search, case conversion, trimming, and
// number conversion that is the same whatever the environment's locale says ('.' decimals).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

constexpr char To_Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char To_Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string Lower_Case(std::string_view s);
std::string Upper_Case(std::string_view s);

// Equal without regard to ASCII case.
bool Same_Text(std::string_view a, std::string_view b);
// <0, 0, >0 as a sorts before, with or after b without regard to ASCII case.
int Compare_Text(std::string_view a, std::string_view b);
// Position of needle in haystack without regard to case, or npos.
size_t Find_Text(std::string_view haystack, std::string_view needle, size_t from = 0);
bool Contains_Text(std::string_view haystack, std::string_view needle);
bool Starts_With_Text(std::string_view s, std::string_view prefix);

// Removes leading and trailing blanks and control characters (bytes <= ' ').
std::string_view Trim(std::string_view s);
std::string_view Trim_Left(std::string_view s);
std::string_view Trim_Right(std::string_view s);

// Replaces every occurrence of from in s (exact case).
std::string Replace_All(std::string_view s, std::string_view from, std::string_view to);
// Replaces every occurrence of from in s without regard to case.
std::string Replace_All_Text(std::string_view s, std::string_view from, std::string_view to);

// Whole numbers: optional sign, decimal digits, or '$' / "0x" followed by hex digits; the whole
// text must be the number (no blanks). nullopt when it is not one or does not fit.
std::optional<int64_t> Parse_Int64(std::string_view s);
std::optional<int32_t> Parse_Int32(std::string_view s);
// Reals with '.' as the decimal separator and an optional exponent; the whole text must be the number.
std::optional<double> Parse_Double(std::string_view s);

// The code point of the UTF-8 letter starting at Text[I] (I < size), and I moved past it. A byte
// that does not start a whole, well-formed letter counts as a letter of its own (its Latin-1 code).
uint32_t Next_Code_Point(std::string_view text, size_t& i);

// Decimal text of a whole number.
std::string Int_To_Str(int64_t v);
// Shortest text that reads back as the same double ('.' decimals, no exponent for ordinary sizes).
std::string Float_To_Str(double v);
// Fixed notation with the given number of decimals.
std::string Format_Fixed(double v, int decimals);

}  // namespace platform
