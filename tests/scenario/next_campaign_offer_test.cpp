// The next-campaign offer of an arrival, kept by the arrival's autosave: the trial campaign's
// neighbour system offers the next campaign when the player enters it (a one-shot event); the
// player answers Cancel, loads slot 10 and finds "Next Campaign" in the game menu, as a manual
// save made after the answer would have it.

#include <gtest/gtest.h>

#include "support/test_folders.h"
#include "trial_game.h"

namespace next_campaign_offer {
namespace {

using namespace scenario_test;

// The game menu's "Load Game" button, from its picture's corner.
constexpr int32_t Menu_Button_X = 133, Load_Game_Y = 36 + 19;
// The load dialog's slot 10 row and its OK button, from its picture's corner.
constexpr int32_t Slot_X = 52, Slot_10_Y = 86 + 9 * 38, Load_OK_X = 156, Load_OK_Y = 472;
// The message box's lower button: "Cancel" under "OK", or the one "Close".
constexpr int32_t Message_X = Screen_Width / 2, Message_Lower_Y = 487;

TEST(Next_Campaign_Offer, Survives_Cancel_And_A_Load_Of_The_Arrival_Autosave) {
    test_support::Game_Run run(test_support::Game_Dir());
    const Screens screens(test_support::Art_Manifest::Read(test_support::Game_Dir() / "Images" /
                                                           "manifest.txt"));
    ASSERT_EQ(screens.Manifest().error, "");
    const auto trial = Install_Trial_Campaign(run);
    ASSERT_NO_FATAL_FAILURE(Offer_Next_Campaign_On_Entering_The_Verge(trial));

    Scenario_Script s;
    Start_Trial_Game(s, screens, "Far Reach", "Ilse Brand");
    s.Step("fly into the Verge: the offer");
    s.Key("\\");  // "Full Speed" toward the warp point
    s.Wait("map = 2", 1500);
    s.Wait("dialogs = Dlg Message", 50);
    s.Step("Cancel, and the word about the game menu read");
    s.Click(Message_X, Message_Lower_Y);
    s.Frames(3);
    s.Expect("dialogs = Dlg Message");
    s.Click(Message_X, Message_Lower_Y);
    s.Frames(3);
    s.Expect("dialogs = none");
    s.Key("Backspace");  // "Zero Speed"
    s.Frames(3);
    s.Step("the game menu offers the next campaign");
    Expect_Next_Campaign_In_The_Game_Menu(s, screens);
    s.Step("load slot 10, the arrival's autosave");
    screens.Click_On(s, "game menu", Menu_Button_X, Load_Game_Y);
    s.Frames(3);
    screens.Check(s, "load");
    screens.Click_On(s, "load", Slot_X, Slot_10_Y);
    s.Frames(2);
    screens.Click_On(s, "load", Load_OK_X, Load_OK_Y);
    s.Frames(20);
    s.Expect("dialogs = none");
    s.Expect("map = 2");
    s.Step("the loaded game's menu still offers it");
    Expect_Next_Campaign_In_The_Game_Menu(s, screens);
    s.Quit();
    EXPECT_TRUE(Play_Scenario(run, s, "next-campaign-offer"));
}

}  // namespace
}  // namespace next_campaign_offer
