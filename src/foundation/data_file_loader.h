#pragma once
// The base of every data-file loader (campaign content, the settings files, the sound list).
//
// A loader subclass overrides Load_Record, which turns the current record into definitions and
// reads its fields through Get_Field; Begin_Load and End_Load may be overridden too. Load reads the
// whole file record by record and gathers every fault as one line in Get_Errors instead of stopping
// at the first:
//
//   class TSite_Class_Loader : public TData_File_Loader {
//   public:
//       using TData_File_Loader::TData_File_Loader;
//   protected:
//       void Load_Record(int32_t record_no) override {
//           std::string value;
//           if (Get_Field("Name", value, true)) Set_Record_Name(value);
//           if (Get_Field("Size", value, false)) size = Data_Str_To_Word(value);
//       }
//   };
//
//   TSite_Class_Loader loader(file_name);
//   loader.Load();
//   return Report_Data_File_Errors(loader, "Site Class Data File Errors: ");
//
// Any exception thrown inside Load_Record (a range or conversion failure, say) ends the load at that
// record: End_Load is skipped, the line "Unable to load data file: "<file>"." is added, and what the
// earlier records stored stays stored. A loader given no file name (an empty one, or a folder: the
// campaign's file of a name read as none, or never given) opens nothing and adds no line, as what
// gave the name has said why there is none; its load fails. Missing required fields and unknown
// enumeration texts only add a line; the record goes on with its defaults.
//
// Numbers are read through the typed readers (Read_Word .. Read_Real, Read_Bounded). A text that
// is no number the field can hold adds "Not a number "<text>" ..." (NaN too) or "Number out of
// range "<text>" for <key> in record ...; read as <value>." (past its type's range, an infinity)
// and leaves the field's default (for money, a number past its type reads as the nearest bound); a
// number the game cannot use (outside the bounds of its kind, foundation/number_kinds.h; a real of
// no kind outside Any_Real) is named the same way and read as the nearest value allowed. An empty
// text reads as 0, unnamed.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/data_converters.h"
#include "foundation/data_file_parser.h"
#include "foundation/number_kinds.h"

// The type a numeric field is read as.
enum class TNumber_Type : uint8_t { Byte, Word, Integer, Real, Color };

// A numeric field a loader asked for, present or not; Bounds is its type's range narrowed by its
// kind (a colour's for each of its three parts).
struct TNumber_Key {
    std::string File;
    int32_t Record = 0;
    std::string Key;
    TNumber_Type Type = TNumber_Type::Integer;
    TNumber_Bounds Bounds;
};

// While one lives, every numeric field any loader asks for is noted in it (the innermost one when
// they nest): tests enumerate the numeric keys of the data files this way.
class TNumber_Key_Recorder {
public:
    TNumber_Key_Recorder();
    ~TNumber_Key_Recorder();
    TNumber_Key_Recorder(const TNumber_Key_Recorder&) = delete;
    TNumber_Key_Recorder& operator=(const TNumber_Key_Recorder&) = delete;

    const std::vector<TNumber_Key>& Keys() const { return keys_; }
    // The recorder in effect, or nullptr.
    static TNumber_Key_Recorder* Current();
    void Note(TNumber_Key key) { keys_.push_back(std::move(key)); }

private:
    std::vector<TNumber_Key> keys_;
    TNumber_Key_Recorder* outer_;
};

class TData_File_Loader {
public:
    explicit TData_File_Loader(std::string file_name);
    virtual ~TData_File_Loader() = default;

    TData_File_Loader(const TData_File_Loader&) = delete;
    TData_File_Loader& operator=(const TData_File_Loader&) = delete;

    // Reads the whole file (see above). May be called again; each call starts a fresh error list.
    void Load();
    // The same over text already in memory (tests and fuzzing).
    void Load_Text(std::string text);

    // One line per fault of the last Load, in the order found, at most Max_Error_Lines of them
    // and then one line counting the rest (a hostile file cannot flood memory or the window).
    // The line of a load that ended early always comes last. Owned by the loader.
    const TError_Lines& Get_Errors() const { return errors_; }
    // Some line names a fault that was not mended where it was read: the numbers named and read
    // as a default or a bound (and negative prices read as 0) leave the load a success, and so
    // does the count of lines left out when each of those was such a number.
    bool Failed() const { return no_file_ || errors_.size() > mended_; }
    static constexpr size_t Max_Error_Lines = 1000;
    // The most of a record name or value that a line quotes; a longer text is cut there and
    // ends in "..." (a name of megabytes would otherwise be copied into every line).
    static constexpr size_t Max_Quoted_Text = 100;
    const std::string& File_Name() const { return file_name_; }

protected:
    // Called once before the first record.
    virtual void Begin_Load() {}
    // Turns the current record (1-based Record_No) into definitions.
    virtual void Load_Record(int32_t record_no) = 0;
    // Called once after the last record, unless the load failed.
    virtual void End_Load() {}

