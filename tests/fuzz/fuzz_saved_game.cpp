// Loading a saved game over arbitrary files: one input split into game.id, the campaign file and
// the map file, written into a folder and loaded as a game. Nothing may crash, hang or allocate
// without bound, and a load that is refused leaves the running game as it was.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "campaign/campaign.h"
#include "campaign/character/character.h"
#include "campaign/options/game_options.h"
#include "campaign/saves/saved_game.h"
#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "foundation/program_strings.h"
#include "saved_game_input.h"
#include "simulation/objects/space_object_factory.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/ship_component_list.h"
#include "support/fakes/fake_display.h"
#include "support/quiet_dialogs.h"
#include "support/running_game_state.h"

namespace {

// The running game the inputs are loaded into, in a program folder of its own.
struct Game {
    Game() {
        Register_Space_Object_Classes();
        char pattern[] = "/tmp/kestrune-fuzz-saved-game-XXXXXX";
        folder = mkdtemp(pattern);
        Exe_Directory = folder + "/";
        std::filesystem::create_directories(folder + "/Game");
        platform::Set_Dialog_Service(&dialogs);
        Path_Settings = &paths;
        Display_Object = &display;
        Space_Object_List = &list;
        Ship_Component_List = &components;
        Campaign = &campaign;
        Game_Options = &options;
        Character = &captain;
    }

    ~Game() {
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
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Back to a fresh game, so that every input starts alike.
    void Reset() {
        campaign = TCampaign();
        options = TGame_Options();
        captain = TCharacter();
        captain.Set_Name("Live");
        list.Clear();
        components.Clear();
        Player_Ship_ID = 0;
        paths.Set_Campaign_Directory("Live");
    }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder + "/Game/" + name, std::ios::binary | std::ios::trunc) << bytes;
    }

    std::string folder;
    test_support::Quiet_Dialogs dialogs;
    TPath_Settings paths;
    test_fakes::Fake_Display display;
    TSpace_Object_List list;
    TShip_Component_List components;
    TCampaign campaign;
    TGame_Options options;
    TCharacter captain;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Game game;
    saved_game_fuzz::TInput input;
    if (!saved_game_fuzz::Unpack(std::string_view(reinterpret_cast<const char*>(data), size), input)) return 0;
    game.Reset();
    game.Write("game.id", input.Game_Id);
    game.Write(saved_game_fuzz::Campaign_File_Name, input.Campaign);
    game.Write(saved_game_fuzz::Map_File_Name, input.Map);
    const std::string before = test_support::Running_Game_State();
    if (!Load_Game(nullptr, Exe_Directory + "Game\\", nullptr, nullptr) && test_support::Running_Game_State() != before) __builtin_trap();
    return 0;
}
