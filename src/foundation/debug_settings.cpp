/*
 * Owns the single TDebug_Settings that the global Debug_Settings points at and fills it from a
 * data file. Loading replaces any earlier object with fresh all-off settings and publishes it
 * before the loader runs, because Load_Record writes each recognised field straight through
 * Debug_Settings; freeing releases the object and clears the pointer.
 */
#include "foundation/debug_settings.h"

#include <memory>

#include "foundation/data_converters.h"
#include "foundation/data_file_loader.h"
#include "foundation/game_singletons.h"
#include "platform/sys/paths.h"

namespace {

// Owner of the settings Debug_Settings points at.
std::unique_ptr<TDebug_Settings> owned_debug_settings;

class TDebug_Settings_Data_File_Loader : public TData_File_Loader {
public:
    using TData_File_Loader::TData_File_Loader;

protected:
    // Ignores the record index, so every record it is given writes into the same settings object.
    void Load_Record(int32_t) override {
        Set_Record_Name("Debug Settings");
        TDebug_Settings& s = *Debug_Settings;
        Read("Generate Game Debug Log", s.Generate_Game_Debug_Log);
        Read("Generate Engine Debug Log", s.Generate_Engine_Debug_Log);
        Read("Debug Section Engine Startup", s.Debug_Section_Engine_Startup);
        Read("Debug Section Start Campaign", s.Debug_Section_Start_Campaign);
        Read("Debug Section Change Maps", s.Debug_Section_Change_Maps);
        Read("Debug Section Sound Base", s.Debug_Section_Sound_Base);
        Read("Debug Section Display Class", s.Debug_Section_Display_Class);
        Read("Debug Section Sobj Ship", s.Debug_Section_Sobj_Ship);
        Read("Debug Section Display Object", s.Debug_Section_Display_Object);
    }

private:
    // A field that Get_Field does not report leaves Target as it was, which is false in fresh
    // settings.
    void Read(const char* key, bool& target) {
        std::string value;
        if (Get_Field(key, value, true)) target = Data_Str_To_Bool(value);
    }
};

}  // namespace

// Example: 3 gives Debug_Section_Change_Maps, while 0, negatives and 8 upward give false.
bool TDebug_Settings::Section_On(int category) const {
    switch (category) {
        case 1: return Debug_Section_Engine_Startup;
        case 2: return Debug_Section_Start_Campaign;
        case 3: return Debug_Section_Change_Maps;
        case 4: return Debug_Section_Sound_Base;
        case 5: return Debug_Section_Display_Class;
        case 6: return Debug_Section_Sobj_Ship;
        case 7: return Debug_Section_Display_Object;
        default: return false;
    }
}

bool Load_Debug_Settings(const std::string& file_name) {
    Free_Debug_Settings();
    owned_debug_settings = std::make_unique<TDebug_Settings>();
    Debug_Settings = owned_debug_settings.get();
    // A missing file returns before any loader exists, leaving the all-off settings published
    // above.
    if (!platform::File_Exists(file_name)) return true;
    TDebug_Settings_Data_File_Loader loader(file_name);
    loader.Load();
    return Report_Data_File_Errors(loader, "Debug Settings File Errors: ");
}

void Free_Debug_Settings() {
    owned_debug_settings.reset();
    Debug_Settings = nullptr;
}
