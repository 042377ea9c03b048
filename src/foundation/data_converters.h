#pragma once
// Converters from the text of one data-file field to a typed value. None reports an error: a text
// that is not a valid value, or is out of range for the result, gives the stated fallback.
//
// Whole numbers accept leading blanks, an optional sign, and hexadecimal digits after "$", "0x"
// or "x"; anything after the digits (a trailing blank, a unit, a "//" note) makes the text no
// number.

#include <cstdint>
#include <string>
#include <string_view>

// True for "TRUE" or "YES" in any letter case; anything else (also "1") is false.
bool Data_Str_To_Bool(std::string_view text);
// 0..65535, else 0.
uint16_t Data_Str_To_Word(std::string_view text);
// 0..255, else 0.
uint8_t Data_Str_To_Byte(std::string_view text);
// The text unchanged.
std::string Data_Str_To_Str(std::string_view text);
// A real with '.' decimals; no number (or no finite one) gives 0.0.
double Data_Str_To_Real(std::string_view text);
// A signed 32-bit whole number, else 0. Data_Str_To_Int is the same converter.
int32_t Data_Str_To_Integer(std::string_view text);
int32_t Data_Str_To_Int(std::string_view text);
// "red,green,blue" as a window-system colour: red + green * 256 + blue * 65536. Each part goes
// through Data_Str_To_Byte; a missing comma leaves that part 0 and the rest for the next part
// ("5" is blue 5, "1,2" is red 1 and blue 2).
uint32_t Data_Str_To_Color(std::string_view text);
// The same three parts as a Direct3D colour: red * 65536 + green * 256 + blue, alpha 0.
uint32_t Data_Str_To_D3DColor(std::string_view text);

// How a field's text reads as a number: empty, no number (NaN included), a number the field holds,
// or one it cannot hold (past its type's range, an infinity). The loaders name all but the first
// (an empty text reads as 0); the converters above give their fallback for all but Held.
enum class TNumber_Reading { Empty, No_Number, Held, Outside };
// The text as a whole number of Lo..Hi (the rule above); Value is set when Held.
TNumber_Reading Read_Whole_Text(std::string_view text, int64_t lo, int64_t hi, int64_t& value);
// The text as a finite real; Value is set when Held (a number too small for a double is 0).
TNumber_Reading Read_Real_Text(std::string_view text, double& value);
// A colour text read once: its three parts as Data_Str_To_Color takes them, and whether every part
// is empty or a byte.
struct TColour_Parts {
    uint32_t Red = 0, Green = 0, Blue = 0;
    bool Held = true;
};
TColour_Parts Read_Colour_Parts(std::string_view text);
