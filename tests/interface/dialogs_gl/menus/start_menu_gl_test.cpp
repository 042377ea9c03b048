// The title screen's menu drawn by GL: the background over the screen and the button panel where
// the menu puts it, with the buttons on it.

#include "../dialog_screen.h"
#include "interface/dialogs/menus/start_menu.h"
#include "platform/image/decoded_image.h"

namespace {

TEST(Start_Menu_On_GL, The_Panel_And_Its_Buttons_At_Their_Places) {
    dialogs_gl_test::Dialog_Screen screen;
    std::string why;
    if (!screen.Ready(why)) GTEST_SKIP() << why;
    TDC_Dlg_StartMenu::Intro_Shown = true;
    TDC_Dlg_StartMenu menu(screen.DX(), nullptr);
    menu.Set_Position("Dlg Start Menu", 0, 0, true);
    menu.Set_Visible(true);
    screen.Frame(menu);

    // "Dlg_Buttons.bmp" (240 x 300) centred across, its middle at three quarters down.
    const auto* panel = screen.manifest.File("UI/Dlg_Buttons.bmp");
    ASSERT_NE(panel, nullptr);
    const int32_t px = 512 - panel->width / 2, py = 576 - panel->height / 2;
    for (const char* probe : {"body", "panel"}) {
        const auto* p = screen.Probe_Of("UI/Dlg_Buttons.bmp", probe);
        ASSERT_NE(p, nullptr) << probe;
        EXPECT_EQ(screen.At(px + p->x, py + p->y), p->colour) << probe;
    }
    // Button 1 shows the long sheet's normal face, 98 left of the middle and 24 into the panel;
    // "Resume Game" below it, without a saved game, the disabled face. Looked at left of the captions.
    const auto sheet = platform::image::Load_Image_File(screen.Game() + "Images/UI/ButtonsMetalLong.bmp");
    ASSERT_TRUE(sheet.ok) << sheet.error;
    for (int32_t y : {8, 19, 30}) {
        EXPECT_EQ(screen.At(512 - 98 + 8, py + 24 + y), sheet.image.Pixel(8, uint32_t(y)) & 0xFFFFFF) << y;
        EXPECT_EQ(screen.At(512 - 98 + 8, py + 24 + 43 + y), sheet.image.Pixel(8, uint32_t(3 * 39 + y)) & 0xFFFFFF) << y;
    }
    EXPECT_NE(sheet.image.Pixel(8, 19), sheet.image.Pixel(8, 3 * 39 + 19));
    // The background is stretched over the rest of the screen.
    const auto* logo = screen.Probe_Of("UI/IntroWin.bmp", "logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(screen.At(logo->x, logo->y), logo->colour);
    TDC_Dlg_StartMenu::Intro_Shown = false;
}

}  // namespace
