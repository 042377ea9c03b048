/*
 * Tests the three projectile kinds (torpedo, directed torpedo, bolt) through the shared fixture.
 * Each test places Target_Ship objects, registers a weapon with Add_Weapon, launches a shot with
 * Launch, then advances the world with Step. It then checks the damage recorded on ships, which
 * shots and explosions remain in the object list, and the sounds played. Tests that loop over
 * cases call list.Clear() at the end of each pass so that objects from one case are not counted in
 * the next. Some tests set fields such as Distance_Travelled or Heading directly to reach a state
 * without flying to it.
 */
#include "simulation/weapons/projectile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

#include "projectile_fixture.h"
#include "simulation/effects/shield_hit.h"

namespace {

using weapon_test::Target_Ship;

// Kind codes passed to Add_Weapon and Launch_Kind; Launch_Kind turns any value other than
// Torpedo_Kind or Directed_Kind into a bolt.
constexpr uint8_t Torpedo_Kind = 1, Directed_Kind = 2, Bolt_Kind = 4;

class Projectile_Test : public weapon_test::Projectile_Fixture {
protected:
    // Launches the projectile class that matches kind and returns it as the common TProjectile, so
    // one case table can drive all three classes.
    TProjectile& Launch_Kind(uint8_t kind, const TD3DVector& from, Object_ID shooter, Object_ID target,
                             uint16_t weapon) {
        switch (kind) {
            case Torpedo_Kind:
                return Launch<TTorpedo>(from, shooter, target, weapon);
            case Directed_Kind:
                return Launch<TDirected_Torpedo>(from, shooter, target, weapon);
            default:
                return Launch<TBolt>(from, shooter, target, weapon);
        }
    }
};

TEST_F(Projectile_Test, TheRangeAndTheShootersGraceAreMeasuredAlongThePathFlown) {
    // Range 200: the shooter is ignored up to 80 flown; the shot flies at exactly 200 and ends
    // beyond it, exploding without damage.
    struct Case {
        uint8_t kind;
        double flown;
        bool hits_shooter;
        bool ends;
    };
    // Every kind is checked at 80 and 80.5 for the shooter's grace; the bolt is also checked at
    // 200 and 200.5 and the torpedo at 200.5 for the range.
    const Case cases[] = {
        {Torpedo_Kind, 80.0, false, false}, {Torpedo_Kind, 80.5, true, true},   {Bolt_Kind, 80.0, false, false},
        {Bolt_Kind, 80.5, true, true},      {Directed_Kind, 80.0, false, false}, {Directed_Kind, 80.5, true, true},
        {Bolt_Kind, 200.0, false, false},   {Bolt_Kind, 200.5, false, true},     {Torpedo_Kind, 200.5, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.kind) << " at " << c.flown);
        Target_Ship& shooter = Ship_At(100, 100, 5);
        Target_Ship& target = Ship_At(100, 600, 5);
        const uint16_t weapon = Add_Weapon(c.kind, 200);
        // Near the range the shot starts away from its shooter.
        const TD3DVector from = c.flown >= 200 ? TD3DVector{300, 300, 0} : TD3DVector{100, 100, 0};
        TProjectile& shot = Launch_Kind(c.kind, from, shooter.ID, target.ID, weapon);
        // Setting Distance_Travelled puts the shot at the edge of the grace or the range without
        // flying it there, so one Step decides the outcome.
        shot.Distance_Travelled = c.flown;
        const Object_ID id = shot.ID;
        Step();
        EXPECT_EQ(shooter.Damages.size(), c.hits_shooter ? 1u : 0u);
        if (c.hits_shooter) {
            EXPECT_EQ(shooter.Damages[0].Amount, 91.0);  // damage at 80.5 flown
            // The hit is expected to name the shooter itself as attacker, and to be neither on
            // target nor incidental.
            EXPECT_EQ(shooter.Damages[0].Attacker, shooter.ID);
            EXPECT_FALSE(shooter.Damages[0].On_Target);
            EXPECT_FALSE(shooter.Damages[0].Incidental);
        }
        // A shot that ends is gone from the list and leaves exactly one explosion; a shot that
        // survives leaves none.
        EXPECT_EQ(list.Find_By_ID(id) == nullptr, c.ends);
        EXPECT_EQ(Count_Of(Space_Object_Class::Explosion), c.ends ? 1 : 0);
        EXPECT_TRUE(target.Damages.empty());
        // Clearing the list lets the next case start with no ships, shots or explosions.
        list.Clear();
    }
}

