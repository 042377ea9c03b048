/*
 * Raises a save refusal unless a Scoped_Refused_Values_Written lives: each one counts up a shared
 * counter that Refuse_Save checks, so nested scopes waive until the last one ends.
 */
#include "foundation/save_refusal.h"

#include <charconv>
#include <cmath>

// The base is built first and copies Value before value_ moves it in; text_ is declared after
// value_, so it reads the moved-in text.
ESave_Refused::ESave_Refused(std::string value)
    : platform::ERange_Error(value), value_(std::move(value)), text_(value_ + " cannot be saved.") {}

void ESave_Refused::Add_Place(std::string_view place) {
    // Write_Record_Named calls this at each enclosing record as the exception rises; the flag
    // keeps the innermost name.
    if (placed_) return;
    placed_ = true;
    text_ = value_ + " cannot be saved (in " + std::string(place) + ").";
}

namespace {

int32_t Refusals_Waived = 0;

}  // namespace

Scoped_Refused_Values_Written::Scoped_Refused_Values_Written() { ++Refusals_Waived; }

Scoped_Refused_Values_Written::~Scoped_Refused_Values_Written() { --Refusals_Waived; }

void Refuse_Save(std::string value) {
    if (Refusals_Waived == 0) throw ESave_Refused(std::move(value));
}

void Refuse_Save_Number(int64_t value, std::string_view field) {
    Refuse_Save("The value " + std::to_string(value) + " in a " + std::string(field));
}

std::string Refused_Real_Text(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buf[32];
    // Shortest round-trip text, so 0.25 gives "0.25"; a conversion error gives "?".
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}