    // Looks Name up among the current record's fields without regard to case. Found: Value is the
    // field's text and the result true. Not found: Value is "", the result false, and when Required
    // the line "Could not find field "<Name>" in record "<record name>"." is added (the record
    // number, unquoted, while no record name has been set).
    bool Get_Field(std::string_view name, std::string& value, bool required);
    // Get_Field for a field that names a file, which the game joins to a folder. A name that
    // leads out of its folder (Leads_Out_Of_Folder, foundation/path_settings.h) adds "File name
    // "<text>" for <Name> in record ... leads out of its folder; read as none." and gives "": no file
    // is read for it, as for one that is not there, and the load goes on. A name of a folder (ending
    // in a separator) adds "File name "<text>" for <Name> in record ... names a folder, not a file."
    // and is kept: a loader given it reads none, and no missing file is named for it. A name written
    // empty is no file, and is not named here.
    bool Get_File_Name(std::string_view name, std::string& value, bool required);
    // Get_File_Name's check of a field's text Value already looked up: names a name that leads out
    // (and clears it) or names a folder; the result says whether it named one.
    bool Check_File_Name(std::string_view name, std::string& value);
    // Adds "Unknown value "<Value>" for <Field_Name> in record "<record name or number>".", for an
    // enumeration text that matches no value of its table.
    void Unknown_Value(std::string_view value, std::string_view field_name);
    // The name later messages use. Never cleared between records: a record that sets no name is
    // reported under the last name set.
    void Set_Record_Name(std::string_view name) { record_name_ = name; }

    int32_t Record_Number() const { return record_no_; }
    const std::string& Record_Name() const { return record_name_; }
    // The current record's fields, for loaders that walk them all.
    const TRecord_Names& Field_Names() const { return names_; }
    const TRecord_Values& Field_Values() const { return values_; }
    // Typed readers. Each converts the field when it is present and leaves Target as it was when it
    // is absent (a required field then adds the missing-field line); the result says whether the
    // field was present. A text that is no number the type can hold is named and leaves Target as
    // it was; an empty one reads as 0.
    bool Read_Word(std::string_view key, uint16_t& target, bool required = true);
    bool Read_Byte(std::string_view key, uint8_t& target, bool required = true);
    bool Read_Int(std::string_view key, int32_t& target, bool required = true);
    // Within number_kinds::Any_Real: no real of a data file is beyond what play keeps finite.
    bool Read_Real(std::string_view key, double& target, bool required = true);
    // "red,green,blue" as a window-system or a Direct3D colour; a part past a byte is named and read as 0.
    bool Read_Color(std::string_view key, uint32_t& target, bool required = true);
    bool Read_D3DColor(std::string_view key, uint32_t& target, bool required = true);
    // The same for a number the game can only use within Bounds (one kind of value: a size, a
    // scale, a time): a value outside is named and read as the nearest bound.
    bool Read_Bounded(std::string_view key, int32_t& target, const TNumber_Bounds& bounds, bool required = true);
    bool Read_Bounded(std::string_view key, uint16_t& target, const TNumber_Bounds& bounds, bool required = true);
    bool Read_Bounded(std::string_view key, double& target, const TNumber_Bounds& bounds, bool required = true);
    // The core of the numeric readers: Target in Bounds, within the type's range. With Negative
    // given, a value below a lower bound of 0 is named "Negative <Negative> "<text>" for <key> in
    // record ..." instead.
    bool Read_Number(std::string_view key, TNumber_Type type, const TNumber_Bounds& bounds, double& target,
                     bool required, std::string_view negative = {});

    // Adds a fault line of the subclass's own.
    void Add_Error(std::string line);
    // A line naming a value read as a default, a bound or none: it does not fail the load.
    void Add_Mended(std::string line);
    // Once the list holds Max_Error_Lines, counts one more line as left out and gives true: a
    // caller asks before building a costly line, which then need not be built.
    bool Leave_Out_If_Full();
    // Text as a line quotes it: whole up to Max_Quoted_Text bytes, else cut there (before a letter
    // that would not fit whole) with "...".
    static std::string Quoted_Text(std::string_view text);
    // The record as lines name it: the record name in quotes (shortened), or the number unquoted
    // while no name has been set.
    std::string Record_Label() const;

private:
    void Run(const std::string* text);
    // The text of field Name, or nullptr (naming a required field that is missing, as Get_Field).
    const std::string* Field_Text(std::string_view name, bool required);
    [[gnu::cold]] void Missing_Field(std::string_view name);
    bool Read_Colour(std::string_view key, TColour_Parts& parts, bool required);
    // Read_Number for a text that is no number of the type, or one outside Bounds (the type's range
    // narrowed): names it and sets Target as the rules say.
    void Mend_Number(TNumber_Reading reading, std::string_view text, std::string_view key, const TNumber_Bounds& bounds,
                     const TNumber_Bounds& type_range, double value, double& target, std::string_view negative);
    // "<What> "<text>" for <key> in record ...; read as <read>."
    void Number_Fault(std::string_view what, std::string_view text, std::string_view key, std::string_view read);
    // Closes the list: the count of the lines left out, if any.
    void Finish_Errors();

    std::string file_name_;
    int32_t record_no_ = 0;
    TError_Lines errors_;
    size_t mended_ = 0;  // lines of numbers read as a default or a bound
    bool no_file_ = false;  // the last Load was given no file name
    size_t errors_left_out_ = 0;
    size_t mended_left_out_ = 0;  // of those left out
    TRecord_Names names_;
    TRecord_Values values_;
    std::string record_name_;
};

// An empty file name, or one ending in a separator (a folder's): a loader given it reads none.
bool Names_No_File(std::string_view file_name);

// The usual end of a Load_ routine: when the loader gathered faults, shows them all in the
// error-list window under Title with the file name as subtitle; gives false when the load Failed
// (given no file name too, with nothing shown).
bool Report_Data_File_Errors(const TData_File_Loader& loader, const std::string& title);
