// The load and save dialog on real files in a temporary program folder: slots chosen, saved,
// refused and loaded through the slot save and slot load, and what a failure leaves.

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "../dialog_world.h"
#include "campaign/game_objects.h"
#include "campaign/saves/save_files.h"
#include "campaign/saves/save_slots.h"
#include "interface/dialogs/menus/load_save_dialog.h"
#include "platform/sys/safe_files.h"
#include "support/permissions_checked.h"
#include "support/running_game_state.h"

namespace {

using dialogs_test::Click;
using dialogs_test::Press;
using dialogs_test::Recording_Opener;

// A running game: the campaign of one system, a named captain and the player's ship.
class Load_Save_Test : public ::testing::Test {
protected:
    // Runs the load and save dialog against real slot folders of a Dialog_World and checks both
    // what it shows and what it leaves behind. The fixture sets up a running game, with campaign
    // Outer and its data file, a named captain and the player's ship, and records the player's
    // status, so that Save_Game_To_Slot and the dialog's own saves have a game to write. Open
    // builds the dialog in save or load mode around a Recording_Opener that counts progress
    // windows opened and closed. Tests snapshot the slot and CurrGame file lists, the running-game
    // State, the stored options and the shown messages before and after each action, so a refused
    // or failed action is shown to change nothing.
    Load_Save_Test() {
        w.paths.Set_Campaign_Directory("Outer");
        w.folder.Write("Campaigns/Outer/CampaignData.txt", "");  // the campaign its saves name
        w.game_options.Map_Time = w.game_options.Game_Time;  // the system's file was read just now
        w.captain.Name = "Ada Kell";
        w.captain.Credits = 1234;
        TShip& ship = w.Player_Ship(120, 80);
        ship.Ship_Name = "Wayfarer";
        ship.Captain_Name = "Ada Kell";
        w.game_options.Record_Player_Status(w.captain, Player_Ship_ID);
    }
    std::unique_ptr<TDC_Dlg_Load_Save> Open(bool save) {
        auto dialog = std::make_unique<TDC_Dlg_Load_Save>(nullptr, nullptr);
        // The mode is set before Show, and each call builds a new dialog, so slot titles are read
        // afresh. That is how a title saved earlier shows up on a later opening.
        if (save)
            dialog->Set_Save_Mode(opener);
        else
            dialog->Set_Load_Mode(opener);
        dialogs_test::Show(*dialog, "Dlg Load Save", 312, 113);
        return dialog;
    }
    // Types Text into the dialog as keys (letters upper case with Shift).
    static void Type(TDC_Dlg_Load_Save& dialog, const std::string& text) {
        for (char c : text) {
            // Only upper-case letters carry Shift. Lower-case letters are sent as unshifted
            // upper-case codes, so "Deep run" sends 'D' with Shift and then 'E', 'E', 'P' without
            // it, and the box shows lower case. Other characters go as their own codes.
            const bool upper = c >= 'A' && c <= 'Z';
            Press(dialog, uint16_t(upper ? c : (c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c)),
                  upper ? platform::forms::ssShift : 0);
        }
    }
    bool Controls_Visible(const TDC_Dlg_Load_Save& dialog) const {
        bool visible = dialog.f_ok->f_visible && dialog.f_cancel->f_visible;
        // True only when OK, Cancel and all ten slot toggles and boxes are visible, which is how
        // the tests show that a refused action hands the dialog back intact.
        for (int32_t n = 1; n <= 10; ++n) visible = visible && dialog.Slot_Toggle(n).f_visible && dialog.Slot_Box(n).f_visible;
        return visible;
    }
    std::string State() const { return test_support::Running_Game_State(); }

