// The device component on the real GL display, headless: start at 1024 x 768, load a picture,
// draw 3D and 2D, present, capture.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "engine/device/light.h"
#include "engine/device/surface_components.h"
#include "engine/device/wdirectx.h"
#include "platform/video/gl_video_system.h"
#include "support/gl_driver.h"
#include "support/temp_folder.h"

using namespace engine::device;
using namespace platform::video;

namespace {

void Write_Bmp(const std::filesystem::path& path, uint32_t w, uint32_t h, uint32_t colour, uint32_t block) {
    const uint32_t stride = (w * 3 + 3) / 4 * 4;
    std::vector<uint8_t> b{'B', 'M'};
    auto put = [&](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b.push_back(uint8_t(v >> (8 * i)));
    };
    put(54 + stride * h, 4), put(0, 4), put(54, 4), put(40, 4), put(w, 4), put(h, 4), put(1, 2), put(24, 2);
    for (int i = 0; i < 6; ++i) put(0, 4);
    for (uint32_t r = 0; r < h; ++r) {
        const uint32_t y = h - 1 - r;
        for (uint32_t x = 0; x < w; ++x) put(x >= 8 && x < 24 && y >= 8 && y < 16 ? block : colour, 3);
        for (uint32_t k = w * 3; k < stride; ++k) b.push_back(0);
    }
    std::filesystem::create_directories(path.parent_path());
    FILE* f = fopen(path.c_str(), "wb");
    fwrite(b.data(), 1, b.size(), f);
    fclose(f);
}

}  // namespace

TEST(TWDirectX_On_GL, Starts_Draws_Presents_And_Stops) {
    test_support::Keep_GL_Driver_Loaded();
    test_support::Temp_Folder folder;
    Write_Bmp(folder.Path() / "Images" / "UI" / "Panel.bmp", 64, 32, 0xFF00FF, 0x00FF00);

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
