// The title screen on the fake clock: the intro and its fades, the menu's buttons and the resume
// test, and the credits.

#include <gtest/gtest.h>

#include <filesystem>

#include "../dialog_world.h"
#include "interface/dialogs/menus/credits_screen.h"
#include "interface/dialogs/menus/start_menu.h"

namespace {

using dialogs_test::Dialog_World;

// Keeps every ramp written; Top() is red entry 255 of the last.
class Recording_Gamma : public TGamma_Control {
public:
    // The ramp starts at identity, so reading it before any write gives the normal ramp.
    TGamma_Ramp ramp = TGamma_Ramp::Identity();
    int writes = 0;
    TGamma_Ramp Get_Gamma_Ramp() const override { return ramp; }
    void Set_Gamma_Ramp(const TGamma_Ramp& r) override {
        ramp = r;
        ++writes;
    }
    uint16_t Top() const { return ramp.red[255]; }
};

// This fixture holds a fresh world for each test and keeps a pointer to the gamma control of the
// last menu it built.
class Start_Menu_Test : public ::testing::Test {
protected:
    // A menu with the recording gamma control in place of the display's.
    std::unique_ptr<TDC_Dlg_StartMenu> Make_Menu(bool first_of_run) {
        // Intro_Shown is static and outlives any one menu. It must be set before construction,
        // because the constructor decides from it whether the intro plays, and a value left by an
        // earlier test would change that choice.
        TDC_Dlg_StartMenu::Intro_Shown = !first_of_run;
        auto menu = std::make_unique<TDC_Dlg_StartMenu>(nullptr, nullptr);
        auto control = std::make_unique<Recording_Gamma>();
        // The raw pointer stays usable only while this menu owns the control. After the menu is
        // reset, it refers to the next menu's control only once Make_Menu runs again.
        gamma = control.get();
        menu->Gamma_Control = std::move(control);
        dialogs_test::Show(*menu, "Dlg Start Menu", 0, 0);
        return menu;
    }
    // Ms of frames of 20 ms each.
    void Run(TDC_Dlg_StartMenu& menu, int32_t ms) {
        // Time advances in 20 ms frames, and an amount that is not a multiple of 20 rounds up:
        // 4100 runs 205 frames.
        for (int32_t t = 0; t < ms; t += 20) {
            w.clock.Advance(20);
            menu.TimerFired();
        }
    }
    bool Buttons_Shown(const TDC_Dlg_StartMenu& menu) const {
        for (int32_t i = 1; i <= 6; ++i)
            if (!menu.Main_Button(i).f_visible) return false;
        return true;
    }

