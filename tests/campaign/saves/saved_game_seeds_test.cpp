// The seeds of the saved-game fuzz target are games saved by the game itself; each must load.
// KESTRUNE_WRITE_GOLDEN=1 writes them anew.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "campaign/saves/save_paths.h"
#include "campaign/saves/saved_game.h"
#include "fuzz/saved_game_input.h"
#include "save_world.h"

namespace {

namespace fs = std::filesystem;
using saved_game_fuzz::TInput;

// The running game saved under the names the fuzz target uses.
TInput Saved(save_test::Program_World& w) {
    const std::string folder = w.Game_Path("Seed\\");
    fs::create_directories(w.Real("Seed"));
    EXPECT_TRUE(Save_Game(nullptr, "Seed", Player_Ship_ID, folder + saved_game_fuzz::Campaign_File_Name,
                          folder + saved_game_fuzz::Map_File_Name));
    return {w.folder.Read("Seed/game.id"), w.folder.Read(std::string("Seed/") + saved_game_fuzz::Campaign_File_Name),
            w.folder.Read(std::string("Seed/") + saved_game_fuzz::Map_File_Name)};
}

TEST(SavedGameSeeds, TheFuzzSeedsAreGamesThatLoad) {
    const fs::path corpus = test_support::Fixture_Path("../fuzz/corpus/saved_game");
    if (std::getenv("KESTRUNE_WRITE_GOLDEN")) {
        fs::create_directories(corpus);
        save_test::Program_World empty;
        empty.paths.Set_Campaign_Directory("Empty");
        empty.Add_Player_Ship(0);  // a game always has the player's ship
        std::ofstream(corpus / "empty.dat", std::ios::binary) << saved_game_fuzz::Pack(Saved(empty));
        save_test::Save_World filled;
        std::ofstream(corpus / "filled.dat", std::ios::binary) << saved_game_fuzz::Pack(Saved(filled));
    }
    for (const char* name : {"empty.dat", "filled.dat"}) {
        std::ifstream in(corpus / name, std::ios::binary);
        TInput input;
        ASSERT_TRUE(saved_game_fuzz::Unpack(std::string(std::istreambuf_iterator<char>(in), {}), input)) << name;
        save_test::Program_World w;
        for (const char* campaign : {"Empty", "Outer"}) w.Make_Campaign_Folder(campaign);
        w.folder.Write("Game/game.id", input.Game_Id);
        w.folder.Write(std::string("Game/") + saved_game_fuzz::Campaign_File_Name, input.Campaign);
        w.folder.Write(std::string("Game/") + saved_game_fuzz::Map_File_Name, input.Map);
        saved_game_fuzz::Write_System_Maps(w.Game_Path("Game\\"));
        EXPECT_TRUE(Load_Game(nullptr, w.Game_Path("Game\\"), nullptr, &w.main_window)) << name << "\n" << w.Shown();
    }
}

}  // namespace
