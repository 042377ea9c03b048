// Full screen in a mode other than 1024 x 768: the back buffer takes the mode's size, the window
// covering the desktop shows it letter-boxed, and the mouse maps back through the same box.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "engine/shell/frm_main.h"
#include "engine/shell/game_objects.h"
#include "shell_fixture.h"

namespace {

using platform::forms::TMessage;
using platform::forms::TMessage_Kind;

class Full_Screen_Test : public shell_test::Main_Window_Fixture {
protected:
    // Full screen covers the fake's desktop, 1280 x 1024; two more modes the game accepts.
    Full_Screen_Test() {
        video.client_width = 1280;
        video.client_height = 1024;
        video.modes.push_back({false, 1600, 1200, 32});
        video.modes.push_back({false, 1024, 1024, 32});
        main->DirectX().GetVideoModes();
    }
    void Send(TMessage_Kind kind, int32_t x, int32_t y) {
        TMessage m;
        m.kind = kind, m.x = x, m.y = y;
        app.OnMessage(m);
    }
    // The index of the listed 32-bit full-screen mode of that size, -1 when none.
    int32_t Mode_Index(uint32_t width, uint32_t height) const {
        engine::device::TWDirectX& dx = main->DirectX();
        int32_t found = -1;
        for (int32_t i = 0; i < dx.VideoModeCount() && found < 0; ++i) {
            dx.SelectVideoMode(i);
            const auto mode = dx.GetVideoModeInfo();
            if (mode && !mode->is_windowed && mode->width == width && mode->height == height && mode->bits == 32)
                found = i;
        }
        return found;
    }
    using Point = std::pair<int32_t, int32_t>;
    // Starts full screen in that mode; each window point must reach the root as its picture point.
    void Check(uint32_t width, uint32_t height, const std::vector<std::pair<Point, Point>>& points) {
        const int32_t index = Mode_Index(width, height);
        ASSERT_GE(index, 0);
        Start(index);
        ASSERT_TRUE(main->DirectX().Active());
        EXPECT_TRUE(main->DirectX().IsFullScreen());
        EXPECT_EQ(main->DirectX().ClientRect().Width(), int32_t(width));
        EXPECT_EQ(main->DirectX().ClientRect().Height(), int32_t(height));
        ASSERT_NE(video.back, nullptr);
        EXPECT_EQ(video.back->Width(), width);
        EXPECT_EQ(video.back->Height(), height);
        EXPECT_EQ(engine::shell::The_Display_Object()->Screen_Width(), int32_t(width));
        EXPECT_EQ(engine::shell::The_Display_Object()->Screen_Height(), int32_t(height));
        for (const auto& [window, picture] : points) {
            root->calls.clear();
            Send(TMessage_Kind::Mouse_Down, window.first, window.second);
            EXPECT_EQ(root->calls, std::vector<std::string>{"down " + std::to_string(picture.first) + "," +
                                                            std::to_string(picture.second)});
            int32_t x = 0, y = 0;
            main->Get_Mouse_Pos(x, y);
            EXPECT_EQ(Point(x, y), picture);
        }
    }
};

TEST_F(Full_Screen_Test, AWideModeIsScaledBetweenBarsAboveAndBelow) {
    // 1600 x 1200 at 0.8 of its size, 1280 x 960 with bars of 32 above and below.
    Check(1600, 1200,
          {{{640, 512}, {800, 600}}, {{0, 32}, {0, 0}}, {{1279, 991}, {1598, 1198}}, {{640, 10}, {800, -28}}});
}

TEST_F(Full_Screen_Test, ATallModeStandsBetweenBarsLeftAndRight) {
    // 1024 x 1024 at its own size, bars of 128 left and right.
    Check(1024, 1024,
          {{{640, 512}, {512, 512}}, {{128, 0}, {0, 0}}, {{1151, 1023}, {1023, 1023}}, {{100, 5}, {-28, 5}}});
}

}  // namespace
