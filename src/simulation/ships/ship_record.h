#pragma once
// The ship's saved record (after the base record), kept in one place for writing and reading.
// Rows added in a later version are written always and read only from files of that version on.

#include <string_view>

#include "foundation/save_version.h"

class TShip;
class TSave_Writer;

// Writes the record as a file of version As_Version would hold it: without the rows added after
// it. The game always writes the current version; older layouts serve the tests of the reader.
void Write_Ship_Record(const TShip& ship, TSave_Writer& stream, std::string_view as_version = Save_Version_Current);
