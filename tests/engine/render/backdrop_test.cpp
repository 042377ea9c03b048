// The backdrop pass on a recording device: what each part draws, the line buffer's limits, the
// dust field and the sky box geometry.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/sys/random.h"
#include "render_fixture.h"

namespace {

using platform::video::TD3DPrimitiveType;
using platform::video::TD3DRenderStateType;
using platform::video::TD3DTransformState;
using render_test::Render_Fixture;
using Kind = test_support::Recorded_D3D_Call::Kind;

class Backdrop_Test : public ::testing::Test {
protected:
    // The view and map graphics are set up before Clear_Calls, so each test's recording starts
    // with only the calls it makes itself.
    Backdrop_Test() {
        f.Look({500, 400, -120}, {500, 500, 10}, {0, 0, -1});
        f.display->Load_Campaign_Map_Graphics();
        f.D3D().Clear_Calls();
    }
    // The draw calls of one primitive type, in order.
    std::vector<const test_support::Recorded_D3D_Call*> Draws(TD3DPrimitiveType type) {
        // Plain and indexed draws of the type are both collected, in recording order.
        std::vector<const test_support::Recorded_D3D_Call*> found;
        for (const auto& call : f.D3D().calls)
            if ((call.kind == Kind::DrawPrimitive || call.kind == Kind::DrawIndexedPrimitive) && call.primitive == type)
                found.push_back(&call);
        return found;
    }
    Render_Fixture f;
};

TEST_F(Backdrop_Test, The_Sky_Box_Dust_And_Stars_Draw_Unless_The_System_Map_Is_Open) {
    TDisplay_Object& d = *f.display;
    d.Render_Scene_Backdrop();
    // With high background detail the sky box takes 30 strips and the dust field a single point
    // list of 2000 vertices. Each of the 100 stars gets one sphere test and, being visible, one
    // triangle list.
    EXPECT_EQ(Draws(TD3DPrimitiveType::D3DPT_TRIANGLESTRIP).size(), 30u);
    ASSERT_EQ(Draws(TD3DPrimitiveType::D3DPT_POINTLIST).size(), 1u);
    EXPECT_EQ(Draws(TD3DPrimitiveType::D3DPT_POINTLIST)[0]->lit_vertices.size(), 2000u);
    EXPECT_EQ(f.D3D().Count_Of(Kind::ComputeSphereVisibility), 100u);
    EXPECT_EQ(Draws(TD3DPrimitiveType::D3DPT_TRIANGLELIST).size(), 100u);  // every star visible
    // The detail option is read on each call, so the next backdrop uses 6 strips without any
    // rebuild.
    f.machine.Background_Detail_High = false;
    f.D3D().Clear_Calls();
    d.Render_Scene_Backdrop();
    EXPECT_EQ(Draws(TD3DPrimitiveType::D3DPT_TRIANGLESTRIP).size(), 6u);

    f.D3D().Clear_Calls();
    // An open system map suppresses the whole pass: not even render state calls are recorded.
    d.System_Map_Open = true;
    d.Render_Scene_Backdrop();
    EXPECT_TRUE(f.D3D().calls.empty());
}

// The first transform is the saved view with its translation row zeroed (m[3][0], m[3][2]) and its
// rotation kept, so the box turns with the camera but never moves. The second puts the saved view
// back exactly.
TEST_F(Backdrop_Test, The_Sky_Box_Turns_With_The_Camera_Without_Depth_And_Puts_Everything_Back) {
    TD3DMatrix view_before;
    f.D3D().GetTransform(TD3DTransformState::D3DTRANSFORMSTATE_VIEW, view_before);
    f.display->Draw_Skybox();
    const auto transforms = f.D3D().Calls_Of(Kind::SetTransform);
    ASSERT_EQ(transforms.size(), 2u);
    EXPECT_EQ(transforms[0]->matrix.m[3][0], 0);
    EXPECT_EQ(transforms[0]->matrix.m[3][2], 0);
    EXPECT_EQ(transforms[0]->matrix.m[0][0], view_before.m[0][0]);
    EXPECT_EQ(transforms[1]->matrix, view_before);
    const auto states = f.D3D().Calls_Of(Kind::SetRenderState);
    ASSERT_FALSE(states.empty());
    // Depth testing ends switched on, but one of the recorded calls turned it off while the box
    // was drawn.
    EXPECT_EQ(f.D3D().render_states[TD3DRenderStateType::D3DRENDERSTATE_ZENABLE], 1u);
    bool depth_off = false;
    for (const auto* call : states)
        depth_off |= call->state == TD3DRenderStateType::D3DRENDERSTATE_ZENABLE && call->value == 0;
    EXPECT_TRUE(depth_off);
}

TEST_F(Backdrop_Test, Hidden_Stars_Are_Not_Drawn_And_The_World_Comes_Back) {
    TD3DMatrix world_before;
    f.D3D().GetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, world_before);
    // Wholly outside the left plane, every star is culled, and the world transform is still
    // restored afterwards.
    f.D3D().sphere_visibility = platform::video::D3DSTATUS_CLIPINTERSECTIONLEFT;
    f.display->Draw_Star_Sprites();
    EXPECT_TRUE(Draws(TD3DPrimitiveType::D3DPT_TRIANGLELIST).empty());
    TD3DMatrix world_after;
    f.D3D().GetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, world_after);
    EXPECT_EQ(world_after, world_before);
    // A union flag means the sphere only crosses the plane, so it counts as visible. A failing
    // visibility call counts as hidden.
    f.D3D().sphere_visibility = platform::video::D3DSTATUS_CLIPUNIONLEFT;  // crossing a plane: still seen
    EXPECT_TRUE(f.display->Is_Sphere_Visible({}, 1));
    f.D3D().sphere_visibility_result = platform::video::D3DERR_INVALIDPARAMS;
    EXPECT_FALSE(f.display->Is_Sphere_Visible({}, 1));
}

