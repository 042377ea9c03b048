// The numbers of a real saved game (a demo campaign's new game after a fight, tests/save_sweep/)
// tried one at a time with the values of their kind: each load is refused and changes nothing,
// or the game plays on for a few seconds with its HUD drawn, no exception reaching it and the
// credits never rising, and the game saved after play loads. A sample here: every twentieth
// field, the fields of each kind taking its trial values in turn; the build's save_sweep tries
// them all.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "campaign/saves/saved_game.h"
#include "foundation/game_singletons.h"
#include "foundation/program_strings.h"
#include "fuzz/saved_game_input.h"
#include "save_sweep/save_trials.h"
#include "support/staged_game.h"
#include "support/temp_folder.h"

namespace {

using namespace save_sweep;

constexpr size_t Field_Stride = 20;

TEST(Save_Numbers, A_Sample_Of_The_Fields_Of_A_Real_Save_Is_Refused_Or_Plays_On) {
    const std::filesystem::path staged = test_support::Staged_Game_Folder();
    ASSERT_FALSE(staged.empty()) << "the staged program folder is built with the tests";
    TSave_Trials trials(staged);
    ASSERT_EQ(trials.Trouble(), "");

    // The fields come from the readers, one record of each kind the fight leaves: a ship's and
    // the player's ship's among them, every kind of number.
    const std::vector<TField>& fields = trials.Fields();
    std::map<TSave_Number_Kind, int> kinds;
    bool player_ship = false;
    for (const TField& f : fields) {
        ++kinds[f.Kind];
        player_ship = player_ship || f.Name.starts_with("map class 4 player");
    }
    EXPECT_EQ(kinds.size(), 4u);
    EXPECT_TRUE(player_ship);

    std::string faults;
    int played = 0, refused = 0;
    std::map<TSave_Number_Kind, size_t> sampled;  // fields of each kind tried so far
    for (size_t i = 0; i < fields.size(); i += Field_Stride) {
        const std::vector<double> values = Trial_Values(fields[i].Kind);
        const double value = values[sampled[fields[i].Kind]++ % values.size()];
        const TOutcome outcome = trials.Try(fields[i], value);
        if (outcome.What == TOutcome::Fault) faults += Outcome_Line(fields[i], value, outcome) + "\n";
        (outcome.What == TOutcome::Played ? played : refused) += 1;
    }
    EXPECT_EQ(faults, "");
    // Both ends are reached: damaged values refused, values in range played.
    EXPECT_GT(played, 0);
    EXPECT_GT(refused, 0);
}

// The saved-game fuzz target's seed of a real fight (fight.dat) is this base game saved under the
// target's file names, and loads where the target loads it: a program folder whose campaigns hold
// only their definition file, the other systems' maps empty. KESTRUNE_WRITE_GOLDEN=1 writes it anew.
TEST(Save_Numbers, The_Fuzz_Seed_Of_A_Fight_Is_The_Base_Game_And_Loads_As_The_Target_Loads_It) {
    namespace fs = std::filesystem;
    const fs::path seed = test_support::Fixture_Path("../fuzz/corpus/saved_game/fight.dat");
    if (std::getenv("KESTRUNE_WRITE_GOLDEN")) {
        TSave_Trials trials(test_support::Staged_Game_Folder());
        ASSERT_EQ(trials.Trouble(), "");
        const std::string folder = Exe_Directory + "Seed\\";
        fs::create_directories(Exe_Directory + "Seed");
        ASSERT_TRUE(Save_Game(nullptr, "Seed", Player_Ship_ID, folder + saved_game_fuzz::Campaign_File_Name,
                              folder + saved_game_fuzz::Map_File_Name));
        auto read = [&](const std::string& name) {
            std::ifstream in(Exe_Directory + "Seed/" + name, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        std::ofstream(seed, std::ios::binary) << saved_game_fuzz::Pack(
            {read("game.id"), read(saved_game_fuzz::Campaign_File_Name), read(saved_game_fuzz::Map_File_Name)});
    }
    std::ifstream in(seed, std::ios::binary);
    saved_game_fuzz::TInput input;
    ASSERT_TRUE(saved_game_fuzz::Unpack(std::string(std::istreambuf_iterator<char>(in), {}), input));
    test_support::Temp_Folder program;
    program.Write("Campaigns/HalvardReach/CampaignData.txt", "*BEGIN*\n\n\n*END*\n");
    program.Write("Game/game.id", input.Game_Id);
    program.Write(std::string("Game/") + saved_game_fuzz::Campaign_File_Name, input.Campaign);
    program.Write(std::string("Game/") + saved_game_fuzz::Map_File_Name, input.Map);
    TSave_Player player(program.Path().string());
    saved_game_fuzz::Write_System_Maps(Exe_Directory + "Game\\");
    ASSERT_TRUE(player.Load_Folder(Exe_Directory + "Game\\")) << player.Take_Shown();
    EXPECT_NO_THROW(player.Play(TSave_Trials::Play_Ms));
}

}  // namespace
