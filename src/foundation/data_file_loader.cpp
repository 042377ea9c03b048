/*
 * Runs a data-file load and gathers its faults. Run resets the per-load state, builds a parser
 * over a file or over text in memory, then calls Begin_Load, Load_Record for each record the
 * parser yields, and End_Load. Fault lines collect in errors_ up to Max_Error_Lines. Lines for
 * values read as a default, a bound or none are also counted in mended_, so that Failed can tell
 * them apart from real faults. Every numeric reader goes through Read_Number, which converts the
 * text by type, accepts a value within the narrowed bounds, and otherwise hands it to Mend_Number.
 */
#include "foundation/data_file_loader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include "foundation/data_converters.h"
#include "foundation/error_reporting.h"
#include "foundation/path_settings.h"
#include "foundation/utilities.h"
#include "platform/sys/paths.h"
#include "platform/sys/text.h"

namespace {

// The innermost live recorder. Each recorder saves the one before it in outer_ and puts it back
// when destroyed, so recorders must end in the reverse order of their creation.
TNumber_Key_Recorder* current_recorder = nullptr;

// Byte and Color give 0..255, Word 0..65535 and Integer the int32_t range. Real falls through to a
// default-constructed TNumber_Bounds.
TNumber_Bounds Type_Range(TNumber_Type type) {
    switch (type) {
        case TNumber_Type::Byte: case TNumber_Type::Color: return {0, 255};
        case TNumber_Type::Word: return {0, 65535};
        case TNumber_Type::Integer: return {INT32_MIN, INT32_MAX};
        case TNumber_Type::Real: break;
    }
    return {};
}

// Bounds narrowed to Lo..Hi, all else kept.
TNumber_Bounds Narrowed(TNumber_Bounds bounds, double lo, double hi) {
    bounds.Lo = lo;
    bounds.Hi = hi;
    return bounds;
}

// Kept out of the readers' way: only tests set a recorder.
[[gnu::cold, gnu::noinline]] void Note_Key(TNumber_Key_Recorder& recorder, const std::string& file, int32_t record,
                                           std::string_view key, TNumber_Type type, TNumber_Bounds bounds) {
    recorder.Note({file, record, std::string(key), type, bounds});
}

// A value as a line shows it: whole numbers without decimals, others in their shortest form.
std::string Number_Text(double v) {
    // The 1e15 limit keeps the cast within int64_t. For example, 3.0 prints "3", while 2.5 goes to
    // to_chars and prints "2.5".
    if (v == std::trunc(v) && std::fabs(v) < 1e15) return platform::Int_To_Str(static_cast<int64_t>(v));
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

// -1 or 1 when Text is a number below or past Range (an infinity too), else 0.
int Past_Range_Side(std::string_view text, const TNumber_Bounds& range) {
    double value = 0;
    switch (Read_Real_Text(text, value)) {
        // Held values are compared with the type's range. With the Byte range, "300" gives 1 and
        // "-5" gives -1.
        case TNumber_Reading::Held: return value < range.Lo ? -1 : value > range.Hi ? 1 : 0;
        // Outside carries no usable value, so the side comes from a leading minus after trimming.
        case TNumber_Reading::Outside: return platform::Trim(text).starts_with('-') ? -1 : 1;
        default: return 0;
    }
}

}  // namespace

bool Names_No_File(std::string_view file_name) {
    return file_name.empty() || file_name.back() == '\\' || file_name.back() == '/';
}

TNumber_Key_Recorder::TNumber_Key_Recorder() : outer_(current_recorder) { current_recorder = this; }

TNumber_Key_Recorder::~TNumber_Key_Recorder() { current_recorder = outer_; }

TNumber_Key_Recorder* TNumber_Key_Recorder::Current() { return current_recorder; }

TData_File_Loader::TData_File_Loader(std::string file_name) : file_name_(std::move(file_name)) {}

void TData_File_Loader::Load() { Run(nullptr); }

void TData_File_Loader::Load_Text(std::string text) { Run(&text); }

// Resetting every counter first lets Load be called again on the same loader.
void TData_File_Loader::Run(const std::string* text) {
    errors_.clear();
    mended_ = 0;
    errors_left_out_ = mended_left_out_ = 0;
    // Only Load passes a null text, so Load_Text with an empty file name still parses its text.
    no_file_ = !text && Names_No_File(file_name_);
    // No line is added; no_file_ alone makes Failed true.
    if (no_file_) return;
    try {
        // An exception thrown here, in Begin_Load, in any record or in End_Load is caught below.
        std::unique_ptr<TData_File_Parser> parser =
            text ? std::make_unique<TData_File_Parser>(platform::TText_Reader::From_Text(*text), file_name_)
                 : std::make_unique<TData_File_Parser>(file_name_);
        // Set_Error_List also searches for *BEGIN*, so "Cannot find *BEGIN*" lands in the list
        // before Begin_Load runs.
        parser->Set_Error_List(&errors_);
        Begin_Load();
        record_no_ = 0;
        do {
            // The count rises before the read, so the first record is 1 and lines added inside
            // Load_Record name the record being loaded.
            ++record_no_;
            // Read_Record gives false for a record with no fields, and that ends the load even if
            // lines remain.
            if (!parser->Read_Record(names_, values_)) break;
            Load_Record(record_no_);
        } while (!parser->End_Reached());
        End_Load();
    } catch (...) {
        // The count line goes in first so that this failure line is always last.
        Finish_Errors();
        errors_.push_back("Unable to load data file: \"" + platform::Shown_Path(file_name_) + "\".");
        return;
    }
    Finish_Errors();
}

// Once the list is full, each further line is only counted.
bool TData_File_Loader::Leave_Out_If_Full() {
    if (errors_.size() < Max_Error_Lines) return false;
    ++errors_left_out_;
    return true;
}

void TData_File_Loader::Add_Error(std::string line) {
    if (!Leave_Out_If_Full()) errors_.push_back(std::move(line));
}

// A 150-byte text keeps at most its first 100 bytes, cut before any letter that would not fit
// whole, followed by "...".
std::string TData_File_Loader::Quoted_Text(std::string_view text) {
    if (text.size() <= Max_Quoted_Text) return std::string(text);
    std::string shown(Whole_Letters_Within(text, Max_Quoted_Text));
    shown += "...";
    return shown;
}

std::string TData_File_Loader::Record_Label() const {
    return record_name_.empty() ? platform::Int_To_Str(record_no_) : "\"" + Quoted_Text(record_name_) + "\"";
}

void TData_File_Loader::Finish_Errors() {
    if (errors_left_out_ == 0) return;
    // If every left-out line was mended, the count line counts as mended too. For example, 1000
    // mended lines shown plus 5 mended left out gives 1001 lines and mended_ 1001, so Failed stays
    // false.
    errors_.push_back("... and " + platform::Int_To_Str(static_cast<int64_t>(errors_left_out_)) +
                      " more errors not shown.");
    // A count of mended numbers only is no failure either.
    if (mended_left_out_ == errors_left_out_) ++mended_;
    // Clearing the counts makes a second call add nothing.
    errors_left_out_ = mended_left_out_ = 0;
}

const std::string* TData_File_Loader::Field_Text(std::string_view name, bool required) {
    // The parser pushes names and values in step, so the index from Find picks this field's text.
    if (auto index = names_.Find(name)) return &values_.at(static_cast<size_t>(*index));
    if (required) Missing_Field(name);
    return nullptr;
}

void TData_File_Loader::Missing_Field(std::string_view name) {
    // Checking before the concatenation avoids building a line that would be dropped.
    if (Leave_Out_If_Full()) return;
    Add_Error("Could not find field \"" + Quoted_Text(name) + "\" in record " + Record_Label() + ".");
}

bool TData_File_Loader::Get_Field(std::string_view name, std::string& value, bool required) {
    const std::string* text = Field_Text(name, required);
    if (!text) {
        // Unlike the typed readers, this clears Value on absence.
        value.clear();
        return false;
    }
    value = *text;
    return true;
}

bool TData_File_Loader::Get_File_Name(std::string_view name, std::string& value, bool required) {
    if (!Get_Field(name, value, required)) return false;
    Check_File_Name(name, value);
    return true;
}

bool TData_File_Loader::Check_File_Name(std::string_view name, std::string& value) {
    const bool leads_out = Leads_Out_Of_Folder(value);
    // An empty value is not a folder here, so a field written empty is never named. A name that
    // both leads out and ends in a separator is reported as leading out and cleared.
    const bool names_folder = !value.empty() && Names_No_File(value);
    if (!leads_out && !names_folder) return false;
    Add_Mended("File name \"" + Quoted_Text(value) + "\" for " + Quoted_Text(name) + " in record " + Record_Label() +
               (leads_out ? " leads out of its folder; read as none." : " names a folder, not a file."));
    if (leads_out) value.clear();
    return true;
}

void TData_File_Loader::Unknown_Value(std::string_view value, std::string_view field_name) {
    if (Leave_Out_If_Full()) return;
    // This line quotes the record number too.
    const std::string record = record_name_.empty() ? platform::Int_To_Str(record_no_) : Quoted_Text(record_name_);
    // Goes through Add_Error, so unlike the number lines this fails the load.
    Add_Error("Unknown value \"" + Quoted_Text(value) + "\" for " + Quoted_Text(field_name) + " in record \"" + record +
              "\".");
}

void TData_File_Loader::Number_Fault(std::string_view what, std::string_view text, std::string_view key,
                                     std::string_view read) {
    Add_Mended(std::string(what) + " \"" + Quoted_Text(text) + "\" for " + Quoted_Text(key) + " in record " +
               Record_Label() + "; read as " + std::string(read) + ".");
}

void TData_File_Loader::Add_Mended(std::string line) {
    // Left-out mended lines are tallied apart so that Finish_Errors can tell whether the count
    // line is mended too.
    if (Leave_Out_If_Full()) {
        ++mended_left_out_;
        return;
    }
    errors_.push_back(std::move(line));
    ++mended_;
}

bool TData_File_Loader::Read_Number(std::string_view key, TNumber_Type type, const TNumber_Bounds& bounds,
                                    double& target, bool required, std::string_view negative) {
    const TNumber_Bounds range = Type_Range(type);
    // Intersects the caller's bounds with the type's range. For example, Word with bounds
    // 1..100000 gives lo 1, hi 65535.
    const double lo = std::max(bounds.Lo, range.Lo), hi = std::min(bounds.Hi, range.Hi);
    // The key is noted before lookup, so absent fields are recorded too.
    if (TNumber_Key_Recorder* recorder = TNumber_Key_Recorder::Current()) [[unlikely]]
        Note_Key(*recorder, file_name_, record_no_, key, type, Narrowed(bounds, lo, hi));
    const std::string* text = Field_Text(key, required);
    // An absent field leaves Target untouched.
    if (!text) return false;
    double value = 0.0;
    TNumber_Reading reading = TNumber_Reading::No_Number;
    if (type == TNumber_Type::Real) {
        reading = Read_Real_Text(*text, value);
    } else {
        int64_t whole = 0;
        // Whole texts are limited only by the type's range, so a value the type holds but the
        // bounds refuse comes back Held and is mended below.
        reading = Read_Whole_Text(*text, static_cast<int64_t>(range.Lo), static_cast<int64_t>(range.Hi), whole);
        value = static_cast<double>(whole);
    }
    // Empty counts as read with value 0. If 0 lies outside the bounds, it is clamped in
    // Mend_Number.
    const bool read = reading == TNumber_Reading::Held || reading == TNumber_Reading::Empty;
    if (read && value >= lo && value <= hi) [[likely]] {
        target = value;
        return true;
    }
    Mend_Number(reading, *text, key, Narrowed(bounds, lo, hi), range, value, target, negative);
    // Still true: the field was present even though its value was mended.
    return true;
}

void TData_File_Loader::Mend_Number(TNumber_Reading reading, std::string_view text, std::string_view key,
                                    const TNumber_Bounds& bounds, const TNumber_Bounds& type_range, double value,
                                    double& target, std::string_view negative) {
    // A number the type cannot hold reads as the field's default, not as Outside (money: as the
    // nearest bound).
    if (reading == TNumber_Reading::Outside || reading == TNumber_Reading::No_Number) {
        // Only with Past_To_Bound does a text past the type's range read as the bound on its side.
        // Otherwise Target keeps its default.
        if (const int side = bounds.Past_To_Bound ? Past_Range_Side(text, type_range) : 0; side != 0) {
            target = side < 0 ? bounds.Lo : bounds.Hi;
            Number_Fault("Number out of range", text, key, Number_Text(target));
            return;
        }
        // Target still holds the caller's default, and the line quotes it as the value read.
        Number_Fault(reading == TNumber_Reading::Outside ? "Number out of range" : "Not a number", text, key,
                     Number_Text(target));
        return;
    }
    // Only a lower bound of exactly 0 gives the negative wording, and the value then reads as 0.
    if (!negative.empty() && bounds.Lo == 0 && value < 0) {
        Add_Mended("Negative " + std::string(negative) + " \"" + Quoted_Text(text) + "\" for " + Quoted_Text(key) +
                   " in record " + Record_Label() + ".");
        value = 0;
    } else {
        // Outside, when set, replaces clamping. For example, bounds 1..10 with 25 read clamp to
        // 10.
        value = bounds.Outside ? *bounds.Outside : std::clamp(value, bounds.Lo, bounds.Hi);
        Number_Fault("Number out of range", text, key, Number_Text(value));
    }
    target = value;
}

bool TData_File_Loader::Read_Word(std::string_view key, uint16_t& target, bool required) {
    return Read_Bounded(key, target, {}, required);
}

bool TData_File_Loader::Read_Byte(std::string_view key, uint8_t& target, bool required) {
    // Passing the old value in lets an absent or unreadable field leave Target as it was after the
    // round trip through double.
    double value = target;
    const bool found = Read_Number(key, TNumber_Type::Byte, {}, value, required);
    target = static_cast<uint8_t>(value);
    return found;
}

bool TData_File_Loader::Read_Int(std::string_view key, int32_t& target, bool required) {
    return Read_Bounded(key, target, {}, required);
}

bool TData_File_Loader::Read_Real(std::string_view key, double& target, bool required) {
    return Read_Number(key, TNumber_Type::Real, number_kinds::Any_Real, target, required);
}

bool TData_File_Loader::Read_Bounded(std::string_view key, int32_t& target, const TNumber_Bounds& bounds,
                                     bool required) {
    double value = target;
    const bool found = Read_Number(key, TNumber_Type::Integer, bounds, value, required);
    target = static_cast<int32_t>(value);
    return found;
}

bool TData_File_Loader::Read_Bounded(std::string_view key, uint16_t& target, const TNumber_Bounds& bounds,
                                     bool required) {
    double value = target;
    const bool found = Read_Number(key, TNumber_Type::Word, bounds, value, required);
    target = static_cast<uint16_t>(value);
    return found;
}

bool TData_File_Loader::Read_Bounded(std::string_view key, double& target, const TNumber_Bounds& bounds,
                                     bool required) {
    return Read_Number(key, TNumber_Type::Real, bounds, target, required);
}

bool TData_File_Loader::Read_Colour(std::string_view key, TColour_Parts& parts, bool required) {
    if (TNumber_Key_Recorder* recorder = TNumber_Key_Recorder::Current()) [[unlikely]]
        Note_Key(*recorder, file_name_, record_no_, key, TNumber_Type::Color, Type_Range(TNumber_Type::Color));
    const std::string* text = Field_Text(key, required);
    if (!text) return false;
    parts = Read_Colour_Parts(*text);
    // A colour fault is mended, so it does not fail the load. The line shows the parts as read.
    if (!parts.Held)
        Number_Fault("Number out of range", *text, key,
                     Number_Text(parts.Red) + "," + Number_Text(parts.Green) + "," + Number_Text(parts.Blue));
    return true;
}

bool TData_File_Loader::Read_Color(std::string_view key, uint32_t& target, bool required) {
    TColour_Parts c;
    if (!Read_Colour(key, c, required)) return false;
    // Red is the low byte: 255,128,0 gives 255 + 32768 = 33023.
    target = c.Red + c.Green * 256 + c.Blue * 65536;
    return true;
}

bool TData_File_Loader::Read_D3DColor(std::string_view key, uint32_t& target, bool required) {
    TColour_Parts c;
    if (!Read_Colour(key, c, required)) return false;
    // Red is the high byte: 255,128,0 gives 16711680 + 32768 = 16744448.
    target = c.Red * 65536 + c.Green * 256 + c.Blue;
    return true;
}

bool Report_Data_File_Errors(const TData_File_Loader& loader, const std::string& title) {
    // A loader given no file name has no lines, so it shows nothing yet still returns false.
    if (!loader.Get_Errors().empty()) Display_Data_File_Errors(loader.Get_Errors(), title, loader.File_Name());
    return !loader.Failed();
}