TEST_F(Backdrop_Test, Grid_Lines_Stop_Before_The_Buffer_Ends) {
    f.world.options.Show_Background_Grid = true;
    f.display->System_Map_Open = true;
    struct Case {
        int32_t Squares, Size;
        size_t Vertices;
    };
    // 100 squares give 101 lines each way, 202 lines of 2 vertices = 404. 1000 squares would need
    // 2002 lines (4004 vertices), so the list stops at 1998 vertices, an even count with no half
    // line. Vertices lie on the plane z = 10.
    for (const Case& c : {Case{100, 10, 404}, Case{1000, 1, 1998}}) {
        SCOPED_TRACE(c.Squares);
        f.world.campaign.Squares_Across = f.world.campaign.Squares_Down = c.Squares;
        f.world.campaign.Map_Square_Size = c.Size;
        f.D3D().Clear_Calls();
        f.display->Render_Scene_Backdrop();
        const auto lines = Draws(TD3DPrimitiveType::D3DPT_LINELIST);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]->lit_vertices.size(), c.Vertices);
        EXPECT_EQ(lines[0]->lit_vertices[0].z, 10.0f);
    }
    // The mouse over the play area adds its marker when there is room.
    f.video.has_cursor = true;
    f.video.cursor_x = 512, f.video.cursor_y = 384;
    f.world.campaign.Squares_Across = f.world.campaign.Squares_Down = 100;
    f.D3D().Clear_Calls();
    f.display->Render_Scene_Backdrop();
    // The marker adds 8 vertices (4 lines), and only when the grid leaves room for them.
    EXPECT_EQ(Draws(TD3DPrimitiveType::D3DPT_LINELIST)[0]->lit_vertices.size(), 404u + 8u);
}