TEST_F(Projectile_Test, AtEightTimesTheRateAShotExpiresInAnEighthOfTheSteps) {
    // Each pair is a time rate and the last step count the bolt must survive; one more Step must
    // remove it.
    for (const auto& [rate, steps] : {std::pair<uint8_t, int>{4, 17}, {7, 3}}) {
        SCOPED_TRACE(int(rate));
        options.Time_Rate = rate;
        Target_Ship& shooter = Ship_At(100, 100, 5);
        Target_Ship& target = Ship_At(900, 900, 5);
        TBolt& bolt = Launch<TBolt>(TD3DVector{100, 110, 0}, shooter.ID, target.ID, Add_Weapon(Bolt_Kind, 160));
        const Object_ID id = bolt.ID;
        Step(steps);
        EXPECT_NE(list.Find_By_ID(id), nullptr);
        // The expected frame is 1 + 17 / 6 = 3 at rate 4 and 1 + 3 / 6 = 1 at rate 7.
        EXPECT_EQ(bolt.Frame, 1 + steps / 6) << "the frame changes every sixth step at any rate";
        Step();
        EXPECT_EQ(list.Find_By_ID(id), nullptr);
        list.Clear();
    }
}

TEST_F(Projectile_Test, ATorpedoHitsItsTargetAndExplodesOnce) {
    Target_Ship& shooter = Ship_At(100, 100, 5);
    Target_Ship& target = Ship_At(100, 160, 5);
    // The torpedo starts 10 from the shooter, and the target is 60 from the shooter, so the hit
    // comes within the 8 steps.
    TTorpedo& torpedo = Launch<TTorpedo>(TD3DVector{100, 110, 0}, shooter.ID, target.ID, Add_Weapon(Torpedo_Kind, 500));
    const Object_ID id = torpedo.ID;
    Step(8);
    ASSERT_EQ(target.Damages.size(), 1u);
    EXPECT_TRUE(target.Damages[0].On_Target);
    EXPECT_EQ(target.Damages[0].Type, 3);
    EXPECT_EQ(target.Damages[0].Amount, 96.0);  // 40 flown
    EXPECT_EQ(list.Find_By_ID(id), nullptr);
    EXPECT_EQ(Count_Of(Space_Object_Class::Explosion), 1);
    EXPECT_EQ(Count_Of(Space_Object_Class::Shield_Hit), 0) << "no shield, no flash";
}

// The bolt aims at a target 200 away, but a shielded ship of radius 10 sits 40 from the shooter on
// the same line; the damage and the flash must both go to that ship.
TEST_F(Projectile_Test, AShieldContactFlashesOnTheShipActuallyHit) {
    Target_Ship& shooter = Ship_At(100, 100, 5);
    Target_Ship& target = Ship_At(100, 300, 5);
    Target_Ship& in_the_way = Ship_At(100, 140, 10);
    in_the_way.Shield = 20;
    Launch<TBolt>(TD3DVector{100, 110, 0}, shooter.ID, target.ID, Add_Weapon(Bolt_Kind, 500));
    Step(3);
    ASSERT_EQ(in_the_way.Damages.size(), 1u);
    EXPECT_FALSE(in_the_way.Damages[0].On_Target);
    EXPECT_EQ(in_the_way.Damages[0].Amount, 99.0) << "the full damage at 10 flown; the shield's share is the ship's";
    auto* flash = dynamic_cast<TShield_Hit*>(First_Of(Space_Object_Class::Shield_Hit));
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->Target_ID, in_the_way.ID);
    EXPECT_EQ(flash->Colour, 0xFFFF0000u);
}

// An asteroid, a planet or a star in a bolt's way ends the bolt as a ship would: a body that is not
// a ship belongs to no wing a shot could share.
TEST_F(Projectile_Test, ABoltEndsOnAnAsteroidAPlanetOrAStarInItsWay) {
    // Each pair is the class and type passed to test_objects::Make for a body of radius 10 placed
    // on the bolt's line of flight.
    const std::pair<uint8_t, uint8_t> bodies[] = {{Space_Object_Class::Asteroid, Space_Object_Type::Asteroid},
                                                  {Space_Object_Class::Planet, Space_Object_Type::Planet},
                                                  {Space_Object_Class::Star, Space_Object_Type::Star}};
    for (const auto& [class_id, type] : bodies) {
        SCOPED_TRACE(int(class_id));
        Target_Ship& shooter = Ship_At(100, 100, 5);
        Target_Ship& target = Ship_At(100, 300, 5);
        Add(test_objects::Make(class_id, type, 100, 140, 10));
        const Object_ID id =
            Launch<TBolt>(TD3DVector{100, 110, 0}, shooter.ID, target.ID, Add_Weapon(Bolt_Kind, 500)).ID;
        Step(3);
        EXPECT_EQ(list.Find_By_ID(id), nullptr) << "the bolt flew on";
        EXPECT_EQ(Count_Of(Space_Object_Class::Explosion), 1);
        // The body stops the bolt, so the intended target beyond it takes nothing.
        EXPECT_TRUE(target.Damages.empty());
        list.Clear();
    }
}

