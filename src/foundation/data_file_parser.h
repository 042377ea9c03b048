#pragma once
// The reader of the game's text data-file format, shared by every content and settings file.
//
//   anything before the line holding *BEGIN* is ignored, and so are the two lines after it;
//   then records follow: runs of "Name := Value" lines (a line with "//" but no ":=" counts as a
//   field named "//"), each run ended by one separator line (blank, or text with neither ":=" nor
//   "//"). An empty record (two separators in a row) ends the file, and so does a line holding
//   *END* or the file's last line, which is never interpreted.
//
// Names are compared without regard to case; a name given twice in one record takes the later value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sys/text_file.h"

// The faults of one data file, one line each, in the order found.
using TError_Lines = std::vector<std::string>;

// The field values of one record in file order (0-based).
using TRecord_Values = std::vector<std::string>;

// The field names of one record: sorted without regard to case, each name once, each carrying the
// 0-based position of its value in the record's TRecord_Values.
class TRecord_Names {
public:
    void Clear() {
        names_.clear();
        entries_.clear();
        keys_.clear();
        key_starts_.clear();
    }
    // Adds Name for the value at Value_Index; a name already present (in any case) keeps its one
    // entry and now points at the newer value.
    void Add(std::string_view name, int32_t value_index);
    // Replaces the list with the names of one record, Names[i] naming value i, sorted once (n log n
    // in the record's size; adding them one by one would be quadratic). A later duplicate wins as
    // with Add. Names is taken over and left with unspecified contents.
    void Assign(std::vector<std::string>& names);
    // The value position of Name (any case), or nullopt.
    std::optional<int32_t> Find(std::string_view name) const;

    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    bool Empty() const { return entries_.empty(); }
    // The I-th name in sorted order (0-based) and its value position.
    const std::string& Name(int32_t i) const { return names_[entries_.at(static_cast<size_t>(i)).name]; }
    int32_t Value_Index(int32_t i) const { return entries_.at(static_cast<size_t>(i)).value; }

private:
    struct Entry {
        uint32_t name;  // into names_
        int32_t value;
    };
    std::vector<Entry>::const_iterator Lower_Bound(std::string_view name) const;
    // Appends Name's lower-case key to keys_.
    void Add_Key(std::string_view name);
    std::string_view Key(uint32_t name) const {
        return std::string_view(keys_).substr(key_starts_[name], key_starts_[name + 1] - key_starts_[name]);
    }

    std::vector<std::string> names_;  // in the order given
    std::vector<Entry> entries_;      // sorted by name
    // The names in lower case one after the other and where each starts (and one past the last),
    // compared with a name looked up; then Assign's order being sorted. Kept between records.
    std::string keys_;
    std::vector<size_t> key_starts_;
    std::vector<uint32_t> order_, scratch_;
};

class TData_File_Parser {
public:
    // Opens the file (a game path, resolved by the platform); throws platform::EIn_Out_Error
    // when it cannot be opened.
    explicit TData_File_Parser(const std::string& file_name);
    // Reads already opened text (tests and fuzzing); File_Name is only for messages.
    TData_File_Parser(platform::TText_Reader reader, std::string file_name);

    TData_File_Parser(const TData_File_Parser&) = delete;
    TData_File_Parser& operator=(const TData_File_Parser&) = delete;

    // Gives the parser the list that receives its messages (owned by the caller, must outlive
    // the parser) and searches for the begin marker.
    void Set_Error_List(TError_Lines* list);

    // Reads lines until one holds "*BEGIN*", then drops the next two lines. Without a begin
    // marker it adds "Cannot find *BEGIN*" and sets the end flag.
    void Find_Begin();
    // Reads and classifies one line: end (sets the end flag, name and value unchanged), field or
    // comment (sets name and value) or separator (clears both).
    void Read_Field();
    bool Is_Begin_Line() const;
    bool Is_End() const;

    // Clears both lists and fills them with the next record. True when the record has a field.
    // A record that reaches the end of the file is returned whole; End_Reached() then says that
    // nothing follows. The fields are copied into the lists: Field_Name and Field_Value are then empty.
    bool Read_Record(TRecord_Names& names, TRecord_Values& values);

    bool End_Reached() const { return end_; }
    const std::string& File_Name() const { return file_name_; }
    // The field the last Read_Field found, viewing its line (valid until the next line is read).
    std::string_view Field_Name() const { return field_name_; }
    std::string_view Field_Value() const { return field_value_; }

private:
    void Next_Line();

    platform::TText_Reader file_;
    std::string file_name_;
    bool end_ = false;
    bool at_file_end_ = false;
    std::string line_;
    std::string_view field_name_;
    std::string_view field_value_;
    std::vector<std::string> record_names_;  // the current record's names in file order
    TError_Lines* errors_ = nullptr;
};
