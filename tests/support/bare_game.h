#pragma once
// A running game with nothing in it, in a program folder of its own under /tmp: a campaign,
// options, a captain, an object list and component table, path settings, the tests' fake display
// and dialogs that show nothing. Install() points the singletons at it; the destructor lets go of
// them and removes the folder. For fuzz targets and benchmarks; header only.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "campaign/campaign.h"
#include "campaign/character/character.h"
#include "campaign/options/game_options.h"
#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "foundation/program_strings.h"
#include "simulation/objects/space_object_factory.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/ship_component_list.h"
#include "support/fakes/fake_display.h"
#include "support/quiet_dialogs.h"

namespace test_support {

struct Bare_Game {
    explicit Bare_Game(const std::string& name) {
        Register_Space_Object_Classes();
        std::string pattern = "/tmp/kestrune-" + name + "-XXXXXX";
        folder = mkdtemp(pattern.data());
        Install();
    }
    ~Bare_Game() {
        platform::Set_Dialog_Service(nullptr);
        Path_Settings = nullptr;
        Display_Object = nullptr;
        Space_Object_List = nullptr;
        Ship_Component_List = nullptr;
        Campaign = nullptr;
        Game_Options = nullptr;
        Character = nullptr;
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    Bare_Game(const Bare_Game&) = delete;
    Bare_Game& operator=(const Bare_Game&) = delete;

    void Install() {
        Exe_Directory = folder + "/";
        platform::Set_Dialog_Service(&dialogs);
        Path_Settings = &paths;
        Display_Object = &display;
        Space_Object_List = &list;
        Ship_Component_List = &components;
        Campaign = &campaign;
        Game_Options = &options;
        Character = &captain;
    }

    std::string folder;
    Quiet_Dialogs dialogs;
    TPath_Settings paths;
    test_fakes::Fake_Display display;
    TSpace_Object_List list;
    TShip_Component_List components;
    TCampaign campaign;
    TGame_Options options;
    TCharacter captain;
};

}  // namespace test_support