TEST_F(Projectile_Test, ATorpedoIsShotDownByExactlyItsHitPoints) {
    Target_Ship& shooter = Ship_At(100, 100, 5);
    Target_Ship& target = Ship_At(100, 900, 5);
    TTorpedo& torpedo =
        Launch<TTorpedo>(TD3DVector{100, 300, 0}, shooter.ID, target.ID, Add_Weapon(Torpedo_Kind, 900, 30));
    // The third argument to Add_Weapon gives the torpedo its hit points.
    EXPECT_EQ(torpedo.Hit_Points, 30.0);
    // 29 of 30 leaves 1 hit point, so nothing is queued yet; the next 1 brings it to 0 and queues
    // it; a further 5 must not add a second explosion.
    torpedo.Take_Damage(0, 1, 29.0, TD3DVector{}, false, true);
    EXPECT_EQ(torpedo.Hit_Points, 1.0);
    EXPECT_EQ(list.Removal_Queue().Count(), 0);
    torpedo.Take_Damage(0, 1, 1.0, TD3DVector{}, false, true);
    EXPECT_EQ(list.Removal_Queue().Count(), 1);
    torpedo.Take_Damage(0, 1, 5.0, TD3DVector{}, false, true);
    EXPECT_EQ(Count_Of(Space_Object_Class::Explosion), 1) << "shot down once";

    // Without structure any damage does it; a bolt goes at any damage.
    TTorpedo& weak = Launch<TTorpedo>(TD3DVector{0, 0, 0}, shooter.ID, target.ID, Add_Weapon(Torpedo_Kind, 900));
    // Launched without a hit-point argument, this torpedo goes at 0 damage.
    weak.Take_Damage(0, 1, 0.0, TD3DVector{}, false, true);
    TBolt& bolt = Launch<TBolt>(TD3DVector{0, 0, 0}, shooter.ID, target.ID, Add_Weapon(Bolt_Kind, 900));
    bolt.Take_Damage(0, 1, 0.0, TD3DVector{}, false, true);
    // Three queued in all: the first torpedo, the weak torpedo and the bolt.
    EXPECT_EQ(list.Removal_Queue().Count(), 3);
}

// The defender fires a bolt at the attacker's torpedo. The loop steps until no bolt is left,
// giving up after 40 steps. The torpedo must survive with more than 80 taken off its 150 hit
// points.
TEST_F(Projectile_Test, ABoltMeetsATorpedoItWasFiredAtAndTakesItsDamageOffTheHitPoints) {
    Target_Ship& defender = Ship_At(100, 100, 5);
    Target_Ship& attacker = Ship_At(100, 900, 5);
    TTorpedo& torpedo =
        Launch<TTorpedo>(TD3DVector{100, 400, 0}, attacker.ID, defender.ID, Add_Weapon(Torpedo_Kind, 900, 150));
    TBolt& bolt = Launch<TBolt>(TD3DVector{100, 110, 0}, defender.ID, torpedo.ID, Add_Weapon(Bolt_Kind, 900));
    // Aiming at a projectile's ID marks the bolt at launch.
    EXPECT_TRUE(bolt.Target_Is_Projectile);
    const Object_ID torpedo_id = torpedo.ID;
    int steps = 0;
    while (Count_Of(Space_Object_Class::Bolt) > 0 && steps < 40) {
        Step();
        ++steps;
    }
    ASSERT_LT(steps, 40);
    ASSERT_NE(list.Find_By_ID(torpedo_id), nullptr);
    EXPECT_GT(torpedo.Hit_Points, 0.0);
    EXPECT_LT(torpedo.Hit_Points, 150.0 - 80.0);
}

