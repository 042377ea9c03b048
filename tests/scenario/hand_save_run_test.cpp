// A component carried by the mouse through a save and a load, played through the program: the
// aft armour plate of the starting ship is taken from its mount at the space yard and kept in the
// hand in flight. The hand itself is not saved: the saved game keeps the plate in the ship's hold,
// or, with the hold full, in a cargo pod at the ship's stern; the game in play keeps it in the
// hand. The next campaign takes it along in the hold; with the hold full it waits, saying so.
//
// The campaign is the trial run's (tests/fixtures/e2e/TrialRun); an event run from the console
// fills the hold, and the Verge's arrival event offers the next campaign.

#include <gtest/gtest.h>

#include <string>

#include "support/test_folders.h"
#include "trial_game.h"

namespace hand_save_run {
namespace {

using namespace scenario_test;

// The space yard (the whole screen): mount 18 ("Armor Aft") of the starting ship's layout, its box
// from the corner of the mount boxes, and the close button.
constexpr int32_t Plate_Mount = 18;
constexpr int32_t Plate_Box_X = 172 + 265 + 20, Plate_Box_Y = 34 + 110 + 20;
constexpr int32_t Yard_Close_X = 833 + 66, Yard_Close_Y = 694 + 19;
constexpr const char* Plate = "Light Armor Plate level 1";
constexpr const char* Plate_Class = "Light Armor Plate";
constexpr const char* Plate_Pod = "Tessel Armor Plate";  // a pod shows its component's name

constexpr int32_t Saved_Slot = 4, Autosave_Slot = 10;
// The message box's buttons: "OK" over "Cancel", or the one "Close" where "Cancel" is.
constexpr int32_t Message_X = Screen_Width / 2, Message_Lower_Y = 487, Message_Upper_Y = Message_Lower_Y - 43;

constexpr const char* Fill_Hold_Event =
    "Event Name := Fill Hold\nEvent Group ID := 2\nEvent Enabled := Yes\nEvent Permanent := No\n"
    "Event Triggered Only On Map := \nTrigger Conditionals := and\nNumber of Triggers := 1\n"
    "Trigger 1 Type := Player Enters System\nTrigger 1 Param 1 := Nowhere\nNumber of Results := 1\n"
    "Result 1 Type := Add Player Cargo\nResult 1 Param 1 := Radar Suite\nResult 1 Param 2 := 108\n"
    "Result 1 Param 3 := 0\n\n*END*";

class Hand_Save_Run : public ::testing::Test {
protected:
    Hand_Save_Run()
        : run(test_support::Game_Dir()),
          screens(test_support::Art_Manifest::Read(test_support::Game_Dir() / "Images" / "manifest.txt")),
          trial(Install_Trial_Campaign(run)) {}

    // From a new game's first flight to flight beside Farside Hold with the aft armour plate in the hand.
    void Plate_In_Hand(Scenario_Script& s) {
        s.Step("land at the yard");
        s.Key("I");  // "Next Target (Any)": the planet
        s.Frames(2);
        s.Key("\\");  // "Full Speed"
        s.Wait("control Shuttle Button = enabled", 600);
        screens.Click_On(s, "flight", 694, 172);  // "Shuttle Over"
        s.Frames(5);
        Enter_Farside_Yard(s, screens);
        s.Step("the aft armour plate into the hand, and off into flight");
        s.Click(Plate_Box_X, Plate_Box_Y);
        s.Frames(2);
        s.Expect(std::string("hand = ") + Plate);
        s.Expect("mount " + std::to_string(Plate_Mount) + " = none");
        s.Click(Yard_Close_X, Yard_Close_Y);
        s.Frames(5);
        screens.Check(s, "planet");
        screens.Click_On(s, "planet", 582, 518);  // "Take Off"
        s.Frames(3);
        screens.Check(s, "flight");
        s.Expect(std::string("hand = ") + Plate);
    }

    // The hold filled by an event run from the console with 108 radar suites, with the tonnage to
    // spare for them (the ship flies at full speed): only its cargo positions are full.
    void Hold_Filled_From_The_Console() {
        ASSERT_NO_FATAL_FAILURE(Edit_Campaign_File(trial / "Events.txt", "*END*", Fill_Hold_Event));
        ASSERT_NO_FATAL_FAILURE(Edit_Campaign_File(trial / "StartingShips.txt", "Base Cargo Hold Tonnage := 60",
                                                   "Base Cargo Hold Tonnage := 10000"));
    }
    static void Fill_Hold(Scenario_Script& s) {
        s.Step("fill the hold from the console");
        s.Key("`");
        s.Type("triggerevent fill hold");
        s.Key("`");
        s.Frames(2);
        s.Expect("cargo count Radar Suite = 108");
    }
    // Into the Verge with the plate in the hand, where the next campaign is offered, and "OK".
    static void Take_The_Offer(Scenario_Script& s) {
        s.Step("jump to the Verge, carrying the plate: the offer, taken");
        s.Key("\\");
        s.Wait("map = 2", 1500);
        s.Wait("dialogs = Dlg Message", 50);
        s.Click(Message_X, Message_Upper_Y);  // "OK"
    }

    // The game menu's "Save Game" or "Load Game", slot N, OK.
    void Slot_From_Menu(Scenario_Script& s, bool save, int32_t slot) {
        scenario_test::Slot_From_Menu(s, screens, save, slot, "Carried");
    }

