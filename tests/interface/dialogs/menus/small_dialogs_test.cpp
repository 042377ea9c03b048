// The message box, the progress box, the game menu and the difficulty dialog.

#include <gtest/gtest.h>

#include "../dialog_world.h"
#include "interface/dialogs/menus/difficulty_dialog.h"
#include "interface/dialogs/menus/game_menu.h"
#include "interface/dialogs/menus/message_dialog.h"
#include "interface/dialogs/menus/progress_dialog.h"

namespace {

using dialogs_test::Click;
using dialogs_test::Dialog_World;
using dialogs_test::Press;

TEST(Message_Dialog, Answers_By_Mode_And_Button) {
    // Each case names a mode, an input and the answer code that input must produce.
    struct Case {
        const char* name;
        uint8_t mode;
        const char* press;  // a button's name, or "Esc"
        uint8_t answer;
    };
    // Answer code 7 for button 2 ("OK"), 3 for button 1.
    const Case cases[] = {
        {"mode 1, Close", 1, "Button 1", 3}, {"mode 1, Esc", 1, "Esc", 3},
        {"mode 2, OK", 2, "Button 2", 7},    {"mode 2, Cancel", 2, "Button 1", 3},
        {"mode 2, Esc", 2, "Esc", 3},
    };
    for (const Case& c : cases) {
        // Each case gets its own world and dialog, so sounds and state from one case cannot leak
        // into the next.
        Dialog_World w;
        TDC_Dlg_Message box(nullptr, nullptr);
        // The two trailing numbers are the answer codes, 7 for button 2 and 3 for button 1.
        box.Set_Message("Title", "Text", c.mode, 7, 3);
        dialogs_test::Show(box, "Dlg Message");
        // Mode 2 labels button 1 "Cancel" and shows button 2. Any other mode labels button 1
        // "Close" and hides button 2.
        EXPECT_EQ(box.f_button_1->f_caption, c.mode == 2 ? "Cancel" : "Close") << c.name;
        EXPECT_EQ(box.f_button_2->f_visible, c.mode == 2) << c.name;
        // Esc gives the same answer as button 1.
        if (std::string(c.press) == "Esc")
            EXPECT_TRUE(Press(box, 27)) << c.name;
        else
            Click(std::string(c.press) == "Button 1" ? *box.f_button_1 : *box.f_button_2);
        EXPECT_TRUE(box.f_kill) << c.name;
        EXPECT_EQ(box.Get_Answer(), c.answer) << c.name;
    }
}

TEST(Message_Dialog, Plays_Its_Sounds_And_Places_Its_Buttons) {
    Dialog_World w;
    {
        TDC_Dlg_Message box(nullptr, nullptr);
        box.Set_Message("Question", "", 2, 1, 2);
        dialogs_test::Show(box, "Dlg Message", 389, 229);
        // Button 1 lands at 414, 466, which is 25 and 237 in from the dialog's corner. Button 2
        // sits higher, at 229 + 194.
        EXPECT_EQ(box.f_button_1->f_left, 389 + 25);
        EXPECT_EQ(box.f_button_1->f_top, 229 + 237);
        EXPECT_EQ(box.f_button_2->f_top, 229 + 194);
        EXPECT_EQ(box.f_button_2->f_name, "Button 2");
        uint16_t other = 'A';
        // KeyDown takes the key by reference, so it needs a variable. A key other than Esc is not
        // handled.
        EXPECT_FALSE(box.KeyDown(other, 0));
    }
    // Sounds are read after the scope ends, so the closing sound played when the box is destroyed
    // is included.
    EXPECT_EQ(w.UI_Sounds(), (std::vector<std::string>{"Window Opened", "Window Closed"}));
}

TEST(Progress_Dialog, Segments_Of_The_Bar) {
    // The expected segment counts match 45 × position / 100 rounded up, with the position held to
    // 0..100. For example, 3 gives 1.35 and so 2 segments, 99 gives 44.55 and so 45, -5 gives 0,
    // and 250 gives 45.
    const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {50, 23}, {99, 45}, {100, 45},
                                                 {-5, 0}, {250, 45}};
    for (const auto& [position, segments] : cases) EXPECT_EQ(Progress_Segments(position), segments) << position;
}

