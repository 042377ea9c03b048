// The device component on the real GL display, headless: start at 1024 x 768, load a picture,
// draw 3D and 2D, present, capture.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/device/light.h"
#include "engine/device/surface_components.h"
#include "engine/device/wdirectx.h"
#include "platform/video/gl_video_system.h"
#include "support/gl_driver.h"
#include "support/image_bytes.h"
#include "support/temp_folder.h"

using namespace engine::device;
using namespace platform::video;

namespace {

// Writes a w x h 24-bit BMP of Colour (0xRRGGBB) below Folder, with a 16 x 8 block of Block at (8, 8)
// from the top left.
void Write_Bmp(const test_support::Temp_Folder& folder, std::string_view file, uint32_t w, uint32_t h, uint32_t colour,
               uint32_t block) {
    std::vector<uint32_t> pixels(size_t(w) * h, colour);
    for (uint32_t y = 8; y < 16 && y < h; ++y)
        for (uint32_t x = 8; x < 24 && x < w; ++x) pixels[size_t(y) * w + x] = block;
    const std::vector<uint8_t> bmp = image_bytes::Bmp24(w, h, pixels);
    folder.Write(file, std::string(bmp.begin(), bmp.end()));
}

}  // namespace

TEST(TWDirectX_On_GL, Starts_Draws_Presents_And_Stops) {
    test_support::Keep_GL_Driver_Loaded();
    test_support::Temp_Folder folder;
    Write_Bmp(folder, "Images/UI/Panel.bmp", 64, 32, 0xFF00FF, 0x00FF00);

    TGL_Video_System video("Kestrune");
    TComponent_Owner owner;
    TWDirectX dx(&owner, video);
    dx.Program_Folder = folder.Path().string() + "/";
    dx.PathImages = dx.AltImagePath = "Images\\";
    dx.DisableDirect3D = false;
    dx.UseZBuffer = true;
    dx.SetBacksurfaces(1);
    dx.LogType = TdxLogging::dxlogAll;
    dx.OnAcceptVideoMode = [](const TWDirectX::TVideo_Mode_Info& m, bool& accept) {
        if (m.bits < 9 || m.width < 1024 || m.height < 768) accept = false;
    };
    TWDirect3DLight light(&owner);
    light.Record().type = TD3DLightType::D3DLIGHT_POINT;
    light.Record().position = {0, 0, -10};
    light.Record().attenuation0 = 1;
    light.SetLightOn(true);
    TWDirectDrawSurface panel(&owner);
    panel.UseFile = true;
    panel.Image = "ui\\panel.BMP";
    panel.SurfaceDimension = TddSurfaceDimension::sdFromFile;
    panel.SetColorKey(0xFF00FF);

    dx.Loaded();
    ASSERT_GT(dx.VideoModeCount(), 0);
    ASSERT_EQ(dx.VideoModeText(0), "Windowed");
    ASSERT_GT(dx.D3DDeviceCount(), 0);
    dx.StartAll();
    ASSERT_TRUE(dx.Active()) << dx.LastError();
    ASSERT_TRUE(panel.Active()) << dx.LastError();
    EXPECT_EQ(dx.ScreenWidth(), 1024);
    EXPECT_EQ(dx.ScreenHeight(), 768);

    dx.ClearRecViewPort(0x00000040);
    dx.SetViewTransform({0, 0, -10}, {0, 0, 0}, {0, 1, 0});
    dx.SetProjectionTransform(float(M_PI / 3), 1.0f, 1000.0f);
    TD3DDevice& device = *dx.Direct3DDevice();
    ASSERT_EQ(device.BeginScene(), D3D_OK);
    device.SetRenderState(TD3DRenderStateType::D3DRENDERSTATE_LIGHTING, 1);
    const TD3DVertex quad[4] = {
        {-1, 1, 0, 0, 0, -1, 0, 0}, {1, 1, 0, 0, 0, -1, 1, 0}, {1, -1, 0, 0, 0, -1, 1, 1}, {-1, -1, 0, 0, 0, -1, 0, 1}};
    const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    ASSERT_EQ(device.DrawIndexedPrimitive(TD3DPrimitiveType::D3DPT_TRIANGLELIST, quad, indices), D3D_OK);
    ASSERT_EQ(device.EndScene(), D3D_OK);
    dx.BackSurface().Draw(10, 20, *panel.DDBS());
    dx.BackSurface().ReleaseDC();

    std::vector<uint32_t> pixels;
    uint32_t w = 0, h = 0;
    ASSERT_TRUE(video.Read_Back_Buffer(pixels, w, h));
    auto at = [&](int x, int y) { return pixels[size_t(y) * w + size_t(x)] & 0xFFFFFF; };
    // The light's white is stored as 255/256: nearly white on the white default material.
    for (int shift : {0, 8, 16}) EXPECT_GE((at(512, 384) >> shift) & 0xFF, 0xF0u);
    EXPECT_EQ(at(5, 5), 0x000040u);       // the cleared viewport
    EXPECT_EQ(at(10, 20), 0x000040u);     // the panel's key colour shows the background
    EXPECT_EQ(at(18, 28), 0x00FF00u);     // the panel's block
    dx.Flip();
    dx.FrameRate();

    dx.StopAll();
    EXPECT_FALSE(dx.Active());
    EXPECT_FALSE(panel.Active());
    // Started again, the surfaces come back from their files.
    dx.StartAll();
    EXPECT_TRUE(panel.Active());
    dx.StopAll();
    const std::string log = folder.Read("Log.log");
    EXPECT_NE(log.find("TDirectX.StartAll - All ok"), std::string::npos);
}
