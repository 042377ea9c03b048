#pragma once
// Small helpers shared by the HUD, radar and status console.

#include <cstdint>
#include <string>
#include <string_view>

class THUD_Settings;

// The HUD settings, or all-zero ones while none are loaded.
const THUD_Settings& HUD_Layout();

// Trunc of V into 32 bits, clamped at the ends (NaN gives 0): a huge size or distance from a data
// file gives a far-off pixel, never an overflow.
int32_t Trunc_Int(double v);

// A screen coordinate kept within 2^24 pixels either way, so that offsets and lengths taken from
// data files can be added to it without overflow.
int32_t Screen_Clamp(int64_t v);

// A distance in whole units, thousands grouped with "," whatever the locale, then " ls":
// 1234.4 gives "1,234 ls". Out keeps its storage.
void Format_Distance(double distance, std::string& out);

// Decimal text of V in Buffer (at least 12 bytes), without allocating.
std::string_view Number_Text(int32_t v, char* buffer, size_t size);
