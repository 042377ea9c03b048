// Planets, asteroid fields and stars.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "foundation/matrix_routines.h"
#include "gamedata/bitmap_effects.h"
#include "platform/math/d3d_math.h"
#include "platform/sys/dialogs.h"
#include "simulation/stellar/asteroid.h"
#include "simulation/mesh_test_setup.h"
#include "simulation/stellar/nebulae.h"
#include "simulation/stellar/planet.h"
#include "simulation/objects/space_object_factory.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/stellar/star.h"
#include "simulation/stellar/warp_point.h"

namespace {

using mesh_test::Near;
using Kind = test_support::Recorded_D3D_Call::Kind;

using mesh_test::Step;

// Every class registered for the lifetime of this guard; the factory is left as it was.
class Registered_Classes {
public:
    // One guard per class ID from 1 to Last clears that registration for this object's lifetime,
    // and then Register_Space_Object_Classes fills them all. When the guards are destroyed, the
    // factory gets its earlier registrations back.
    Registered_Classes() {
        for (int32_t id = 1; id <= Space_Object_Class::Last; ++id)
            guards_.push_back(std::make_unique<Scoped_Space_Object_Class>(id, nullptr));
        Register_Space_Object_Classes();
    }

private:
    std::vector<std::unique_ptr<Scoped_Space_Object_Class>> guards_;
};

// ---- planets

TEST(Planet, TurnsByItsSpeedScaledByTheTimeRate) {
    // The angle falls by Rotation_Speed each step at rate 4. Rate 7 multiplies that by 8 and rate
    // 1 divides it by 8. So ten steps of 0.01 give -0.1 and -0.8, and ten steps of 0.08 at rate 1
    // give -0.1. Each case starts a new planet at angle 0.
    mesh_test::Mesh_Test_Setup setup;
    struct Case {
        uint8_t rate;
        double speed;
        double after_ten_steps;
    };
    for (const Case c : {Case{4, 0.01, -0.1}, Case{7, 0.01, -0.8}, Case{1, 0.08, -0.1}, Case{7, 0.0, 0.0}}) {
        setup.options.Time_Rate = c.rate;
        TPlanet planet;
        planet.Rotation_Speed = c.speed;
        Step(planet, 10);
        EXPECT_NEAR(planet.Rotation_Angle, c.after_ten_steps, 1e-12) << int(c.rate);
    }
}

// Two steps at 0.25 leave the angle at -0.5. The world matrix must then turn (1, 0, 0) the way a
// rotation of -0.5 about z does.
TEST(Planet, SpinsItsWorldMatrixAboutItsAxis) {
    mesh_test::Mesh_Test_Setup setup;
    TPlanet planet;
    planet.Rotation_Axis_Z = 1;
    planet.Rotation_Speed = 0.25;
    planet.Set_DirectX(setup.DirectX());
    planet.Load_Mesh("point_pair.x", "", "", true);
    Step(planet, 2);
    planet.Update_World_Matrix();
    TD3DMatrix expected = Identity_Matrix();
    Matrix_Multiply(expected, Make_Axis_Rotation_Matrix({0, 0, 1}, -0.5), expected);
    TD3DVector got, want;
    planet.Transform_Point({1, 0, 0}, got);
    Matrix_Transform_Point(expected, {1, 0, 0}, want);
    EXPECT_TRUE(Near(got, want));
}

// While the system map is open, the ambient light is set to mid grey. When it is closed, the only
// display call is Update_Ambient_Light.
TEST(Planet, IsLitBrighterWhileTheSystemMapIsOpen) {
    mesh_test::Mesh_Test_Setup setup;
    TPlanet planet;
    setup.display.System_Map_Open = true;
    planet.Render();
    EXPECT_EQ(setup.display.Ambient_Color, D3D_RGB(0.5, 0.5, 0.5));
    setup.display.System_Map_Open = false;
    setup.display.Calls.clear();
    planet.Render();
    EXPECT_EQ(setup.display.Calls, std::vector<std::string>{"Update_Ambient_Light"});
}

TEST(Planet, SavesItsColonyTextsAndAngles) {
    mesh_test::Mesh_Test_Setup setup;
    TPlanet planet;
    planet.Set_Colony_Info("Mining", "2 Million");
    planet.Planet_Rotation_Z = 0.1;
    planet.Planet_Rotation_X = -0.3;
    planet.Rotation_Angle = -4.5;
    TPlanet copy;
    mesh_test::Save_And_Load(planet, copy);
    EXPECT_EQ(copy.Colony_Type, "Mining");
    EXPECT_EQ(copy.Population, "2 Million");
    EXPECT_EQ(copy.Get_Rotation_Z(), 0.1);
    EXPECT_EQ(copy.Get_Rotation_X(), -0.3);
    EXPECT_EQ(copy.Rotation_Angle, -4.5);
}

// Each class ID must yield an object that reports the same class ID and its paired object type.
TEST(Planet, TheFactoryMakesEveryClassOfThisFamily) {
    Registered_Classes classes;
    const std::pair<uint8_t, uint8_t> expected[] = {{1, 6}, {2, 7}, {3, 8}, {13, 13}, {14, 14}};
    for (const auto& [class_id, type] : expected) {
        auto object = Create_Space_Object_By_Class_ID(class_id);
        ASSERT_NE(object, nullptr) << int(class_id);
        EXPECT_EQ(object->Get_Class_ID(), class_id);
        EXPECT_EQ(object->Get_Space_Object_Type(), type);
    }
}

// ---- asteroid fields

TEST(Asteroid, TumblesAtOneOfElevenRates) {
    // Across 200 fields, each spin is a whole number of thousandths from -0.005 to 0.005, and all
    // eleven values appear. Each field has 1 to 5 rocks.
    mesh_test::Mesh_Test_Setup setup(7);
    std::set<long> rates;
    for (int i = 0; i < 200; ++i) {
        TAsteroid field;
        for (const double spin : {field.Spin_Z, field.Spin_Y, field.Spin_X}) {
            const long thousandths = std::lround(spin * 1000);
            EXPECT_NEAR(spin * 1000, double(thousandths), 1e-9);
            rates.insert(thousandths);
        }
        EXPECT_GE(field.Rock_Count, 1);
        EXPECT_LE(field.Rock_Count, 5);
    }
    EXPECT_EQ(rates, (std::set<long>{-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5}));

    TAsteroid field;
    // Spin adds straight to the rotation: 5 steps at 0.004 give 0.02 about z, and a zero spin
    // about y leaves that rotation at 0.
    field.Spin_Z = 0.004;
    field.Spin_Y = 0.0;
    Step(field, 5);
    EXPECT_NEAR(field.Get_Rotation_Z(), 0.02, 1e-12);
    EXPECT_EQ(field.Get_Rotation_Y(), 0.0);
}

// Three seeds are used, the second at time rate 7. Over 12000 steps, every gap between rumbles,
// the first counted from step 0, lies within 250..2500. Each rumble is a plain play of one of
// three sounds at the field's x and z.
TEST(Asteroid, RumblesEvery250To2500StepsWhateverTheTimeRate) {
    for (const uint64_t seed : {1u, 2u, 3u}) {
        mesh_test::Mesh_Test_Setup setup(seed);
        setup.options.Time_Rate = seed == 2 ? 7 : 4;
        TAsteroid field;
        field.Set_Position(10, 20, 30);
        std::vector<int> rumble_steps;
        for (int step = 1; step <= 12000; ++step) {
            const size_t before = setup.sound.Calls.size();
            Step(field);
            if (setup.sound.Calls.size() != before) rumble_steps.push_back(step);
        }
        ASSERT_GE(rumble_steps.size(), 4u);
        int previous = 0;
        for (const int step : rumble_steps) {
            EXPECT_GE(step - previous, 250) << "seed " << seed;
            EXPECT_LE(step - previous, 2500) << "seed " << seed;
            previous = step;
        }
        for (const auto& call : setup.sound.Calls) {
            EXPECT_EQ(call.Kind, "Play");
            EXPECT_TRUE(call.Name == "Asteroids 1" || call.Name == "Asteroids 2" || call.Name == "Asteroids 3");
            EXPECT_EQ(call.Mode, 0);
            EXPECT_EQ(call.X, 10);
            EXPECT_EQ(call.Z, 30);
        }
    }
}

// Every rock starts within -4.9..5.0 of the new centre on each axis. 450 steps make 90 degrees,
// and each rock's distance to the centre stays the same. Rock 1 on axis 1 starts 4 along +z and
// ends 4 along +x. Save and load keep each rock's kind, axis and position, along with the spin and
// rotation.
TEST(Asteroid, RocksScatterAboutTheNewCentreAndCircleIt) {
    mesh_test::Mesh_Test_Setup setup(5);
    TAsteroid field;
    field.Set_Position(100, -50, 8);
    std::vector<double> distances;
    for (int i = 1; i <= field.Rock_Count; ++i) {
        const TD3DVector d = field.Rocks[size_t(i)].Rock_Position - field.Position;
        for (const float v : {d.x, d.y, d.z}) {
            EXPECT_GE(v, -4.9f - 1e-4f);
            EXPECT_LE(v, 5.0f + 1e-4f);
        }
        distances.push_back(Vector_Length(d));
    }
    Step(field, 450);  // 90 degrees at 0.2 degrees per step
    for (int i = 1; i <= field.Rock_Count; ++i)
        EXPECT_NEAR(Vector_Length(field.Rocks[size_t(i)].Rock_Position - field.Position), distances[size_t(i - 1)], 1e-3);

    field.Rocks[1].Axis = 1;  // about y
    field.Rocks[1].Rock_Position = field.Position + TD3DVector{0, 0, 4};
    Step(field, 450);
    EXPECT_TRUE(Near(field.Rocks[1].Rock_Position - field.Position, {4, 0, 0}, 2e-3f));

    TAsteroid copy;
    mesh_test::Save_And_Load(field, copy);
    EXPECT_EQ(copy.Rock_Count, field.Rock_Count);
    for (int i = 1; i <= field.Rock_Count; ++i) {
        EXPECT_EQ(copy.Rocks[size_t(i)].Kind, field.Rocks[size_t(i)].Kind);
        EXPECT_EQ(copy.Rocks[size_t(i)].Axis, field.Rocks[size_t(i)].Axis);
        EXPECT_EQ(copy.Rocks[size_t(i)].Rock_Position, field.Rocks[size_t(i)].Rock_Position);
    }
    EXPECT_EQ(copy.Spin_X, field.Spin_X);
    EXPECT_EQ(copy.Get_Rotation_Z(), field.Get_Rotation_Z());
}

// ---- stars

class StarTest : public ::testing::Test {
protected:
    // The single glow effect sits at index 1, with element 0 left empty, and its frames are also
    // counted from 1. Its texture slot 4 is filled by the fourth of the four loads below. The
    // quad's corners show that frame 1 covers u 0.25..0.75 and v 0.5..1.0.
    StarTest() {
        auto glow = std::make_unique<TBitmap_Effect>();
        glow->Index = 1;
        glow->Texture_Slot = 4;
        glow->Effect_Type = 8;
        glow->Specific_Type = "Star Glow Standard";
        glow->Effect_Name = "Main Star Glow";
        glow->Number_Of_Frames = 1;
        glow->Frames = {{}, {0.25, 0.5, 0.75, 1.0}};
        Bitmap_Effects.clear();
        Bitmap_Effects.resize(1);
        Bitmap_Effects.push_back(std::move(glow));
        Bitmap_Effect_Count = 1;
        setup.textures.Load_Texture("a", 1, 1);
        setup.textures.Load_Texture("b", 1, 1);
        setup.textures.Load_Texture("c", 1, 1);
        setup.textures.Load_Texture("glow", 1, 1);  // slot 4
    }
    // Bitmap_Effects is global, so it is freed here to keep the glow out of later tests.
    ~StarTest() override { Free_Bitmap_Effects(); }