TEST_F(Projectile_Test, AShotWhoseWeaponIsGoneExplodesWithoutDamage) {
    // Without reuse the weapon slot is simply removed; with reuse, an ordinary component fills the
    // same index, so the shot's weapon index now names something that is not a weapon.
    for (bool reuse : {false, true}) {
        SCOPED_TRACE(reuse);
        Target_Ship& shooter = Ship_At(100, 100, 5);
        Target_Ship& target = Ship_At(100, 130, 5);
        const uint16_t weapon = Add_Weapon(Torpedo_Kind, 500);
        TTorpedo& torpedo = Launch<TTorpedo>(TD3DVector{100, 110, 0}, shooter.ID, target.ID, weapon);
        const Object_ID id = torpedo.ID;
        components.Remove(weapon);
        if (reuse) {
            TShip_Component engine;
            // The test only exercises reuse if Add hands back the freed index.
            EXPECT_EQ(components.Add(engine), weapon);
        }
        Step();
        EXPECT_EQ(list.Find_By_ID(id), nullptr);
        EXPECT_EQ(Count_Of(Space_Object_Class::Explosion), 1);
        EXPECT_TRUE(target.Damages.empty());
        list.Clear();
    }
}

TEST_F(Projectile_Test, ShotsThatCannotFlyAreRemovedAtOnceWithoutAnExplosion) {
    Target_Ship& shooter = Ship_At(100, 100, 5);
    Target_Ship& target = Ship_At(100, 300, 5);
    const uint16_t weapon = Add_Weapon(Torpedo_Kind, 500);
    // No such effect: no speed, no sound.
    Launch<TTorpedo>(TD3DVector{100, 110, 0}, shooter.ID, target.ID, weapon, "Unknown Torpedo");
    // A bolt launched at nothing, or by nobody.
    Launch<TBolt>(TD3DVector{100, 110, 0}, shooter.ID, 0, Add_Weapon(Bolt_Kind, 500));
    // ID 4000 names no object in the list, so this bolt has no shooter.
    Launch<TBolt>(TD3DVector{100, 110, 0}, 4000, target.ID, Add_Weapon(Bolt_Kind, 500));
    // Checked before any Step: none of the three launches may have played a sound.
    EXPECT_TRUE(sound.Of_Kind("Play").empty());
    Step();
    EXPECT_EQ(Count_Of(Space_Object_Class::Torpedo), 0);
    EXPECT_EQ(Count_Of(Space_Object_Class::Bolt), 0);
    // These shots are dropped, not ended by a hit or by range, so no explosion is left.
    EXPECT_EQ(Count_Of(Space_Object_Class::Explosion), 0);
    EXPECT_TRUE(target.Damages.empty());
}

TEST_F(Projectile_Test, ATorpedoWhoseTargetIsGoneEndsWhileABoltFliesOn) {
    Target_Ship& shooter = Ship_At(100, 100, 5);
    Target_Ship& target = Ship_At(100, 300, 5);
    TTorpedo& torpedo = Launch<TTorpedo>(TD3DVector{100, 110, 0}, shooter.ID, target.ID, Add_Weapon(Torpedo_Kind, 500));
    TBolt& bolt = Launch<TBolt>(TD3DVector{110, 110, 0}, shooter.ID, target.ID, Add_Weapon(Bolt_Kind, 500));
    const Object_ID torpedo_id = torpedo.ID, bolt_id = bolt.ID;
    // Purge_Removed after Remove_By_ID makes the target actually absent before the next Step looks
    // for it.
    list.Remove_By_ID(target.ID);
    list.Purge_Removed();
    Step();
    EXPECT_EQ(list.Find_By_ID(torpedo_id), nullptr);
    ASSERT_NE(list.Find_By_ID(bolt_id), nullptr);
    // With its target gone, the bolt still flies the 10 of one step.
    EXPECT_EQ(bolt.Distance_Travelled, 10.0);
}

TEST_F(Projectile_Test, TheLaunchSoundIsTheWeaponsOwnWhenItHasOne) {
    Target_Ship& shooter = Ship_At(100, 100, 5);
    Target_Ship& target = Ship_At(100, 300, 5);
    // This weapon has no sound of its own, so the effect's Torp.wav is expected; the second launch
    // names Own.wav.
    Launch<TTorpedo>(TD3DVector{1, 2, 3}, shooter.ID, target.ID, Add_Weapon(Torpedo_Kind, 500));
    Launch<TTorpedo>(TD3DVector{1, 2, 3}, shooter.ID, target.ID, Add_Weapon(Torpedo_Kind, 500, 0, "Own.wav"));
    const auto plays = sound.Of_Kind("Play");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].Name, "Torp.wav");
    EXPECT_EQ(plays[1].Name, "Own.wav");
    // The sound is played at the launch position, whose z is 3.
    EXPECT_EQ(plays[1].Z, 3.0);
}

