#include <gtest/gtest.h>

#include "platform/video/letterbox.h"

namespace {

using namespace platform::video;

TEST(Letterbox, Picture_Keeps_Its_Proportions_Centred_In_Any_Window) {
    EXPECT_EQ(Letterbox_Rect(1024, 768, 1024, 768), (TRect{0, 0, 1024, 768}));
    EXPECT_EQ(Letterbox_Rect(2048, 768, 1024, 768), (TRect{512, 0, 1536, 768}));   // bars left and right
    EXPECT_EQ(Letterbox_Rect(1024, 1068, 1024, 768), (TRect{0, 150, 1024, 918}));  // bars above and below
    EXPECT_EQ(Letterbox_Rect(512, 384, 1024, 768), (TRect{0, 0, 512, 384}));
    EXPECT_TRUE(Letterbox_Rect(0, 768, 1024, 768).Empty());
}

TEST(Letterbox, Window_Points_Map_Back_To_Picture_Pixels) {
    struct Case {
        uint32_t window_w, window_h;
        int32_t x, y, picture_x, picture_y;
    };
    const Case cases[] = {
        {1024, 768, 100, 200, 100, 200},   // same size: unchanged
        {2048, 768, 1024, 384, 512, 384},  // a wide window's centre is the picture's centre
        {2048, 768, 512, 0, 0, 0},         // the picture's top-left corner
        {2048, 768, 100, 10, -412, 10},    // on the left bar: left of the picture
        {512, 384, 256, 192, 512, 384},    // half size
        {512, 384, 511, 383, 1022, 766},
    };
    for (const Case& c : cases) {
        int32_t px = 0, py = 0;
        Window_To_Picture(c.window_w, c.window_h, 1024, 768, c.x, c.y, px, py);
        EXPECT_EQ(px, c.picture_x) << c.window_w << "x" << c.window_h << " at " << c.x << "," << c.y;
        EXPECT_EQ(py, c.picture_y) << c.window_w << "x" << c.window_h << " at " << c.x << "," << c.y;
    }
}

}  // namespace
