// Two fighters launched from the player's ship as it holds still beside a planet, played
// through the program. A fighter is made at its carrier's centre; right after its launch it has
// no order, and the Wasp's script outside its response range ("Escort": "Group" or "Behind") gives
// it no destination, so it stays on the carrier. Its three seconds of launch protection end there:
// the carrier and its own fighters never ram each other, so both are still out ten seconds on.
//
// The campaign is the trial run's (tests/fixtures/e2e/TrialRun) with a hangar bay in the starting
// ship's free inner-hull mount and an event, run from the console, that puts two fighters into
// its hold.

#include <gtest/gtest.h>

#include "support/test_folders.h"
#include "trial_game.h"

namespace fighter_launch_run {
namespace {

using namespace scenario_test;

constexpr const char* Hangar_Event =
    "Event Name := Hangar Stock\nEvent Group ID := 2\nEvent Enabled := Yes\nEvent Permanent := No\n"
    "Event Triggered Only On Map := \nTrigger Conditionals := and\nNumber of Triggers := 1\n"
    "Trigger 1 Type := Player Enters System\nTrigger 1 Param 1 := Nowhere\nNumber of Results := 1\n"
    "Result 1 Type := Add Player Cargo\nResult 1 Param 1 := Wasp Fighter\nResult 1 Param 2 := 2\n"
    "Result 1 Param 3 := 0\n\n*END*";

// The fighters still out: each is targeted by its name, and the target read.
void Expect_Fighters_Out(Scenario_Script& s, bool first, bool second) {
    s.Target("Fighter 1");
    s.Expect(first ? "target != none" : "target = none");
    s.Target("Fighter 2");
    s.Expect(second ? "target != none" : "target = none");
}

TEST(Fighter_Launch_Run, Fighters_Launched_At_Rest_Stay_Out_On_Their_Carrier) {
    test_support::Game_Run run(test_support::Game_Dir());
    const Screens screens(test_support::Art_Manifest::Read(test_support::Game_Dir() / "Images" /
                                                           "manifest.txt"));
    ASSERT_EQ(screens.Manifest().error, "");
    const auto trial = Install_Trial_Campaign(run);
    ASSERT_NO_FATAL_FAILURE(Edit_Campaign_File(trial / "StartingShips.txt", "Num Starting Configuration Slots := 12",
                                               "Num Starting Configuration Slots := 13"));
    ASSERT_NO_FATAL_FAILURE(Edit_Campaign_File(
        trial / "StartingShips.txt", "Config Slot 12 Location := Inner Hull\n",
        "Config Slot 12 Location := Inner Hull\nConfig Slot 13 Component Class Name := Hangar Bay\n"
        "Config Slot 13 Location := Inner Hull\n"));
    ASSERT_NO_FATAL_FAILURE(Edit_Campaign_File(trial / "Events.txt", "*END*", Hangar_Event));

    Scenario_Script s;
    Start_Trial_Game(s, screens, "Hive", "Tam Oduya");
    s.Step("two fighters into the hold from the console");
    s.Key("`");
    s.Type("triggerevent hangar stock");
    s.Key("`");
    s.Frames(2);
    s.Expect("cargo count Wasp Fighter = 2");
    s.Step("launch both, the ship at rest beside Farside Hold");
    s.Key("L ctrl");  // "Launch Fighter"
    s.Frames(5);
    s.Key("L ctrl");
    s.Frames(2);
    s.Expect("cargo count Wasp Fighter = 0");
    s.Step("protected, both sit at the carrier's centre");
    s.Play(2500);
    Expect_Fighters_Out(s, true, true);
    s.Expect("target distance = 0.00");
    s.Step("their protection over, the carrier does not ram them");
    s.Play(1000);
    Expect_Fighters_Out(s, true, true);
    s.Step("ten seconds after the launch both are out");
    s.Play(6500);
    Expect_Fighters_Out(s, true, true);
    s.Expect("target distance = 0.00");
    s.Quit();
    EXPECT_TRUE(Play_Scenario(run, s, "fighter-launch"));
}

}  // namespace
}  // namespace fighter_launch_run
