#pragma once
// Small routines every subsystem uses: clamping, random numbers in a range, rectangles, numbers
// with thousands separators, token replacement in display texts and two grid distances.
// (The program folder and the save-file version text are in foundation/program_strings.h.)

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TRect {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

// Lo when Value < Lo, Hi when Value > Hi, else Value.
uint8_t Clamp_Byte(int32_t value, uint8_t lo, uint8_t hi);

// A whole number from Lo to Hi, both included, from the platform random source. Hi < Lo gives
// Lo without a draw.
int32_t Random_Range(int32_t lo, int32_t hi);

// Lo plus a random whole number in 0..N-1, N being Hi - Lo truncated toward zero; N <= 0 gives
// Lo. Never reaches Hi. A span beyond the 32-bit range raises platform::ERange_Error.
double Random_Real_Range(double lo, double hi);

TRect Make_Rect(int32_t left, int32_t top, int32_t right, int32_t bottom);

// A counter that hands out numbers (job IDs and numbers, mission, event and group numbers) holds
// the last one handed out, Start before the first. The next number; after the largest 32-bit
// value the count starts again at Start + 1 rather than overflow.
int32_t Next_Counted_Number(int32_t& counter, int32_t start);
// A counter read from a save, held to Start .. the largest 32-bit value.
int32_t Hold_Counter(int32_t counter, int32_t start);
// One of two parts of a whole-number rating or a rate (a ship's own and its captain's), held to
// half the 32-bit range (number_kinds::Any_Real, the bound of a data file's reals): the two sum
// within 32 bits, and no rate drives a value beyond what a save holds.
double Held_Part(double value);

// Decimal text with "," between groups of three digits: -1234567 gives "-1,234,567".
std::string Int_To_Str_Thousands(int32_t value);

// Replaces each token in turn (without regard to case) by its value, on the text as already
// changed. Missing counts the tokens present (any case) whose value is empty; each such token
// counts once however often it occurs. Empty tokens are skipped.
std::string Replace_Text_Tokens(const std::vector<std::string>& tokens, const std::vector<std::string>& values,
                                const std::string& text, int32_t& missing);

// UTF-8 text is cut and edited by whole letters (code points); a byte that does not belong to a
// well-formed letter counts as one letter.
// The longest start of Text of at most Max_Bytes bytes that does not split a letter.
std::string_view Whole_Letters_Within(std::string_view text, size_t max_bytes);
// Text without its last letter; empty text stays empty.
void Remove_Last_Letter(std::string& text);

// Distance between two grid points, without overflow for any 32-bit input. Inline: the path
// finder takes one for every cell it opens.
inline double Distance_2D(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // In doubles: the differences of 32-bit values are exact and the squares cannot overflow.
    const double dx = double(x1) - double(x2);
    const double dy = double(y1) - double(y2);
    return std::sqrt(dx * dx + dy * dy);
}

// The larger of the absolute X and Y differences; platform::EInt_Overflow when it does not fit
// 32 bits.
int32_t Distance_Max_Axis(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
