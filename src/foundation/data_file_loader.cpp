#include "foundation/data_file_loader.h"

#include <memory>

#include "foundation/error_reporting.h"
#include "foundation/utilities.h"
#include "platform/sys/paths.h"
#include "platform/sys/text.h"

TData_File_Loader::TData_File_Loader(std::string file_name) : file_name_(std::move(file_name)) {}

void TData_File_Loader::Load() { Run(nullptr); }

void TData_File_Loader::Load_Text(std::string text) { Run(&text); }

void TData_File_Loader::Run(const std::string* text) {
    errors_.clear();
    errors_left_out_ = 0;
    try {
        std::unique_ptr<TData_File_Parser> parser =
            text ? std::make_unique<TData_File_Parser>(platform::TText_Reader::From_Text(*text), file_name_)
                 : std::make_unique<TData_File_Parser>(file_name_);
        parser->Set_Error_List(&errors_);
        Begin_Load();
        record_no_ = 0;
        do {
            ++record_no_;
            if (!parser->Read_Record(names_, values_)) break;
            Load_Record(record_no_);
        } while (!parser->End_Reached());
        End_Load();
    } catch (...) {
        Finish_Errors();
        errors_.push_back("Unable to load data file: \"" + platform::Shown_Path(file_name_) + "\".");
        return;
    }
    Finish_Errors();
}

bool TData_File_Loader::Leave_Out_If_Full() {
    if (errors_.size() < Max_Error_Lines) return false;
    ++errors_left_out_;
    return true;
}

void TData_File_Loader::Add_Error(std::string line) {
    if (!Leave_Out_If_Full()) errors_.push_back(std::move(line));
}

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
    errors_.push_back("... and " + platform::Int_To_Str(static_cast<int64_t>(errors_left_out_)) +
                      " more errors not shown.");
    errors_left_out_ = 0;
}

bool TData_File_Loader::Get_Field(std::string_view name, std::string& value, bool required) {
    value.clear();
    if (auto index = names_.Find(name)) {
        value = values_.at(static_cast<size_t>(*index));
        return true;
    }
    if (!required || Leave_Out_If_Full()) return false;
    Add_Error("Could not find field \"" + Quoted_Text(name) + "\" in record " + Record_Label() + ".");
    return false;
}

void TData_File_Loader::Unknown_Value(std::string_view value, std::string_view field_name) {
    if (Leave_Out_If_Full()) return;
    // This line quotes the record number too.
    const std::string record = record_name_.empty() ? platform::Int_To_Str(record_no_) : Quoted_Text(record_name_);
    Add_Error("Unknown value \"" + Quoted_Text(value) + "\" for " + Quoted_Text(field_name) + " in record \"" + record +
              "\".");
}

bool Report_Data_File_Errors(const TData_File_Loader& loader, const std::string& title) {
    if (loader.Get_Errors().empty()) return true;
    Display_Error_List(loader.Get_Errors(), title, loader.File_Name());
    return false;
}
