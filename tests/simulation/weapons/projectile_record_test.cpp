// Saving, loading and drawing of the flying projectiles.

#include <gtest/gtest.h>

#include "projectile_fixture.h"
#include "simulation/objects/occupancy_grid.h"

namespace {

using Kind = test_support::Recorded_D3D_Call::Kind;
using weapon_test::Target_Ship;

// The projectile fixture supplies ships, weapons and launches; this test only adds record and
// drawing checks.
class Projectile_Record_Test : public weapon_test::Projectile_Fixture {};

TEST_F(Projectile_Record_Test, AFlyingTorpedoKeepsItsFramePathAndHitPoints) {
    Target_Ship& shooter = Ship_At(100, 100, 5);
    Target_Ship& target = Ship_At(100, 900, 5);
    // The third Add_Weapon value 40 becomes the torpedo's hit points.
    TTorpedo& torpedo = Launch<TTorpedo>(TD3DVector{100, 110, 0}, shooter.ID, target.ID, Add_Weapon(1, 900, 40));
    Step(7);
    // Taking 15 damage leaves 40 - 15 = 25 hit points.
    torpedo.Take_Damage(0, 1, 15, TD3DVector{}, false, false);
    auto copy = Round_Trip(torpedo);
    EXPECT_EQ(copy->Frame, 2);
    EXPECT_EQ(copy->Anim_Counter, torpedo.Anim_Counter);
    // Seven steps at speed 10 cover 70.
    EXPECT_EQ(copy->Distance_Travelled, 70.0);
    EXPECT_EQ(copy->Hit_Points, 25.0);
    EXPECT_EQ(copy->Target_ID, target.ID);
    EXPECT_EQ(copy->Shooter_ID, shooter.ID);
    EXPECT_EQ(copy->Speed, 10.0) << "from the effect";
    EXPECT_EQ(copy->Radius, 2.0);
    // Reading a record in the older format gives no hit points, so they load as 0.
    EXPECT_EQ(Round_Trip(torpedo, "1.09", false)->Hit_Points, 0.0) << "older files have no hit points";
}

TEST_F(Projectile_Record_Test, DirectedTorpedoAndBoltRecordsRoundTrip) {
    Target_Ship& shooter = Ship_At(100, 100, 5);
    Target_Ship& target = Ship_At(300, 100, 5);
    TDirected_Torpedo& dt =
        Launch<TDirected_Torpedo>(TD3DVector{100, 110, 0}, shooter.ID, target.ID, Add_Weapon(2, 900, 7));
    TBolt& bolt = Launch<TBolt>(TD3DVector{100, 110, 0}, shooter.ID, target.ID, Add_Weapon(4, 900));
    Step(3);
    auto dt_copy = Round_Trip(dt);
    EXPECT_EQ(dt_copy->Heading, dt.Heading);
    // Turn rate, hit points 7 and distance 30 after three steps all come back from the record.
    EXPECT_EQ(dt_copy->Turn_Rate, 0.1);
    EXPECT_EQ(dt_copy->Hit_Points, 7.0);
    EXPECT_EQ(dt_copy->Distance_Travelled, 30.0);
    auto bolt_copy = Round_Trip(bolt);
    EXPECT_EQ(bolt_copy->Direction, bolt.Direction);
    // The bolt's life is 2000 ms.
    EXPECT_EQ(bolt_copy->Timer_Limit_Ms, 2000);
    EXPECT_EQ(bolt_copy->Weapon_Component_ID, bolt.Weapon_Component_ID);
    // The bolt's target is read back through Get_Target_ID, which is its accessor for the target.
    EXPECT_TRUE(bolt_copy->Get_Target_ID() == target.ID);
}

TEST_F(Projectile_Record_Test, TorpedoSpritesFaceTheCameraAndStretchedOnesFollowTheirFlight) {
    Target_Ship& shooter = Ship_At(100, 100, 5);
    Target_Ship& target = Ship_At(100, 300, 5);
    TTorpedo& torpedo = Launch<TTorpedo>(TD3DVector{100, 110, 0}, shooter.ID, target.ID, Add_Weapon(1, 900));
    torpedo.Render();
    // A camera-facing sprite sets two transforms before its one draw, and its vertices are local,
    // half-size 2 from the centre.
    EXPECT_EQ(directx.Device.Count_Of(Kind::SetTransform), 2u);
    ASSERT_EQ(directx.Device.Count_Of(Kind::DrawIndexedPrimitive), 1u);
    EXPECT_EQ(directx.Device.Calls_Of(Kind::DrawIndexedPrimitive)[0]->lit_vertices[0].x, -2.0f);

    // A directed torpedo whose shooter is gone is still drawn, along its heading (+y), in world
    // coordinates, turned toward a camera above.
    TDirected_Torpedo& dt = Launch<TDirected_Torpedo>(TD3DVector{100, 110, 0}, shooter.ID, target.ID, Add_Weapon(2, 900));
    list.Remove_By_ID(shooter.ID);
    list.Purge_Removed();
    display.Camera_Position = TD3DVector{100, 110, 50};
    directx.Device.Clear_Calls();
    dt.Render();
    // No transforms are set because the stretched quad is built in world coordinates.
    EXPECT_EQ(directx.Device.Count_Of(Kind::SetTransform), 0u);
    const auto draws = directx.Device.Calls_Of(Kind::DrawIndexedPrimitive);
    ASSERT_EQ(draws.size(), 1u);
    const auto& v = draws[0]->lit_vertices;
    // Front = P + (0, 2, 0), side = 1 across (x); the texture runs along the flight.
    EXPECT_FLOAT_EQ(v[0].y, 112.0f);
    // The quad runs 2 forward and back from y = 110 along the heading.
    EXPECT_FLOAT_EQ(v[2].y, 108.0f);
    EXPECT_FLOAT_EQ(std::abs(v[0].x - 100.0f), 1.0f);
    // The two side vertices sit 1 either side of x = 100, so their sum is 200.
    EXPECT_FLOAT_EQ(v[0].x + v[1].x, 200.0f);

    display.Spheres_Visible = false;
    directx.Device.Clear_Calls();
    // When spheres are hidden, the directed torpedo is not drawn either.
    dt.Render();
    EXPECT_EQ(directx.Device.Count_Of(Kind::DrawIndexedPrimitive), 0u);
}

// A saved distance covered loads within 0..the largest system: below 0 the fall-off raised the
// damage of the hit beyond what a whole number holds and ended it in a range error.
TEST_F(Projectile_Record_Test, A_Saved_Distance_Covered_Loads_Within_The_Largest_System) {
    Target_Ship& shooter = Ship_At(100, 100, 5);
    Target_Ship& target = Ship_At(300, 100, 5);
    TTorpedo& torpedo = Launch<TTorpedo>(TD3DVector{100, 110, 0}, shooter.ID, target.ID, Add_Weapon(1, 900, 40));
    TDirected_Torpedo& dt =
        Launch<TDirected_Torpedo>(TD3DVector{100, 110, 0}, shooter.ID, target.ID, Add_Weapon(2, 900, 7));
    TBolt& bolt = Launch<TBolt>(TD3DVector{100, 110, 0}, shooter.ID, target.ID, Add_Weapon(4, 900));
    const struct {
        double saved, loaded;
    } cases[] = {{-1e308, 0}, {-1, 0}, {70, 70}, {1e308, TOccupancy_Grid::Max_System_Size}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        // The same distance is set on all three kinds, so each record applies the same clamp.
        torpedo.Distance_Travelled = dt.Distance_Travelled = bolt.Distance_Travelled = c.saved;
        EXPECT_EQ(Round_Trip(torpedo)->Distance_Travelled, c.loaded);
        EXPECT_EQ(Round_Trip(dt)->Distance_Travelled, c.loaded);
        EXPECT_EQ(Round_Trip(bolt)->Distance_Travelled, c.loaded);
    }
}

}  // namespace
