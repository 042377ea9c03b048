// Loading a saved game over arbitrary files: one input split into game.id, the campaign file and
// the map file, written into a folder and loaded as a game. Nothing may crash, hang or allocate
// without bound, and a load that is refused leaves the running game as it was.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "campaign/saves/saved_game.h"
#include "foundation/program_strings.h"
#include "saved_game_input.h"
#include "support/bare_game.h"
#include "support/running_game_state.h"

namespace {

// The running game the inputs are loaded into.
struct Game : test_support::Bare_Game {
    Game() : Bare_Game("fuzz-saved-game") {
        std::filesystem::create_directories(folder + "/Game");
        // The campaigns the seeds were saved in, each with its definition file: a game of a
        // campaign that is gone is refused early.
        for (const char* campaign : {"Live", "Outer", "Empty"}) {
            std::filesystem::create_directories(folder + "/Campaigns/" + campaign);
            std::ofstream(folder + "/Campaigns/" + campaign + "/CampaignData.txt") << "*BEGIN*\n\n\n*END*\n";
        }
    }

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