TEST_F(Backdrop_Test, The_Waypoint_Shows_Only_When_Set_And_Asked_For) {
    TDisplay_Object& d = *f.display;
    d.System_Map_Open = true;
    struct Case {
        bool Option;
        TD3DVector Waypoint;
        size_t Draws;
    };
    // Off, or on with the zero waypoint (which counts as unset): nothing is drawn. On and set: one
    // indexed list of 12 indices, four triangles.
    for (const Case& c : {Case{false, {300, 200, 0}, 0}, Case{true, {0, 0, 0}, 0}, Case{true, {300, 200, 0}, 1}}) {
        f.world.options.Show_And_Set_Waypoint = c.Option;
        d.Waypoint = c.Waypoint;
        f.D3D().Clear_Calls();
        d.Render_Scene_Backdrop();
        const auto quads = Draws(TD3DPrimitiveType::D3DPT_TRIANGLELIST);
        ASSERT_EQ(quads.size(), c.Draws);
        if (c.Draws == 0) continue;
        EXPECT_EQ(quads[0]->indices.size(), 12u);
        EXPECT_EQ(quads[0]->lit_vertices[2].x, 25.0f);  // ten times larger on the system map
        // The sphere test uses radius 2.5, while the drawn vertex sits at x = 25.
        EXPECT_EQ(f.D3D().Calls_Of(Kind::ComputeSphereVisibility)[0]->radii[0], 2.5f);
    }
}

TEST(Display_Dust, Dust_Lies_On_The_Map_Above_Or_Below_The_Plane) {
    Render_Fixture f;
    // Seeding the random source makes the field the same on every run.
    platform::Random_Source random(77);
    platform::Scoped_Random seeded(random);
    f.display->Build_Dust_Field();
    int above = 0;
    for (const TD3DLVertex& v : f.display->Dust_Vertices) {
        EXPECT_GE(v.x, 0);
        EXPECT_LE(v.x, 1000);
        EXPECT_NEAR(v.y * 10, std::round(v.y * 10), 0.01);
        EXPECT_GE(std::fabs(v.z), 20);
        EXPECT_LE(std::fabs(v.z), 50);
        EXPECT_EQ(v.color, 0x969696u);
        // Negative z counts as above the plane, the side the fixture cameras look from. About half
        // of the field should fall on each side.
        above += v.z < 0;
    }
    EXPECT_GT(above, 500);
    EXPECT_LT(above, 900);
}

TEST(Display_Sky_Box, Corners_Lie_At_The_Far_Plane_And_High_Detail_Frames_The_Face) {
    Render_Fixture f;
    TDisplay_Object& d = *f.display;
    d.Build_Skybox_Low("l", "r", "f", "b", "t", "d");
    const TSkybox_Quad& left = d.Skybox_Quads[1];
    const float h = 577.35027f;
    EXPECT_NEAR(left.Vertices[0].x, -h, 0.01);
    EXPECT_NEAR(std::sqrt(3.0) * h, 1000.0, 0.01);
    EXPECT_EQ(left.Vertices[1].tv, 1);
    EXPECT_EQ(left.Vertices[2].tu, 1);
    // Positive z is below the plane here, so the bottom face sits at +h.
    EXPECT_NEAR(d.Skybox_Quads[6].Vertices[0].z, h, 0.01);  // the bottom face below the plane

    d.Build_Skybox_High("l", "r", "f", "b", "t", "d");
    // In the high build, quad 5 holds the left face's picture in the middle half of the face (|y|,
    // |z| = h / 2), framed by the quads around it.
    const TSkybox_Quad& face = d.Skybox_Quads[5];  // the left face's own picture
    for (const TD3DLVertex& v : face.Vertices) {
        EXPECT_NEAR(v.x, -h, 0.01);
        EXPECT_NEAR(std::fabs(v.y), h / 2, 0.01);
        EXPECT_NEAR(std::fabs(v.z), h / 2, 0.01);
    }
    EXPECT_NE(face.Texture_Slot, d.Skybox_Quads[1].Texture_Slot);
    // Quads 1 and 29 share one texture slot, the empty space around the pictures.
    EXPECT_EQ(d.Skybox_Quads[1].Texture_Slot, d.Skybox_Quads[30 - 1].Texture_Slot);  // the empty space
}

}  // namespace
