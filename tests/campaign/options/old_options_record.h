#pragma once
// A game options record as files of an older version held it, for the record tests and the seeds
// of the records' fuzz target.

#include <cstdint>

#include "foundation/save_stream.h"

namespace campaign_test {

// The time rate as stored (three lower up to "1.02") and Display_Switches display switches (19 up
// to "1.03", 20 up to "1.10"); map switches 3 and 4 on.
inline void Write_Old_Options(TSave_Writer& w, uint8_t stored_rate, int display_switches) {
    Io_Write_Byte(w, 2);
    Io_Write_Word(w, 0);
    Io_Write_Word(w, 5);
    Io_Write_String(w, "");
    Io_Write_DWord(w, 243750);
    Io_Write_DWord(w, 0);
    for (int i = 0; i < 3; ++i) Io_Write_String(w, "x");
    Io_Write_Word(w, 5);
    Io_Write_DWord(w, 7);
    Io_Write_String(w, "rank");
    Io_Write_Byte(w, 2);
    Io_Write_Byte(w, stored_rate);
    Io_Write_Byte(w, 1);
    Io_Write_String(w, "");
    for (int k = 1; k <= display_switches; ++k) Io_Write_Boolean(w, k == 19 || k == 20);
    for (int i = 0; i < 3; ++i) Io_Write_DWord(w, 0);
    for (int i = 0; i < 11; ++i) Io_Write_Boolean(w, false);
}

}  // namespace campaign_test
