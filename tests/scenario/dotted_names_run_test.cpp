// Names that merely hold two dots are ordinary names: the trial campaign in the folder
// "Trial..Run", its Warden's speech in "Speech..Warden.txt" and the Kelvoid ship names in
// "ShipNames..Kelvoid.txt" plays, saves into a slot and loads it, and loads the autosave of its
// arrival in the Verge.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_folders.h"
#include "trial_game.h"

namespace dotted_names_run {
namespace {

using namespace scenario_test;

constexpr int32_t Saved_Slot = 3, Autosave_Slot = 10;

TEST(Dotted_Names_Run, A_Campaign_Whose_Names_Hold_Two_Dots_Plays_Saves_And_Loads) {
    test_support::Game_Run run(test_support::Game_Dir());
    const Screens screens(test_support::Art_Manifest::Read(test_support::Game_Dir() / "Images" / "manifest.txt"));
    ASSERT_EQ(screens.Manifest().error, "");
    const std::filesystem::path trial = Install_Trial_Campaign(run, "Trial..Run");
    for (const auto& [from, to] : {std::pair{"Speech_Warden.txt", "Speech..Warden.txt"},
                                   std::pair{"ShipNames_Kelvoid.txt", "ShipNames..Kelvoid.txt"}}) {
        std::filesystem::rename(trial / from, trial / to);
        ASSERT_NO_FATAL_FAILURE(Edit_Campaign_File(trial / "CampaignData.txt", from, to));
    }

    Scenario_Script s;
    Start_Trial_Game(s, screens, "Tern", "Ola Brisk");
    s.Step("save into slot 3 and load it");
    Slot_From_Menu(s, screens, true, Saved_Slot, "Dotted");
    Slot_From_Menu(s, screens, false, Saved_Slot);
    s.Expect("map = 1");
    s.Expect("ship name = Tern");
    s.Step("jump to the Verge: the arrival's autosave");
    s.Key("\\");  // "Full Speed" toward the warp point
    s.Wait("map = 2", 1500);
    s.Key("Backspace");  // "Zero Speed"
    s.Frames(3);
    s.Step("load slot 10");
    Slot_From_Menu(s, screens, false, Autosave_Slot);
    s.Expect("map = 2");
    s.Expect("ship name = Tern");
    s.Quit();
    EXPECT_TRUE(Play_Scenario(run, s, "dotted-names"));
}

}  // namespace
}  // namespace dotted_names_run
