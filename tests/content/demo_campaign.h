#pragma once
// Loads the demo content of the staged program folder through the game's own loaders, the way a
// new game opens it: Exe_Directory is the staged folder, paths come from TPath_Settings, and every
// error list or message box a loader shows is recorded instead of shown.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/path_settings.h"
#include "gamedata/campaign_class.h"
#include "gamedata/comp_class.h"
#include "gamedata/comp_config_class.h"
#include "gamedata/enemy_class.h"
#include "gamedata/ship_class.h"
#include "gamedata/speech_class.h"
#include "gamedata/system_map_class.h"
#include "gamedata/xfile_class.h"
#include "platform/sys/dialogs.h"

namespace content_test {

// One file that did not load cleanly: the loader said false, or it showed something.
struct Load_Fault {
    std::string file;
    std::vector<std::string> lines;  // the headers and lines shown (or the loader's own list)
};
std::string Describe(const std::vector<Load_Fault>& faults);

// What a campaign's loaders read that the global tables do not keep (they are loaded into these
// objects rather than into the game's singletons); the global tables hold the rest until the next
// Load_Campaign or the destructor.
struct Loaded_Campaign {
    TClass_Campaign campaign;
    std::vector<std::unique_ptr<TClass_Map>> maps;  // map record I is element I - 1
    TComp_Class_List components;
    TEnemy_Class_List enemies;
    TClass_XFile_List meshes;
    TClass_XFile_List presets;
    TSpeech_Class speech;
    // The classes of the three ship class files and the layouts of the two slot layout files (the
    // global tables hold one file at a time).
    std::vector<TClass_Starting_Player_Ship> starting_ships;
    std::vector<TClass_Starting_Player_Ship> player_purchase_ships;
    std::vector<TClass_Starting_Player_Ship> enemy_purchase_ships;
    std::vector<TComp_Config_Class> player_layouts;
    std::vector<TComp_Config_Class> enemy_layouts;
};

class Demo_Loader {
public:
    // Program_Folder: where "Data\" and "Campaigns\" are read from; the staged folder when empty.
    explicit Demo_Loader(const std::string& program_folder = "");
    ~Demo_Loader();
    Demo_Loader(const Demo_Loader&) = delete;
    Demo_Loader& operator=(const Demo_Loader&) = delete;

    // The two settings files of "Data\" through their loaders.
    std::vector<Load_Fault> Load_Program_Data();
    // Every data file of the campaign folder through its own loader, into Into and the global
    // tables. The sound definitions have their own test (they need a sound system).
    std::vector<Load_Fault> Load_Campaign(const std::string& folder, Loaded_Campaign& into);
    // What the dialogs were asked to show since the last call, as one fault of What (none: empty).
    std::vector<Load_Fault> Take_Shown(const std::string& what);
    // The path of a file of the campaign last loaded.
    std::string Campaign_File(const std::string& name) const { return paths_.Get_Campaign_File(name); }

private:
    // Runs Load with the recorder empty; a false result or anything shown is a fault of File.
    void Check(const std::string& file, const std::function<bool()>& load);

    std::string saved_exe_;
    TPath_Settings paths_;
    platform::TRecording_Dialog_Service dialogs_;
    std::unique_ptr<platform::Scoped_Dialog_Service> installed_;
    TPath_Settings* saved_paths_ = nullptr;
    std::vector<Load_Fault> faults_;  // of the load under way
};

// The names of the campaign folders of the demo.
inline const char* const Demo_Campaigns[] = {"HalvardReach", "BrinkExpanse"};

// Loads each demo campaign through Loader and calls Check with what was loaded (under a trace of
// its folder); a campaign that loads with faults fails the test and is not checked.
void For_Each_Demo_Campaign(Demo_Loader& loader, const std::function<void(Loaded_Campaign&)>& check);

}  // namespace content_test
