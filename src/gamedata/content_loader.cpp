/*
 * Implements the typed read helpers of TContent_File_Loader on top of Get_Field, Get_File_Name and
 * Read_Number, plus a numbered-key builder. Each helper returns whether the key was read. The
 * string and bool helpers leave the target untouched on a miss. The credit and percentage helpers
 * start from the target's value, so a caller's default survives.
 */
#include "gamedata/content_loader.h"

#include "foundation/data_converters.h"
#include "platform/sys/text.h"

// Numbered_Key("Slot ", 3, " Xpos") gives "Slot 3 Xpos".
std::string Numbered_Key(std::string_view prefix, int64_t number, std::string_view suffix) {
    std::string key(prefix);
    key += platform::Int_To_Str(number);
    key += suffix;
    return key;
}

bool TContent_File_Loader::Read_Str(std::string_view key, std::string& target, bool required) {
    std::string text;
    if (!Get_Field(key, text, required)) return false;
    target = std::move(text);
    return true;
}

bool TContent_File_Loader::Read_File_Name(std::string_view key, std::string& target, bool required) {
    std::string text;
    if (!Get_File_Name(key, text, required)) return false;
    target = std::move(text);
    return true;
}

bool TContent_File_Loader::Read_Credits(std::string_view key, int32_t& target, bool required) {
    // Seeding from the target means a missing key writes back the old amount; the round trip
    // through double is exact for any 32-bit integer.
    double value = target;
    const bool found = Read_Number(key, TNumber_Type::Integer, number_kinds::Credits, value, required, "credit value");
    target = static_cast<int32_t>(value);
    return found;
}

bool TContent_File_Loader::Read_Price(std::string_view key, double& target, bool required) {
    return Read_Number(key, TNumber_Type::Real, number_kinds::Credits, target, required, "credit value");
}

bool TContent_File_Loader::Read_Percentage(std::string_view key, int32_t& target, bool required) {
    double value = target;
    // Percentages are read as whole numbers held non-negative.
    const bool found =
        Read_Number(key, TNumber_Type::Integer, number_kinds::Not_Negative, value, required, "percentage");
    target = static_cast<int32_t>(value);
    return found;
}

bool TContent_File_Loader::Read_Bool(std::string_view key, bool& target, bool required) {
    std::string text;
    if (!Get_Field(key, text, required)) return false;
    target = Data_Str_To_Bool(text);
    return true;
}

// Bundles callbacks bound to this loader, so effect and requirement lists can read the current
// record's fields; the loader must outlive every use. The last member is the record's field count.
TData_Record_Access TContent_File_Loader::Record_Access() {
    return TData_Record_Access{
        [this](std::string_view name, std::string& value, bool required) { return Get_Field(name, value, required); },
        [this](std::string_view name, uint16_t& value, bool required) { return Read_Word(name, value, required); },
        [this](std::string_view name, double& value, bool required) { return Read_Real(name, value, required); },
        [this](std::string_view value, std::string_view field) { Unknown_Value(value, field); },
        Field_Names().Count()};
}