    dialogs_test::Dialog_World w;
    Recording_Opener opener;
};

TEST_F(Load_Save_Test, Choosing_A_Slot_Leaves_Exactly_One_Chosen) {
    // The same choosing rules hold in both modes.
    for (bool save : {false, true}) {
        auto dialog = Open(save);
        EXPECT_EQ(dialog->Chosen_Slot(), 0);
        EXPECT_EQ(dialog->Slot_Toggle(4).f_name, "Opt 4");
        EXPECT_EQ(dialog->Slot_Box(4).f_name, "Edit Box 4");
        // Slot box tops step by 38 from 113 + 72 + 1, so slot 4 sits at 113 + 72 + 114 + 1 = 300.
        EXPECT_EQ(dialog->Slot_Box(4).f_top, 113 + 72 + 38 * 3 + 1);
        Click(dialog->Slot_Toggle(4));
        Click(dialog->Slot_Toggle(9));
        EXPECT_EQ(dialog->Chosen_Slot(), 9);
        // Clicking the chosen slot again does not unchoose it, so a slot is never left unchosen
        // once one is picked.
        Click(dialog->Slot_Toggle(9));  // again: still chosen
        EXPECT_EQ(dialog->Chosen_Slot(), 9);
        for (int32_t n = 1; n <= 10; ++n) {
            EXPECT_EQ(dialog->Slot_Toggle(n).Is_On(), n == 9);
            EXPECT_EQ(dialog->Slot_Toggle(n).f_frame, n == 9 ? 2 : 4);  // ticked, empty
            // Only the chosen slot's title can be typed, and only when saving.
            EXPECT_EQ(dialog->Slot_Box(n).f_enabled, save && n == 9) << save << " " << n;
            // The chosen slot's text is drawn white and the others grey.
            EXPECT_EQ(dialog->Slot_Box(n).f_text_color, n == 9 ? 0xFFFFFFu : 0x969696u);
        }
        // Esc cancels with a slot chosen.
        EXPECT_TRUE(Press(*dialog, 27));
        EXPECT_TRUE(dialog->f_kill);
        EXPECT_EQ(dialog->Get_Result(), 2);
    }
}

TEST_F(Load_Save_Test, Saving_Into_A_Never_Used_Slot_Makes_It_And_Remembers_It) {
    ASSERT_FALSE(std::filesystem::exists(w.Real("Savegames/slot07")));
    auto dialog = Open(true);
    Click(dialog->Slot_Toggle(7));
    Type(*dialog, "Deep run");
    EXPECT_EQ(dialog->Slot_Box(7).f_text, "Deep run");
    EXPECT_EQ(dialog->Slot_Box(6).f_text, "");
    Click(*dialog->f_ok);

    EXPECT_EQ(dialog->Get_Result(), 1) << w.Shown();
    EXPECT_TRUE(dialog->f_kill);
    // The title typed into slot 7's box is the game id written into the new slot folder, and the
    // slot's files match CurrGame's.
    EXPECT_EQ(Read_Game_Id(w.Game_Path("Savegames\\slot07\\")), "Deep run");
    EXPECT_EQ(w.Files("Savegames/slot07"), w.Files("CurrGame"));
    EXPECT_EQ(w.machine.Last_Saved_Game_Slot, 7);
    TMachine_Options stored;
    stored.Load();
    EXPECT_EQ(stored.Last_Saved_Game_Slot, 7);
    // A single progress window opened and closed, captioned for saving first and ending at 100.
    EXPECT_EQ(opener.Opened, 1);
    EXPECT_EQ(opener.Closed, 1);
    EXPECT_EQ(opener.progress.Captions.front(), "Preparing to Save Game...");
    EXPECT_EQ(opener.progress.Positions.back(), 100);

    // Opened again, the slot shows its title.
    auto again = Open(false);
    EXPECT_EQ(again->Slot_Box(7).f_text, "Deep run");
}

TEST_F(Load_Save_Test, A_Failed_Save_Keeps_The_Old_Slot_The_Last_Slot_And_The_Dialog) {
    // Slot 3 first holds a good save, and the stored last slot is 5, so the failed save can be
    // shown to keep both.
    ASSERT_TRUE(Save_Game_To_Slot(3, "Good", nullptr)) << w.Shown();
    const auto good = w.Files("Savegames/slot03");
    w.machine.Last_Saved_Game_Slot = 5;
    w.machine.Save();

    auto dialog = Open(true);
    Click(dialog->Slot_Toggle(3));
    Type(*dialog, "X");
    // Throws only at the file step named "put in place" for a slot03 path, so the save fails at
    // that step.
    platform::Scoped_File_Fault_Hook fault([](std::string_view step, const std::string& path) {
        if (step == "put in place" && path.find("slot03") != std::string::npos) throw std::runtime_error("injected");
    });
    Click(*dialog->f_ok);

    EXPECT_FALSE(dialog->f_kill);
    EXPECT_EQ(dialog->Get_Result(), 2);
    EXPECT_TRUE(Controls_Visible(*dialog));
    // The slot keeps the good save's files, the last slot stays 5, one error is shown, and every
    // progress window opened is closed.
    EXPECT_EQ(w.Files("Savegames/slot03"), good);
    EXPECT_EQ(w.machine.Last_Saved_Game_Slot, 5);
    EXPECT_EQ(w.Errors().size(), 1u) << w.Shown();
    EXPECT_EQ(opener.Closed, opener.Opened);
}

TEST_F(Load_Save_Test, A_Slot_Without_A_Game_Is_Refused_Before_Anything_Changes) {
    ASSERT_TRUE(Save_Game_To_Slot(1, "Current", nullptr));
    // CurrGame gets slot 1's game.id, and its file list is taken just after, so any change a
    // refused load made to it would show.
    platform::Copy_File(w.Game_Path("Savegames\\slot01\\game.id"), w.Game_Path("CurrGame\\game.id"));
    w.folder.Write("Savegames/slot04/campaign.dat", "not a game");  // a slot without game.id
    const auto current = w.Files("CurrGame");
    const std::string state = State();
    w.sound.Calls.clear();

    // Slot 4 has a file but no game.id, and slot 6 has no folder. Both count as empty.
    for (int32_t slot : {4, 6}) {  // 6 was never used
        auto dialog = Open(false);
        Click(dialog->Slot_Toggle(slot));
        Click(*dialog->f_ok);
        EXPECT_FALSE(dialog->f_kill) << slot;
        EXPECT_EQ(dialog->Get_Result(), 2);
        EXPECT_TRUE(Controls_Visible(*dialog));
    }
    EXPECT_EQ(w.Game_Messages(), (std::vector<std::string>{"Load Game: There is no saved game in slot 4.",
                                                           "Load Game: There is no saved game in slot 6."}));
    // Both are refused before any progress window opens or the music stops.
    EXPECT_EQ(opener.Opened, 0);
    EXPECT_TRUE(w.sound.Of_Kind("Queue_Stop_Music").empty());
    EXPECT_EQ(w.Files("CurrGame"), current);
    EXPECT_TRUE(State() == state);
}

// Neither loaded nor saved over: a save would set the slot's folder aside, where it would stay.
TEST_F(Load_Save_Test, A_Slot_That_Cannot_Be_Read_Is_Said_So_Before_Anything_Changes) {
    namespace fs = std::filesystem;
    // Every way of making game.id unreadable is tried on slots 1, 5 and 10. Each pass saves
    // "Locked" anew and stores last slot 3, then snapshots the slot, CurrGame, the state, the logs
    // and the opener counts, so each pass is judged on its own changes.
    for (const test_support::Unreadable_Way& way : test_support::Unreadable_Ways)
        for (const int32_t slot : {1, 5, 10}) {
            const std::string number = std::to_string(slot);
            SCOPED_TRACE(std::string(way.name) + ", slot " + number);
            ASSERT_TRUE(Save_Game_To_Slot(slot, "Locked", nullptr));
            w.machine.Last_Saved_Game_Slot = 3;
            w.machine.Save();
            const std::string folder = w.Slot_Below(slot);
            const auto kept = w.Files(folder);
            const auto current = w.Files("CurrGame");
            const std::string state = State();
            w.sound.Calls.clear();
            w.dialogs.shown.clear();
            w.main_window.Messages.clear();
            const int opened = opener.Opened, closed = opener.Closed;
            {
                const test_support::Scoped_Unreadable unreadable(w.Real(folder), "game.id", way);
                // When this user can still read the file, the refusal cannot be tested, so the
                // test is skipped.
                if (!unreadable.Stopped()) GTEST_SKIP() << "permissions do not stop this user reading the slot";
                for (const bool save : {false, true}) {
                    auto dialog = Open(save);
                    // In both modes the box says the slot could not be read, and OK leaves the
                    // dialog open with result 2.
                    EXPECT_EQ(dialog->Slot_Box(slot).f_text, "(could not be read)") << save;
                    Click(dialog->Slot_Toggle(slot));
                    Click(*dialog->f_ok);
                    EXPECT_FALSE(dialog->f_kill) << save;
                    EXPECT_EQ(dialog->Get_Result(), 2) << save;
                    EXPECT_TRUE(Controls_Visible(*dialog)) << save;
                }
            }

            // The load reports a game message and the save reports an error. The save opens one
            // progress window and refuses before writing, which is why no ".old" folder is left
            // and the slot's files stay as they were.
            const std::string unread = "The saved game in slot " + number + " could not be read.";
            EXPECT_EQ(w.Game_Messages(), std::vector<std::string>{"Load Game: " + unread});
            EXPECT_EQ(w.Errors(), std::vector<std::string>{unread + " The game is not saved over it."});
            EXPECT_EQ(opener.Opened, opened + 1);  // the save's, which refuses before it writes
            EXPECT_EQ(opener.Closed, closed + 1);
            EXPECT_TRUE(w.sound.Of_Kind("Queue_Stop_Music").empty());
            EXPECT_TRUE(w.Files(folder) == kept);
            EXPECT_FALSE(fs::exists(w.Real(folder + ".old")));
            EXPECT_TRUE(w.Files("CurrGame") == current);
            EXPECT_TRUE(State() == state);
            EXPECT_EQ(w.machine.Last_Saved_Game_Slot, 3);
        }
}

TEST_F(Load_Save_Test, A_Load_Puts_The_Slots_Game_In_Play_And_Keeps_The_Last_Slot) {
    // Slot 2 holds credits 1234. The credits are then set to 1 and the last slot to 9, so the load
    // is seen restoring the slot's credits while leaving the last saved slot alone.
    ASSERT_TRUE(Save_Game_To_Slot(2, "Saved", nullptr)) << w.Shown();
    w.machine.Last_Saved_Game_Slot = 9;
    w.machine.Save();
    w.captain.Credits = 1;

    auto dialog = Open(false);
    Click(dialog->Slot_Toggle(2));
    Click(*dialog->f_ok);
    EXPECT_EQ(dialog->Get_Result(), 1) << w.Shown();
    EXPECT_TRUE(dialog->f_kill);
    EXPECT_EQ(Current_Character()->Credits, 1234);
    // After the load, CurrGame holds the same files as the slot.
    EXPECT_EQ(w.Files("CurrGame"), w.Files("Savegames/slot02"));
    EXPECT_EQ(w.machine.Last_Saved_Game_Slot, 9);
    EXPECT_EQ(opener.progress.Captions.front(), "Preparing to Load Game...");
    EXPECT_EQ(opener.Opened, 1);
    EXPECT_EQ(opener.Closed, 1);
}

TEST_F(Load_Save_Test, A_Slot_That_Does_Not_Read_Leaves_The_Game_And_The_Dialog) {
    ASSERT_TRUE(Save_Game_To_Slot(1, "Current", nullptr));
    ASSERT_TRUE(Save_Game_To_Slot(2, "Broken", nullptr));
    // Overwriting slot 2's campaign file makes its load fail partway. The earlier state, CurrGame
    // and the dialog are left as they were, an error is shown, and the progress window is still
    // closed.
    w.folder.Write("Savegames/slot02/campaign.dat", "garbage");
    w.captain.Credits = 77;
    const std::string state = State();
    const auto current = w.Files("CurrGame");

    auto dialog = Open(false);
    Click(dialog->Slot_Toggle(2));
    Click(*dialog->f_ok);
    EXPECT_FALSE(dialog->f_kill);
    EXPECT_EQ(dialog->Get_Result(), 2);
    EXPECT_TRUE(Controls_Visible(*dialog));
    EXPECT_TRUE(State() == state);
    EXPECT_EQ(w.Files("CurrGame"), current);
    EXPECT_FALSE(w.Errors().empty());
    EXPECT_EQ(opener.Closed, 1);
}

TEST_F(Load_Save_Test, Esc_During_A_Load_Reaches_The_Dialog_Only_After_It) {
    ASSERT_TRUE(Save_Game_To_Slot(2, "Saved", nullptr));
    ASSERT_TRUE(Save_Game_To_Slot(3, "Broken", nullptr));
    // Slot 2 loads and slot 3, whose campaign file is overwritten, fails.
    w.folder.Write("Savegames/slot03/campaign.dat", "garbage");

    for (int32_t slot : {2, 3}) {
        auto dialog = Open(false);
        bool killed_during = false;
        // Esc is pressed each time the progress window handles messages. Checking f_kill after
        // each press shows whether any press closed the dialog mid-load.
        opener.progress.On_Messages = [&] {
            Press(*dialog, 27);
            killed_during = killed_during || dialog->f_kill;
        };
        Click(dialog->Slot_Toggle(slot));
        Click(*dialog->f_ok);
        // Cleared before the dialog is destroyed at the end of the pass, because the lambda refers
        // to it.
        opener.progress.On_Messages = nullptr;
        EXPECT_FALSE(killed_during) << slot;
        EXPECT_TRUE(dialog->f_kill) << slot;
        // A load that was done stays done; after a failed one the Esc cancels.
        EXPECT_EQ(dialog->Get_Result(), slot == 2 ? 1 : 2) << slot;
    }
}

}  // namespace