    test_support::Game_Run run;
    Screens screens;
    std::filesystem::path trial;
};

TEST_F(Hand_Save_Run, A_Save_Keeps_The_Carried_Component_In_The_Hold) {
    ASSERT_EQ(screens.Manifest().error, "");
    Scenario_Script s;
    Start_Trial_Game(s, screens, "Tern", "Ola Brisk");
    Plate_In_Hand(s);
    s.Step("save into slot 4 with the plate in the hand");
    Slot_From_Menu(s, true, Saved_Slot);
    // The game in play is as it was: the plate in the hand, not in the hold.
    s.Expect(std::string("hand = ") + Plate);
    s.Expect(std::string("cargo count ") + Plate_Class + " = 0");
    s.Expect("cargo 1 = none");
    s.Step("load slot 4: the plate lies in the hold, the hand is empty");
    Slot_From_Menu(s, false, Saved_Slot);
    s.Expect("hand = none");
    s.Expect("mount " + std::to_string(Plate_Mount) + " = none");
    s.Expect(std::string("cargo 1 = ") + Plate);
    s.Expect(std::string("cargo count ") + Plate_Class + " = 1");
    s.Shot("loaded.bmp");
    s.Quit();
    EXPECT_TRUE(Play_Scenario(run, s, "hand-save-hold"));
}

TEST_F(Hand_Save_Run, With_The_Hold_Full_The_Arrival_Autosave_Keeps_It_In_A_Pod_At_The_Stern) {
    ASSERT_EQ(screens.Manifest().error, "");
    ASSERT_NO_FATAL_FAILURE(Hold_Filled_From_The_Console());
    Scenario_Script s;
    Start_Trial_Game(s, screens, "Tern", "Ola Brisk");
    Fill_Hold(s);
    Plate_In_Hand(s);
    s.Step("jump to the Verge, carrying the plate: the arrival's autosave");
    s.Key("\\");
    s.Wait("map = 2", 1500);
    s.Key("Backspace");  // "Zero Speed"
    s.Frames(3);
    s.Expect(std::string("hand = ") + Plate);
    s.Target(Plate_Pod);
    s.Expect("target = none");
    s.Step("load slot 10: the plate floats in a pod at the ship's stern");
    Slot_From_Menu(s, false, Autosave_Slot);
    s.Expect("map = 2");
    s.Expect("hand = none");
    s.Expect(std::string("cargo count ") + Plate_Class + " = 0");
    s.Expect("cargo count Radar Suite = 108");
    s.Target(Plate_Pod);
    s.Expect(std::string("target = ") + Plate_Pod);
    s.Expect("target bearing > 170");
    s.Expect("target distance < 40");
    s.Shot("loaded.bmp");
    s.Quit();
    EXPECT_TRUE(Play_Scenario(run, s, "hand-save-pod"));
}

TEST_F(Hand_Save_Run, The_Next_Campaign_Takes_The_Carried_Component_In_The_Hold) {
    ASSERT_EQ(screens.Manifest().error, "");
    ASSERT_NO_FATAL_FAILURE(Offer_Next_Campaign_On_Entering_The_Verge(trial));
    Scenario_Script s;
    Start_Trial_Game(s, screens, "Tern", "Ola Brisk");
    Plate_In_Hand(s);
    Take_The_Offer(s);
    s.Wait("dialogs = Dlg Mission Text", 300);
    s.Step("the next campaign: the plate in the hold, the hand empty");
    s.Expect("map = 1");
    s.Expect("hand = none");
    s.Expect("mount " + std::to_string(Plate_Mount) + " = none");
    s.Expect(std::string("cargo count ") + Plate_Class + " = 1");
    s.Quit();
    EXPECT_TRUE(Play_Scenario(run, s, "hand-next-campaign"));
}

TEST_F(Hand_Save_Run, With_The_Hold_Full_The_Next_Campaign_Waits_With_The_Component_In_The_Hand) {
    ASSERT_EQ(screens.Manifest().error, "");
    ASSERT_NO_FATAL_FAILURE(Offer_Next_Campaign_On_Entering_The_Verge(trial));
    ASSERT_NO_FATAL_FAILURE(Hold_Filled_From_The_Console());
    Scenario_Script s;
    Start_Trial_Game(s, screens, "Tern", "Ola Brisk");
    Fill_Hold(s);
    Plate_In_Hand(s);
    Take_The_Offer(s);
    s.Frames(3);
    s.Step("the word what to do; the plate still in the hand, the campaign as it was");
    s.Expect("dialogs = Dlg Message");
    s.Expect("map = 2");
    s.Expect(std::string("hand = ") + Plate);
    s.Expect("cargo count Radar Suite = 108");
    s.Shot("waiting.bmp");
    s.Click(Message_X, Message_Lower_Y);  // "Close"
    s.Frames(3);
    s.Expect("dialogs = none");
    s.Key("Backspace");  // "Zero Speed"
    s.Frames(3);
    s.Step("the game menu still offers the next campaign");
    Expect_Next_Campaign_In_The_Game_Menu(s, screens);
    s.Quit();
    EXPECT_TRUE(Play_Scenario(run, s, "hand-next-campaign-full"));
}

}  // namespace
}  // namespace hand_save_run