    mesh_test::Mesh_Test_Setup setup;
};

// Each star picks one of three sound names when constructed and starts its looping sound once
// while stepped. Save and load carry the name over, and each loaded star starts its own sound.
// Each freed star releases its handle in the order the stars were freed, giving three plays and
// three releases.
TEST_F(StarTest, PlaysItsLoopingSoundOnceAndAgainOnlyAfterALoad) {
    auto star = std::make_unique<TStar>();
    EXPECT_TRUE(star->Sound_Name == "Star 1" || star->Sound_Name == "Star 2" || star->Sound_Name == "Star 3");
    star->Set_Position(5, 6, 7);
    Step(*star, 50);
    auto looping = setup.sound.Of_Kind("Play_Looping");
    ASSERT_EQ(looping.size(), 1u);
    EXPECT_EQ(looping[0].Name, star->Sound_Name);
    EXPECT_EQ(looping[0].X, 5);
    const int32_t first = star->Sound_Handle;

    // Two loads of the saved game: the old star is freed each time, and each loaded star runs
    // one sound.
    auto loaded = std::make_unique<TStar>();
    mesh_test::Save_And_Load(*star, *loaded);
    star.reset();
    Step(*loaded, 50);
    auto again = std::make_unique<TStar>();
    mesh_test::Save_And_Load(*loaded, *again);
    const int32_t second = loaded->Sound_Handle;
    loaded.reset();
    Step(*again, 50);
    EXPECT_EQ(again->Sound_Name, setup.sound.Of_Kind("Play_Looping")[0].Name);
    again.reset();

    looping = setup.sound.Of_Kind("Play_Looping");
    const auto released = setup.sound.Of_Kind("Release_Looping");
    ASSERT_EQ(looping.size(), 3u);
    ASSERT_EQ(released.size(), 3u);
    EXPECT_EQ(released[0].Handle, first);
    EXPECT_EQ(released[1].Handle, second);
}

// The glow size is three times the radius: 6 for the mesh's radius of 2, and 30 once Radius is 10
// and Set_Position has run.
TEST_F(StarTest, FindsItsGlowAndScalesItWithItsPlace) {
    TStar star;
    star.Set_DirectX(setup.DirectX());
    star.Load_Mesh("point_pair.x", "", "", true);
    EXPECT_EQ(star.Glow_Effect, 1);
    EXPECT_DOUBLE_EQ(star.Glow_Size, 6.0);  // the mesh's radius is 2
    star.Radius = 10;
    star.Set_Position(1, 1, 1);
    EXPECT_DOUBLE_EQ(star.Glow_Size, 30.0);
}

// With the effect list emptied, loading the mesh shows one error dialog naming the missing glow.
// Glow_Effect stays 0, and the glow part draws nothing.
TEST_F(StarTest, AMissingGlowIsReportedAndDrawsNothing) {
    Free_Bitmap_Effects();
    platform::TRecording_Dialog_Service dialogs;
    platform::Scoped_Dialog_Service dialog_guard(dialogs);
    TStar star;
    star.Set_DirectX(setup.DirectX());
    star.Load_Mesh("point_pair.x", "", "", true);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Error");
    EXPECT_EQ(dialogs.shown[0].text, "Unable to find Star Glow Effect \"Star Glow Standard\".");
    EXPECT_EQ(star.Glow_Effect, 0);
    setup.device.d3d.Clear_Calls();
    star.Render_Sorted_Part(1);
    EXPECT_EQ(setup.device.d3d.Count_Of(Kind::DrawIndexedPrimitive), 0u);
}

// The camera sits 30 units in front of the star along z, so the star's sorted distance is 30. The
// glow quad spans ±6, its glow size, and uses the frame's texture corners, with twelve indices
// over four vertices. It is drawn with the star's position in the world matrix, and the glow
// colour becomes the ambient colour.
TEST_F(StarTest, DrawsItsGlowFacingTheCameraInItsGlowColour) {
    TStar star;
    star.Set_DirectX(setup.DirectX());
    star.Load_Mesh("point_pair.x", "", "", true);
    star.Set_Position(10, 20, 30);
    star.Star_Glow_Colour = 0xFF306090;
    setup.display.Billboard_Matrix = Identity_Matrix();
    setup.display.Camera_Position = {10, 20, 0};
    EXPECT_DOUBLE_EQ(star.Get_Sorted_Part_Distance(1), 30.0);
    EXPECT_TRUE(star.Is_Depth_Sorted());

    // A world matrix marked with an x translation of 99 is set first, to show that the render puts
    // it back afterwards.
    TD3DMatrix kept = Identity_Matrix();
    kept.m[3][0] = 99;
    setup.device.d3d.SetTransform(platform::video::TD3DTransformState::D3DTRANSFORMSTATE_WORLD, kept);
    setup.device.d3d.Clear_Calls();
    star.Render_Sorted_Part(1);

    const auto draws = setup.device.d3d.Calls_Of(Kind::DrawIndexedPrimitive);
    ASSERT_EQ(draws.size(), 1u);
    const auto& v = draws[0]->lit_vertices;
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].x, -6.0f);
    EXPECT_EQ(v[0].y, -6.0f);
    EXPECT_EQ(v[0].tu, 0.25f);
    EXPECT_EQ(v[0].tv, 1.0f);
    EXPECT_EQ(v[2].x, 6.0f);
    EXPECT_EQ(v[2].tu, 0.75f);
    EXPECT_EQ(v[2].tv, 0.5f);
    EXPECT_EQ(draws[0]->indices.size(), 12u);
    const auto worlds = setup.World_At_Draws();
    EXPECT_EQ(worlds[0].m[3][0], 10.0f);
    EXPECT_EQ(worlds[0].m[3][2], 30.0f);
    EXPECT_EQ(setup.device.d3d.transforms[platform::video::TD3DTransformState::D3DTRANSFORMSTATE_WORLD], kept);
    EXPECT_EQ(setup.device.d3d.texture.id, 1004u);
    EXPECT_EQ(setup.display.Ambient_Color, 0xFF306090u);
    EXPECT_NE(std::find(setup.display.Calls.begin(), setup.display.Calls.end(), "Dest_Blend=2"),
              setup.display.Calls.end());
}

}  // namespace

