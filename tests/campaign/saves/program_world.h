#pragma once
// The campaign world in a temporary program folder: Exe_Directory points at it, the machine
// options keep their store in it, and there are real path settings, a fake display and a dialog
// recorder. Header only, so that other test folders can use it too.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../campaign_world.h"
#include "campaign/saves/progress_box.h"
#include "foundation/machine_options.h"
#include "foundation/path_settings.h"
#include "foundation/program_strings.h"
#include "platform/sys/dialogs.h"
#include "simulation/objects/space_object_factory.h"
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

class Program_World : public campaign_test::Campaign_World {
public:
    Program_World() : saved_exe_(Exe_Directory) {
        Register_Space_Object_Classes();
        if (const char* config = std::getenv("KESTRUNE_CONFIG_DIR")) saved_config_ = config;
        setenv("KESTRUNE_CONFIG_DIR", (folder.Path() / "config").c_str(), 1);
        Exe_Directory = folder.Path().string() + "/";
        std::filesystem::create_directories(folder.Path() / "CurrGame");
    }
    ~Program_World() {
        Exe_Directory = saved_exe_;
        if (saved_config_)
            setenv("KESTRUNE_CONFIG_DIR", saved_config_->c_str(), 1);
        else
            unsetenv("KESTRUNE_CONFIG_DIR");
    }

    // The game path of a file or folder below the program folder ("CurrGame\game.id").
    std::string Game_Path(const std::string& relative) const { return Exe_Directory + relative; }
    std::filesystem::path Real(const std::string& relative) const { return folder.Path() / relative; }
    // Save slot N's folder below the program folder ("Savegames/slot05").
    static std::string Slot_Below(int32_t slot) {
        return std::string("Savegames/slot") + (slot < 10 ? "0" : "") + std::to_string(slot);
    }
    // The folder of a campaign, as a saved game of it needs to load: it holds the campaign's
    // definition file.
    void Make_Campaign_Folder(const std::string& name) const {
        std::filesystem::create_directories(folder.Path() / "Campaigns" / name);
        std::ofstream(folder.Path() / "Campaigns" / name / "CampaignData.txt") << "*BEGIN*\n\n\n*END*\n";
    }

    // Every file below a folder of the program folder with its bytes ({} when there is none).
    std::map<std::string, std::string> Files(const std::string& relative) const {
        namespace fs = std::filesystem;
        std::map<std::string, std::string> files;
        std::error_code ec;
        for (fs::recursive_directory_iterator it(folder.Path() / relative, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file()) continue;
            std::ifstream in(it->path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            files[fs::relative(it->path(), folder.Path() / relative).string()] = bytes.str();
        }
        return files;
    }

    // The texts of the boxes titled "Error" shown so far.
    std::vector<std::string> Errors() const {
        std::vector<std::string> texts;
        for (const auto& shown : dialogs.shown)
            if (!shown.error_list && shown.caption == "Error") texts.push_back(shown.text);
        return texts;
    }

    // The player's ship.
    TShip& Ship() const { return *dynamic_cast<TShip*>(list.Find_By_ID(Player_Ship_ID)); }

    // Everything the dialogs showed, for a failure's message.
    std::string Shown() const {
        std::string text;
        for (const auto& shown : dialogs.shown) {
            text += shown.caption + ": " + shown.text + "\n";
            for (const std::string& line : shown.lines) text += "    " + line + "\n";
        }
        return text;
    }

    test_support::Temp_Folder folder;
    TPath_Settings paths;
    TMachine_Options machine;
    test_fakes::Fake_Display display;
    platform::TRecording_Dialog_Service dialogs;

private:
    std::string saved_exe_;
    std::optional<std::string> saved_config_;
    Scoped_Singleton<TPath_Settings> paths_guard_{Path_Settings, &paths};
    Scoped_Singleton<TMachine_Options> machine_guard_{Machine_Options, &machine};
    Scoped_Singleton<TDisplay_Services> display_guard_{Display_Object, &display};
    platform::Scoped_Dialog_Service dialogs_guard_{dialogs};
};

}  // namespace save_test
