/*
 * Tests a ship's depth-sorted parts and its marker. Engine glows count as sorted parts, and firing
 * points count only while Show_Firing_Points is on; they are numbered from 1 in that order and
 * measured from the camera through World_Matrix. The hidden player's ship has no sorted parts.
 * Draw_Marker draws one six-vertex line primitive whose colour tells friend, foe and the player's
 * target, and whose shape points three radii ahead. The fixture restores the global Player_Ship_ID
 * that tests set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/math/d3d_math.h"
#include "ship_fixture.h"

namespace {

using Call = test_support::Recorded_D3D_Call;

class Ship_Sorted_Parts : public weapon_test::Ship_Fixture {
protected:
    ~Ship_Sorted_Parts() override { Player_Ship_ID = saved_player_; }

    // The colour of the marker the ship draws (all six vertices share it).
    TD3DColor Marker_Colour(TShip& ship) {
        directx.Device.calls.clear();
        ship.Draw_Marker();
        const auto lines = directx.Device.Calls_Of(Call::Kind::DrawPrimitive);
        EXPECT_EQ(lines.size(), 1u);
        if (lines.empty() || lines[0]->lit_vertices.size() != 6) return 0;
        return lines[0]->lit_vertices[0].color;
    }

    Object_ID saved_player_ = Player_Ship_ID;
};

TEST_F(Ship_Sorted_Parts, Engine_Glows_Then_Firing_Points_While_They_Are_Shown) {
    weapon_test::Recording_Ship& ship = Make_Ship(100, 100);
    for (int i = 0; i < 3; ++i) ship.Add_Engine_Point({0, static_cast<float>(-i), 0}, {}, 0xFF0000, 1.0);
    ship.Add_Firing_Point({0, 10, 0}, 0, 10);
    ship.Add_Firing_Point({0, 20, 0}, 0, 10);
    EXPECT_TRUE(ship.Is_Depth_Sorted());
    EXPECT_EQ(ship.Get_Sorted_Part_Count(), 3);
    options.Show_Firing_Points = true;
    EXPECT_EQ(ship.Get_Sorted_Part_Count(), 5);

    // Parts are measured from the camera in world space (here the world matrix is the identity
    // moved to the ship's position).
    display.Camera_Position = {0, 0, 0};
    TD3DMatrix m{};
    for (int k = 0; k < 4; ++k) m.m[k][k] = 1;
    m.m[3][0] = 100;
    m.m[3][1] = 100;
    ship.World_Matrix = m;
    // Part 2 is the engine at local y −1, world (100, 99). Part 5 is the second firing point at
    // local y 20, world (100, 120).
    EXPECT_NEAR(ship.Get_Sorted_Part_Distance(2), std::hypot(100.0, 99.0), 1e-3);
    EXPECT_NEAR(ship.Get_Sorted_Part_Distance(5), std::hypot(100.0, 120.0), 1e-3);
}

TEST_F(Ship_Sorted_Parts, The_Hidden_Players_Ship_Has_No_Sorted_Parts) {
    weapon_test::Recording_Ship& player = Make_Ship(100, 100, false);
    weapon_test::Recording_Ship& other = Make_Ship(200, 100);
    Player_Ship_ID = player.ID;
    EXPECT_TRUE(player.Has_Sorted_Parts());
    options.Hide_Player_Ship = true;
    EXPECT_FALSE(player.Has_Sorted_Parts());
    EXPECT_TRUE(other.Has_Sorted_Parts());
}

TEST_F(Ship_Sorted_Parts, The_Marker_Shows_Friend_Foe_And_The_Players_Target) {
    // Two races give factions 1 and 2. With no player's ship every marker is yellow, and so is the
    // player's own. A ship of the player's faction is blue, another faction dim red, and the
    // player's target full red.
    campaign.Races = {{"Terran", "", "", 0, {}}, {"Krell", "", "", 0, {}}};
    weapon_test::Recording_Ship& player = Make_Ship(100, 100, false);
    weapon_test::Recording_Ship& friend_ship = Make_Ship(200, 100);
    weapon_test::Recording_Ship& foe = Make_Ship(300, 100);
    player.Faction_ID = friend_ship.Faction_ID = 1;
    foe.Faction_ID = 2;
    const TD3DColor yellow = D3D_RGB(200 / 255.0, 200 / 255.0, 0);
    EXPECT_EQ(Marker_Colour(foe), yellow);  // no player's ship
    Player_Ship_ID = player.ID;
    EXPECT_EQ(Marker_Colour(player), yellow);
    EXPECT_EQ(Marker_Colour(friend_ship), D3D_RGB(0, 0, 200 / 255.0));
    EXPECT_EQ(Marker_Colour(foe), D3D_RGB(150 / 255.0, 0, 0));
    player.Player_Target_ID = foe.ID;
    EXPECT_EQ(Marker_Colour(foe), D3D_RGB(1, 0, 0));
}

// Heading π/2 faces −x, so the tip is 3 × 2 = 6 ahead, at x 94. The two rear vertices sit 2 radii
// behind, at x 104, one radius to either side of y 100.
TEST_F(Ship_Sorted_Parts, The_Marker_Points_Three_Radii_Ahead_Of_The_Ship) {
    weapon_test::Recording_Ship& ship = Make_Ship(100, 100);
    ship.Radius = 2;
    ship.Heading = std::numbers::pi / 2;  // toward -x
    directx.Device.calls.clear();
    ship.Draw_Marker();
    const auto lines = directx.Device.Calls_Of(Call::Kind::DrawPrimitive);
    ASSERT_EQ(lines.size(), 1u);
    const auto& v = lines[0]->lit_vertices;
    ASSERT_EQ(v.size(), 6u);
    EXPECT_NEAR(v[0].x, 94, 1e-4);
    EXPECT_NEAR(v[0].y, 100, 1e-4);
    EXPECT_NEAR(v[1].x, 104, 1e-4);
    EXPECT_NEAR(std::fabs(v[1].y - 100), 2, 1e-4);
    EXPECT_NEAR(v[3].x, 104, 1e-4);
    EXPECT_NEAR(v[1].y + v[3].y, 200, 1e-4);
}

}  // namespace
