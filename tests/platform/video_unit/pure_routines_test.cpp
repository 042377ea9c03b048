/*
 * Checks the device-free helpers of the video layer: view and projection matrices in D3D's
 * row-vector layout, detecting a pixel layout from bit masks and converting colours into it,
 * rounding texture sizes, and classing a bounding sphere against the view frustum. The sphere test
 * builds its matrix from the two matrix routines, so it depends on them being right.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/video/d3d_view_math.h"
#include "platform/video/pixel_layout.h"
#include "platform/video/sphere_visibility.h"
#include "platform/video/texture_size.h"

using namespace platform::video;

// With the eye at z = -10 looking at the origin and y up, the axes match the identity, so only the
// translation row differs: -(0,0,1)·(0,0,-10) = 10 lands in m[3][2].
TEST(Set_View_Matrix, Looking_Along_Z_From_Minus_Ten) {
    TD3DMatrix m;
    ASSERT_EQ(Set_View_Matrix(m, {0, 0, -10}, {0, 0, 0}, {0, 1, 0}), D3D_OK);
    TD3DMatrix expected = Identity_D3D_Matrix();
    expected.m[3][2] = 10;
    EXPECT_EQ(m, expected);
}

// Looking straight down is parallel to the given up (0,1,0), so their cross product is zero; the
// routine must use z as up instead. The translation is -(0,-1,0)·(0,10,0) = 10.
TEST(Set_View_Matrix, Looking_Straight_Down_Falls_Back_To_Z_For_Up) {
    TD3DMatrix m;
    ASSERT_EQ(Set_View_Matrix(m, {0, 10, 0}, {0, 0, 0}, {0, 1, 0}), D3D_OK);
    // View (0, -1, 0) in column 3, Up (0, 0, 1) in column 2, Right = Up x View = (1, 0, 0).
    EXPECT_FLOAT_EQ(m.m[1][2], -1);
    EXPECT_FLOAT_EQ(m.m[2][1], 1);
    EXPECT_FLOAT_EQ(m.m[0][0], 1);
    EXPECT_FLOAT_EQ(m.m[3][2], 10);
}

// Eye equal to target gives no view direction. The call must fail and leave the matrix as it was,
// and the 42 planted in m[0][0] makes any write visible.
TEST(Set_View_Matrix, Degenerate_Input_Leaves_The_Matrix) {
    TD3DMatrix m;
    m.m[0][0] = 42;
    const TD3DMatrix before = m;
    EXPECT_EQ(Set_View_Matrix(m, {1, 2, 3}, {1, 2, 3}, {0, 1, 0}), D3DERR_INVALIDPARAMS);
    EXPECT_EQ(m, before);
}

// With fov π/3 and aspect 0.75: m[1][1] = cot(π/6) = √3 ≈ 1.7320508, and m[0][0] = 0.75 × √3 ≈
// 1.2990381. Also m[2][2] = far/(far−near) = 1000/999 ≈ 1.001001, and m[3][2] is −near times that.
// m[2][3] = 1 with m[3][3] = 0 copies z into w.
TEST(Set_Projection_Matrix, The_Numbers_And_The_Refusals) {
    TD3DMatrix m;
    ASSERT_EQ(Set_Projection_Matrix(m, float(M_PI / 3), 0.75f, 1.0f, 1000.0f), D3D_OK);
    EXPECT_NEAR(m.m[1][1], 1.7320508f, 1e-5);
    EXPECT_NEAR(m.m[0][0], 1.2990381f, 1e-5);
    EXPECT_NEAR(m.m[2][2], 1.001001f, 1e-5);
    EXPECT_NEAR(m.m[3][2], -1.001001f, 1e-5);
    EXPECT_EQ(m.m[2][3], 1.0f);
    EXPECT_EQ(m.m[3][3], 0.0f);
    const TD3DMatrix before = m;
    // Near and far only 0.005 apart are refused, and so is a zero field of view; neither refusal
    // may write to the matrix.
    EXPECT_EQ(Set_Projection_Matrix(m, 1.0f, 1.0f, 5.0f, 5.005f), D3DERR_INVALIDPARAMS);
    EXPECT_EQ(Set_Projection_Matrix(m, 0.0f, 1.0f, 1.0f, 100.0f), D3DERR_INVALIDPARAMS);
    EXPECT_EQ(m, before);
}

// Each row gives a bit depth, masks and palette flag, the layout they must detect, and two
// conversions through it. A palette surface maps both colours to 0xFF. The 4-4-4 masks in 16 bits
// match no layout, so Unknown converts to 0.
TEST(Pixel_Layout, The_Conversion_Table) {
    struct Case {
        uint32_t bits, r, g, b;
        bool palette;
        TPixel_Layout layout;
        uint32_t white, key;  // RGB_To_Pixel(255, 255, 255) and Color_To_Pixel(RGB(255, 0, 255))
    };
    const Case cases[] = {
        {8, 0, 0, 0, true, TPixel_Layout::Palette8, 0xFF, 0xFF},
        {8, 0xE0, 0x1C, 0x03, false, TPixel_Layout::RGB332, 0xFF, 0xE3},
        {16, 0xF800, 0x07E0, 0x001F, false, TPixel_Layout::RGB565, 0xFFFF, 0xF81F},
        {16, 0x001F, 0x07E0, 0xF800, false, TPixel_Layout::RGB565_Reversed, 0xFFFF, 0xF81F},
        {16, 0x7C00, 0x03E0, 0x001F, false, TPixel_Layout::RGB555, 0x7FFF, 0x7C1F},
        {24, 0xFF0000, 0xFF00, 0xFF, false, TPixel_Layout::RGB888, 0xFFFFFF, 0xFF00FF},
        {24, 0xFF, 0xFF00, 0xFF0000, false, TPixel_Layout::RGB888_Reversed, 0xFFFFFF, 0xFF00FF},
        {32, 0xFF0000, 0xFF00, 0xFF, false, TPixel_Layout::XRGB8888, 0xFFFFFF, 0xFF00FF},
        {32, 0xFF, 0xFF00, 0xFF0000, false, TPixel_Layout::XRGB8888_Reversed, 0xFFFFFF, 0xFF00FF},
        {16, 0xF00, 0xF0, 0xF, false, TPixel_Layout::Unknown, 0, 0},
    };
    // The detected layout feeds both conversions, so a wrong detection fails all three checks. The
    // streamed values name the failing row.
    for (const auto& c : cases) {
        const auto layout = Detect_Pixel_Layout(c.bits, c.r, c.g, c.b, c.palette);
        EXPECT_EQ(layout, c.layout) << c.bits << " " << c.r;
        EXPECT_EQ(RGB_To_Pixel(layout, 255, 255, 255), c.white) << int(layout);
        EXPECT_EQ(Color_To_Pixel(layout, 0xFF00FF), c.key) << int(layout);
    }
    // 8-8-8: red and blue swap between a window colour and the pixel; reversed keeps the bytes.
    EXPECT_EQ(Color_To_Pixel(TPixel_Layout::XRGB8888, 0x332211), 0x112233u);
    EXPECT_EQ(Color_To_Pixel(TPixel_Layout::XRGB8888_Reversed, 0x332211), 0x332211u);
    // In 5-6-5, 0x12, 0x34, 0x56 give 0x1000 + 0x1A0 + 0x0A = 0x11AA: the top 5, 6 and 5 bits of
    // each channel.
    EXPECT_EQ(RGB_To_Pixel(TPixel_Layout::RGB565, 0x12, 0x34, 0x56), ((0x12u & 0xF8) << 8) + ((0x34u & 0xFC) << 3) + (0x56u >> 3));
}

// For 100 × 60, rounding to powers of two gives 128 × 64, and squaring takes the larger side,
// giving 128 × 128. Squaring alone gives 100 × 100. A side of 1 stays 1, and 0 × 0 becomes 1 × 1.
TEST(Round_Texture_Size, Powers_Of_Two_And_Squares) {
    EXPECT_EQ(Round_Texture_Size(100, 60, true, true), (TTexture_Size{128, 128}));
    EXPECT_EQ(Round_Texture_Size(100, 60, true, false), (TTexture_Size{128, 64}));
    EXPECT_EQ(Round_Texture_Size(100, 60, false, true), (TTexture_Size{100, 100}));
    EXPECT_EQ(Round_Texture_Size(64, 1, true, false), (TTexture_Size{64, 1}));
    EXPECT_EQ(Round_Texture_Size(0, 0, true, false), (TTexture_Size{1, 1}));
}

// A 90° field with aspect 1 has a half-width of 10 at z = 0, which is 10 from the eye. So x = 10
// lies on the right plane: a radius-2 sphere there sets the union bit but no intersection bit. z =
// -20 is behind the eye, and z = 200 lies past the far plane at z = 90.
TEST(Sphere_Clip_Status, Inside_Crossing_And_Outside) {
    TD3DMatrix view, projection;
    Set_View_Matrix(view, {0, 0, -10}, {0, 0, 0}, {0, 1, 0});
    Set_Projection_Matrix(projection, float(M_PI / 2), 1.0f, 1.0f, 100.0f);
    const TD3DMatrix all = Multiply_D3D(view, projection);
    EXPECT_EQ(Sphere_Clip_Status(all, {0, 0, 0}, 1), 0u);
    const uint32_t crossing = Sphere_Clip_Status(all, {10, 0, 0}, 2);  // on the right plane at z = 0
    EXPECT_NE(crossing & D3DSTATUS_CLIPUNIONRIGHT, 0u);
    EXPECT_EQ(crossing & D3DSTATUS_CLIPINTERSECTIONALL, 0u);
    EXPECT_NE(Sphere_Clip_Status(all, {50, 0, 0}, 1) & D3DSTATUS_CLIPINTERSECTIONRIGHT, 0u);
    EXPECT_NE(Sphere_Clip_Status(all, {0, 0, -20}, 1) & D3DSTATUS_CLIPINTERSECTIONFRONT, 0u);
    EXPECT_NE(Sphere_Clip_Status(all, {0, 0, 200}, 1) & D3DSTATUS_CLIPINTERSECTIONBACK, 0u);
}