TEST_F(Projectile_Test, BoltsLeadTheirTarget) {
    // Arguments are shooter position, target position, target velocity and shot speed. The
    // expected point is the target moved on by 5 steps at 5 a step: 25 in y.
    EXPECT_EQ(TBolt::Lead_Aim_Point(TD3DVector{}, TD3DVector{100, 0, 0}, TD3DVector{0, 5, 0}, 20),
              (TD3DVector{100, 25, 0}));
    // A target that does not move is aimed at directly.
    EXPECT_EQ(TBolt::Lead_Aim_Point(TD3DVector{}, TD3DVector{100, 0, 0}, TD3DVector{}, 20), (TD3DVector{100, 0, 0}));
    // Beyond 100 steps of flight the last candidate is the nearest miss.
    EXPECT_EQ(TBolt::Lead_Aim_Point(TD3DVector{}, TD3DVector{3000, 0, 0}, TD3DVector{0, 5, 0}, 20),
              (TD3DVector{3000, 500, 0}));

    Target_Ship& shooter = Ship_At(0, 0, 5);
    Target_Ship& target = Ship_At(100, 0, 5);
    target.Velocity = TD3DVector{0, 5, 0};
    // A bolt effect whose speed is 20, matching the shot speed of the checks above, so this launch
    // should aim at (100, 25, 0).
    Add_Effect(weapon_test::Weapon_Effect, "Bolt", "Fast Bolt", 20, 4, 2, 1);
    TBolt& bolt = Launch<TBolt>(TD3DVector{}, shooter.ID, target.ID, Add_Weapon(Bolt_Kind, 500), "Fast Bolt");
    // The direction is the unit vector toward (100, 25): both components divided by hypot(100,
    // 25), which is about 103.08.
    EXPECT_NEAR(bolt.Direction.x, 100 / std::hypot(100.0, 25.0), 1e-6);
    EXPECT_NEAR(bolt.Direction.y, 25 / std::hypot(100.0, 25.0), 1e-6);
    TD3DVector v;
    bolt.Get_Velocity(v);
    EXPECT_NEAR(std::hypot(v.x, v.y), 20.0, 1e-5);
}

TEST_F(Projectile_Test, ADirectedTorpedoTurnsByItsRateTheShortWayAndKeepsItsHeadingInATurn) {
    Target_Ship& shooter = Ship_At(500, 500, 5);
    Target_Ship& target = Ship_At(500, 900, 5);
    TDirected_Torpedo& t =
        Launch<TDirected_Torpedo>(TD3DVector{500, 500, 0}, shooter.ID, target.ID, Add_Weapon(Directed_Kind, 5000));
    EXPECT_EQ(t.Heading, 0.0) << "straight along +y is 2 pi, wrapped";
    // A far target 0.25 to the left: +0.1, +0.1, then the bearing itself.
    const double far = 1e6;
    // This places the target at bearing 0.25 in the convention used here, where +y is 0 and a
    // positive angle moves toward -x.
    target.Set_Position(500 - std::sin(0.25) * far, 500 + std::cos(0.25) * far, 0);
    double x = 500, y = 500, z = 0;
    const double expected[] = {0.1, 0.2};
    for (double h : expected) {
        // Each call turns the heading by at most the rate, 0.1, and moves x, y, z one step along
        // the new heading.
        t.Steer_Toward_Target(target, x, y, z);
        EXPECT_NEAR(t.Heading, h, 1e-9);
    }
    t.Steer_Toward_Target(target, x, y, z);
    // The remaining 0.05 is less than the rate, so the heading reaches the bearing. The large
    // distance keeps the bearing almost unchanged as the torpedo moves, hence the 1e-4 tolerance.
    EXPECT_NEAR(t.Heading, 0.25, 1e-4);
    EXPECT_EQ(z, 0.0);

    // From 0.05 toward 6.2 it turns right, through 0, and the heading is wrapped.
    t.Heading = 0.05;
    // Bearing 6.2 lies about 0.083 short of 2 pi, so from 0.05 the short way is about 0.133 to the
    // right; one turn of 0.1 gives -0.05, wrapped to 2 pi - 0.05.
    target.Set_Position(-std::sin(6.2) * far, std::cos(6.2) * far, 0);
    x = y = 0;
    t.Steer_Toward_Target(target, x, y, z);
    EXPECT_NEAR(t.Heading, 2 * std::numbers::pi - 0.05, 1e-9);
    // A step of 10 along heading h moves x by -sin(h) * 10, which for h = 2 pi - 0.05 is
    // +sin(0.05) * 10.
    EXPECT_NEAR(x, std::sin(0.05) * 10, 1e-9) << "moved along the new heading";
    t.Steer_Toward_Target(target, x, y, z);
    // The remaining turn of about 0.033 is less than the rate, so the heading lands on 6.2.
    EXPECT_NEAR(t.Heading, 6.2, 1e-4);
}

}  // namespace
