#pragma once
// The world of the captain, options and mission tests: the simulation's singletons, a recording
// sound system and main window, a fake campaign recording the triggers fired, a real captain and
// real game options, and a player's ship on demand.

#include <memory>

#include "campaign/character/character.h"
#include "campaign/options/game_options.h"
#include "foundation/program_strings.h"
#include "foundation/save_version.h"
#include "simulation/ships/ship.h"
#include "support/fakes/fake_main_window.h"
#include "support/fakes/recording_sound.h"
#include "support/fakes/simulation_world.h"

namespace campaign_test {

class Player_World : public test_fakes::Simulation_World {
public:
    Player_World() { Save_File_Version = std::string(Save_Version_Current); }
    ~Player_World() {
        Save_File_Version = saved_version_;
        Player_Ship_ID = saved_ship_id_;
    }

    // A player's ship with Mounts mounts, added to the object list; Player_Ship_ID names it.
    TShip& Add_Player_Ship(int mounts = 2) {
        auto ship = std::make_unique<TShip>();
        for (int m = 0; m < mounts; ++m) ship->Slot_X.Add(0);
        ship->Ship_Name = "Wayfarer";
        ship->Descriptive_Class_Name = "Corvette";
        TShip& s = *ship;
        Player_Ship_ID = list.Add(std::move(ship));
        return s;
    }

    // The "UI" sounds played, in order.
    std::vector<std::string> UI_Sounds() const {
        std::vector<std::string> names;
        for (const auto& c : sound.Of_Kind("UI")) names.push_back(c.Name);
        return names;
    }

    TCharacter captain;
    TGame_Options game_options;
    test_fakes::Recording_Sound sound;
    test_fakes::Fake_Main_Window main_window;

private:
    std::string saved_version_ = Save_File_Version;
    Object_ID saved_ship_id_ = Player_Ship_ID;
    Scoped_Singleton<TCharacter_Services> captain_guard_{Character, &captain};
    Scoped_Singleton<TGame_Options_Services> game_options_guard_{Game_Options, &game_options};
    Scoped_Singleton<TSound_Services> sound_guard_{Sound_System, &sound};
    Scoped_Singleton<TMain_Window_Services> main_window_guard_{Frm_Main, &main_window};
};

}  // namespace campaign_test
