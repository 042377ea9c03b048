// Projection, screen rectangles, screen-to-world and picking, on a camera above the play area.

#include <gtest/gtest.h>

#include <memory>

#include "render_fixture.h"
#include "scene_objects.h"
#include "simulation/objects/space_object_list.h"

namespace {

using render_test::Render_Fixture;
using render_test::Scene_Object;

// The camera 100 above (500, 500) of the plane z = 10, looking down (+z), north (+y) up.
class Camera_Test : public ::testing::Test {
protected:
    // The eye sits 100 from the plane z = 10, with up +y, so north is up the screen and smaller x
    // lies to the left.
    Camera_Test() { f.Look({500, 500, -90}, {500, 500, 10}, {0, 1, 0}); }
    TDisplay_Object& D() { return *f.display; }
    void Mouse(int32_t x, int32_t y) {
        f.video.has_cursor = true;
        f.video.cursor_x = x;
        f.video.cursor_y = y;
    }
    // The class ID selects the kind; the picking test relies on kinds 3 and 10 never being picked.
    Object_ID Add(uint8_t class_id, TD3DVector position, double radius) {
        auto object = std::make_unique<Scene_Object>(nullptr, "o", class_id);
        object->Position = position;
        object->Radius = radius;
        return f.world.list.Add(std::move(object));
    }
    Render_Fixture f;
};

TEST_F(Camera_Test, Points_Project_Inside_The_View_Only_In_Front_Of_The_Eye) {
    TD3DMatrix world, view, projection;
    auto& d3d = f.D3D();
    d3d.GetTransform(platform::video::TD3DTransformState::D3DTRANSFORMSTATE_WORLD, world);
    d3d.GetTransform(platform::video::TD3DTransformState::D3DTRANSFORMSTATE_VIEW, view);
    d3d.GetTransform(platform::video::TD3DTransformState::D3DTRANSFORMSTATE_PROJECTION, projection);
    TD3DMatrix viewport;
    // The viewport maps clip space onto 1024 x 768: x * 512 + 512 and y * -384 + 384. The minus
    // sign turns +y up the screen.
    viewport.m[0][0] = 512, viewport.m[1][1] = -384, viewport.m[2][2] = 1;
    viewport.m[3][0] = 512, viewport.m[3][1] = 384, viewport.m[3][3] = 1;
    struct Case {
        const char* Name;
        TD3DVector Point;
        bool Inside;
        double X, Y;
    };
    const Case cases[] = {
        {"centre", {500, 500, 10}, true, 512, 384},
        {"north of the centre shows above it", {500, 520, 10}, true, 512, -1},
        {"behind the eye", {500, 500, -190}, false, 0, 0},
        {"at the eye (w = 0)", {500, 500, -90}, false, 0, 0},
        {"far off to the side", {5000, 500, 10}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // -7 marks outputs that a rejected point must leave unchanged.
        double sx = -7, sy = -7;
        EXPECT_EQ(TDisplay_Object::Project_Point(world, view, projection, viewport, c.Point.x, c.Point.y, c.Point.z, sx,
                                                 sy),
                  c.Inside);
        if (!c.Inside) {
            EXPECT_EQ(sx, -7);  // left as they were
        } else if (c.Y >= 0) {
            EXPECT_NEAR(sx, c.X, 0.01);
            EXPECT_NEAR(sy, c.Y, 0.01);
        } else {
            EXPECT_LT(sy, 384);
        }
    }
}

TEST_F(Camera_Test, Sphere_Rectangles_Take_The_Screen_Edge_For_Lost_Corners) {
    platform::video::TRect rect{-1, -1, -1, -1};
    // A sphere of radius 10 at the centre gives a rectangle around (512, 384), even on both sides
    // to within a pixel.
    ASSERT_TRUE(D().Sphere_Screen_Rect({500, 500, 10}, true, rect, 10));
    EXPECT_LT(rect.left, 512);
    EXPECT_GT(rect.right, 512);
    EXPECT_LT(rect.top, 384);
    EXPECT_GT(rect.bottom, 384);
    EXPECT_NEAR(rect.right - 512, 512 - rect.left, 1);

    // Its left corners lie beyond the left edge.
    const platform::video::TRect kept = rect;
    // Centred at x = 430, the sphere reaches past the left edge. Requiring all corners fails and
    // leaves rect alone; otherwise the lost side is clamped to 0.
    EXPECT_FALSE(D().Sphere_Screen_Rect({430, 500, 10}, true, rect, 10));
    EXPECT_EQ(rect, kept);
    ASSERT_TRUE(D().Sphere_Screen_Rect({430, 500, 10}, false, rect, 10));
    EXPECT_EQ(rect.left, 0);
    EXPECT_GT(rect.right, 0);

    // Behind the eye fails in both modes.
    for (bool need_all : {false, true}) EXPECT_FALSE(D().Sphere_Screen_Rect({500, 500, -300}, need_all, rect, 10));

    const Object_ID id = Add(1, {500, 500, 10}, 10);
    EXPECT_TRUE(D().Object_Screen_Rect(id, true, rect));
    EXPECT_FALSE(D().Object_Screen_Rect(Object_ID(id + 1), false, rect));
    D().Set_Waypoint(500, 500);
    EXPECT_TRUE(D().Waypoint_Screen_Rect(true, rect));
}

TEST_F(Camera_Test, Screen_Points_Meet_The_Plane_Inside_The_Viewport) {
    struct Case {
        const char* Name;
        int32_t X, Y;
        double Height;
        bool Check;
        bool Found;
    };
    // Pixel 1024 still counts and 1025 does not. Height 1000 meets the ray off the play area,
    // which is rejected only when Check is set.
    const Case cases[] = {
        {"centre", 512, 384, 10, true, true},
        {"right edge", 1024, 384, 10, true, true},
        {"one past the right edge", 1025, 384, 10, true, false},
        {"bottom edge", 512, 768, 10, false, true},
        {"above the top", 512, -1, 10, false, false},
        {"beyond the play area, checked", 1024, 384, 1000, true, false},
        {"beyond the play area, unchecked", 1024, 384, 1000, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        double x = -1, y = -1;
        EXPECT_EQ(D().Screen_To_World(c.X, c.Y, c.Height, x, y, c.Check), c.Found);
        if (std::string(c.Name) == "centre") {
            EXPECT_NEAR(x, 500, 0.01);
            EXPECT_NEAR(y, 500, 0.01);
        }
        // A miss leaves the outputs unchanged.
        if (!c.Found) {
            EXPECT_EQ(x, -1);
        }
    }
    // Looking along the plane: the centre ray never meets it.
    f.Look({500, 0, 10}, {500, 100, 10}, {0, 0, -1});
    double x = 0, y = 0;
    EXPECT_FALSE(D().Screen_Point_To_World(512, 384, x, y));
}

TEST_F(Camera_Test, The_Mouse_Picks_The_Nearest_Pickable_Object) {
    Mouse(512, 384);
    // Distances along the ray from the eye at z = -90: nebula 50, bolt 60, ship 70, planet 100.
    // The ship wins because kinds 3 and 10 are skipped.
    const Object_ID nebula = Add(3, {500, 500, -40}, 30);  // nearest, but never picked
    const Object_ID bolt = Add(10, {500, 500, -30}, 5);
    const Object_ID planet = Add(1, {500, 500, 10}, 20);
    const Object_ID ship = Add(4, {500, 500, -20}, 4);
    const Object_ID twin = Add(4, {500, 500, -20}, 4);  // same distance: the lower ID stays
    const Object_ID aside = Add(4, {560, 500, -20}, 4);  // not on the ray
    EXPECT_EQ(D().Object_Under_Mouse(0), ship);
    // Passing the current pick moves on: ship gives twin, and planet, the only pickable object
    // left, gives 0.
    EXPECT_EQ(D().Object_Under_Mouse(ship), twin);
    f.world.list.Remove_By_ID(ship);
    f.world.list.Remove_By_ID(twin);
    f.world.list.Purge_Removed();
    EXPECT_EQ(D().Object_Under_Mouse(0), planet);
    EXPECT_EQ(D().Object_Under_Mouse(planet), 0);
    Mouse(1025, 384);
    EXPECT_EQ(D().Object_Under_Mouse(0), 0);
    f.video.has_cursor = false;  // no window: off every viewport
    EXPECT_EQ(D().Object_Under_Mouse(0), 0);
    (void)nebula, (void)bolt, (void)aside;
}

TEST_F(Camera_Test, The_Mouse_Marks_A_Point_Of_The_Play_Area) {
    Mouse(512, 384);
    double x = 0, y = 0;
    ASSERT_TRUE(D().Mouse_World_Pos(x, y));
    EXPECT_NEAR(x, 500, 0.01);
    // At the screen centre the ray runs straight down, so any height gives (500, 500).
    ASSERT_TRUE(D().Mouse_World_Pos_At(x, y, -40));
    EXPECT_NEAR(y, 500, 0.01);
}

TEST(Display_View, The_Basis_Faces_The_Camera_And_Degenerates_To_Zero) {
    Render_Fixture f;
    TDisplay_Object& d = *f.display;
    // The back axis is the normalised eye minus target, (0, 0, -1). Up (0, 2, 0) is normalised to
    // (0, 1, 0), and left comes out as -x.
    d.Set_View({0, 0, -10}, {0, 0, 0}, {0, 2, 0});
    EXPECT_EQ(d.Camera_Back_Axis, (TD3DVector{0, 0, -1}));
    EXPECT_EQ(d.Camera_Up_Axis, (TD3DVector{0, 1, 0}));
    EXPECT_EQ(d.Camera_Left_Axis, (TD3DVector{-1, 0, 0}));  // left of the screen
    EXPECT_EQ(d.Camera_Up, (TD3DVector{0, 1, 0}));
    EXPECT_EQ(d.Camera_Position, (TD3DVector{0, 0, -10}));
    EXPECT_EQ(d.Billboard_Matrix.m[0][0], -1);
    EXPECT_EQ(d.Billboard_Matrix.m[2][2], -1);
    EXPECT_EQ(d.Billboard_Matrix.m[3][3], 1);

    // With eye equal to target there is no view direction, so the back and left axes are zero
    // while up is still normalised.
    d.Set_View({3, 3, 3}, {3, 3, 3}, {0, 0, 5});  // eye = at
    EXPECT_EQ(d.Camera_Back_Axis, TDisplay_Object::Zero_Vector);
    EXPECT_EQ(d.Camera_Left_Axis, TDisplay_Object::Zero_Vector);
    EXPECT_EQ(d.Camera_Up_Axis, (TD3DVector{0, 0, 1}));

    // An up vector along the view leaves no perpendicular part, so up and left both come out zero.
    d.Set_View({0, 0, -10}, {0, 0, 0}, {0, 0, 1});  // up along the view
    EXPECT_EQ(d.Camera_Up_Axis, TDisplay_Object::Zero_Vector);
    EXPECT_EQ(d.Camera_Left_Axis, TDisplay_Object::Zero_Vector);
}

}  // namespace
