// The beam: growth, holding and retraction with its damage shares, misses, the shield stop, losing
// the arc, what blocks the ray, the sound handle and the record.

#include "simulation/weapons/beam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "simulation/effects/explosion.h"
#include "simulation/effects/shield_hit.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"
#include "simulation/weapons/torpedo.h"
#include "weapon_fixture.h"

namespace {

using weapon_test::Target_Ship;

// Each test gets a beam weapon component whose display effect is the "Red Beam" effect added
// first, so the beam's speed, width and sound come from that effect.
class Beam_Test : public weapon_test::Weapon_Fixture {
protected:
    Beam_Test() {
        Add_Effect(4, "Beam", "Red Beam", 1.0, 2, 2, 3, "Beam.wav");
        Add_Effect(2, "Firing Flare Standard", "Main Firing Flare", 0, 6, 4, 2);
        Add_Effect(10, "Shield Hit Standard", "Shield Hit 1", 0, 8, 8, 8);
        Add_Effect(3, "Weapon Explosion", "Pop", 0, 6, 6, 3);
        TShip_Component c;
        c.Weapon_Type = 3;
        c.Max_Range = 500;
        c.Damage_Point_Blank = 100;
        c.Damage_Dec_Per_10 = 1;
        c.Damage_Type = 1;
        // Beam_Duration 50 is the beam's life in steps: the worked example below ends on step 51,
        // and a loaded beam reports Duration 50.
        c.Beam_Duration = 50;
        // This colour reappears as the colour of the shield flash when the beam stops on a shield.
        c.Beam_Color = 0x00FF00;
        c.Display_Effect_Name = "Red Beam";
        // weapon keeps the id that components assigned, and every shot and record check compares
        // against it.
        weapon = components.Add(c);
    }
    // Shooter at the origin (a plain ship object: every target is in its arc), target at (0, 100).
    TBeam& Fire(bool hits, Target_Ship*& target, double shield = 0.0) {
        // The third Ship_At argument is the ship's size: the shield stop below ends the ray at 100
        // - 5 = 95 for the target made here.
        Target_Ship& shooter = Ship_At(0, 0, 3);
        shooter.Hit_By_Test = false;
        target = &Ship_At(0, 100, 5);
        target->Shield = shield;
        target->Hit_By_Test = false;
        return Fire_From(shooter, *target, hits);
    }
    // The beam starts at the shooter's position, and the shot must be accepted before the list
    // takes ownership and returns a reference that stays usable while the list holds the beam.
    TBeam& Fire_From(TSpace_Object& shooter, TSpace_Object& target, bool hits) {
        auto beam = std::make_unique<TBeam>();
        beam->Set_Position(shooter.Position.x, shooter.Position.y, shooter.Position.z);
        beam->Set_Effect("Red Beam");
        EXPECT_TRUE(beam->Fire(shooter.ID, target.ID, weapon, hits));
        return Add(std::move(beam));
    }
    // A beam leaves the list once it has finished, so this count tells whether it is still
    // running.
    bool Beam_Alive() const { return Count_Of(Space_Object_Class::Beam) > 0; }

