#pragma once
// What the content loaders share: typed field readers over the loader base, numbered keys and the
// record access handed to the effect and requirement readers.

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/data_file_loader.h"

// The current record of a loader as the effect-list and requirement readers see it: the field
// reader (name, value, required), the loader's typed number readers (name, target, required) and
// the unmatched-value report (value, field name).
struct TData_Record_Access {
    std::function<bool(std::string_view, std::string&, bool)> Get_Field;
    std::function<bool(std::string_view, uint16_t&, bool)> Read_Word;
    std::function<bool(std::string_view, double&, bool)> Read_Real;
    std::function<void(std::string_view, std::string_view)> Unknown_Value;
    // The number of fields the record holds: numbered entries are read up to it at most.
    int32_t Field_Count = INT32_MAX;

    int32_t Bounded(int32_t count) const { return count < Field_Count ? count : Field_Count; }
};

// Prefix + the number in decimal + Suffix: Numbered_Key("Race ", 2, " Allies List").
std::string Numbered_Key(std::string_view prefix, int64_t number, std::string_view suffix);

// A data-file loader with typed readers (the numeric ones are the loader base's). Each reader
// converts the field when it is present and leaves Target as it was when it is absent (a required
// field then adds the missing-field line); the result says whether the field was present.
class TContent_File_Loader : public TData_File_Loader {
public:
    using TData_File_Loader::TData_File_Loader;

protected:
    bool Read_Str(std::string_view key, std::string& target, bool required = true);
    // Read_Str for a field that names a file: one leading out of its folder is named and read as
    // none (Get_File_Name).
    bool Read_File_Name(std::string_view key, std::string& target, bool required = true);
    // A price or a payment (number_kinds::Credits): a negative one would pay the player for buying,
    // so it is reported and read as 0; one past 32 bits is reported and read as the most they hold.
    bool Read_Credits(std::string_view key, int32_t& target, bool required = true);
    // The same for a price with decimals (a price per unit).
    bool Read_Price(std::string_view key, double& target, bool required = true);
    // A percentage added per step: a negative one is reported and read as 0, as the percentages
    // read as words are never negative.
    bool Read_Percentage(std::string_view key, int32_t& target, bool required = true);
    bool Read_Bool(std::string_view key, bool& target, bool required = true);

    // The field reader and unmatched-value report of this loader, for TEffect_List and TRequirements.
    TData_Record_Access Record_Access();

    // A count read from the record, bounded by the number of fields the record holds: a larger
    // count is malformed (its entries cannot all have keys), and reading it whole would cost work
    // and error lines out of all proportion to the file.
    int32_t Bounded(int32_t count) const { return count < Field_Names().Count() ? count : Field_Names().Count(); }
};
