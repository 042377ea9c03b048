// Loading a saved game over arbitrary files: one input split into game.id, the campaign file and
// the map file, written into a folder beside the maps of the other systems (each with the planets
// the campaign file records for it) and loaded as a game, with the real renderer on a display
// without a screen. Nothing may crash, hang or allocate without bound; a load that is refused
// leaves the running game as it was; a game that loads plays two seconds and draws its HUD, and no
// exception reaches it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "foundation/program_strings.h"
#include "saved_game_input.h"
#include "save_sweep/save_play.h"

namespace {

constexpr int32_t Play_Ms = 2000;
constexpr const char* System_Font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The running game the inputs are loaded into, in a program folder of its own.
struct Game {
    Game() {
        std::string pattern = "/tmp/kestrune-fuzz-saved-game-XXXXXX";
        folder = mkdtemp(pattern.data());
        std::filesystem::create_directories(folder + "/Game");
        // The campaigns the seeds were saved in, each with its definition file: a game of a
        // campaign that is gone is refused early.
        for (const char* campaign : {"Live", "Outer", "Empty", "HalvardReach"}) {
            std::filesystem::create_directories(folder + "/Campaigns/" + campaign);
            std::ofstream(folder + "/Campaigns/" + campaign + "/CampaignData.txt") << "*BEGIN*\n\n\n*END*\n";
        }
        // The game's two faces, so that the HUD's texts are drawn (and the font table, made with
        // them, outlives the game at exit).
        std::filesystem::create_directories(folder + "/Fonts");
        for (const char* face : {"/Fonts/GameSans.ttf", "/Fonts/GameDisplay.ttf"})
            std::filesystem::copy_file(System_Font, folder + face, std::filesystem::copy_options::overwrite_existing);
        player = std::make_unique<save_sweep::TSave_Player>(folder);
    }
    ~Game() {
        player.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder + "/Game/" + name, std::ios::binary | std::ios::trunc) << bytes;
    }

    // The maps of the other systems, holding the planets the input's campaign records for them:
    // written again only when those change, most inputs sharing them.
    void Write_System_Maps() {
        const std::string game = Exe_Directory + "Game\\";
        saved_game_fuzz::TSystem_Planets now =
            saved_game_fuzz::Recorded_Planets(In_Folder(game, saved_game_fuzz::Campaign_File_Name));
        if (maps_written && now == planets) return;
        saved_game_fuzz::Write_System_Maps(game, now);
        planets = std::move(now);
        maps_written = true;
    }

    std::string folder;
    saved_game_fuzz::TSystem_Planets planets;
    bool maps_written = false;
    std::unique_ptr<save_sweep::TSave_Player> player;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Game game;
    saved_game_fuzz::TInput input;
    if (!saved_game_fuzz::Unpack(std::string_view(reinterpret_cast<const char*>(data), size), input)) return 0;
    save_sweep::TSave_Player& player = *game.player;
    player.Reset("Live");
    game.Write("game.id", input.Game_Id);
    game.Write(saved_game_fuzz::Campaign_File_Name, input.Campaign);
    game.Write(saved_game_fuzz::Map_File_Name, input.Map);
    game.Write_System_Maps();
    const std::string before = player.State();
    if (!player.Load_Folder(Exe_Directory + "Game\\")) {
        if (player.State() != before) __builtin_trap();
        return 0;
    }
    try {
        player.Play(Play_Ms);
    } catch (const std::exception&) {
        __builtin_trap();  // an exception in play would stop the game
    }
    return 0;
}
