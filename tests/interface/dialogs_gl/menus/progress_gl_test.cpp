// The progress box drawn by GL: its background and the blue segments of its bar.

#include "../dialog_screen.h"
#include "interface/dialogs/menus/progress_dialog.h"

namespace {

TEST(Progress_On_GL, Half_Way_Shows_Twenty_Three_Segments) {
    dialogs_gl_test::Dialog_Screen screen;
    std::string why;
    if (!screen.Ready(why)) GTEST_SKIP() << why;
    TDC_Dlg_Progress progress(screen.DX(), nullptr);
    progress.TDisplay_Class::Set_Position("Dlg Progress", 338, 277, false);
    progress.Set_Visible(true);
    progress.Set_Caption("Loading Map...");
    static_cast<TProgress_Box&>(progress).Set_Position(50);
    screen.Frame(progress);

    const auto* body = screen.Probe_Of("UI/Dlg_Progress.bmp", "body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(screen.At(338 + body->x, 277 + body->y), body->colour);
    const auto segment = [&](int32_t i) { return screen.At(338 + 39 + 6 * i + 2, 277 + 145); };
    EXPECT_EQ(segment(0), 0x0000FFu);
    EXPECT_EQ(segment(22), 0x0000FFu);
    EXPECT_NE(segment(23), 0x0000FFu);
    EXPECT_NE(screen.At(338 + 39 + 5, 277 + 145), 0x0000FFu);  // the gap after a segment
}

}  // namespace