    Dialog_World w;
    Recording_Gamma* gamma = nullptr;
};

TEST_F(Start_Menu_Test, The_Intro_Plays_Once_Per_Run_Fading_Each_Picture_In_And_Out) {
    auto menu = Make_Menu(true);
    EXPECT_TRUE(menu->Intro_Phase_1);
    EXPECT_FALSE(Buttons_Shown(*menu));
    EXPECT_TRUE(TDC_Dlg_StartMenu::Intro_Shown);

    Run(*menu, 500);
    // Halfway through the 1000 ms fade-in, the level is 255 × 500 / 1000 = 127 in integer math.
    // Times 257, that is 32639.
    EXPECT_EQ(gamma->Top(), 257 * (255 * 500 / 1000));
    Run(*menu, 1500);  // 2000 ms: between the fades
    // At 2000 ms the picture is at full brightness, and the top entry equals the identity ramp's
    // 255 × 256 = 65280.
    EXPECT_EQ(gamma->Top(), 255 * 256);
    Run(*menu, 1500);  // 3500 ms: half way out
    // The fade-out runs from 3000 to 4000 ms, so 3500 ms is back at the half level of 32639.
    EXPECT_EQ(gamma->Top(), 257 * (255 * 500 / 1000));
    Run(*menu, 500);  // 4000 ms: picture 2, from black
    EXPECT_FALSE(menu->Intro_Phase_1);
    EXPECT_TRUE(menu->Intro_Phase_2);
    // The second picture starts black at 4000 ms, with a top entry of 0.
    EXPECT_EQ(gamma->Top(), 0);
    // The second picture takes another 4000 ms, after which the menu's own fade begins.
    Run(*menu, 4000);
    EXPECT_FALSE(menu->Intro_Running());
    EXPECT_TRUE(menu->Menu_Fading);
    Run(*menu, 1100);
    EXPECT_FALSE(menu->Menu_Fading);
    // After the fade ends, the normal ramp is restored, with a top entry of 65280.
    EXPECT_EQ(gamma->Top(), 65280);

    // The second menu of the run: no intro, the buttons at once, no fade.
    menu.reset();
    auto second = Make_Menu(false);
    EXPECT_FALSE(second->Intro_Running());
    EXPECT_TRUE(Buttons_Shown(*second));
    Run(*second, 100);
    // The second menu of the run writes no ramp at all, because there is neither an intro nor a
    // fade.
    EXPECT_EQ(gamma->writes, 0);
}

TEST_F(Start_Menu_Test, A_Key_In_Picture_One_Skips_Both_And_The_Menu_Fades_In_Over_A_Second) {
    auto menu = Make_Menu(true);
    Run(*menu, 200);
    uint16_t key = 'A';
    // KeyDown reports the key as unhandled, yet it still ends both pictures and starts the menu
    // fade.
    EXPECT_FALSE(menu->KeyDown(key, 0));  // never handled
    EXPECT_FALSE(menu->Intro_Running());
    EXPECT_TRUE(menu->Menu_Fading);

    // The buttons only appear once a menu frame is drawn.
    menu->Draw_2D_Pass();  // a menu frame shows the buttons
    EXPECT_TRUE(Buttons_Shown(*menu));
    w.clock.Advance(500);
    menu->TimerFired();
    EXPECT_EQ(gamma->Top(), 257 * (255 * 500 / 1000));
    w.clock.Advance(500);
    menu->TimerFired();
    // The last step of the fade writes 255 × 257 = 65535, which is brighter than the normal ramp.
    EXPECT_EQ(gamma->Top(), 65535);  // a finished fade-in
    w.clock.Advance(20);
    menu->TimerFired();
    // On the next frame the fade ends, and the normal ramp's 65280 replaces 65535.
    EXPECT_EQ(gamma->Top(), 65280);  // then the normal ramp
    EXPECT_FALSE(menu->Menu_Fading);
}

TEST_F(Start_Menu_Test, A_Click_Ends_The_Intro_And_A_Button_During_The_Fade_Sets_Full_Brightness) {
    auto menu = Make_Menu(true);
    Run(*menu, 4100);  // into picture 2
    // A left mouse-up anywhere ends the intro, even during the second picture.
    menu->MouseUp(TMouse_Button::mbLeft, 0, 10, 10, false);
    EXPECT_FALSE(menu->Intro_Running());
    Run(*menu, 300);
    menu->Draw_2D_Pass();
    // The click comes 300 ms into the 1000 ms fade. Picking a button must restore the normal ramp
    // at once, so the menu does not close on a dimmed display.
    dialogs_test::Click(menu->Main_Button(4));
    EXPECT_EQ(menu->Result, 4);
    EXPECT_TRUE(menu->f_kill);
    EXPECT_EQ(gamma->Top(), 65280);
}

TEST_F(Start_Menu_Test, Each_Button_But_Credits_Closes_With_Its_Number) {
    // Button 5 is left out because credits keep the menu open, as the credits tests show.
    for (int32_t n : {1, 2, 3, 4, 6}) {
        // Slot 1 with a game.id enables Resume (button 2), so its click is accepted. It is set up
        // again for each fresh menu.
        w.machine.Last_Saved_Game_Slot = 1;
        w.folder.Write("Savegames/slot01/game.id", "x");
        auto menu = Make_Menu(false);
        EXPECT_EQ(menu->Main_Button(n).f_name, "Main Control Button " + std::to_string(n));
        dialogs_test::Click(menu->Main_Button(n));
        EXPECT_EQ(menu->Result, n);
        EXPECT_TRUE(menu->f_kill) << n;
    }
    // Each of the five accepted clicks plays exactly one "Button Click".
    EXPECT_EQ(w.UI_Sounds(), std::vector<std::string>(5, "Button Click"));
}

TEST_F(Start_Menu_Test, Resume_Game_Follows_The_Last_Slots_Game_Id_On_Every_Frame) {
    struct Case {
        int slot;
        const char* file;  // written below the program folder
        bool enabled;
    };
    const Case cases[] = {
        {0, nullptr, false},
        {3, nullptr, false},                      // a slot never used
        {3, "Savegames/slot03/game.id", true},
        {3, "Savegames/slot03/campaign.dat", false},  // a slot without game.id
        {10, "Savegames/slot10/game.id", true},
        {11, "Savegames/slot11/game.id", false},  // outside 1..10: no saved game
    };
    for (const Case& c : cases) {
        // Savegames is cleared before each case, so a file from an earlier case cannot enable the
        // button.
        std::filesystem::remove_all(w.Real("Savegames"));
        if (c.file) w.folder.Write(c.file, "x");
        w.machine.Last_Saved_Game_Slot = uint8_t(c.slot);
        auto menu = Make_Menu(false);
        EXPECT_TRUE(menu->Main_Button(2).f_visible) << c.slot;
        // Resume stays visible in every case. Only its enabled state follows whether the last slot
        // has a game.id.
        EXPECT_EQ(menu->Main_Button(2).f_enabled, c.enabled) << c.slot << " " << (c.file ? c.file : "");
    }
    // Deleting the game while the menu is shown disables the button at the next frame.
    w.folder.Write("Savegames/slot10/game.id", "x");
    w.machine.Last_Saved_Game_Slot = 10;
    auto menu = Make_Menu(false);
    ASSERT_TRUE(menu->Main_Button(2).f_enabled);
    std::filesystem::remove(w.Real("Savegames/slot10/game.id"));
    // Drawing a frame checks again for the file, so deleting the save disables Resume without
    // reopening the menu.
    menu->Draw_2D_Pass();
    EXPECT_FALSE(menu->Main_Button(2).f_enabled);
}

TEST_F(Start_Menu_Test, Credits_Hide_The_Buttons_Until_Close) {
    auto menu = Make_Menu(false);
    dialogs_test::Click(menu->Main_Button(5));
    EXPECT_EQ(menu->Result, 5);
    // Credits set result 5 but do not close the menu.
    EXPECT_FALSE(menu->f_kill);
    ASSERT_TRUE(menu->Credits);
    // While the credits show, all six main buttons are both hidden and disabled, so none can be
    // clicked through.
    for (int32_t i = 1; i <= 6; ++i) EXPECT_FALSE(menu->Main_Button(i).f_visible || menu->Main_Button(i).f_enabled);
    EXPECT_TRUE(menu->Credits_Close_Button->f_visible);
    // The expected name ends with a trailing space.
    EXPECT_EQ(menu->Credits_Close_Button->f_name, "Credits Close Button ");
    menu->Draw_2D_Pass();  // the credits frame leaves the buttons hidden
    EXPECT_FALSE(Buttons_Shown(*menu));

    dialogs_test::Click(*menu->Credits_Close_Button);
    EXPECT_FALSE(menu->Credits);
    EXPECT_FALSE(menu->Credits_Close_Button->f_visible);
    // Closing the credits brings all six buttons back, and the menu stays open.
    EXPECT_TRUE(Buttons_Shown(*menu));
    EXPECT_FALSE(menu->f_kill);
}

TEST_F(Start_Menu_Test, Escape_Closes_The_Credits_As_Close_Does_And_Nothing_Else) {
    struct Case {
        bool credits_open;
        uint16_t key;
        bool handled, credits_after;
    };
    const Case cases[] = {
        {true, TGame_Dialog::Key_Escape, true, false},
        {true, 'A', false, true},  // any other key leaves them
        {false, TGame_Dialog::Key_Escape, false, false},  // the menu itself stays
    };
    for (const Case& c : cases) {
        auto menu = Make_Menu(false);
        if (c.credits_open) dialogs_test::Click(menu->Main_Button(5));
        uint16_t key = c.key;
        EXPECT_EQ(menu->KeyDown(key, 0), c.handled) << c.key;
        EXPECT_EQ(bool(menu->Credits), c.credits_after) << c.key;
        EXPECT_EQ(menu->Credits_Close_Button->f_visible, c.credits_after) << c.key;
        EXPECT_EQ(Buttons_Shown(*menu), !c.credits_after) << c.key;
        EXPECT_FALSE(menu->f_kill) << c.key;
    }
}

TEST(Credits_Screen, Pictures_Come_Five_Seconds_Each_With_Two_Second_Gaps_Then_Ship_Profiles) {
    Dialog_World w;
    TCredits_Screen credits;
    // Nothing shows for the first 2000 ms, so the first picture appears exactly at 2000 ms.
    credits.Advance(1999);
    EXPECT_FALSE(credits.Picture_Shown());
    credits.Advance(1);
    EXPECT_TRUE(credits.Picture_Shown());
    EXPECT_EQ(credits.Picture_File(), "Face_Commander.bmp");
    credits.Advance(4999);
    EXPECT_TRUE(credits.Picture_Shown());
    credits.Advance(1);
    // The picture is hidden after its 5000 ms, at 7000 ms. The counter then already points at
    // picture 2.
    EXPECT_FALSE(credits.Picture_Shown());
    EXPECT_EQ(credits.Picture_Number(), 2);
    // Each picture from 2 to 10 takes a 2000 ms gap plus 5000 ms of display, and each uses the
    // file that Contributor_Picture_File gives for its number.
    for (int32_t n = 2; n <= 10; ++n) {
        credits.Advance(2000);
        EXPECT_EQ(credits.Picture_File(), Contributor_Picture_File(n));
        credits.Advance(5000);
    }
    credits.Advance(2000);
    // After the tenth picture's gap, picture 11 is a ship profile, and the text has begun to
    // scroll.
    EXPECT_EQ(credits.Picture_Number(), 11);
    EXPECT_EQ(credits.Picture_File().rfind("ShipPortraitProfile_", 0), 0u) << credits.Picture_File();
    EXPECT_GT(credits.Text_Position(), 0);
}

TEST(Credits_Screen, The_Fifty_Four_Ship_Profiles_In_Pick_Order) {
    EXPECT_EQ(Ship_Profile_File(1), "ShipPortraitProfile_Ostravel_Battleship.bmp");
    EXPECT_EQ(Ship_Profile_File(10), "ShipPortraitProfile_Ostravel_Starbase.bmp");
    EXPECT_EQ(Ship_Profile_File(11), "ShipPortraitProfile_Thessik_Cruiser.bmp");
    EXPECT_EQ(Ship_Profile_File(21), "ShipPortraitProfile_Neutral_Freighter.bmp");
    EXPECT_EQ(Ship_Profile_File(34), "ShipPortraitProfile_Terran_Battlecruiser.bmp");
    EXPECT_EQ(Ship_Profile_File(54), "ShipPortraitProfile_Brennol_Starbase.bmp");
    // Only numbers 1 to 54 name a profile. Numbers 0 and 55 give an empty string.
    EXPECT_EQ(Ship_Profile_File(0), "");
    EXPECT_EQ(Ship_Profile_File(55), "");
}

}  // namespace
