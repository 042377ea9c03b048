/*
 * Turns each record of a sound definition file, or of text already in memory, into a call to
 * TSound_List::Add_Sound_Effect through a TData_File_Loader subclass. Both entry points run a
 * loader, append its error lines to the caller's vector and return the inverse of the loader's
 * Failed flag.
 */
#include "engine/sound/sound_list_loader.h"

#include "engine/sound/sound_list.h"
#include "foundation/data_converters.h"
#include "foundation/data_file_loader.h"

namespace {

class TSound_List_Data_File_Loader : public TData_File_Loader {
public:
    TSound_List_Data_File_Loader(std::string file_name, TSound_List& list)
        : TData_File_Loader(std::move(file_name)), list_(list) {}

protected:
    // The fields are always read, but the effect is added only when it has a name, a file name and
    // a nonzero instance count; any other record is dropped without a call.
    void Load_Record(int32_t) override {
        std::string name, file_name, value;
        Get_Field("Sound Effect Name", name, true);
        if (!name.empty()) Set_Record_Name(name);
        Get_File_Name("Sound Effect Filename", file_name, true);
        uint16_t min_distance = 0, max_distance = 0, instances = 0;
        Read_Word("Sound Min Distance", min_distance);
        Read_Word("Sound Max Distance", max_distance);
        Read_Word("Effect Instances", instances);
        // Only "TRUE" or "YES", in any letter case, make the effect 3D.
        Get_Field("Is 3D Sound Effect", value, true);
        const bool is_3d = Data_Str_To_Bool(value);
        if (!name.empty() && !file_name.empty() && instances != 0)
            list_.Add_Sound_Effect(name, file_name, instances, min_distance, max_distance, is_3d);
    }

private:
    TSound_List& list_;
};

// Appends without clearing, so lines already in the caller's vector stay.
void Copy_Errors(const TError_Lines& from, std::vector<std::string>& to) {
    for (const auto& line : from) to.push_back(line);
}

}  // namespace

bool Load_Sound_List_File(TSound_List& list, const std::string& file_name, std::vector<std::string>& errors) {
    TSound_List_Data_File_Loader loader(file_name, list);
    loader.Load();
    Copy_Errors(loader.Get_Errors(), errors);
    return !loader.Failed();
}

bool Load_Sound_List_Text(TSound_List& list, const std::string& text, std::vector<std::string>& errors) {
    TSound_List_Data_File_Loader loader("", list);
    loader.Load_Text(text);
    Copy_Errors(loader.Get_Errors(), errors);
    return !loader.Failed();
}