TEST(Progress_Dialog, Keeps_Its_Caption_And_Position_And_Plays_No_Sound) {
    Dialog_World w;
    {
        TDC_Dlg_Progress progress(nullptr, nullptr);
        // The dialog is driven through its TProgress_Box base, the same way Show_Progress takes
        // it.
        TProgress_Box& box = progress;
        Show_Progress(&box, "Preparing to Save Game...", 40);
        EXPECT_EQ(progress.f_caption, "Preparing to Save Game...");
        EXPECT_EQ(progress.f_position, 40);
        box.Set_Position(140);
        // Positions above 100 are held at 100.
        EXPECT_EQ(progress.f_position, 100);
        EXPECT_EQ(progress.Get_Width(), 348);
        EXPECT_EQ(progress.Get_Height(), 214);
    }
    // Unlike the message box, the progress box plays no sound when it opens or closes.
    EXPECT_TRUE(w.UI_Sounds().empty());
}

TEST(Game_Menu, Results_Of_The_Buttons_And_The_Keys_That_Close_It) {
    Dialog_World w;
    for (int32_t n = 1; n <= 7; ++n) {
        // A campaign is named on each pass, so button 6 is enabled and its click counts.
        w.game_options.Next_Campaign = "BrinkExpanse";
        TDC_Dlg_Game_Menu menu(nullptr, nullptr);
        dialogs_test::Show(menu, "Dlg Game Menu", 379, 178);
        EXPECT_EQ(menu.Menu_Button(n).f_left, 379 + 35);
        // The buttons are 41 apart, starting 36 below the top. Button 7 therefore lands at 178 +
        // 36 + 246 = 460.
        EXPECT_EQ(menu.Menu_Button(n).f_top, 178 + 36 + 41 * (n - 1));
        Click(menu.Menu_Button(n));
        EXPECT_EQ(menu.Get_Result(), n);
        EXPECT_TRUE(menu.f_kill);
    }
    // Esc, and the key bound to "Display Game Menu" (command 20), close with 0.
    w.machine.Key_Bindings[20] = 'M';
    for (uint16_t key : {uint16_t(27), uint16_t('M')}) {
        TDC_Dlg_Game_Menu menu(nullptr, nullptr);
        EXPECT_TRUE(Press(menu, key));
        EXPECT_TRUE(menu.f_kill) << key;
        EXPECT_EQ(menu.Get_Result(), 0);
    }
    TDC_Dlg_Game_Menu menu(nullptr, nullptr);
    // The same letter with Ctrl held does not match the binding, so the key is not handled and the
    // menu stays open.
    EXPECT_FALSE(Press(menu, 'M', platform::forms::ssCtrl));  // Ctrl + M is another binding
    EXPECT_FALSE(menu.f_kill);
}

TEST(Game_Menu, Next_Campaign_Takes_Clicks_Only_While_One_Is_Named) {
    Dialog_World w;
    TDC_Dlg_Game_Menu menu(nullptr, nullptr);
    dialogs_test::Show(menu, "Dlg Game Menu");
    // Without a named campaign, button 6 stays visible but disabled, and clicking it neither
    // closes the menu nor sets a result.
    EXPECT_TRUE(menu.Menu_Button(6).f_visible);
    EXPECT_FALSE(menu.Menu_Button(6).f_enabled);
    Click(menu.Menu_Button(6));
    EXPECT_FALSE(menu.f_kill);
    EXPECT_EQ(menu.Get_Result(), 0);
}

TEST(Difficulty_Dialog, Four_Levels_And_Cancel) {
    Dialog_World w;
    for (int32_t n = 1; n <= 5; ++n) {
        TDC_Dlg_Difficulty dialog(nullptr, nullptr);
        dialogs_test::Show(dialog, "Dlg Game Difficulty", 389, 229);
        // The four level buttons sit 43 apart from 50 below the top, at 50, 93, 136 and 179. The
        // cancel button sits apart from them, at 237.
        EXPECT_EQ(dialog.f_buttons[size_t(n - 1)]->f_top, 229 + (n == 5 ? 237 : 50 + 43 * (n - 1)));
        Click(*dialog.f_buttons[size_t(n - 1)]);
        EXPECT_EQ(dialog.Get_Result(), n);
        EXPECT_TRUE(dialog.f_kill);
    }
    TDC_Dlg_Difficulty dialog(nullptr, nullptr);
    EXPECT_TRUE(Press(dialog, 27));
    // Esc gives the Cancelled result.
    EXPECT_EQ(dialog.Get_Result(), TDC_Dlg_Difficulty::Cancelled);
}

}  // namespace
