#include "campaign/record_lists.h"

#include <string>

#include "platform/stream/stream_errors.h"

void Check_Record(bool holds, std::string_view what) {
    if (!holds) throw platform::ERead_Error("Invalid " + std::string(what));
}
