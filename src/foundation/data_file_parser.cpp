#include "foundation/data_file_parser.h"

#include <algorithm>

#include "platform/sys/text.h"

namespace {

struct Name_Less {
    bool operator()(const std::pair<std::string, int32_t>& entry, std::string_view name) const {
        return platform::Compare_Text(entry.first, name) < 0;
    }
};

}  // namespace

void TRecord_Names::Add(std::string_view name, int32_t value_index) {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), name, Name_Less{});
    if (it != entries_.end() && platform::Same_Text(it->first, name))
        it->second = value_index;
    else
        entries_.emplace(it, std::string(name), value_index);
}

std::optional<int32_t> TRecord_Names::Find(std::string_view name) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), name, Name_Less{});
    if (it != entries_.end() && platform::Same_Text(it->first, name)) return it->second;
    return std::nullopt;
}

TData_File_Parser::TData_File_Parser(const std::string& file_name)
    : TData_File_Parser(platform::TText_Reader(file_name), file_name) {}

TData_File_Parser::TData_File_Parser(platform::TText_Reader reader, std::string file_name)
    : file_(std::move(reader)), file_name_(std::move(file_name)) {}

void TData_File_Parser::Set_Error_List(TError_Lines* list) {
    errors_ = list;
    Find_Begin();
}

void TData_File_Parser::Next_Line() {
    line_ = file_.Read_Line();
    at_file_end_ = file_.At_End();
}

bool TData_File_Parser::Is_Begin_Line() const { return line_.find("*BEGIN*") != std::string::npos; }

bool TData_File_Parser::Is_End() const { return at_file_end_ || line_.find("*END*") != std::string::npos; }

void TData_File_Parser::Find_Begin() {
    while (!end_) {
        Next_Line();
        if (Is_End()) {
            end_ = true;
            break;
        }
        if (Is_Begin_Line()) {
            // The two lines after the marker are skipped whatever they hold; running out of lines
            // here leaves no record.
            for (int skip = 0; skip < 2 && !end_; ++skip) {
                if (file_.At_End()) {
                    end_ = true;
                    break;
                }
                Next_Line();
            }
            return;
        }
    }
    if (errors_) errors_->push_back("Cannot find *BEGIN*");
}

void TData_File_Parser::Read_Field() {
    Next_Line();
    if (Is_End()) {
        end_ = true;
        return;
    }
    const size_t assign = line_.find(":=");
    if (assign != std::string::npos) {
        field_name_ = std::string(platform::Trim(std::string_view(line_).substr(0, assign)));
        field_value_ = std::string(platform::Trim(std::string_view(line_).substr(assign + 2)));
        if (!field_name_.empty()) return;
    } else if (line_.find("//") != std::string::npos) {
        field_name_ = "//";
        field_value_.clear();
        return;
    }
    field_name_.clear();
    field_value_.clear();
}

bool TData_File_Parser::Read_Record(TRecord_Names& names, TRecord_Values& values) {
    names.Clear();
    values.clear();
    while (!end_) {
        Read_Field();
        if (end_ || field_name_.empty()) break;
        values.push_back(field_value_);
        names.Add(field_name_, static_cast<int32_t>(values.size() - 1));
    }
    return !names.Empty();
}
