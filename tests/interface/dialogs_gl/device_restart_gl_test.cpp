// Another video mode asked for on the running device under an open dialog: refused, so that the
// dialog's background and the renderer's sheets keep their pictures (a restart would take every
// surface with it, and a new mode may refuse the 3D device).

#include <gtest/gtest.h>

#include "dialog_screen.h"
#include "engine/device/wdirectx.h"
#include "interface/widgets/dialog_seam.h"

namespace {

TEST(Device_Restart_On_GL, An_Open_Dialog_Keeps_Its_Pictures_When_Another_Mode_Is_Asked_For) {
    dialogs_gl_test::Dialog_Screen screen;
    std::string why;
    if (!screen.Ready(why)) GTEST_SKIP() << why;
    TDialog_Ptr menu = Create_Dlg_Game_Menu(screen.DX(), nullptr);
    menu->Center_On_Screen("Dlg Game Menu", true);
    menu->Set_Visible(true);
    const uint32_t body = screen.Probe("UI/Dlg_GameMenu.bmp", "body");
    auto body_at = [&] { return screen.At(menu->f_left + 8, menu->f_top + 206); };
    screen.Frame(*menu);
    ASSERT_EQ(body_at(), body);
    const std::vector<uint32_t> before = screen.pixels;

    engine::device::TWDirectX& dx = *screen.DX();
    ASSERT_GT(dx.VideoModeCount(), 1);
    const int32_t mode = dx.SelectedVideoMode();
    dx.SelectVideoMode(mode == 0 ? 1 : 0);
    ASSERT_TRUE(dx.Active()) << dx.LastError();
    EXPECT_EQ(dx.SelectedVideoMode(), mode);

    screen.Frame(*menu);
    EXPECT_EQ(body_at(), body);
    size_t differing = 0;
    for (size_t i = 0; i < before.size(); ++i) differing += (before[i] & 0xFFFFFF) != (screen.pixels[i] & 0xFFFFFF);
    EXPECT_EQ(differing, 0u) << "the menu, its buttons and their captions look as before";
}

}  // namespace
