// Campaign folders a saved game could not name, which the game would play but never load again:
// a copy of the trial campaign in the folder "C:Trial" is left out of the new-game list, named
// with its cause, and the trial campaign's offer of the next campaign "Sequel\Part2" (a folder
// holding a campaign where that path leads) says it cannot be played. The game goes on: the
// game menu offers no next campaign and the arrival's autosave loads.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_folders.h"
#include "trial_game.h"

namespace unplayable_folders_run {
namespace {

using namespace scenario_test;
namespace fs = std::filesystem;

// The message box's lower button: "Cancel" under "OK", or the one "Close".
constexpr int32_t Message_X = Screen_Width / 2, Message_Lower_Y = 487;
constexpr int32_t Autosave_Slot = 10;

TEST(Unplayable_Folders_Run, A_Campaign_Folder_A_Save_Cannot_Name_Is_Neither_Listed_Nor_Played_Next) {
    test_support::Game_Run run(test_support::Game_Dir());
    const Screens screens(test_support::Art_Manifest::Read(test_support::Game_Dir() / "Images" / "manifest.txt"));
    ASSERT_EQ(screens.Manifest().error, "");
    const fs::path trial = Install_Trial_Campaign(run);
    ASSERT_NO_FATAL_FAILURE(Offer_Next_Campaign_On_Entering_The_Verge(trial));
    ASSERT_NO_FATAL_FAILURE(Edit_Campaign_File(trial / "Events.txt", "Result 1 Param 1 := TrialRun",
                                               "Result 1 Param 1 := Sequel\\Part2"));
    fs::copy(trial, trial.parent_path() / "C:Trial", fs::copy_options::recursive);
    fs::create_directories(trial.parent_path() / "Sequel");
    fs::copy(trial, trial.parent_path() / "Sequel" / "Part2", fs::copy_options::recursive);

    Scenario_Script s;
    s.Command("keep going");  // the campaign list's error list is written out; the run goes on
    Start_Trial_Game(s, screens, "Far Reach", "Ilse Brand");
    s.Step("fly into the Verge: the offer refused");
    s.Key("\\");  // "Full Speed" toward the warp point
    s.Wait("map = 2", 1500);
    s.Wait("dialogs = Dlg Message", 50);
    s.Click(Message_X, Message_Lower_Y);
    s.Frames(3);
    s.Expect("dialogs = none");
    s.Key("Backspace");  // "Zero Speed"
    s.Frames(3);
    s.Step("the game menu offers no next campaign");
    s.Key("Escape");
    s.Frames(3);
    screens.Check(s, "game menu");
    s.Expect("control Button 6 = disabled");
    s.Key("Escape");
    s.Frames(3);
    s.Step("load slot 10, the arrival's autosave");
    Slot_From_Menu(s, screens, false, Autosave_Slot);
    s.Expect("map = 2");
    s.Expect("ship name = Far Reach");
    s.Quit();
    EXPECT_TRUE(Play_Scenario(run, s, "unplayable-folders"));

    const std::string out = run.folder.Read("out.txt");
    EXPECT_EQ(out.find("(going on)"), std::string::npos) << out;
    const std::string shown = "script: shown: an error list \"Campaign List Errors: " + run.Game() +
                              "Campaigns/\"\n  The campaign folder \"C:Trial\" cannot be played. The campaign "
                              "folder name \"C:Trial\" leads out of its folder.\n";
    EXPECT_EQ(out, shown);
}

}  // namespace
}  // namespace unplayable_folders_run
