// A demo system's frame on the GL display, drawn as the game draws it before the HUD: the sky box
// fills the corners, the background stars shine brighter than the sky, and the textured planet
// shows its texture, lit, at its projected centre. KESTRUNE_SCENE_BMP names a file to keep the
// frame in.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "demo_scene.h"
#include "platform/math/d3d_math.h"
#include "platform/video/gl_video_system.h"
#include "simulation/objects/space_object.h"
#include "simulation/objects/space_object_list.h"
#include "support/gl_driver.h"

namespace {

using render_gl::Demo_Scene;

struct Frame {
    std::vector<uint32_t> pixels;
    uint32_t width = 0, height = 0;
    uint32_t At(int32_t x, int32_t y) const { return pixels[size_t(y) * width + size_t(x)]; }
};

int32_t Red(uint32_t p) { return int32_t((p >> 16) & 0xFF); }
int32_t Green(uint32_t p) { return int32_t((p >> 8) & 0xFF); }
int32_t Blue(uint32_t p) { return int32_t(p & 0xFF); }
int32_t Brightness(uint32_t p) { return Red(p) + Green(p) + Blue(p); }

// The mean colour of a square of the frame.
uint32_t Mean(const Frame& f, int32_t x0, int32_t y0, int32_t side) {
    int64_t r = 0, g = 0, b = 0;
    for (int32_t y = y0; y < y0 + side; ++y)
        for (int32_t x = x0; x < x0 + side; ++x) r += Red(f.At(x, y)), g += Green(f.At(x, y)), b += Blue(f.At(x, y));
    const int64_t n = int64_t(side) * side;
    return uint32_t((r / n) << 16 | (g / n) << 8 | (b / n));
}

TEST(Scene_On_GL, A_Demo_System_Draws_Its_Sky_Stars_And_Textured_Planet) {
    test_support::Keep_GL_Driver_Loaded();
    platform::video::TGL_Video_System video("Kestrune");
    Demo_Scene scene(video, "HalvardReach", "Map_Halvard.txt");
    ASSERT_EQ(scene.Error(), "");
    TDisplay_Object& display = scene.Display();

    const TSpace_Object* planet = nullptr;
    for (int32_t i = 1; i <= scene.Objects().Count() && !planet; ++i)
        if (scene.Objects().Get_By_Index(i)->Get_Class_ID() == 1) planet = scene.Objects().Get_By_Index(i);
    ASSERT_NE(planet, nullptr);
    const TD3DVector at = planet->Position;
    const float r = float(planet->Radius);
    scene.Look({at.x, at.y - 2.5f * r, at.z - 1.5f * r}, at, {0, 0, -1});
    Machine_Options->Background_Detail_High = false;  // each face's own picture, edge to edge
    display.Remove_All_Loaded_Graphics();
    display.Load_Campaign_Map_Graphics();
    display.Load_XFile_Texture_Graphics();
    scene.Render_Frame();
    Frame frame;
    ASSERT_TRUE(scene.Read_Pixels(frame.pixels, frame.width, frame.height));
    ASSERT_EQ(frame.width, 1024u);
    ASSERT_EQ(frame.height, 768u);
    if (const char* out = std::getenv("KESTRUNE_SCENE_BMP"))
        platform::video::Write_BMP_File(out, frame.pixels, frame.width, frame.height);

    // The sky box: the dark blue of the system's sky pictures fills the top left corner (without it
    // only white stars and grey dust would break the black).
    const uint32_t sky = Mean(frame, 0, 0, 96);
    EXPECT_GT(Blue(sky), Red(sky)) << std::hex << sky;
    EXPECT_GT(Blue(sky), Green(sky)) << std::hex << sky;

    // A background star shines brighter than the sky (the dust's exact grey left out).
    platform::video::TRect planet_rect;
    ASSERT_TRUE(display.Object_Screen_Rect(planet->ID, true, planet_rect));
    auto overlaps = [](const platform::video::TRect& a, const platform::video::TRect& b) {
        return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
    };
    int32_t brightest_star = 0;
    for (int32_t i = 1; i <= TDisplay_Object::Star_Sprite_Count; ++i) {
        const TStar_Sprite& star = display.Star_Sprites[i];
        const float half = float(star.Size) / 2;
        const TD3DVector centre =
            star.Position + display.Camera_Left_Axis * half + display.Camera_Up_Axis * half;
        platform::video::TRect rect;
        if (!display.Sphere_Screen_Rect(centre, true, rect, half)) continue;
        if (rect.left < 0 || rect.top < 0 || rect.right >= 1024 || rect.bottom >= 768 || overlaps(rect, planet_rect))
            continue;
        for (int32_t y = rect.top; y <= rect.bottom; ++y)
            for (int32_t x = rect.left; x <= rect.right; ++x)
                if ((frame.At(x, y) & 0xFFFFFF) != 0x969696)
                    brightest_star = std::max(brightest_star, Brightness(frame.At(x, y)));
    }
    EXPECT_GT(brightest_star, Brightness(sky) + 100);

    // The planet: lit and textured at its centre (coloured, not the grey of an untextured mesh).
    const platform::video::TRect& rect = planet_rect;
    const uint32_t centre = Mean(frame, (rect.left + rect.right) / 2 - 4, (rect.top + rect.bottom) / 2 - 4, 8);
    EXPECT_GT(Brightness(centre), 120) << std::hex << centre;
    EXPECT_GT(std::max({Red(centre), Green(centre), Blue(centre)}) - std::min({Red(centre), Green(centre), Blue(centre)}),
              40)
        << std::hex << centre;
}

}  // namespace
