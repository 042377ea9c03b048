#pragma once
// Checks of the campaign's saved records while they are read: a count that the bytes left cannot
// hold, or a value no writer produces, ends the read with platform::ERead_Error.

#include <cstdint>
#include <string_view>

class TSave_Reader;

// Every counted element takes at least one byte of the stream.
void Check_Count_Fits(TSave_Reader& reader, int64_t count, std::string_view what);
void Check_Record(bool holds, std::string_view what);
