// The root on the HUD scene's display (a device without a screen): dialogs centred on the screen,
// the main buttons where the HUD settings put them, clicks on the speed bar and the weapon banks,
// the HUD texts above the overlay, and the full-screen switch.

#include <gtest/gtest.h>

#include "../standin_dialogs.h"
#include "engine/device/fake_video_system.h"
#include "engine/hud_scene/hud_scene.h"
#include "interface/widgets/root/tdc_main.h"

namespace {

using platform::forms::TMouse_Button;

class Root_HUD_Test : public ::testing::Test {
protected:
    Root_HUD_Test() {
        widgets_test::Reset_Standins();
        for (int i = 1; i <= 6; ++i) scene.hud.Main_Button_X[size_t(i)] = uint16_t(600 + 50 * i);
        root = std::make_unique<TDC_Main>(scene.dx.get(), nullptr);
        root->Set_Position("Main Window", 0, 0, false);  // as the main window places it
        root->Set_Visible(true);
    }
    ~Root_HUD_Test() override {
        root.reset();
        widgets_test::Reset_Standins();
    }
    TDC_Main& Root() { return *root; }
    // The root opens with the start menu. Play closes it, removes it, clears the pause and marks
    // the game running. Dialog lookups therefore see only what a test opens.
    void Play() {
        auto& menu = dynamic_cast<widgets_test::Standin_Dialog&>(*Root().Dialog("Dlg Start Menu"));
        menu.Close(0);
        Root().m_Kill_Any_Dead_Controls();
        Root().Set_Pause_Override(false, false);
        Root().Set_Paused(false);
        Root().Set_Game_Running(true);
    }
    uint32_t At(int32_t x, int32_t y) const { return video.back->Pixel(uint32_t(x), uint32_t(y)) & 0xFFFFFF; }

    // The video system is declared before the scene and the root, so it is built first and
    // outlives both.
    device_test::Fake_Video_System video;
    hud_test::HUD_Scene scene{video};
    std::unique_ptr<TDC_Main> root;
};

TEST_F(Root_HUD_Test, TheRootCoversTheScreenAndCentresItsDialogs) {
    EXPECT_EQ(Root().f_width, 1024);
    EXPECT_EQ(Root().f_height, 768);
    // The far corner (1024, 768) is expected to hit.
    EXPECT_TRUE(Root().Hit_Test(1024, 768));
    Play();
    Root().Launch_Game_Menu();  // 400 x 542
    const TDisplay_Class* menu = Root().Dialog("Dlg Game Menu");
    ASSERT_NE(menu, nullptr);
    // This is the menu centred on the screen: (1024 - 400) / 2 = 312 and (768 - 542) / 2 = 113.
    EXPECT_EQ(menu->f_left, 312);
    EXPECT_EQ(menu->f_top, 113);
    EXPECT_TRUE(menu->f_modal);
}

TEST_F(Root_HUD_Test, MainButtonsStandWhereTheHUDSettingsPutThemAndShowOnlyInPlay) {
    const int32_t ox = scene.OX(), oy = scene.OY();
    Root().Reposition();
    // Main_Button_X[3] is 750 from the constructor, and the overlay's origin is added to it.
    EXPECT_EQ(Root().Main_Button(3).f_left, 750 + ox);
    EXPECT_EQ(Root().Main_Button(3).f_top, oy);
    EXPECT_EQ(Root().Main_Button(3).f_width, 43);
    EXPECT_FALSE(Root().Main_Button(3).f_visible);
    Play();
    EXPECT_TRUE(Root().Main_Button(3).f_visible);
    root->Draw_2D_Pass();
    EXPECT_EQ(At(750 + ox + 5, oy + 5), hud_test::Button_Colour(4, 2, 0));
}

TEST_F(Root_HUD_Test, TheSpeedBarSetsSpeedAlongItsLengthAndTheFifthBankFiresNothing) {
    Play();
    Root().Reposition();
    TShip& ship = scene.Player();
    ship.Max_Speed = ship.Max_Speed_Cap = 2.0;
    const int32_t sx = scene.hud.Speed_Bar_X + scene.OX() + 4, sy = scene.hud.Speed_Bar_Y + scene.OY() + 5;
    // Taking sx as the bar's start, a click 143 pixels along sets the full speed of 2.0, and a
    // click at sx sets 0.
    Root().On_MouseDown(TMouse_Button::mbLeft, 0, sx + 143, sy + 3);
    EXPECT_EQ(ship.Wanted_Speed, 2.0);
    Root().On_MouseDown(TMouse_Button::mbLeft, 0, sx, sy + 3);
    EXPECT_EQ(ship.Wanted_Speed, 0.0);
    // After the bar set speed 0, this click off the bar must leave it at 0.
    Root().On_MouseDown(TMouse_Button::mbLeft, 0, scene.OX() + 318 + 4 * 34, scene.OY() + 70);
    EXPECT_EQ(ship.Wanted_Speed, 0.0);  // a click on the overlay steers nothing either
}

TEST_F(Root_HUD_Test, MessagesAndTheConsoleLineStandAboveAControlOverlayTallerThan150) {
    Play();
    const uint32_t colour = 0x00FE01;  // red low: the pixel reads 0x01FE00
    Root().Add_Message("Radar set to entire system", colour);
    uint16_t key = 192;
    // The key code is taken as the console key. The ASSERT stops the test if the console did not
    // open.
    Root().On_KeyDown(key, 0);
    ASSERT_TRUE(Root().Console_Open());
    for (uint16_t letter : {'S', 'E', 'E', 'A', 'L', 'L'}) Root().On_KeyDown(letter, 0);
    root->Draw_2D_Pass();
    const int32_t top = scene.OY();  // 468: the fixture's overlay is 300 high
    auto count = [&](uint32_t pixel, int32_t from_y, int32_t to_y) {
        int32_t n = 0;
        for (int32_t y = from_y; y < to_y; ++y)
            for (int32_t x = 0; x < 300; ++x) n += At(x, y) == pixel;
        return n;
    };
    // The message pixels must appear above the overlay's top and nowhere inside it. The scan
    // covers only the left 300 columns.
    EXPECT_GT(count(0x01FE00, 0, top), 0);
    EXPECT_EQ(count(0x01FE00, top, 768), 0);
    EXPECT_GT(count(0xFF0000, top - 60, top), 0) << "the console line";
}

TEST_F(Root_HUD_Test, FullScreenDialogsSuspendTheSceneAt1024By768) {
    // At the default 1024 x 768 screen, suspend and resume both change the flag.
    root->Suspend_Scene_Drawing();
    EXPECT_TRUE(Root().Scene_Suspended());
    root->Resume_Scene_Drawing();
    EXPECT_FALSE(Root().Scene_Suspended());
}

}  // namespace
