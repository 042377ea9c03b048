// The game options dialog: what its toggles and arrows change, when, and the music on closing.

#include <gtest/gtest.h>

#include "../dialog_world.h"
#include "interface/dialogs/menus/game_options_dialog.h"

namespace {

using dialogs_test::Click;
using dialogs_test::Dialog_World;

// Checks the game options dialog's four toggles and four volume arrows against the machine and
// game settings a Dialog_World holds. The fixture sets known starting settings, builds the dialog
// only after them so its toggles read them, shows it, and clears the sound log so each test sees
// only the calls the dialog makes. Sound_Calls drops UI sounds and joins each remaining call's
// kind with its name. Toggles write their settings only when the dialog closes. The arrows store
// volumes at once but apply them to sound only on Close. Closing starts or stops music only when
// the music toggle changed.
class Game_Options_Test : public ::testing::Test {
protected:
    Game_Options_Test() {
        w.machine.Play_Sounds = true;
        w.machine.Play_Music = true;
        w.machine.Sound_Volume = 9;
        w.game_options.Show_Background_Grid = true;
        // Built here, after the settings above, because the toggles take their starting state when
        // the dialog is constructed.
        dialog = std::make_unique<TDC_Dlg_Game_Options>(nullptr, nullptr);
        dialogs_test::Show(*dialog, "Dlg Game Options", 312, 113);
        // Drops any calls made while showing, so the expected lists below start empty.
        w.sound.Calls.clear();
    }
    // The calls other than UI sounds.
    std::vector<std::string> Sound_Calls() const {
        std::vector<std::string> kinds;
        for (const auto& c : w.sound.Calls)
            if (c.Kind != "UI") kinds.push_back(c.Kind + (c.Name.empty() ? "" : " " + c.Name));
        return kinds;
    }

    Dialog_World w;
    std::unique_ptr<TDC_Dlg_Game_Options> dialog;
};

TEST_F(Game_Options_Test, Toggles_Start_From_The_Settings_And_Change_Them_Only_On_Close) {
    EXPECT_EQ(dialog->Toggle(1).f_name, "Opt 1");
    EXPECT_EQ(dialog->Toggle(4).f_top, 113 + 178);
    // Toggles 1 to 4 stand for sounds, music, frames per second and background grid. Frames per
    // second was left at false, so only toggle 3 starts off.
    const bool starts[] = {true, true, false, true};
    for (int32_t k = 1; k <= 4; ++k) {
        EXPECT_EQ(dialog->Toggle(k).Is_On(), starts[k - 1]) << k;
        EXPECT_EQ(dialog->Toggle(k).f_frame, starts[k - 1] ? 2 : 4) << k;  // on ticked, off empty
    }
    Click(dialog->Toggle(1));
    Click(dialog->Toggle(3));
    // The clicks have flipped toggles 1 and 3, yet the settings still hold their old values until
    // the dialog closes.
    EXPECT_TRUE(w.machine.Play_Sounds);
    EXPECT_FALSE(w.game_options.Show_Frames_Per_Second);

    EXPECT_TRUE(dialogs_test::Press(*dialog, 27));  // Esc closes as "Close"
    EXPECT_TRUE(dialog->f_kill);
    EXPECT_EQ(dialog->Get_Result(), 1);
    EXPECT_FALSE(w.machine.Play_Sounds);
    EXPECT_TRUE(w.game_options.Show_Frames_Per_Second);
    EXPECT_TRUE(w.game_options.Show_Background_Grid);
    // Music unchanged: it is neither restarted nor stopped.
    EXPECT_EQ(Sound_Calls(), std::vector<std::string>{"Apply_Sound_Volumes"});
    TMachine_Options stored;
    stored.Load();
    EXPECT_FALSE(stored.Play_Sounds);
}

TEST_F(Game_Options_Test, Music_Switched_Off_Stops_And_Switched_On_Plays_The_Systems_Music) {
    Click(dialog->Toggle(2));
    Click(*dialog->f_close);
    EXPECT_FALSE(w.machine.Play_Music);
    EXPECT_EQ(Sound_Calls(), (std::vector<std::string>{"Apply_Sound_Volumes", "Queue_Stop_Music"}));

    w.sound.Calls.clear();
    // A second dialog reads the music setting the first one switched off. Turning it on and
    // pressing Button 1, the Close button, queues the world's music after the volumes.
    TDC_Dlg_Game_Options again(nullptr, nullptr);
    EXPECT_FALSE(again.Toggle(2).Is_On());
    again.Toggle(2).Set_On(true);
    again.Button_Click("Button 1");
    EXPECT_EQ(Sound_Calls(),
              (std::vector<std::string>{"Apply_Sound_Volumes", "Queue_Play_Music alpha.ogg"}));
}

TEST_F(Game_Options_Test, Volume_Arrows_Store_At_Once_Within_Zero_To_Ten) {
    // Arrows 0 and 1 lower and raise the sound volume, and arrows 2 and 3 do the same for music.
    const auto arrow = [&](int32_t i) -> TDC_Button& { return *dialog->f_arrows[size_t(i)]; };
    EXPECT_EQ(arrow(0).f_name, "Arrow Button 1 1");
    EXPECT_EQ(arrow(3).f_name, "Arrow Button 2 2");
    EXPECT_EQ(arrow(2).f_top, 113 + 250);
    // Sound starts at 9, so one step up reaches the ceiling of 10.
    Click(arrow(1));
    EXPECT_EQ(w.machine.Sound_Volume, 10);
    Click(arrow(1));  // up at 10 keeps 10
    EXPECT_EQ(w.machine.Sound_Volume, 10);
    EXPECT_EQ(dialog->Volume_Label(1), "Sound Volume - 100%");
    // Twelve steps down are more than the 0..10 range holds, so music ends at 0 from any start.
    for (int i = 0; i < 12; ++i) Click(arrow(2));
    EXPECT_EQ(w.machine.Music_Volume, 0);
    Click(arrow(3));
    EXPECT_EQ(w.machine.Music_Volume, 1);
    // The label shows volume times ten as a percentage: 1 gives 10% and 10 gives 100%.
    EXPECT_EQ(dialog->Volume_Label(2), "Music Volume - 10%");
    // Heard only on Close.
    for (const auto& c : w.sound.Calls) EXPECT_NE(c.Kind, "Apply_Sound_Volumes");
}

}  // namespace
