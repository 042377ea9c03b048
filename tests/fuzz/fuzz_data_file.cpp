// Feeds arbitrary bytes to the data-file parser and the loader base: every malformed file must end
// in error lines, never a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/data_converters.h"
#include "foundation/data_file_loader.h"

namespace {

class TFuzz_Loader : public TData_File_Loader {
public:
    using TData_File_Loader::TData_File_Loader;

protected:
    void Load_Record(int32_t) override {
        std::string value;
        if (Get_Field("Name", value, true)) Set_Record_Name(value);
        if (Get_Field("Colour", value, false)) (void)Data_Str_To_D3DColor(value);
        if (Get_Field("Size", value, false)) (void)Data_Str_To_Word(value);
        if (Get_Field("Scale", value, false)) (void)Data_Str_To_Real(value);
        if (Get_Field("Kind", value, false) && !Data_Str_To_Bool(value)) Unknown_Value(value, "Kind");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TFuzz_Loader loader("fuzz.txt");
    loader.Load_Text(std::string(reinterpret_cast<const char*>(data), size));
    loader.Load_Text(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
