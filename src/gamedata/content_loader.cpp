#include "gamedata/content_loader.h"

#include "foundation/data_converters.h"
#include "platform/sys/text.h"

std::string Numbered_Key(std::string_view prefix, int64_t number, std::string_view suffix) {
    std::string key(prefix);
    key += platform::Int_To_Str(number);
    key += suffix;
    return key;
}

namespace {

template <typename T, typename Convert>
bool Read_Converted(bool found, const std::string& text, T& target, Convert convert) {
    if (found) target = convert(text);
    return found;
}

}  // namespace

bool TContent_File_Loader::Read_Str(std::string_view key, std::string& target, bool required) {
    std::string text;
    if (!Get_Field(key, text, required)) return false;
    target = std::move(text);
    return true;
}

bool TContent_File_Loader::Read_Word(std::string_view key, uint16_t& target, bool required) {
    std::string text;
    return Read_Converted(Get_Field(key, text, required), text, target, Data_Str_To_Word);
}

bool TContent_File_Loader::Read_Byte(std::string_view key, uint8_t& target, bool required) {
    std::string text;
    return Read_Converted(Get_Field(key, text, required), text, target, Data_Str_To_Byte);
}

bool TContent_File_Loader::Read_Int(std::string_view key, int32_t& target, bool required) {
    std::string text;
    return Read_Converted(Get_Field(key, text, required), text, target, Data_Str_To_Int);
}

template <typename T>
void TContent_File_Loader::Refuse_Negative(T& target, std::string_view what, std::string_view text,
                                           std::string_view key) {
    if (!(target < 0)) return;
    Add_Error("Negative " + std::string(what) + " \"" + Quoted_Text(text) + "\" for " + Quoted_Text(key) +
              " in record " + Record_Label() + ".");
    target = 0;
}

bool TContent_File_Loader::Read_Credits(std::string_view key, int32_t& target, bool required) {
    std::string text;
    if (!Read_Converted(Get_Field(key, text, required), text, target, Data_Str_To_Int)) return false;
    Refuse_Negative(target, "credit value", text, key);
    return true;
}

bool TContent_File_Loader::Read_Price(std::string_view key, double& target, bool required) {
    std::string text;
    if (!Read_Converted(Get_Field(key, text, required), text, target, Data_Str_To_Real)) return false;
    Refuse_Negative(target, "credit value", text, key);
    return true;
}

bool TContent_File_Loader::Read_Percentage(std::string_view key, int32_t& target, bool required) {
    std::string text;
    if (!Read_Converted(Get_Field(key, text, required), text, target, Data_Str_To_Int)) return false;
    Refuse_Negative(target, "percentage", text, key);
    return true;
}

bool TContent_File_Loader::Read_Real(std::string_view key, double& target, bool required) {
    std::string text;
    return Read_Converted(Get_Field(key, text, required), text, target, Data_Str_To_Real);
}

bool TContent_File_Loader::Read_Bool(std::string_view key, bool& target, bool required) {
    std::string text;
    return Read_Converted(Get_Field(key, text, required), text, target, Data_Str_To_Bool);
}

bool TContent_File_Loader::Read_Color(std::string_view key, uint32_t& target, bool required) {
    std::string text;
    return Read_Converted(Get_Field(key, text, required), text, target, Data_Str_To_Color);
}

bool TContent_File_Loader::Read_D3DColor(std::string_view key, uint32_t& target, bool required) {
    std::string text;
    return Read_Converted(Get_Field(key, text, required), text, target, Data_Str_To_D3DColor);
}

TData_Record_Access TContent_File_Loader::Record_Access() {
    return TData_Record_Access{
        [this](std::string_view name, std::string& value, bool required) { return Get_Field(name, value, required); },
        [this](std::string_view value, std::string_view field) { Unknown_Value(value, field); },
        Field_Names().Count()};
}
