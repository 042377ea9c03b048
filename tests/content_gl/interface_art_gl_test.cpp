// The generated interface sheets drawn through the device layer onto the real GL back buffer, cut
// the way the 2D kit cuts them: the manifest's colours come out where the game puts the cells.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/device/surface_components.h"
#include "engine/device/wdirectx.h"
#include "platform/video/gl_video_system.h"
#include "support/art_manifest.h"
#include "support/gl_driver.h"
#include "support/test_folders.h"

using namespace engine::device;
using platform::video::TRect;

namespace {

const std::filesystem::path Game_Dir = test_support::Game_Dir();

TEST(Interface_Art_On_GL, Tick_Boxes_And_Component_Pictures_Show_The_Manifest_Colours) {
    test_support::Keep_GL_Driver_Loaded();
    const auto manifest = test_support::Art_Manifest::Read(Game_Dir / "Images" / "manifest.txt");
    ASSERT_EQ(manifest.error, "");
    const auto* ticked = manifest.Probe("UI/ButtonsArrow.bmp", "ticked");
    const auto* empty = manifest.Probe("UI/ButtonsArrow.bmp", "empty");
    ASSERT_TRUE(ticked && empty);

    platform::video::TGL_Video_System video("Kestrune");
    TComponent_Owner owner;
    TWDirectX dx(&owner, video);
    dx.Program_Folder = Game_Dir.string() + "/";
    dx.PathImages = dx.AltImagePath = "Images\\";
    dx.DisableDirect3D = false;
    dx.SetBacksurfaces(1);
    dx.OnAcceptVideoMode = [](const TWDirectX::TVideo_Mode_Info& m, bool& accept) {
        if (m.bits < 9 || m.width < 1024 || m.height < 768) accept = false;
    };
    auto sheet = [&](const char* file) {
        auto s = std::make_unique<TWDirectDrawSurface>(&owner);
        s->UseFile = true;
        s->Image = file;
        s->SurfaceDimension = TddSurfaceDimension::sdFromFile;
        s->SetColorKey(0xFF00FF);
        return s;
    };
    const auto arrows = sheet("UI\\ButtonsArrow.bmp");
    const auto pictures = sheet("Components\\Components.bmp");
    const auto boxes = sheet("UI\\ComponentBoxes.bmp");
    dx.Loaded();
    dx.StartAll();
    ASSERT_TRUE(dx.Active()) << dx.LastError();
    ASSERT_TRUE(arrows->Active() && pictures->Active() && boxes->Active()) << dx.LastError();
    dx.ClearRecViewPort(0x00000040);

    // A button of kind 3 is the 29 x 30 cell (frame x 29, state x 30), blitted to its rectangle.
    auto button = [&](int x, int y, int frame) {
        dx.BackSurface().Blt({x, y, x + 29, y + 30}, *arrows->DDBS(), {frame * 29, 0, frame * 29 + 29, 30});
    };
    button(100, 100, 2);
    button(200, 100, 4);
    // A component picture in its box: the 42 x 42 box cell, then the 40 x 40 picture at (+1, +1).
    const int pictures_shown[] = {1, 10, 11, 60};
    for (int i = 0; i < 4; ++i) {
        const int n = pictures_shown[i], x = 300 + 60 * i, y = 300;
        dx.BackSurface().DrawRect(x, y, {2 * 42, 0, 3 * 42, 42}, *boxes->DDBS());
        dx.BackSurface().DrawRect(x + 1, y + 1, {(n - 1) % 10 * 40, (n - 1) / 10 * 40, (n - 1) % 10 * 40 + 40, (n - 1) / 10 * 40 + 40},
                                  *pictures->DDBS());
    }
    std::vector<uint32_t> pixels;
    uint32_t w = 0, h = 0;
    ASSERT_TRUE(video.Read_Back_Buffer(pixels, w, h));
    auto at = [&](int x, int y) { return pixels[size_t(y) * w + size_t(x)] & 0xFFFFFF; };

    EXPECT_EQ(at(100 + 14, 100 + 15), ticked->colour);
    EXPECT_EQ(at(200 + 14, 100 + 15), empty->colour);
    EXPECT_NE(at(100 + 14, 100 + 15), at(200 + 14, 100 + 15));
    for (int i = 0; i < 4; ++i) {
        const int n = pictures_shown[i], x = 300 + 60 * i, y = 300;
        const auto* probe = manifest.Probe("Components/Components.bmp", "picture." + std::to_string(n));
        ASSERT_TRUE(probe) << n;
        EXPECT_EQ(at(x + 1 + 20, y + 1 + 20), probe->colour) << "picture " << n;
        // The box's rim shows round the picture: the weapon colour of box 2.
        EXPECT_NE(at(x, y + 20), 0x000040u) << "picture " << n;
    }
    dx.StopAll();
}

}  // namespace
