/*
 * Tests of the mesh-backed space object. Each test loads a .x file through the shared fake device
 * setup into a small subclass whose own rotation angles are plain fields. Load sets the device
 * before loading, and World maps a model point through Transform_Point so that results follow the
 * current world matrix. That matrix is refreshed by Update_World_Matrix after each change of
 * position or load. The cases cover starting scale, offset and rotation in the root frame, the
 * object's own angles, hit tests against drawn vertices, random mesh points, save and reload,
 * failed loads, point lists, and collecting and applying textures.
 */
#include "simulation/stellar/xfile_object.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/device/d3d_xfile.h"
#include "foundation/matrix_routines.h"
#include "foundation/typed_lists.h"
#include "platform/math/d3d_math.h"
#include "platform/sys/errors.h"
#include "simulation/objects/space_object_classes.h"
#include "simulation/mesh_test_setup.h"

namespace {

using mesh_test::Near;

// The class and type are fixed to ship, and the three rotation getters return the public fields,
// so a test sets the object's own angles directly.
class Test_Mesh_Object : public TXFile_Object {
public:
    uint8_t Get_Class_ID() const override { return Space_Object_Class::Ship; }
    uint8_t Get_Space_Object_Type() const override { return Space_Object_Type::Ship; }
    double Get_Rotation_Z() const override { return Rotation_Z; }
    double Get_Rotation_Y() const override { return Rotation_Y; }
    double Get_Rotation_X() const override { return Rotation_X; }
    double Rotation_Z = 0, Rotation_Y = 0, Rotation_X = 0;
};

class MeshObject : public ::testing::Test {
protected:
    // The device goes in before Load_Mesh; WithoutADeviceOrANameThereIsNoMesh shows that loading
    // with no device builds no root frame.
    void Load(Test_Mesh_Object& object, const std::string& file) {
        object.Set_DirectX(setup.DirectX());
        object.Load_Mesh(file, "", "", true);
    }
    // Maps a model-space point through the object's current world transform.
    TD3DVector World(const Test_Mesh_Object& object, TD3DVector p) {
        TD3DVector out;
        object.Transform_Point(p, out);
        return out;
    }

