#pragma once
// The root control over a copy of the demo campaign "HalvardReach" in a temporary program folder,
// on the new-game steps after the start menu: the campaign start, continue, loads and the next
// campaign run on real files.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../standin_dialogs.h"
#include "campaign/saves/program_world.h"
#include "interface/widgets/root/tdc_main.h"
#include "platform/sys/clock.h"
#include "support/test_folders.h"

namespace widgets_test {

class Campaign_Start_World : public save_test::Program_World {
public:
    Campaign_Start_World() {
        Reset_Standins();
        Copy_Demo_Campaign("HalvardReach");
        root = std::make_unique<TDC_Main>(nullptr, nullptr);
        Close("Dlg Start Menu", 1);  // on to the new-game steps
        Opened().clear();
    }

    // A copy of the staged demo campaign Demo at Folder of the program folder ("Campaigns/" + Demo
    // when none is given), its parents made.
    void Copy_Demo_Campaign(const std::string& demo, std::string folder = "") {
        if (folder.empty()) folder = "Campaigns/" + demo;
        std::filesystem::create_directories(Real(folder).parent_path());
        std::filesystem::copy(test_support::Game_Dir() / "Campaigns" / demo, Real(folder),
                              std::filesystem::copy_options::recursive);
    }
    ~Campaign_Start_World() {
        root.reset();
        Reset_Standins();
    }

    void New_Game(const std::string& ship_class, const std::string& campaign = "HalvardReach") {
        root->f_campaign_folder = campaign;
        root->f_difficulty = 3;
        root->f_start_ship_class = ship_class;
        root->f_start_ship_name = "Wayfarer";
        root->f_captain_name = "Ada Kell";
        root->Create_Campaign("");
    }
    // The stand-in open under Name; throws when there is none.
    Standin_Dialog& Open(const std::string& name) {
        TDisplay_Class* d = root->Dialog(name);
        if (!d) throw std::runtime_error(name + " is not open");
        return dynamic_cast<Standin_Dialog&>(*d);
    }
    // Closes the dialog open under Name with Result, then lets the root's kill pass run.
    void Close(const std::string& name, int32_t result) {
        Open(name).Close(result);
        root->m_Kill_Any_Dead_Controls();
    }

    platform::Test_Clock clock{1000};
    platform::Scoped_Clock clock_scope{clock};
    std::unique_ptr<TDC_Main> root;
};

}  // namespace widgets_test
