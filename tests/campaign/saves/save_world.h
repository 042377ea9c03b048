#pragma once
// A running game in a temporary program folder, for the saved-game tests: the campaign world with
// a filled campaign, a named captain, a player's ship carrying three components and a planet;
// real path settings, machine options (their store in the folder), a fake display and a dialog
// recorder. State() is everything of the running game that a save keeps, as bytes.

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "../campaign_world.h"
#include "campaign/saves/progress_box.h"
#include "foundation/machine_options.h"
#include "foundation/path_settings.h"
#include "platform/sys/dialogs.h"
#include "support/fakes/fake_display.h"
#include "support/temp_folder.h"

namespace save_test {

// Records every caption and position it is given.
class Recording_Progress : public TProgress_Box {
public:
    std::vector<std::string> Captions;
    std::vector<int32_t> Positions;
    int Messages_Processed = 0;
    void Set_Caption(const std::string& caption) override { Captions.push_back(caption); }
    void Set_Position(int32_t percent) override { Positions.push_back(percent); }
    void Process_Messages() override { ++Messages_Processed; }
};

class Save_World : public campaign_test::Campaign_World {
public:
    Save_World();
    ~Save_World();

    // The game path of a file or folder below the program folder ("CurrGame\game.id").
    std::string Game_Path(const std::string& relative) const { return Exe_Directory + relative; }
    std::filesystem::path Real(const std::string& relative) const { return folder.Path() / relative; }

    // Every file below a folder of the program folder with its bytes ({} when it does not exist).
    std::map<std::string, std::string> Files(const std::string& relative) const;
    // What a save keeps of the running game: the campaign, options, character, camera, the player
    // ship's ID, the objects and the components, each written with one cipher start.
    std::string State() const;
    // The texts of the boxes titled "Error" shown so far.
    std::vector<std::string> Errors() const;

    TShip& Ship() const;

    test_support::Temp_Folder folder;
    TPath_Settings paths;
    TMachine_Options machine;
    test_fakes::Fake_Display display;
    platform::TRecording_Dialog_Service dialogs;

private:
    std::string saved_exe_;
    std::string saved_config_;
    bool had_config_ = false;
    Scoped_Singleton<TPath_Settings> paths_guard_{Path_Settings, &paths};
    Scoped_Singleton<TMachine_Options> machine_guard_{Machine_Options, &machine};
    Scoped_Singleton<TDisplay_Services> display_guard_{Display_Object, &display};
    platform::Scoped_Dialog_Service dialogs_guard_{dialogs};
};

}  // namespace save_test