// ---- through the object list

namespace {

// A planet scaled by 2, a nebula with four clouds and a warp point go through one in-memory save
// and load of the whole list. They come back in order at indexes 1 to 3. The planet returns with
// its mesh reloaded and the same world matrix.
TEST(StellarList, ASavedSystemComesBackWithItsMeshesReloaded) {
    mesh_test::Mesh_Test_Setup setup;
    Registered_Classes classes;
    TSpace_Object_List list;
    Scoped_Singleton<TSpace_Object_List> list_guard(Space_Object_List, &list);
    auto planet = std::make_unique<TPlanet>();
    planet->Starting_Scale_X = planet->Starting_Scale_Y = planet->Starting_Scale_Z = 2.0;
    planet->Set_DirectX(setup.DirectX());
    planet->Load_Mesh("point_pair.x", "", "", true);
    planet->Set_Position(30, 40, 0);
    planet->Update_World_Matrix();
    const TD3DMatrix world = planet->World_Matrix;
    list.Add(std::move(planet));
    auto nebula = std::make_unique<TNebulae>();
    nebula->Set_Cloud_Parameters(5, 2, 0.2, 0.002);
    nebula->Build_Clouds(4);
    list.Add(std::move(nebula));
    list.Add(std::make_unique<TWarp_Point>());

    TSave_Writer writer = TSave_Writer::In_Memory();
    Cipher_Begin_Write(writer, 3);
    list.Save_To_Stream(writer);
    TSpace_Object_List loaded;
    TSave_Reader reader = TSave_Reader::From_Bytes(writer.Bytes());
    Cipher_Begin_Read(reader);
    ASSERT_TRUE(loaded.Load_From_Stream(reader, "", setup.DirectX(), nullptr));
    ASSERT_EQ(loaded.Count(), 3);
    auto* again = dynamic_cast<TPlanet*>(loaded.Get_By_Index(1));
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->Root_Frame(), nullptr);
    EXPECT_FLOAT_EQ(static_cast<float>(again->Radius), 4.0f);  // the vertex (2, 0, 0) scaled by 2
    again->Update_World_Matrix();
    EXPECT_EQ(again->World_Matrix, world);
    auto* clouds = dynamic_cast<TNebulae*>(loaded.Get_By_Index(2));
    ASSERT_NE(clouds, nullptr);
    EXPECT_EQ(clouds->Cloud_Count, 4);
    EXPECT_NE(dynamic_cast<TWarp_Point*>(loaded.Get_By_Index(3)), nullptr);
}

// With debug markers on, Render draws a single untextured line list of six vertices. The lines run
// from the position (1, 2, 3) five units along x, y and z, reaching 6, 7 and 8, in blue 0xC8.
TEST(StellarList, TheDebugMarkerDrawsThreeBlueLines) {
    mesh_test::Mesh_Test_Setup setup;
    setup.options.Show_Debug_Markers = true;
    TPlanet planet;
    planet.Set_DirectX(setup.DirectX());
    planet.Set_Position(1, 2, 3);
    planet.Render();  // no mesh: only the marker
    const auto lines = setup.device.d3d.Calls_Of(Kind::DrawPrimitive);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->primitive, platform::video::TD3DPrimitiveType::D3DPT_LINELIST);
    ASSERT_EQ(lines[0]->lit_vertices.size(), 6u);
    EXPECT_EQ(lines[0]->lit_vertices[1].x, 6.0f);
    EXPECT_EQ(lines[0]->lit_vertices[3].y, 7.0f);
    EXPECT_EQ(lines[0]->lit_vertices[5].z, 8.0f);
    EXPECT_EQ(lines[0]->lit_vertices[0].color & 0xFFFFFF, 0x0000C8u);
    EXPECT_FALSE(setup.device.d3d.texture);
}

}  // namespace
