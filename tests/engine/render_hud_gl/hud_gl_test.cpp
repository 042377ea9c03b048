// The HUD drawn by GL at 1024 x 768 under the off-screen driver, read back from the back buffer.
// With KESTRUNE_HUD_SHOT set to a folder, each frame checked is also written there as a BMP.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/hud_scene/hud_scene.h"
#include "engine/hud_scene/pointer_video.h"
#include "engine/render/fonts.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship_component.h"
#include "support/gl_driver.h"

using namespace hud_test;

namespace {

constexpr uint32_t Red = 0xFF0000, White = 0xFFFFFF, Reload = 0x0000C8, Energy = 0x4040FF;

class HUD_On_GL : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test_support::Keep_GL_Driver_Loaded(); }

    void SetUp() override {
        scene = std::make_unique<HUD_Scene>(video);
        ASSERT_TRUE(scene->dx->Active()) << scene->dx->LastError();
        ASSERT_EQ(scene->dx->ScreenWidth(), 1024);
    }
    void TearDown() override { scene.reset(); }

    // Clears, draws the HUD and reads the frame back.
    void Frame(bool paused, const char* name) {
        scene->dx->ClearRecViewPort(0);
        scene->display->Draw_HUD(paused);
        scene->dx->BackSurface().ReleaseDC();
        uint32_t w = 0, h = 0;
        ASSERT_TRUE(video.Read_Back_Buffer(pixels, w, h));
        ASSERT_EQ(w, 1024u);
        if (const char* folder = std::getenv("KESTRUNE_HUD_SHOT"))
            platform::video::Write_BMP_File(std::string(folder) + "/" + name + ".bmp", pixels, w, h);
    }
    uint32_t At(int32_t x, int32_t y) const { return pixels[size_t(y) * 1024 + size_t(x)] & 0xFFFFFF; }
    int Lit(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t background) const {
        int n = 0;
        for (int32_t y = top; y < bottom; ++y)
            for (int32_t x = left; x < right; ++x) n += At(x, y) != background;
        return n;
    }

    Pointer_Video video;
    std::unique_ptr<HUD_Scene> scene;
    std::vector<uint32_t> pixels;
};

}  // namespace

TEST_F(HUD_On_GL, Indicators_Console_And_Fighter_Orders_At_Their_Places) {
    TDisplay_Object& d = *scene->display;
    TShip& player = scene->Player();
    const int32_t ox = scene->OX(), oy = scene->OY();
    ASSERT_EQ(ox, 12);
    ASSERT_EQ(oy, 468);

    // A target and the waypoint on screen, an energy of 1 in 100, a bank half way through its
    // reload, launched fighters with the pointer over the third order.
    TShip& target = scene->Add_Ship(540, 510);
    target.Radius = 12;
    target.Displayed_Name = "Bandit";
    player.Set_Target(target.ID);
    scene->world.options.Show_And_Set_Waypoint = true;
    d.Waypoint = {470, 520, 0};
    player.Energy = 1, player.Energy_Max = 100;
    TShip_Component gun;
    gun.Weapon_Type = 4;
    gun.Structure = 10;
    gun.Reload_Ms = 1000;
    player.Inventory->Add_Item(scene->world.components.Add(gun), 1, 2, 500, 1, 1);
    player.Launched_Fighters.Add(900);
    const int32_t px = ox + 450, py = oy + 10;
    video.has_pointer = true;
    video.pointer_x = px + 60;
    video.pointer_y = py + 7 + 15 * 2 + 4;

    Frame(false, "hud_on_screen");
    TDisplay_Object::TRect r;
    ASSERT_TRUE(d.Object_Screen_Rect(target.ID, false, r));
    EXPECT_EQ(At(r.left, r.top), Red);
    EXPECT_EQ(At(r.right - 1, r.bottom - 1), Red);
    EXPECT_NE(At(r.left + 3, r.top + 3), Red);
    ASSERT_TRUE(d.Waypoint_Screen_Rect(false, r));
    EXPECT_EQ(At(r.left, r.top), White);
    EXPECT_EQ(At(r.right - 1, r.bottom - 1), White);
    // Energy segment 1 lit, segment 2 not.
    EXPECT_EQ(At(ox + 150 + 4, oy + 105 + 4), Energy);
    EXPECT_EQ(At(ox + 150 + 8, oy + 105 + 4), Overlay_Colour);
    // Bank 2's reload fill reaches row 15, not 16.
    const int32_t bx = ox + 190, by = oy + 40;
    EXPECT_EQ(At(bx + 3, by + 15), Reload);
    EXPECT_EQ(At(bx + 3, by + 16), Overlay_Colour);
    // The hovered order in its colour; the panel elsewhere.
    EXPECT_EQ(At(px + 142, py + 8 + 30), 0x432C88u);
    EXPECT_EQ(At(px + 142, py + 8 + 15), Fighter_Panel_Colour);
    // The overlay's see-through top rows show what lies below.
    EXPECT_EQ(At(ox + 500, oy + 1), 0u);
    EXPECT_EQ(At(ox + 500, oy + 5), Overlay_Colour);

    Frame(true, "hud_paused");
    EXPECT_EQ(At(px + 142, py + 8 + 30), Fighter_Panel_Colour);

    // The target straight behind, far: its arrow at the left edge, pinned 100 from the top.
    target.Position = {500, 100, 0};
    d.Waypoint = {};
    Frame(false, "hud_target_behind");
    EXPECT_EQ(At(5, 100), Edge_First_Colour);
    EXPECT_EQ(At(24, 119), Edge_First_Colour);
    EXPECT_EQ(At(4, 100), 0u);
    EXPECT_GT(Lit(35, 96, 120, 120, 0), 0);
}