    mesh_test::Mesh_Test_Setup setup;
};

// With every starting scale left at 0, the root frame stays identity and Get_Radius reports 0
// despite a Base_Model_Radius of 5, while Radius still comes from the farthest vertex: sqrt(12² +
// 5²) = 13.
TEST_F(MeshObject, AllScalesZeroLeaveTheFrameUnscaledAndThePlacementRadiusZero) {
    Test_Mesh_Object object;
    object.Base_Model_Radius = 5.0;
    Load(object, "two_frames.x");
    ASSERT_NE(object.Root_Frame(), nullptr);
    EXPECT_EQ(object.Root_Frame()->GetMatrix(), Identity_Matrix());
    EXPECT_EQ(object.Get_Radius(), 0.0);
    EXPECT_FLOAT_EQ(static_cast<float>(object.Radius), 13.0f);  // the vertex (12, -5, 0)
}

// Scales 2, 3 and 1 land on the frame's diagonal and the x offset 4 lands in its translation row;
// the expected radius of 15 is 5 × 3, the largest of the scales.
TEST_F(MeshObject, StartingScaleAndOffsetLiveInTheRootFrame) {
    Test_Mesh_Object object;
    object.Base_Model_Radius = 5.0;
    object.Starting_Scale_X = 2.0;
    object.Starting_Scale_Y = 3.0;
    object.Starting_Scale_Z = 1.0;
    object.Starting_Offset_X = 4.0;
    Load(object, "point_pair.x");
    const TD3DMatrix& f = object.Root_Frame()->GetMatrix();
    EXPECT_EQ(f.m[0][0], 2.0f);
    EXPECT_EQ(f.m[1][1], 3.0f);
    EXPECT_EQ(f.m[3][0], 4.0f);  // along the normalised first row
    EXPECT_EQ(object.Get_Radius(), 15.0);
    TD3DVector min, max;
    object.Get_Bounds(min, max);
    EXPECT_TRUE(Near(min, {0, 0, 0}));
    EXPECT_TRUE(Near(max, {8, 3, 0}));  // (2, 0, 0) scaled by 2 and moved by 4; (0, 1, 0) by 3
}

// The y scale of 0 leaves a zero row, yet the y offset 4 still moves the frame by a unit step:
// position (1, 7, 2) plus (0, 4, 0) gives (1, 11, 2). The finiteness check guards against that
// zero row turning into NaN or infinity.
TEST_F(MeshObject, AZeroScaleOnOneAxisMovesAlongTheUnitAxis) {
    Test_Mesh_Object object;
    object.Starting_Scale_X = 1.0;
    object.Starting_Scale_Z = 1.0;  // y stays 0: the frame's second row is zero
    object.Starting_Offset_Y = 4.0;
    Load(object, "point_pair.x");
    EXPECT_EQ(object.Root_Frame()->GetMatrix().m[3][1], 4.0f);
    object.Set_Position(1.0, 7.0, 2.0);
    object.Update_World_Matrix();
    const TD3DVector origin = World(object, {0, 0, 0});
    EXPECT_TRUE(Near(origin, {1, 11, 2})) << origin.x << " " << origin.y << " " << origin.z;
    for (const auto& row : object.World_Matrix.m)
        for (const float v : row) EXPECT_TRUE(std::isfinite(v));
}

// Starting_Rotate_Y 25 sends the x axis to -y and leaves z fixed, so the only turn is about z.
TEST_F(MeshObject, StartingRotateY25TurnsMinusAQuarterAboutZ) {
    Test_Mesh_Object object;
    object.Starting_Rotate_Y = 25;
    Load(object, "point_pair.x");
    object.Update_World_Matrix();
    EXPECT_TRUE(Near(World(object, {1, 0, 0}), {0, -1, 0}));
    EXPECT_TRUE(Near(World(object, {0, 0, 1}), {0, 0, 1}));
}

// Each case sets one of the object's angles and compares where the three unit axes go with an
// identity matrix turned by the listed helper. The z and y angles turn by their signed value with
// the _Pos helpers. On x, -0.5 turns by +0.5 with _Pos and +0.5 turns with _Neg.
TEST_F(MeshObject, TheObjectsOwnAnglesTurnWithTheirSigns) {
    struct Case {
        double z, y, x;
        void (*turn)(TD3DMatrix&, double);
        double angle;
    };
    const Case cases[] = {
        {-0.5, 0, 0, Matrix_Rotate_Z_Pos, -0.5},
        {0, -0.5, 0, Matrix_Rotate_Y_Pos, -0.5},
        {0, 0, -0.5, Matrix_Rotate_X_Pos, 0.5},  // about x by the absolute value
        {0, 0, 0.5, Matrix_Rotate_X_Neg, 0.5},
    };
    for (const Case& c : cases) {
        Test_Mesh_Object object;
        object.Rotation_Z = c.z;
        object.Rotation_Y = c.y;
        object.Rotation_X = c.x;
        Load(object, "point_pair.x");
        object.Update_World_Matrix();
        TD3DMatrix expected = Identity_Matrix();
        c.turn(expected, c.angle);
        for (const TD3DVector p : {TD3DVector{1, 0, 0}, TD3DVector{0, 1, 0}, TD3DVector{0, 0, 1}}) {
            TD3DVector want;
            Matrix_Transform_Point(expected, p, want);
            EXPECT_TRUE(Near(World(object, p), want));
        }
    }
}

// The vertex (2, 0, 0) lies 3 from (5, 0, 0). Reaches 1.0 and 2.0 add up to exactly 3, so it hits
// and hit becomes the vertex. With 1.999 the sum falls short, and the call returns false with hit
// unchanged.
TEST_F(MeshObject, HitAtExactlyTheReach) {
    Test_Mesh_Object object;
    Load(object, "point_pair.x");
    object.Update_World_Matrix();
    TD3DVector hit{9, 9, 9};
    EXPECT_TRUE(object.Hit_Test({5, 0, 0}, hit, 1.0, 2.0));
    EXPECT_EQ(hit, (TD3DVector{2, 0, 0}));
    hit = {9, 9, 9};
    EXPECT_FALSE(object.Hit_Test({5, 0, 0}, hit, 1.0, 1.999));
    EXPECT_EQ(hit, (TD3DVector{9, 9, 9}));
}

// The object gets a starting rotation, a spin and a position, then renders. Each drawn vertex is
// mapped through the world matrix the device held at its draw. Every such point must hit the
// object within 0.001 and come back as the hit point, so hit tests and drawing use the same frame
// transforms.
TEST_F(MeshObject, WhatIsHitIsWhatIsDrawn) {
    Test_Mesh_Object object;
    object.Starting_Rotate_X = 10;
    object.Rotation_Speed = 0.1;
    object.Rotation_Angle = 0.7;
    object.Rotation_Axis_Z = 1;
    Load(object, "two_frames.x");
    object.Set_Position(100, 50, 0);
    object.Update_World_Matrix();
    setup.device.d3d.Clear_Calls();
    object.Render();
    EXPECT_TRUE(object.Drawn);

    // Draws and the world matrices captured at them are paired by index; two_frames.x yields two
    // draws.
    const auto draws = setup.device.d3d.Calls_Of(test_support::Recorded_D3D_Call::Kind::DrawIndexedPrimitive);
    const auto worlds = setup.World_At_Draws();
    ASSERT_EQ(draws.size(), 2u);
    for (size_t d = 0; d < draws.size(); ++d) {
        for (const TD3DVertex& v : draws[d]->vertices) {
            TD3DVector drawn;
            Matrix_Transform_Point(worlds[d], {v.x, v.y, v.z}, drawn);
            TD3DVector hit;
            EXPECT_TRUE(object.Hit_Test(drawn, hit, 0.001, 0.0)) << "draw " << d;
            EXPECT_TRUE(Near(hit, drawn, 1e-3f));
        }
    }
    // The root frame keeps its load-time matrix after drawing.
    EXPECT_EQ(object.Root_Frame()->GetMatrix(), Identity_Matrix());

    // Bounds from the same frames: the second mesh is scaled by its own frame.
    TD3DVector min, max;
    object.Get_Bounds(min, max);
    EXPECT_TRUE(Near(min, {0, -5, 0}));
    EXPECT_TRUE(Near(max, {12, 6, 0}));
}

// Although the object sits at (100, 50, 0), the points come back in model space. Each of 100 calls
// must match one of the six vertices, and all six must appear, so both meshes are sampled.
TEST_F(MeshObject, RandomMeshPointsAreModelSpaceVerticesAsDrawn) {
    Test_Mesh_Object object;
    object.Set_Position(100, 50, 0);
    Load(object, "two_frames.x");
    const std::vector<TD3DVector> vertices = {{10, 5, 0}, {11, 5, 0}, {10, 6, 0}, {10, -5, 0}, {12, -5, 0}, {10, -3, 0}};
    std::set<size_t> seen;
    for (int i = 0; i < 100; ++i) {
        TD3DVector p;
        object.Get_Random_Mesh_Point(p);
        size_t found = vertices.size();
        for (size_t v = 0; v < vertices.size(); ++v)
            if (Near(p, vertices[v])) found = v;
        ASSERT_LT(found, vertices.size()) << p.x << " " << p.y << " " << p.z;
        seen.insert(found);
    }
    EXPECT_EQ(seen.size(), vertices.size());
}

// Save_And_Load writes the object and reads it into copy. The copy keeps names, spin, effect,
// colours and the three point lists, but not the mesh.
TEST_F(MeshObject, SaveAndLoadKeepTheWorldMatrixSpinAndPoints) {
    Test_Mesh_Object object;
    object.Starting_Rotate_X = 7;
    object.Starting_Scale_X = 1.5;
    object.Rotation_Speed = 0.02;
    object.Rotation_Angle = 1.25;
    object.Rotation_Axis_Y = 1;
    object.Star_Glow_Colour = 0xFF102030;
    object.Explosion_Effect = "Big Bang";
    object.Mesh_Class_Name = "Frigate";
    object.Add_Firing_Point({1, 2, 3}, 10, 3590);
    object.Add_Engine_Point({0, -4, 0}, {0, -1, 0}, 0xFF4080C0, 1.5);
    object.Add_Light_Point({0.5f, 0, 0.25f});
    Load(object, "point_pair.x");
    object.Set_Position(3, 4, 5);
    object.Update_World_Matrix();

    Test_Mesh_Object copy;
    mesh_test::Save_And_Load(object, copy);
    EXPECT_EQ(copy.World_Matrix, object.World_Matrix);
    EXPECT_EQ(copy.Rotation_Angle, 1.25);
    EXPECT_EQ(copy.XFile_Name, "point_pair.x");
    EXPECT_EQ(copy.Mesh_Class_Name, "Frigate");
    EXPECT_EQ(copy.Explosion_Effect, "Big Bang");
    EXPECT_EQ(copy.Star_Glow_Colour & 0xFFFFFF, 0x102030u);  // alpha is not stored
    EXPECT_EQ(copy.Get_Mesh(), nullptr);  // the list's loader recreates the mesh
    TD3DVector position;
    uint16_t start = 0, end = 0;
    // Point lists are indexed from 1, so index 1 is the first point added.
    copy.Get_Firing_Point(1, position, start, end);
    EXPECT_EQ(position, (TD3DVector{1, 2, 3}));
    EXPECT_EQ(start, 10);
    EXPECT_EQ(end, 3590);
    TD3DVector offset;
    TD3DColor colour = 0;
    double radius = 0;
    copy.Get_Engine_Point(1, position, offset, colour, radius);
    EXPECT_EQ(offset, (TD3DVector{0, -1, 0}));
    EXPECT_EQ(colour & 0xFFFFFF, 0x4080C0u);
    EXPECT_EQ(radius, 1.5);
    EXPECT_EQ(copy.Get_Light_Point_Count(), 1);

    // Reloading the mesh rebuilds the same world matrix.
    copy.Set_DirectX(setup.DirectX());
    // Reloading from the stored names gives the same world matrix, so the starting rotation and
    // scale come back from the saved fields.
    copy.Load_Mesh(copy.Get_XFile_Name(), copy.Get_Texture_Name(), copy.Get_Transparent_Texture_Name(), true);
    copy.Update_World_Matrix();
    EXPECT_EQ(copy.World_Matrix, object.World_Matrix);
}

// A missing file and a truncated file behave alike. There is no root frame and Radius is 0, and
// the world matrix stays identity despite the position (1, 2, 3). Nothing is drawn, nothing hits
// even with reaches of 1000, the random point falls back to the position, no texture names are
// collected, and both file names are logged.
TEST_F(MeshObject, AMissingOrBrokenMeshDrawsNothingAndIsNeverHit) {
    for (const std::string file : {"no_such_mesh.x", "truncated.x"}) {
        Test_Mesh_Object object;
        object.Set_Position(1, 2, 3);
        Load(object, file);
        EXPECT_EQ(object.Root_Frame(), nullptr) << file;
        EXPECT_EQ(object.Radius, 0.0);
        object.Update_World_Matrix();
        EXPECT_EQ(object.World_Matrix, Identity_Matrix());
        setup.device.d3d.Clear_Calls();
        object.Render();
        EXPECT_FALSE(object.Drawn);
        EXPECT_EQ(setup.device.d3d.Count_Of(test_support::Recorded_D3D_Call::Kind::DrawIndexedPrimitive), 0u);
        TD3DVector hit;
        EXPECT_FALSE(object.Hit_Test({1, 2, 3}, hit, 1000, 1000));
        TD3DVector p;
        object.Get_Random_Mesh_Point(p);
        EXPECT_EQ(p, (TD3DVector{1, 2, 3}));
        std::vector<std::string> names;
        TWordList kinds;
        object.Collect_Texture_Names(names, kinds);
        EXPECT_TRUE(names.empty());
    }
    EXPECT_TRUE(setup.device.Logged("no_such_mesh.x"));
    EXPECT_TRUE(setup.device.Logged("truncated.x"));
}

// A name of only spaces stores nothing, not even the texture name. A final argument of false keeps
// the names but builds no mesh. True with no device set builds no root frame.
TEST_F(MeshObject, WithoutADeviceOrANameThereIsNoMesh) {
    Test_Mesh_Object blank;
    blank.Set_DirectX(setup.DirectX());
    blank.Load_Mesh("   ", "tex.bmp", "", true);
    EXPECT_EQ(blank.Get_Mesh(), nullptr);
    EXPECT_EQ(blank.Get_Texture_Name(), "");  // nothing at all is stored

    Test_Mesh_Object names_only;
    names_only.Load_Mesh("point_pair.x", "tex.bmp", "glass.bmp", false);
    EXPECT_EQ(names_only.Get_Mesh(), nullptr);
    EXPECT_EQ(names_only.Get_Transparent_Texture_Name(), "glass.bmp");

    Test_Mesh_Object no_device;
    no_device.Load_Mesh("point_pair.x", "", "", true);
    EXPECT_EQ(no_device.Root_Frame(), nullptr);
}

// Index 0 zeroes the position but leaves start and end as they were, and index 2 of a one-point
// list leaves start alone too. The setter takes axis 2 as y and skips axis 4 and point 2.
TEST_F(MeshObject, PointGettersIgnoreIndicesOutsideTheList) {
    Test_Mesh_Object object;
    object.Add_Firing_Point({1, 2, 3}, 100, 200);
    TD3DVector position{7, 7, 7};
    uint16_t start = 11, end = 22;
    object.Get_Firing_Point(0, position, start, end);
    EXPECT_EQ(position, (TD3DVector{}));
    EXPECT_EQ(start, 11);
    EXPECT_EQ(end, 22);
    object.Get_Firing_Point(2, position, start, end);
    EXPECT_EQ(start, 11);

    object.Set_Firing_Point_Axis(1, 2, -6.5);
    object.Set_Firing_Point_Axis(1, 4, 99);
    object.Set_Firing_Point_Axis(2, 1, 99);
    object.Get_Firing_Point(1, position, start, end);
    EXPECT_EQ(position, (TD3DVector{1, -6.5f, 3}));

    // The loop adds 65534 points and the next line one more, reaching 65535; one more add throws
    // EInt_Overflow.
    for (int i = 1; i < 65535; ++i) object.Add_Light_Point({});
    object.Add_Light_Point({});
    EXPECT_EQ(object.Get_Light_Point_Count(), 65535);
    EXPECT_THROW(object.Add_Light_Point({}), platform::EInt_Overflow);
}

// The collected names and kinds are 1-based lists, and the mesh's own skin has kind 0.
// Apply_Textures is given "SKIN.bmp" while the collected name is "Skin.bmp", and it still sets the
// handle on the material and the override.
TEST_F(MeshObject, TexturesAreCollectedAndApplied) {
    Test_Mesh_Object object;
    Load(object, "point_pair.x");
    std::vector<std::string> names;
    TWordList kinds;
    object.Collect_Texture_Names(names, kinds);
    ASSERT_EQ(names, std::vector<std::string>{"Skin.bmp"});
    EXPECT_EQ(kinds[1], 0);

    TLongintList indices;
    indices.Add(70000);  // handles grow all run: beyond 16 bits
    object.Apply_Textures({"SKIN.bmp"}, indices);
    TCD3DFileObject* mesh = object.Root_Frame()->GetChild();
    ASSERT_NE(mesh, nullptr);
    TD3DMaterial7 material;
    int32_t texture = 0;
    uint32_t count = 0, first = 0;
    std::string name;
    ASSERT_TRUE(mesh->GetMaterial(0, material, texture, count, first, name));
    EXPECT_EQ(texture, 70000);
    EXPECT_EQ(mesh->OverrideTexture(), 70000);  // the only texture of the mesh
    indices.Put(1, -1);  // a failed load: untextured
    object.Apply_Textures({"SKIN.bmp"}, indices);
    ASSERT_TRUE(mesh->GetMaterial(0, material, texture, count, first, name));
    EXPECT_EQ(texture, 0);
    EXPECT_EQ(mesh->OverrideTexture(), 0);

    Test_Mesh_Object overridden;
    overridden.Set_DirectX(setup.DirectX());
    overridden.Load_Mesh("point_pair.x", "Over.bmp", "Glass.bmp", true);
    names.clear();
    kinds.Clear();
    overridden.Collect_Texture_Names(names, kinds);
    // An override texture replaces the mesh's own name in the collected list.
    EXPECT_EQ(names, std::vector<std::string>{"Over.bmp"});

    Test_Mesh_Object glass;
    glass.Set_DirectX(setup.DirectX());
    glass.Load_Mesh("point_pair.x", "", "Skin.bmp", true);
    names.clear();
    kinds.Clear();
    glass.Collect_Texture_Names(names, kinds);
    // A transparent texture comes first with kind 1, followed by the skin with kind 0.
    EXPECT_EQ(names, (std::vector<std::string>{"Skin.bmp", "Skin.bmp"}));
    EXPECT_EQ(kinds[1], 1);
    EXPECT_EQ(kinds[2], 0);
    TLongintList two;
    two.Add(3);
    two.Add(3);
    // Handle 3 given for both entries becomes the mesh's transparent texture and marks the child
    // object transparent.
    glass.Apply_Textures(names, two);
    EXPECT_EQ(glass.Get_Mesh()->TransparentTexture(), 3);
    EXPECT_TRUE(glass.Root_Frame()->GetChild()->Transparent());
}

}  // namespace
