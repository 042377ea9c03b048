// Keys in flight: the bindings with Ctrl and Shift, the commands' effects and messages, and the
// console.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "../root_world.h"

namespace {

using platform::forms::ssCtrl;
using platform::forms::ssShift;
using widgets_test::Opened;

// Fixture that starts play with every key unbound and the player ship at 100, 100; each test binds
// only the keys it presses.
class Commands_Test : public widgets_test::Root_World, public ::testing::Test {
protected:
    Commands_Test() {
        Start_Play();
        machine.Key_Bindings.fill(-1);
        TShip& ship = Player_At(100, 100);
        // A top speed of 1.0 makes "full speed" a wanted speed of exactly 1.0, as checked below.
        ship.Max_Speed = ship.Max_Speed_Cap = 1.0;
    }
    bool Press(uint16_t key, TShift_State shift = 0) {
        uint16_t k = key;
        return root->On_KeyDown(k, shift);
    }
    void Type(const std::string& text) {
        for (char c : text) {
            // Characters are sent as their own key codes, so words must be typed in capitals; '-'
            // goes as key code 189.
            uint16_t key = uint16_t(c == '-' ? 189 : c);
            root->KeyDown(key, 0);
        }
    }
};

// Plain X is bound at 5 and 8, and index 8 wins; X with Ctrl is its own binding. Shift+X and
// Ctrl+Y match nothing, so Press returns false and adds no message.
TEST_F(Commands_Test, AKeyBoundTwiceRunsTheHigherCommandAndCtrlAndShiftAreApart) {
    machine.Key_Bindings[5] = 'X';  // "Increase Speed 1/4"
    machine.Key_Bindings[8] = 'X';  // "Zero Speed"
    // A binding of key + 1000 is the key with Ctrl held.
    machine.Key_Bindings[7] = 'X' + 1000;  // "Full Speed" with Ctrl
    Ship().Wanted_Speed = 0.5;
    EXPECT_TRUE(Press('X'));
    EXPECT_EQ(Last_Hud_Line(), "Speed set to zero");
    EXPECT_TRUE(Press('X', ssCtrl));
    EXPECT_EQ(Last_Hud_Line(), "Speed set to full");
    EXPECT_EQ(Ship().Wanted_Speed, 1.0);
    const int lines = root->Message_Count();
    EXPECT_FALSE(Press('X', ssShift));
    EXPECT_FALSE(Press('Y', ssCtrl));
    EXPECT_EQ(root->Message_Count(), lines);
}

TEST_F(Commands_Test, ABoundKeyIsConsumedAndNeverReachesTheDialogsBelow) {
    machine.Key_Bindings[24] = 'I';  // "Display Inventory"
    uint16_t key = 'I';
    root->KeyDown(key, 0);
    EXPECT_EQ(Opened(), std::vector<std::string>{"Inventory(2)"});
    EXPECT_TRUE(Open("Dlg Inventory").keys.empty());
    root->KeyDown(key, 0);  // a dialog's pause: the root's commands rest, the dialog hears the key
    EXPECT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Open("Dlg Inventory").keys, std::vector<uint16_t>{'I'});
}

TEST_F(Commands_Test, EscOpensTheGameMenuAndThePlayersPauseDoesNotBlockKeys) {
    // After command 35, Esc is not consumed by a command (Press is false), yet the game menu still
    // opens.
    root->Execute_Command(35);
    EXPECT_FALSE(Press(27));
    EXPECT_EQ(Opened(), std::vector<std::string>{"Game_Menu()"});
}

TEST_F(Commands_Test, TurnLeftFrom358DegreesGives3) {
    const double degree = std::numbers::pi / 180;
    // Turning left adds 5 degrees: 358 + 5 = 363 wraps to 3. Two right turns from 3 give -7, which
    // wraps to 353.
    Ship().Wanted_Heading = 358 * degree;
    root->Execute_Command(40);
    EXPECT_NEAR(Ship().Wanted_Heading, 3 * degree, 1e-6);
    root->Execute_Command(41);
    root->Execute_Command(41);
    EXPECT_NEAR(Ship().Wanted_Heading, 353 * degree, 1e-6);
}

TEST_F(Commands_Test, TimeRateAndRadarModeStayInTheirRanges) {
    struct Case {
        int command;
        uint8_t rate_before, rate_after;
        std::string message;  // empty: none
    } cases[] = {{17, 4, 5, "Time Rate set to 2X"}, {17, 7, 7, ""},  {18, 2, 1, "Time Rate set to 1/8X"},
                 {18, 1, 1, ""},                    {17, 3, 4, "Time Rate set to 1X"}};
    for (const Case& c : cases) {
        game_options.Time_Rate = c.rate_before;
        const int lines = root->Message_Count();
        root->Execute_Command(c.command);
        EXPECT_EQ(game_options.Time_Rate, c.rate_after);
        EXPECT_EQ(root->Message_Count() == lines ? "" : Last_Hud_Line(), c.message);
    }
    // Radar mode 4 wraps to 1 under command 19.
    game_options.Radar_Mode = 4;
    root->Execute_Command(19);
    EXPECT_EQ(game_options.Radar_Mode, 1);
    EXPECT_EQ(Last_Hud_Line(), "Radar set to entire system");
}

TEST_F(Commands_Test, ACommandWithoutAShipDoesNothing) {
    list.Remove_By_ID(Player_Ship_ID);
    list.Purge_Removed();
    // Commands 17 to 38 are skipped, among them the time rate and radar ones above; every other
    // command from 1 to 48 must add no message.
    for (int n = 1; n <= 48; ++n)
        if (n < 17 || n > 38) root->Execute_Command(n);
    EXPECT_EQ(root->Message_Count(), 0);
}

TEST_F(Commands_Test, TheConsoleRunsItsWordsAndIgnoresWhatIsNoNumber) {
    const int32_t credits = captain.Credits;
    // Key 192 opens the console and, when pressed again, runs the line and closes it. Backspace
    // (8) drops the Z, so the word run is MONEYBAGS.
    Press(192);
    EXPECT_TRUE(root->Console_Open());
    Type("MONEYBAGZ");
    Press(8);
    Type("S");
    Press(192);
    EXPECT_FALSE(root->Console_Open());
    EXPECT_EQ(captain.Credits, credits + 1000000);

    struct Case {
        std::string text;
        int32_t shown_object;
    } cases[] = {{"OBJID12", 12}, {"OBJIDX", 12}, {"OBJID", 12}, {"XOBJID7", 12},  // the argument's place is fixed
                 {"OBJID 7", 7},  {"JUMPX", 7},  {"JUMP9", 7}, {"JUMP-1", 7},   {"", 7}};
    for (const Case& c : cases) {
        Press(192);
        Type(c.text);
        Press(192);
        EXPECT_EQ(root->f_shown_object_id, c.shown_object) << c.text;
    }
    EXPECT_EQ(Ship().Warp_Cooldown, 0);  // no jump was tried

    // A firing point the mesh lacks is ignored.
    root->f_shown_object_id = Player_Ship_ID;
    Press(192);
    // The ship's mesh has no firing points, so the count stays 0.
    Type("FIREPOINTSET0215");
    Press(192);
    EXPECT_EQ(Ship().Get_Firing_Point_Count(), 0);

    game_options.Player_Invulnerable = false;
    Press(192);
    Type("GODMODE");
    Press(192);
    EXPECT_TRUE(game_options.Player_Invulnerable);
}

}  // namespace