TEST_F(HUD_On_GL, Text_Stays_In_Its_Box) {
    auto& back = scene->dx->BackSurface();
    scene->dx->ClearRecViewPort(0);
    Set_Font_Type(back, 9);
    const int32_t used = Draw_Text_Wrapped(back, 100, 100, 120, 60,
                                           "Shields hold at half strength while the hull takes the rest", 0, false);
    back.ReleaseDC();
    uint32_t w = 0, h = 0;
    ASSERT_TRUE(video.Read_Back_Buffer(pixels, w, h));
    EXPECT_GT(used, 0);
    EXPECT_GT(Lit(100, 100, 220, 100 + used, 0), 0);
    const int inside = Lit(100, 100, 221, 100 + used + Text_Height(back, ""), 0);
    EXPECT_EQ(inside, Lit(0, 0, 1024, 768, 0));
}

TEST_F(HUD_On_GL, Local_Radar_Follows_Its_Marks_From_Frame_To_Frame) {
    // The radar is composed in memory and only its changed region reaches the texture: a mark
    // that moves must leave its old place on the screen.
    scene->world.options.Radar_Mode = 2;
    TShip& other = scene->Add_Ship(500, 600);  // 100 ahead: 21 pixels above the centre
    const int32_t rx = scene->OX() + 10, ry = scene->OY() + 10;
    Frame(false, "radar_first");
    const uint32_t mark = At(rx + 63, ry + 63 - 21);
    EXPECT_NE(mark, Radar_Background);
    other.Position = {600, 500, 0};  // 100 to the right
    Frame(false, "radar_second");
    EXPECT_EQ(At(rx + 63, ry + 63 - 21), Radar_Background);
    EXPECT_EQ(At(rx + 63 + 21, ry + 63), mark);
    // The heading tape turns with the ship in the same frames.
    const auto runs_at = [&](double heading) {
        scene->Player().Heading = heading;
        Frame(false, "tape");
        return Lit(scene->OX() + 150 + 60, scene->OY() + 12, scene->OX() + 150 + 68, scene->OY() + 28,
                   Compass_Background);
    };
    EXPECT_GT(runs_at(0), 0);                         // "0" at the centre
    EXPECT_EQ(runs_at(2 * 3.141592653589793 - 0.26), 0);  // 14 degrees on: nothing at the centre
}
