// Nebulae and warp points: the cloud sprites that wheel about a centre.

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/matrix_routines.h"
#include "foundation/path_settings.h"
#include "platform/math/d3d_math.h"
#include "simulation/mesh_test_setup.h"
#include "simulation/stellar/nebulae.h"
#include "simulation/stellar/warp_point.h"

namespace {

using mesh_test::Near;
using Kind = test_support::Recorded_D3D_Call::Kind;

using mesh_test::Step;

// The angle in degrees from A to B about the z axis (both taken relative to Centre).
double Turn_About_Z(const TD3DVector& a, const TD3DVector& b, const TD3DVector& centre) {
    // atan2 gives each point's angle about the centre in the x-y plane. The difference is wrapped
    // into -180..180 so that a turn across the ±180 seam stays small: going from 170 degrees to
    // -170 gives -340, which becomes 20.
    const double a_angle = std::atan2(a.y - centre.y, a.x - centre.x);
    const double b_angle = std::atan2(b.y - centre.y, b.x - centre.x);
    double d = (b_angle - a_angle) * 180.0 / 3.14159265358979324;
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// This measures angles in the x-z plane with atan2(x, z), so a turn from +z toward +x is +90.
double Turn_About_Y(const TD3DVector& a, const TD3DVector& b, const TD3DVector& centre) {
    const double a_angle = std::atan2(a.x - centre.x, a.z - centre.z);
    const double b_angle = std::atan2(b.x - centre.x, b.z - centre.z);
    double d = (b_angle - a_angle) * 180.0 / 3.14159265358979324;
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// Gives the nebula a cloud sprite file, a cloud size of 4 and parameters whose first two show up
// as Radius 20 and Orbit_Max_Height 3. It also sets two sound names and builds the clouds. The
// centre moves to (100, 200, 10) only afterwards, yet the clouds are checked around that point, so
// Set_Position carries them along.
void Build(TNebulae& nebula, uint16_t clouds) {
    nebula.Set_Cloud_Filename("clouds.bmp", false);
    nebula.Set_Cloud_Size(4.0);
    nebula.Set_Cloud_Parameters(20.0, 3.0, 0.2, 0.002);
    nebula.Set_Type_Name("Ion Storm");
    nebula.Set_Sound_Names({"Hiss A", "Hiss B"});
    nebula.Build_Clouds(clouds);
    nebula.Set_Position(100, 200, 10);
}

// ---- nebulae

TEST(Nebulae, CloudsScatterAboutTheCentreAndOrbitAtTheTimeRate) {
    mesh_test::Mesh_Test_Setup setup(3);
    TNebulae nebula;
    Build(nebula, 30);
    EXPECT_EQ(nebula.Radius, 20.0);
    EXPECT_EQ(nebula.Get_Sorted_Part_Count(), 30);
    EXPECT_EQ(nebula.Get_Radar_Point_Count(), 30);
    // Clouds are indexed from 1, so element 0 is skipped throughout.
    for (int i = 1; i <= 30; ++i) {
        const auto& c = nebula.Clouds[size_t(i)];
        EXPECT_GE(c.Position.x, 80.0f - 1e-3f);
        EXPECT_LE(c.Position.x, 120.0f + 1e-3f);
        EXPECT_GE(c.Position.z, 10.0f - 1.5f - 1e-3f);  // -0.5 H .. +2.5 H about the centre
        EXPECT_LE(c.Position.z, 10.0f + 7.5f + 1e-3f);
        EXPECT_EQ(c.Size, 4.0);
        EXPECT_GE(c.Frame, 1);
        EXPECT_LE(c.Frame, 4);
    }

    // At time rate 4, each cloud turns 0.2 degrees about z per step, and at rate 7 it turns eight
    // times that, 1.6. Clouds with Direction up to 3 turn one way and the rest turn the other way.
    // No cloud's height changes.
    for (const auto& [rate, degrees] : {std::pair<uint8_t, double>{4, 0.2}, {7, 1.6}}) {
        setup.options.Time_Rate = rate;
        // before copies the whole array, element 0 included, so before[i] lines up with Clouds[i].
        const std::vector<TNebulae::TNebula_Cloud> before(nebula.Clouds.begin(), nebula.Clouds.end());
        Step(nebula);
        for (int i = 1; i <= 30; ++i) {
            const auto& a = before[size_t(i)];
            const auto& b = nebula.Clouds[size_t(i)];
            if (Vector_Distance(a.Position, nebula.Position) < 1.0) continue;  // too near the axis to measure
            const double sense = a.Direction <= 3 ? 1.0 : -1.0;
            EXPECT_NEAR(Turn_About_Z(a.Position, b.Position, nebula.Position), sense * degrees, 1e-2) << i;
            EXPECT_EQ(b.Position.z, a.Position.z);
        }
    }
}

// A cloud dimmer than 0.5 is set to exactly 0.5, and its step turns positive. One that would pass
// 1.0 (0.999 + 0.002) is held at 1.0, and its step turns negative. After that, 1000 steps keep
// both clouds within 0.5..1.0.
TEST(Nebulae, BrightnessJumpsToHalfAndTurnsThenOscillates) {
    mesh_test::Mesh_Test_Setup setup;
    TNebulae nebula;
    Build(nebula, 2);
    auto& dim = nebula.Clouds[1];
    dim.Brightness = 0.1;
    dim.Brightness_Step = -0.002;
    auto& bright = nebula.Clouds[2];
    bright.Brightness = 0.999;
    bright.Brightness_Step = 0.002;
    Step(nebula);
    EXPECT_EQ(dim.Brightness, 0.5);
    EXPECT_EQ(dim.Brightness_Step, 0.002);
    EXPECT_EQ(bright.Brightness, 1.0);
    EXPECT_EQ(bright.Brightness_Step, -0.002);
    for (int i = 0; i < 1000; ++i) {
        Step(nebula);
        for (const int c : {1, 2}) {
            EXPECT_GE(nebula.Clouds[size_t(c)].Brightness, 0.5);
            EXPECT_LE(nebula.Clouds[size_t(c)].Brightness, 1.0);
        }
    }
}

// After 37 steps the nebula is saved and loaded into a new one. Clouds, type name, sounds, orbit
// height and position all match. The load fetches the cloud bitmap once, from the stellar image
// folder, into texture group 3. Five more steps on each nebula must keep their clouds equal.
TEST(Nebulae, SurvivesSaveAndLoadIdentical) {
    mesh_test::Mesh_Test_Setup setup(11);
    TPath_Settings paths;
    // Path_Settings points at the local paths for this scope, so the expected file name comes from
    // the same settings the load reads.
    Scoped_Singleton<TPath_Settings> path_guard(Path_Settings, &paths);
    TNebulae nebula;
    Build(nebula, 12);
    Step(nebula, 37);
    TNebulae copy;
    mesh_test::Save_And_Load(nebula, copy);
    EXPECT_EQ(copy.Cloud_Count, 12);
    EXPECT_EQ(copy.Clouds, nebula.Clouds);
    EXPECT_EQ(copy.Type_Name, "Ion Storm");
    EXPECT_EQ(copy.Sound_Names, (std::vector<std::string>{"Hiss A", "Hiss B"}));
    EXPECT_EQ(copy.Orbit_Max_Height, 3.0);
    EXPECT_EQ(copy.Position, nebula.Position);
    // The loaded nebula has its bitmap, from the stellar image folder, in the nebula group.
    ASSERT_EQ(setup.textures.Loads.size(), 1u);
    EXPECT_EQ(setup.textures.Loads[0].File_Name, paths.Get_Stellar_Image_File("clouds.bmp"));
    EXPECT_EQ(setup.textures.Loads[0].Group, 3);
    EXPECT_EQ(copy.Cloud_Texture, 1);
    // Both go on turning the same way.
    Step(nebula, 5);
    Step(copy, 5);
    EXPECT_EQ(copy.Clouds, nebula.Clouds);
}

// With no clouds and no sound names, the nebula plays "Nebulae 1" at its position. Plays are 250
// to 500 steps apart, the first comes within 500 steps, and at least six come in 3000 steps. Once
// sound names are set, only those names are played.
TEST(Nebulae, WithoutCloudsItStillSoundsEveryFiveToTenSeconds) {
    mesh_test::Mesh_Test_Setup setup(4);
    TNebulae nebula;
    nebula.Set_Position(1, 2, 3);
    EXPECT_EQ(nebula.Get_Radar_Point_Count(), 0);
    EXPECT_EQ(nebula.Get_Sorted_Part_Count(), 0);
    int previous = 0;
    for (int step = 1; step <= 3000; ++step) {
        const size_t before = setup.sound.Calls.size();
        Step(nebula);
        if (setup.sound.Calls.size() == before) continue;
        EXPECT_GE(step - previous, 250);
        EXPECT_LE(step - previous, 500);
        previous = step;
        EXPECT_EQ(setup.sound.Calls.back().Name, "Nebulae 1");
        EXPECT_EQ(setup.sound.Calls.back().Y, 2);
    }
    EXPECT_GE(setup.sound.Calls.size(), 6u);

    TNebulae named;
    Build(named, 1);
    setup.sound.Calls.clear();
    Step(named, 1000);
    ASSERT_FALSE(setup.sound.Calls.empty());
    for (const auto& call : setup.sound.Calls) EXPECT_TRUE(call.Name == "Hiss A" || call.Name == "Hiss B");
}

// With an identity billboard matrix, the cloud's quad lies in world coordinates at its position,
// ±size along x and y. So (10, 20) ± 2 puts the corners at 8 and 12, and 18 and 22. A brightness
// of 0.5 becomes the ambient grey 0x7F in each channel.
TEST(Nebulae, DrawsEachCloudFacingTheCameraDimmedByItsBrightness) {
    mesh_test::Mesh_Test_Setup setup;
    TNebulae nebula;
    Build(nebula, 1);
    nebula.Set_DirectX(setup.DirectX());
    nebula.Cloud_Texture = setup.textures.Load_Texture("clouds.bmp", 3, 1);
    auto& cloud = nebula.Clouds[1];
    cloud.Frame = 4;
    cloud.Position = {10, 20, 30};
    cloud.Size = 2;
    cloud.Brightness = 0.5;
    setup.display.Billboard_Matrix = Identity_Matrix();
    setup.device.d3d.Clear_Calls();
    nebula.Render_Sorted_Part(1);
    EXPECT_EQ(setup.display.Last_Sphere_Centre, cloud.Position);
    EXPECT_EQ(setup.display.Last_Sphere_Radius, 2.0f);
    const auto draws = setup.device.d3d.Calls_Of(Kind::DrawIndexedPrimitive);
    ASSERT_EQ(draws.size(), 1u);
    const auto& v = draws[0]->lit_vertices;
    ASSERT_EQ(v.size(), 4u);
    EXPECT_TRUE(Near({v[0].x, v[0].y, v[0].z}, {8, 18, 30}));
    EXPECT_TRUE(Near({v[1].x, v[1].y, v[1].z}, {8, 22, 30}));
    EXPECT_TRUE(Near({v[2].x, v[2].y, v[2].z}, {12, 22, 30}));
    EXPECT_EQ(v[0].tu, 0.5f);  // frame 4: the bottom right quarter
    EXPECT_EQ(v[0].tv, 1.0f);
    EXPECT_EQ(v[2].tu, 1.0f);
    EXPECT_EQ(v[2].tv, 0.5f);
    EXPECT_EQ(setup.display.Ambient_Color, 0x7F7F7Fu);
    EXPECT_EQ(setup.device.d3d.texture.id, 1001u);
    EXPECT_EQ(setup.device.d3d.Count_Of(Kind::SetTransform), 0u);  // world coordinates

    // When the sphere test reports the cloud as not visible, nothing is drawn.
    setup.display.Spheres_Visible = false;
    setup.device.d3d.Clear_Calls();
    nebula.Render_Sorted_Part(1);
    EXPECT_EQ(setup.device.d3d.Count_Of(Kind::DrawIndexedPrimitive), 0u);
}

// ---- warp points

TEST(WarpPoint, CloudsPairOffAboutTheCentreWithTheirSpeeds) {
    // The twenty clouds come in pairs: clouds 2k+1 and 2k+2 share row k. Row k lies 2.5 + 0.1k
    // from the centre and turns at 0.6 - 0.05k, so the last pair, row 9, is 3.4 out at 0.15. Each
    // cloud turns about y in one sense or the other, so its y stays the centre's.
    mesh_test::Mesh_Test_Setup setup(9);
    TWarp_Point warp;
    EXPECT_EQ(warp.Radius, 9.0);
    ASSERT_EQ(warp.Cloud_Count, 20);
    warp.Set_Position(50, -40, 6);
    for (int i = 1; i <= 20; ++i) {
        const auto& c = warp.Clouds[size_t(i)];
        const int row = (i - 1) / 2;
        EXPECT_NEAR(Vector_Distance(c.Position, warp.Position), 2.5 + row * 0.1, 1e-4) << i;
        EXPECT_NEAR(c.Speed, 0.6 - row * 0.05, 1e-12);
        EXPECT_TRUE(c.Axis == 1 || c.Axis == 2);
        EXPECT_EQ(c.Position.y, -40.0f);  // turning about y keeps y
    }
}

// A cloud turns by its own Speed in degrees each step at rate 4, and eight times that at rate 7,
// with the sign set by its Axis. Center_Frame advances once a step through 1..4 and wraps, so six
// steps give 2, 3, 4, 1, 2, 3.
TEST(WarpPoint, CloudsWheelAtTheirSpeedsAndTheCentreAnimates) {
    mesh_test::Mesh_Test_Setup setup(9);
    TWarp_Point warp;
    warp.Set_Position(0, 0, 0);
    std::vector<int32_t> frames;
    for (const uint8_t rate : {4, 7}) {
        setup.options.Time_Rate = rate;
        const double scale = rate == 4 ? 1.0 : 8.0;
        const std::vector<TWarp_Point::TWarp_Cloud> before(warp.Clouds.begin(), warp.Clouds.end());
        Step(warp);
        frames.push_back(warp.Center_Frame);
        for (int i = 1; i <= 20; ++i) {
            const auto& a = before[size_t(i)];
            const double sense = a.Axis == 1 ? 1.0 : -1.0;
            EXPECT_NEAR(Turn_About_Y(a.Position, warp.Clouds[size_t(i)].Position, warp.Position),
                        sense * a.Speed * scale, 1e-2)
                << i;
        }
    }
    for (int i = 0; i < 4; ++i) {
        Step(warp);
        frames.push_back(warp.Center_Frame);
    }
    EXPECT_EQ(frames, (std::vector<int32_t>{2, 3, 4, 1, 2, 3}));
}

// Axes 3 and 4 turn a cloud about z, and axes 5 and 6 turn it about x, each pair in opposite
// senses. Axis 9 leaves the cloud in place. The loop reuses cloud 1, and 90 steps at speed 1 make
// a quarter turn, taking (3, 0, 0) to (0, ±3, 0).
TEST(WarpPoint, CloudsFromAStreamTurnAboutTheirOwnAxis) {
    mesh_test::Mesh_Test_Setup setup;
    TWarp_Point warp;
    warp.Set_Position(0, 0, 0);
    struct Case {
        int32_t axis;
        TD3DVector start;
        TD3DVector after_90;
    };
    const Case cases[] = {
        {3, {3, 0, 0}, {0, 3, 0}},  {4, {3, 0, 0}, {0, -3, 0}}, {5, {0, 3, 0}, {0, 0, -3}},
        {6, {0, 3, 0}, {0, 0, 3}},  {9, {0, 3, 0}, {0, 3, 0}},
    };
    for (const Case& c : cases) {
        auto& cloud = warp.Clouds[1];
        cloud.Axis = c.axis;
        cloud.Position = c.start;
        cloud.Speed = 1.0;
        Step(warp, 90);
        EXPECT_TRUE(Near(cloud.Position, c.after_90, 1e-3f)) << c.axis;
    }
}

// Setting the file names loads no texture. Only the load does, with the cloud bitmap going into
// group 4 and the centre bitmap into group 5. Each warp point starts one looping sound at its
// position once it is stepped, and releases that handle when destroyed: the original first, then
// the loaded one.
TEST(WarpPoint, RunsOneLoopingSoundAndRestartsItAfterALoad) {
    mesh_test::Mesh_Test_Setup setup;
    TPath_Settings paths;
    Scoped_Singleton<TPath_Settings> path_guard(Path_Settings, &paths);
    auto warp = std::make_unique<TWarp_Point>();
    warp->Set_Position(7, 8, 9);
    warp->Set_Cloud_Filename("warp_clouds.bmp", false);
    warp->Set_Center_Filename("warp_centre.bmp", false);
    EXPECT_TRUE(setup.textures.Loads.empty());
    Step(*warp, 30);
    auto looping = setup.sound.Of_Kind("Play_Looping");
    ASSERT_EQ(looping.size(), 1u);
    EXPECT_EQ(looping[0].Name, "Warp Point");
    EXPECT_EQ(looping[0].Z, 9);

    auto loaded = std::make_unique<TWarp_Point>();
    mesh_test::Save_And_Load(*warp, *loaded);
    EXPECT_EQ(loaded->Clouds, warp->Clouds);
    EXPECT_EQ(loaded->Center_Frame, warp->Center_Frame);
    ASSERT_EQ(setup.textures.Loads.size(), 2u);
    EXPECT_EQ(setup.textures.Loads[0].File_Name, paths.Get_Stellar_Image_File("warp_clouds.bmp"));
    EXPECT_EQ(setup.textures.Loads[0].Group, 4);
    EXPECT_EQ(setup.textures.Loads[1].File_Name, paths.Get_Stellar_Image_File("warp_centre.bmp"));
    EXPECT_EQ(setup.textures.Loads[1].Group, 5);
    const int32_t first = warp->Sound_Handle;
    warp.reset();
    Step(*loaded, 30);
    loaded.reset();
    EXPECT_EQ(setup.sound.Of_Kind("Play_Looping").size(), 2u);
    const auto released = setup.sound.Of_Kind("Release_Looping");
    ASSERT_EQ(released.size(), 2u);
    EXPECT_EQ(released[0].Handle, first);
}

// The centre sprite spans ±5 around the warp's position, and frame 2 takes the top right quarter
// of the texture. Lighting is off, and both blend factors are set to the same value. Part 20 draws
// the twentieth cloud. Part 21 is past the last cloud and adds no draw, so the count stays at 1.
TEST(WarpPoint, DrawsAdditiveSpritesFacingTheCamera) {
    mesh_test::Mesh_Test_Setup setup;
    TWarp_Point warp;
    warp.Set_DirectX(setup.DirectX());
    warp.Set_Position(1, 2, 3);
    warp.Center_Frame = 2;
    warp.Center_Texture = setup.textures.Load_Texture("centre", 5, 1);
    setup.display.Billboard_Matrix = Identity_Matrix();
    setup.device.d3d.Clear_Calls();
    warp.Render();
    auto draws = setup.device.d3d.Calls_Of(Kind::DrawIndexedPrimitive);
    ASSERT_EQ(draws.size(), 1u);
    const auto& v = draws[0]->lit_vertices;
    EXPECT_EQ(v[0].x, -5.0f);
    EXPECT_EQ(v[0].tu, 0.5f);  // frame 2: the top right quarter
    EXPECT_EQ(v[0].tv, 0.5f);
    EXPECT_EQ(v[2].x, 5.0f);
    EXPECT_EQ(v[2].tu, 1.0f);
    EXPECT_EQ(v[2].tv, 0.0f);
    // The world matrix at the draw carries the warp's y of 2 in its translation row.
    EXPECT_EQ(setup.World_At_Draws()[0].m[3][1], 2.0f);
    EXPECT_EQ(setup.device.d3d.texture.id, 1001u);
    for (const char* state : {"Lighting=0", "Src_Blend=2", "Dest_Blend=2", "Alpha_Func=7"})
        EXPECT_NE(std::find(setup.display.Calls.begin(), setup.display.Calls.end(), state), setup.display.Calls.end())
            << state;

    setup.device.d3d.Clear_Calls();
    warp.Render_Sorted_Part(20);
    EXPECT_EQ(setup.device.d3d.Count_Of(Kind::DrawIndexedPrimitive), 1u);
    EXPECT_EQ(setup.display.Last_Sphere_Radius, 5.0f);
    warp.Render_Sorted_Part(21);
    EXPECT_EQ(setup.device.d3d.Count_Of(Kind::DrawIndexedPrimitive), 1u);
}

}  // namespace