    TShip_Component_List components;
    // Points the Ship_Component_List singleton at components while the fixture lives, so the beam
    // finds its weapon by id.
    Scoped_Singleton<TShip_Component_List> components_singleton{Ship_Component_List, &components};
    uint16_t weapon = 0;
};

TEST_F(Beam_Test, TheWorkedExampleGrowsHoldsAndDealsFortySevenShares) {
    Target_Ship* target = nullptr;
    // The ramp is 5 steps because the ray of length 100 grows 20 per step at speed 1.0, as reach
    // shows below.
    TBeam& beam = Fire(true, target);
    EXPECT_EQ(beam.Ramp(), 5.0);
    EXPECT_EQ(beam.Fire_Distance, 100.0);
    std::vector<float> reach;
    int step = 0;
    // The list is driven by hand here so the end point can be sampled after each 20 ms update,
    // before removed objects are purged.
    while (Beam_Alive() && step < 100) {
        ++step;
        list.Build_Occupancy_Grid();
        list.Update_All(20);
        // Reach grows by 20 a step (40, 60, 80, 100) until it meets the target at step 4.
        if (step <= 4) reach.push_back(beam.End_Point.y);
        if (step == 46) {
            EXPECT_NEAR(beam.Start_Point.y, 20.0f, 1e-3) << "retracting: factor 0.8";
        }
        if (step == 51) {
            EXPECT_TRUE(beam.Finished);
        }
        list.Purge_Removed();
    }
    EXPECT_EQ(step, 51);
    EXPECT_NEAR(reach[0], 40.0f, 1e-3);
    EXPECT_NEAR(reach[1], 60.0f, 1e-3);
    EXPECT_NEAR(reach[2], 80.0f, 1e-3);
    EXPECT_NEAR(reach[3], 100.0f, 1e-3);
    // Damage at distance 100 is 100 - 1 per 10 units × 10 = 90, spread over 50 - 5 = 45 holding
    // steps, so each share is 2 and 47 shares total 94.
    ASSERT_EQ(target->Damages.size(), 47u);
    double total = 0;
    for (const auto& d : target->Damages) total += d.Amount;
    EXPECT_NEAR(total, 47.0 / 45.0 * 90.0, 1e-9);
    EXPECT_FALSE(target->Damages[0].Incidental);
    EXPECT_TRUE(target->Damages[0].On_Target);
    EXPECT_GT(Count_Of(Space_Object_Class::Explosion), 0) << "burn sparks at the end";
}

TEST_F(Beam_Test, AMissLastsThirteenStepsWithoutDamageAboveOrBelowTheTarget) {
    // With no duration on the weapon, a miss lasts 12.5 steps, which rounds up to the 13 steps
    // counted below.
    components.Get(weapon)->Beam_Duration = 0;
    Target_Ship* target = nullptr;
    TBeam& beam = Fire(false, target);
    EXPECT_EQ(beam.Duration, 12.5);
    EXPECT_EQ(beam.Miss_Reach, 10.0);
    // The ray misses 2 units above or below the target, so a test cannot assume either sign.
    EXPECT_TRUE(beam.Miss_Offset.z == 2.0f || beam.Miss_Offset.z == -2.0f);
    int step = 0;
    float end_z = 0;
    while (Beam_Alive() && step < 100) {
        ++step;
        Step();
        // Step 6 falls in the middle of the miss, when the end point is well away from the plane
        // of the target.
        if (step == 6) end_z = beam.End_Point.z;
    }
    EXPECT_EQ(step, 13);
    EXPECT_TRUE(target->Damages.empty());
    EXPECT_NE(end_z, 0.0f) << "passes above or below";
}

TEST_F(Beam_Test, AShieldOfExactlyHalfEndsOnTheCentreAndAboveItOnTheShield) {
    Target_Ship* centre = nullptr;
    // A shield strength of exactly 0.5 does not stop the beam, so it reaches the centre at 100.
    TBeam& on_centre = Fire(true, centre, 0.5);
    EXPECT_FALSE(on_centre.Shield_Stop);
    EXPECT_EQ(on_centre.End_Point.y, 100.0f);
    // Clearing the list keeps the second shot's shield flash and explosion counts apart from the
    // first shot.
    list.Clear();
    Target_Ship* shielded = nullptr;
    TBeam& on_shield = Fire(true, shielded, 0.6);
    EXPECT_TRUE(on_shield.Shield_Stop);
    // A shield above 0.5 ends the ray on the surface: 100 less the target's 5 gives 95.
    EXPECT_EQ(on_shield.End_Point.y, 95.0f);
    Step(5);
    ASSERT_EQ(Count_Of(Space_Object_Class::Shield_Hit), 1);
    auto* flash = static_cast<TShield_Hit*>(First_Of(Space_Object_Class::Shield_Hit));
    EXPECT_EQ(flash->Colour, 0x00FF00u);
    // The flash loops so it can last while the beam holds on the shield.
    EXPECT_TRUE(flash->Looping);
    // The beam keeps the flash's id, linking it to the flash it made.
    EXPECT_EQ(on_shield.Shield_Hit_ID, flash->ID);
    EXPECT_EQ(Count_Of(Space_Object_Class::Explosion), 0) << "no burn on a shield";
    Step(50);
    EXPECT_FALSE(Beam_Alive());
}

TEST_F(Beam_Test, LosingTheArcMakesItRetractAtOnce) {
    auto made = std::make_unique<TShip>();
    // The third and fourth arguments are the arc limits on either side of the bow, as the trailing
    // comment states.
    made->Add_Firing_Point(TD3DVector{}, 3300, 300);  // thirty degrees either side of the bow
    TShip& shooter = Add(std::move(made));
    Target_Ship& target = Ship_At(0, 100, 5);
    target.Hit_By_Test = false;
    TBeam& beam = Fire_From(shooter, target, true);
    // Binding the beam to firing point 1 makes it check the arc of that point on each step.
    beam.Set_Firing_Point(TD3DVector{}, 1);
    Step(10);
    EXPECT_FALSE(beam.Finished);
    // Moving the target to (100, 0, 0) puts it at 90 degrees off the bow, outside the
    // thirty-degree arc.
    target.Set_Position(100, 0, 0);  // abeam
    int steps = 0;
    while (Beam_Alive() && steps < 100) {
        Step();
        ++steps;
    }
    // The step that loses it moves the age to the start of the retraction; five steps retract and
    // the next ends it.
    EXPECT_EQ(steps, 7);
}

TEST_F(Beam_Test, AShipAcrossTheRayEndsItWhileEffectsAndProjectilesAreTestedByTheirOwnHitTest) {
    Target_Ship* target = nullptr;
    Fire(true, target);
    // After four steps the ray is at full length 100, so a ship placed at 50 lies across it.
    Step(4);
    Target_Ship& crossing = Ship_At(0, 50, 3);
    // Only objects whose own hit test says yes can block the ray; the blocker ends the beam but
    // takes no damage.
    crossing.Hit_By_Test = true;
    Step();
    EXPECT_FALSE(Beam_Alive()) << "blocked";
    EXPECT_TRUE(crossing.Damages.empty());

    TBeam beam;
    beam.Radius = 2;
    TExplosion explosion;
    explosion.Set_Position(0, 50, 0);
    // Explosions never take part, even one sitting exactly on the tested point.
    EXPECT_FALSE(beam.Touches_Object(explosion, TD3DVector{0, 50, 0})) << "an explosion is never hit";
    TTorpedo torpedo;
    torpedo.Radius = 1;
    torpedo.Set_Position(0, 51.5, 0);
    // The torpedo's centre is 1.5 from the point, within its radius 1 plus the beam's radius 2.
    EXPECT_TRUE(beam.Touches_Object(torpedo, TD3DVector{0, 50, 0})) << "a torpedo by its sphere";
    crossing.Set_Position(0, 54, 0);
    // A ship 4 from the point is touched, which fits a reach of the ship's size 3 plus the beam's
    // 2 = 5.
    EXPECT_TRUE(beam.Touches_Object(crossing, TD3DVector{0, 50, 0}));
    crossing.Set_Position(0, 56, 0);
    // At 6 from the point the ship is beyond that combined 5.
    EXPECT_FALSE(beam.Touches_Object(crossing, TD3DVector{0, 50, 0})) << "beyond both radii";
}

TEST_F(Beam_Test, ABeamWithoutSpeedIsRefused) {
    // Bitmap_Effects[1] is the effect the beam looks up by name, and a speed of zero would leave
    // the growth ramp without a length.
    Bitmap_Effects[1]->Speed = 0.0;
    Target_Ship& shooter = Ship_At(0, 0, 3);
    Target_Ship& target = Ship_At(0, 100, 5);
    TBeam beam;
    beam.Set_Effect("Red Beam");
    // A refused shot plays no sound, so nothing is left to stop later.
    EXPECT_FALSE(beam.Fire(shooter.ID, target.ID, weapon, true));
    EXPECT_TRUE(sound.Of_Kind("Play").empty());
}

TEST_F(Beam_Test, ALongRampStillLeavesOneStepOfHolding) {
    // With a life of 50, the ramp is capped at 49 so at least one holding step remains to carry
    // the damage.
    Bitmap_Effects[1]->Speed = 0.05;  // a ramp of 100 steps for a life of 50
    Target_Ship* target = nullptr;
    TBeam& beam = Fire(true, target);
    EXPECT_EQ(beam.Ramp(), 49.0);
    Step(60);
    EXPECT_FALSE(Beam_Alive());
    // The damage shares are divided by the holding length, so the cap is what keeps every amount
    // finite.
    for (const auto& d : target->Damages) EXPECT_TRUE(std::isfinite(d.Amount));
    EXPECT_FALSE(target->Damages.empty());
}

TEST_F(Beam_Test, TheSoundIsStoppedOnceAndItsHandleCleared) {
    Target_Ship* target = nullptr;
    TBeam& beam = Fire(true, target);
    const int32_t handle = beam.Sound_Handle;
    ASSERT_GT(handle, 0);
    // Removing the target before any step checks that the beam still releases its sound when it
    // ends without a target.
    list.Remove_By_ID(target->ID);
    list.Purge_Removed();
    while (Beam_Alive()) Step();
    // The handle is stopped exactly once, even though the beam goes on updating until it leaves
    // the list.
    EXPECT_EQ(sound.Of_Kind("Stop").size(), 1u);
}

TEST_F(Beam_Test, TheRecordRoundTripsAndOldSavesReadWholeNumbers) {
    Target_Ship* target = nullptr;
    // A shield of 0.7 makes this beam a shield stop, so the record must keep Shield_Stop and
    // Shield_Hit_ID.
    TBeam& beam = Fire(true, target, 0.7);
    beam.Set_Firing_Point(TD3DVector{1, 2, 3}, 2);
    Step(3);
    auto copy = Round_Trip(beam);
    EXPECT_EQ(copy->Effect_Index, beam.Effect_Index);
    EXPECT_EQ(copy->Target_ID, beam.Target_ID);
    EXPECT_EQ(copy->Shooter_ID, beam.Shooter_ID);
    // After three steps the age is 3, saved as a double.
    EXPECT_EQ(copy->Age, 3.0);
    EXPECT_EQ(copy->Duration, 50.0);
    EXPECT_EQ(copy->Damage_Fraction, beam.Damage_Fraction);
    EXPECT_EQ(copy->Local_Firing_Point.z, 3.0f);
    EXPECT_EQ(copy->Firing_Point_Index, 2);
    EXPECT_EQ(copy->Frame, beam.Frame);
    EXPECT_EQ(copy->Weapon_Component_ID, weapon);
    EXPECT_TRUE(copy->Hits);
    EXPECT_EQ(copy->Fire_Distance, 100.0);
    EXPECT_TRUE(copy->Shield_Stop);
    EXPECT_EQ(copy->Shield_Hit_ID, beam.Shield_Hit_ID);
    // Speed and radius are not read from the record but taken again from the effect on load.
    EXPECT_EQ(copy->Speed, 1.0) << "from the effect";
    EXPECT_EQ(copy->Radius, 2.0);
    // A loaded beam plays no sound, so its handle reads 0 and no stop is ever sent for it.
    EXPECT_EQ(copy->Sound_Handle, 0) << "a loaded beam has no sound";
}

TEST_F(Beam_Test, ItDrawsAQuadAlongTheRayAndTheFlareAtItsStart) {
    Target_Ship* target = nullptr;
    TBeam& beam = Fire(true, target);
    // Before its first step the beam has no length, so rendering draws nothing.
    beam.Render();
    EXPECT_EQ(directx.Device.Count_Of(test_support::Recorded_D3D_Call::Kind::DrawIndexedPrimitive), 0u)
        << "not drawn before its first step";
    Step(4);
    display.Camera_Position = TD3DVector{0, 50, 100};
    beam.Render();
    const auto draws = directx.Device.Calls_Of(test_support::Recorded_D3D_Call::Kind::DrawIndexedPrimitive);
    // Two indexed draws: the quad along the ray first, then the firing flare at its start.
    ASSERT_EQ(draws.size(), 2u);
    const auto& v = draws[0]->lit_vertices;
    EXPECT_NEAR(std::fabs(v[0].x), 2.0f, 1e-4) << "half-width is the effect's width";
    EXPECT_NEAR(v[0].y, 0.0f, 1e-4);
    // Vertex 0 lies at the shooter end and vertex 2 at the far end, 100 along y.
    EXPECT_NEAR(v[2].y, 100.0f, 1e-4);
    EXPECT_TRUE(beam.Is_Visible());
    // The distance is measured from the ray's midpoint (0, 50, 0), 100 below the camera at (0, 50,
    // 100).
    EXPECT_NEAR(beam.Distance_To_Camera(), 100.0, 1e-3);
}

}  // namespace
