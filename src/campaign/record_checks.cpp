/*
 * Refuses a count larger than the bytes left in the reader's values, and any record that fails its
 * check, with platform::ERead_Error.
 */
#include "campaign/record_checks.h"

#include <string>

#include "foundation/save_stream.h"
#include "platform/stream/stream_errors.h"

void Check_Count_Fits(TSave_Reader& reader, int64_t count, std::string_view what) {
    const auto& values = reader.Values();
    // For example, with 100 values at position 90, left is 10, so a count of 11 is refused.
    const int64_t left = static_cast<int64_t>(values.Size() - values.Position());
    if (count < 0 || count > left) throw platform::ERead_Error("Invalid count of " + std::string(what));
}

void Check_Record(bool holds, std::string_view what) {
    if (!holds) throw platform::ERead_Error("Invalid " + std::string(what));
}
