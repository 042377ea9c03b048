/*
 * Checks that Place_Camera puts the eye, look-at point and up vector of each camera mode around
 * the followed ship, and that it writes Camera_Pan_X and Camera_Pan_Y back so free placement
 * carries on from the same spot. Each test builds on one fixture: a ship at (100, 200) facing +y
 * and a target 60 ahead of it. The tests also cover heading, a target on the ship, a followed
 * object that is gone, and the system map mode.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "engine/shell/camera_placement.h"
#include "simulation/ships/ship.h"
#include "support/fakes/simulation_world.h"

namespace {

using namespace engine::shell;

// Compares each axis within 1e-3 and tags any failure with the case name.
void Expect_Near(const TD3DVector& v, float x, float y, float z, const std::string& what) {
    EXPECT_NEAR(v.x, x, 1e-3) << what;
    EXPECT_NEAR(v.y, y, 1e-3) << what;
    EXPECT_NEAR(v.z, z, 1e-3) << what;
}

class Camera_Test : public ::testing::Test {
protected:
    // Side and behind distances are set, while overhead and height are left at 0 so their default
    // values of 50 and 5 get tested.
    Camera_Test() {
        auto s = std::make_unique<TShip>();
        s->Position = {100, 200, 0};
        s->Heading = 0;
        s->View_Distances[2] = 20;  // side
        s->View_Distances[3] = 0;   // overhead: 50
        s->View_Distances[4] = 30;  // behind
        s->View_Distances[5] = 0;   // height: 5
        ship = s.get();
        ship_id = world.list.Add(std::move(s));
        auto t = std::make_unique<TShip>();
        t->Position = {100, 260, 0};
        target = t.get();
        target_id = world.list.Add(std::move(t));
        camera.Camera_Target_ID = ship_id;
    }

    test_fakes::Simulation_World world;
    TShip* ship = nullptr;
    TShip* target = nullptr;
    Object_ID ship_id = 0, target_id = 0;
    TCamera_State camera;
};

TEST_F(Camera_Test, Each_Mode_Places_The_Eye_Around_The_Followed_Ship) {
    ship->Set_Target(target_id);
    struct Case {
        int32_t mode;
        TD3DVector eye, up;
    };
    const TD3DVector above{0, 1, 0}, side{0, 0, -1};
    const Case cases[] = {
        {1, {100, 175, -35}, above},  // offset: y + Z D, -50 - Z H
        {2, {100, 220, 0}, side},     // front, at the ship's height
        {3, {80, 200, 0}, side},      // left
        {4, {120, 200, 0}, side},     // right
        {5, {100, 180, 0}, side},     // rear
        {6, {100, 200, -50}, above},  // high above: an overhead of 0 stands for 50
        {7, {100, 170, -5}, side},    // above and behind: a height of 0 stands for 5
        {8, {100, 170, -5}, side},    // ship and target: away from the target
    };
    // One camera state is reused for every mode. The pan check traces the eye back: mode 2 puts
    // the eye at (100, 220), so the pan is 100 / 0.5 = 200 and (220 + 25) / 0.5 = 490.
    for (const Case& c : cases) {
        camera.Camera_Mode = c.mode;
        const TCamera_View v = Place_Camera(camera, &world.list);
        const std::string what = "mode " + std::to_string(c.mode);
        Expect_Near(v.eye, c.eye.x, c.eye.y, c.eye.z, what);
        Expect_Near(v.at, 100, 200, 0, what);
        Expect_Near(v.up, c.up.x, c.up.y, c.up.z, what);
        // The free placement goes on from here.
        EXPECT_NEAR(camera.Camera_Pan_X, c.eye.x / 0.5, 1e-3) << what;
        EXPECT_NEAR(camera.Camera_Pan_Y, (c.eye.y + 25) / 0.5, 1e-3) << what;
    }
}

TEST_F(Camera_Test, Heading_Turns_The_Views_And_A_Target_On_The_Ship_Leaves_The_Eye_Above_It) {
    // At a quarter turn, front moves from 20 along +y to 20 along -x, giving x 80, and behind
    // moves from -y to +x, giving 100 + 30 = 130.
    ship->Heading = std::numbers::pi / 2;
    camera.Camera_Mode = 2;
    Expect_Near(Place_Camera(camera, &world.list).eye, 80, 200, 0, "front at a quarter turn");
    camera.Camera_Mode = 7;
    Expect_Near(Place_Camera(camera, &world.list).eye, 130, 200, -5, "behind at a quarter turn");

    // With the target on the ship there is no direction away from it, so mode 8 leaves the eye
    // straight above at height 5.
    target->Position = {100, 200, 0};
    ship->Set_Target(target_id);
    ship->Heading = 0;
    camera.Camera_Mode = 8;
    Expect_Near(Place_Camera(camera, &world.list).eye, 100, 200, -5, "target on the ship");
}

TEST_F(Camera_Test, Without_The_Followed_Object_The_Camera_Stays_Where_It_Was) {
    camera.Camera_Mode = 7;
    Place_Camera(camera, &world.list);  // centre 200, 390
    // Removing and purging makes the lookup fail. Mode 7 left a pan of (200, 390), so the look-at
    // point becomes half of each, (100, 195).
    world.list.Remove_By_ID(ship_id);
    world.list.Purge_Removed();
    const TCamera_View v = Place_Camera(camera, &world.list);
    Expect_Near(v.eye, 100, 170, -35, "free placement");
    Expect_Near(v.at, 100, 195, 0, "free placement");

    // With follow off and no list, only the pan and zoom decide the eye.
    camera.Camera_Follow = false;
    camera.Camera_Pan_X = 0, camera.Camera_Pan_Y = 100, camera.Camera_Zoom = 2;
    Expect_Near(Place_Camera(camera, nullptr).eye, 0, 50, -20, "zoomed default");
}

TEST_F(Camera_Test, The_System_Map_Camera_Looks_Straight_Down_From_Its_Own_Position) {
    // Pan is 10 / 0.5 = 20 for x and (20 + 25) / 0.5 = 90 for y, the same mapping the followed
    // modes use.
    camera.Camera_Mode = 9;
    camera.Free_Camera_Position = {10, 20, -300};
    const TCamera_View v = Place_Camera(camera, &world.list);
    Expect_Near(v.eye, 10, 20, -300, "eye");
    Expect_Near(v.at, 10, 20, 0, "at");
    EXPECT_NEAR(camera.Camera_Pan_X, 20, 1e-4);
    EXPECT_NEAR(camera.Camera_Pan_Y, 90, 1e-4);
}

}  // namespace
