/*
 * Check_Record ends a read with ERead_Error, and Check_Saved ends a save through Refuse_Save,
 * whenever the value fails.
 */
#include "campaign/record_lists.h"

#include <string>

#include "foundation/save_refusal.h"
#include "platform/stream/stream_errors.h"

void Check_Record(bool holds, std::string_view what) {
    if (!holds) throw platform::ERead_Error("Invalid " + std::string(what));
}

void Check_Saved(bool holds, std::string_view what) {
    if (!holds) [[unlikely]] Refuse_Save("An invalid value for the " + std::string(what));
}
