// A ship's weapons: arcs, firing points, banks, readiness, the hit chance and automatic fire.

#include <gtest/gtest.h>

#include <cmath>

#include "ship_fixture.h"

namespace {

using weapon_test::Recording_Ship;

// Adds nothing to weapon_test::Ship_Fixture. The tests below use its helpers: Make_Ship and Arm
// build and equip ships, Step advances the world, Count_Of and First_Of find spawned shots, and
// list.Clear empties the world between runs.
class Ship_Weapons_Test : public weapon_test::Ship_Fixture {};

// Is_Bearing_In_Arc is static and takes the heading, the ship's x and y, the arc's start and end,
// and the target's x and y. An arc runs clockwise from its start to its end, so 3300 to 300 wraps
// through the bow and 300 to 3300 is everything else. A target lying exactly on either bound
// counts as inside.
TEST_F(Ship_Weapons_Test, ArcsRunClockwiseFromTheBowWithBothBoundsInside) {
    struct Case {
        double heading;
        uint16_t start, end;
        double tx, ty;
        bool inside;
    };
    // At heading 0 the bow points to +y and +x is starboard, so (0, 100) is dead ahead and (100,
    // 0) sits on the 900 bound. A heading of π turns the bow to -y, which swaps the results of the
    // two targets.
    const Case cases[] = {
        {0, 3300, 300, 0, 100, true},      // the 60 degrees around the bow: dead ahead
        {0, 3300, 300, 100, 0, false},     // abeam
        {0, 300, 3300, 0, 100, false},     // all but the bow
        {0, 300, 3300, 100, 0, true},
        {0, 300, 3300, 0, -100, true},     // astern
        {0, 0, 900, 0, 100, true},         // on the start bound
        {0, 0, 900, 100, 0, true},         // on the end bound (90 degrees to starboard)
        {0, 0, 900, -100, 0, false},       // port
        {std::acos(-1.0), 3300, 300, 0, -100, true},  // turned about: the bow faces -y
        {std::acos(-1.0), 3300, 300, 0, 100, false},
    };
    // The streamed heading, bounds and target name the failing row.
    for (const Case& c : cases)
        EXPECT_EQ(TShip::Is_Bearing_In_Arc(c.heading, 0, 0, c.start, c.end, c.tx, c.ty), c.inside)
            << c.heading << " " << c.start << "/" << c.end << " (" << c.tx << ", " << c.ty << ")";
}

// Get_Item_Firing_Point maps an inventory item through the firing point of its slot. Item 1 in
// slot 1 gets 0 and item 2 in slot 2 gets 3. Item 3 sits in slot 7, past the two-entry list, and
// is expected to give 1. Point 0 passes any bearing, while point 3 lies beyond the ship's firing
// points, so the weapon mounted there is not ready.
TEST_F(Ship_Weapons_Test, FiringPointsComeFromTheMountsAndZeroCoversEveryDirection) {
    Recording_Ship& ship = Make_Ship(100, 100, false, 2);
    Recording_Ship& target = Make_Ship(100, 200);
    // The list is replaced, so only the two entries added here count.
    ship.Slot_Firing_Points = TWordList();
    ship.Slot_Firing_Points.Add(0);
    ship.Slot_Firing_Points.Add(3);
    Arm(ship, 4, 1);
    Arm(ship, 4, 2);
    Arm(ship, 4, 7);  // a slot beyond the list
    EXPECT_EQ(ship.Get_Item_Firing_Point(1), 0);
    EXPECT_EQ(ship.Get_Item_Firing_Point(2), 3);
    EXPECT_EQ(ship.Get_Item_Firing_Point(3), 1);
    EXPECT_TRUE(ship.Is_Target_In_Arc(target, 0));
    EXPECT_FALSE(ship.Is_Target_In_Arc(target, 3)) << "beyond the firing points";
    EXPECT_TRUE(ship.Is_Weapon_Ready(components.Get(ship.Inventory->Get_Component_ID(1)), 1, target.ID));
    EXPECT_FALSE(ship.Is_Weapon_Ready(components.Get(ship.Inventory->Get_Component_ID(2)), 2, target.ID));
}

// A mesh firing point with its own arc is placed in ship coordinates, and slot 1 is pointed at it.
// At heading 0 the offset (2, 3, 0) lands unrotated, so the bolt appears at (100 + 2, 100 + 3).
TEST_F(Ship_Weapons_Test, MeshFiringPointsPlaceTheShotAndLimitTheArc) {
    Recording_Ship& ship = Make_Ship(100, 100, false, 1);
    Recording_Ship& target = Make_Ship(100, 250);
    ship.Add_Firing_Point(TD3DVector{2, 3, 0}, 3300, 300);  // the 60 degrees around the bow
    ship.Slot_Firing_Points = TWordList();
    ship.Slot_Firing_Points.Add(1);
    Arm(ship, 4, 1);
    // The world matrix is built before the arc and the shot's position are checked, and it is
    // rebuilt below after the heading changes.
    ship.Update_World_Matrix();
    EXPECT_TRUE(ship.Is_Target_In_Arc(target, 1));
    ship.Set_Target(target.ID);
    ship.Fire_Weapon_Group(1);
    auto* shot = dynamic_cast<TBolt*>(First_Of(Space_Object_Class::Bolt));
    ASSERT_NE(shot, nullptr);
    EXPECT_NEAR(shot->Position.x, 102, 1e-4);
    EXPECT_NEAR(shot->Position.y, 103, 1e-4);
    target.Set_Position(250, 100, 0);  // abeam
    EXPECT_FALSE(ship.Is_Target_In_Arc(target, 1));
    // The heading is more than one turn, yet the target at +x is still expected to fall inside the
    // bow arc.
    ship.Heading = -std::acos(0.0) + 2 * std::acos(-1.0);  // turned to face +x
    ship.Update_World_Matrix();
    EXPECT_TRUE(ship.Is_Target_In_Arc(target, 1));
}

// Arm's fourth argument is the weapon group: items 1 and 2 are in group 1 and item 3 is in group
// 2. The counts after firing show that the kind 4 mount fires a bolt and the kind 1 mount a
// torpedo. Firing group 1 launches both shots and sets item 1's timer to exactly its component's
// reload time. It also starts item 2's timer and leaves group 2's item at 0.
TEST_F(Ship_Weapons_Test, ABankFiresEveryReadyWeaponOfItsGroupAtThePlayersTarget) {
    Recording_Ship& ship = Make_Ship(100, 100, false, 3);
    Recording_Ship& target = Make_Ship(100, 250);
    const uint16_t bolt = Arm(ship, 4, 1, 1);
    Arm(ship, 1, 2, 1);
    Arm(ship, 4, 3, 2);  // another bank
    // Readiness needs a target, so the group reports nothing ready before Set_Target.
    EXPECT_FALSE(ship.Group_Has_Ready_Weapon(1)) << "no target yet";
    ship.Set_Target(target.ID);
    ship.Update_World_Matrix();
    EXPECT_TRUE(ship.Group_Has_Ready_Weapon(1));
    ship.Fire_Weapon_Group(1);
    EXPECT_EQ(Count_Of(Space_Object_Class::Bolt), 1);
    EXPECT_EQ(Count_Of(Space_Object_Class::Torpedo), 1);
    EXPECT_EQ(ship.Inventory->Get_Timer(1), components.Get(bolt)->Reload_Time());
    EXPECT_GT(ship.Inventory->Get_Timer(2), 0.0);
    EXPECT_EQ(ship.Inventory->Get_Timer(3), 0.0);
    EXPECT_FALSE(ship.Group_Has_Ready_Weapon(1)) << "reloading";
    auto* shot = dynamic_cast<TBolt*>(First_Of(Space_Object_Class::Bolt));
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Shooter_ID, ship.ID);
    EXPECT_EQ(shot->Target_ID, target.ID);
    EXPECT_EQ(shot->Weapon_Component_ID, bolt);
    // The bolt carries the shooter, the target and the weapon component it came from.
    EXPECT_EQ(shot->Position, ship.Position) << "no firing point: from the ship's centre";

    // The shots fly and hit its shields (the hull is hit through its mesh).
    for (int facing = 1; facing <= 4; ++facing) target.Shields[facing] = 50;
    // After thirty steps both shots have crossed the 150 units to the target, and two damage
    // records are expected, one for each shot.
    Step(30);
    EXPECT_EQ(target.Damages.size(), 2u);
}

// Is_Weapon_Ready is checked against one reason for refusal at a time, and each reason is undone
// before the next is tried. The reasons are: a range of 100 against a target 150 away (then moved
// to 50), a running reload timer, a dying target, a target type outside the weapon's flags, a null
// component, and the unknown ID 4999.
TEST_F(Ship_Weapons_Test, WeaponsAreNotReadyForDyingOrUnreachableTargets) {
    Recording_Ship& ship = Make_Ship(100, 100, false);
    Recording_Ship& target = Make_Ship(100, 250);
    Arm(ship, 4, 1, 1, 100);  // range 100
    const TShip_Component* c = ship.Inventory->Get_Component(1);
    EXPECT_FALSE(ship.Is_Weapon_Ready(c, 1, target.ID)) << "out of range";
    target.Set_Position(100, 150, 0);
    EXPECT_TRUE(ship.Is_Weapon_Ready(c, 1, target.ID));
    ship.Inventory->Set_Timer(1, 1);
    EXPECT_FALSE(ship.Is_Weapon_Ready(c, 1, target.ID)) << "reloading";
    ship.Inventory->Set_Timer(1, 0);
    target.Dying = true;
    EXPECT_FALSE(ship.Is_Weapon_Ready(c, 1, target.ID));
    target.Dying = false;
    target.Target_Type = Space_Object_Type::Base;
    EXPECT_FALSE(ship.Is_Weapon_Ready(c, 1, target.ID)) << "bases are not in its target flags";
    EXPECT_FALSE(ship.Is_Weapon_Ready(nullptr, 1, target.ID));
    EXPECT_FALSE(ship.Is_Weapon_Ready(c, 1, 4999));

    // The target is set back to a ship, so only the shooter's Dying flag stops the bank.
    ship.Set_Target(target.ID);
    target.Target_Type = Space_Object_Type::Ship;
    ship.Dying = true;
    ship.Fire_Weapon_Group(1);
    EXPECT_EQ(Count_Of(Space_Object_Class::Bolt), 0) << "a dying ship does not fire";
}

// The chance is attack over attack plus defence, as a percentage held to 5..95, so 10 against 10
// gives 50. A level of 0 behaves like 1. Levels weigh like a multiplier: levels 3 against 1 give
// 75, the same as an attack of 30 against 10 at equal levels.
TEST_F(Ship_Weapons_Test, TheHitChanceIsClampedAndALevelOfZeroCountsAsOne) {
    Recording_Ship& ship = Make_Ship(100, 100);
    Recording_Ship& target = Make_Ship(100, 160);  // distance 60: no distance defence
    struct Case {
        int32_t attack, defense;
        uint16_t own_level, target_level;
        int32_t chance;
    };
    // 19 against 1 is exactly 95. 24 against 1 is 96, which is held to 95. 1 against 19 is 5, and
    // 1 against 24 is 4, which is raised to 5.
    const Case cases[] = {
        {10, 10, 1, 1, 50}, {1000, 1, 1, 1, 95}, {1, 1000, 1, 1, 5},
        {10, 10, 0, 0, 50}, {10, 10, 3, 1, 75},  {10, 10, 1, 3, 25},
        {30, 10, 1, 1, 75}, {-5, 10, 1, 1, 6},  // 1 / (1 + 15)
        // Each bound and one past it: 95 and 96, 5 and 4.
        {19, 1, 1, 1, 95}, {24, 1, 1, 1, 95}, {1, 19, 1, 1, 5}, {1, 24, 1, 1, 5},
    };
    for (const Case& c : cases) {
        ship.Attack_Rating = c.attack;
        target.Defense_Rating = c.defense;
        ship.Level = c.own_level;
        target.Level = c.target_level;
        EXPECT_EQ(ship.Hit_Chance(target.ID), c.chance) << c.attack << "/" << c.defense << " L" << c.own_level
                                                        << "/" << c.target_level;
    }
    // The player's ship uses the captain's level.
    ship.AI_Controlled = false;
    // Once the ship is not AI controlled, its own Level of 1 is ignored. The captain's level of 3
    // then gives 75 against level 1.
    ship.Level = 1;
    captain.Level = 3;
    ship.Attack_Rating = target.Defense_Rating = 10;
    target.Level = 1;
    EXPECT_EQ(ship.Hit_Chance(target.ID), 75);
    // Each 2 units beyond 60 add a point of defence.
    target.Set_Position(100, 180, 0);
    captain.Level = 1;
    EXPECT_EQ(ship.Hit_Chance(target.ID), 33);  // 10 / (10 + 20)
    // An ID with no object behind it gives a chance of 0.
    EXPECT_EQ(ship.Hit_Chance(4999), 0);
}

// Ratings and levels as a saved ship may hold them, and a target as far off as a saved position
// can be: the chance stays within 5..95 and nothing overflows.
TEST_F(Ship_Weapons_Test, The_Hit_Chance_Of_Ratings_And_Distances_At_Their_Limits_Is_Held_To_5_To_95) {
    // Each row sets one rating or reduction to INT32_MAX or INT32_MIN. Both levels are 65535, and
    // targets lie as far as ±3e38 along y. Every call must return without throwing and give 5, 95,
    // or, for two maximum ratings, 50.
    Recording_Ship& ship = Make_Ship(100, 100);
    Recording_Ship& target = Make_Ship(100, 160);
    constexpr int32_t Most = INT32_MAX, Least = INT32_MIN;
    const struct {
        int32_t attack, reduce_attack, defense, reduce_defense;
        float target_y;
        int32_t chance;
    } cases[] = {
        {Most, Least, 10, 0, 160, 95},  {Least, Most, 10, 0, 160, 5},   {10, 0, Most, Least, 160, 5},
        {10, 0, Least, Most, 160, 95},  {Most, 0, Most, 0, 160, 50},    {10, 0, 10, 0, 3e38f, 5},
        {Most, Least, Least, Most, -3e38f, 95},
    };
    ship.Level = target.Level = 65535;
    ship.Target_Type = Space_Object_Type::Fighter;  // the shooter's level adds to its attack
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.attack << " " << c.reduce_attack << " " << c.defense << " "
                                        << c.reduce_defense << " at " << c.target_y);
        ship.Attack_Rating = c.attack;
        target.Reduce_Target_Attack = c.reduce_attack;
        target.Defense_Rating = c.defense;
        ship.Reduce_Target_Defense = c.reduce_defense;
        target.Set_Position(100, c.target_y, 0);
        // chance starts at 0, so if the call throws, the equality check still reads a set value.
        int32_t chance = 0;
        EXPECT_NO_THROW(chance = ship.Hit_Chance(target.ID));
        EXPECT_EQ(chance, c.chance);
    }
}

// Launch puts a torpedo between the ship and the enemy, aimed at the enemy, and the ship's hit
// chance is then taken against that torpedo. The result is rounded down: 10 / 15 is 66.67 and
// gives 66.
TEST_F(Ship_Weapons_Test, ABeamAtATorpedoHasNoDefenceToBeatAndMatchesItsLevel) {
    Recording_Ship& ship = Make_Ship(100, 100);
    Recording_Ship& enemy = Make_Ship(100, 400);
    const Object_ID torpedo = Launch<TTorpedo>(TD3DVector{100, 200, 0}, ship.ID, enemy.ID, Add_Weapon(1, 900, 50)).ID;
    ship.Attack_Rating = 10;
    ship.Level = 7;
    // Distance 100: a defence of 50 - 30 = 20 only; equal levels.
    EXPECT_EQ(ship.Hit_Chance(torpedo), 33);  // 10 / (10 + 20)
    ship.Reduce_Target_Defense = 15;          // 20 - 15
    EXPECT_EQ(ship.Hit_Chance(torpedo), 66);  // 10 / (10 + 5)
    ship.AI_Controlled = false;               // the captain's level, on both sides
    captain.Level = 2;
    EXPECT_EQ(ship.Hit_Chance(torpedo), 66);
}

// The test runs twice, first alive and then dying, and clears the world at the end of each pass so
// the second pass starts empty. The defending ship has a weapon of range 300 and 100 energy. A
// torpedo from the enemy heads for it from 200 away. One step must fire a bolt at the torpedo,
// marked as aimed at a projectile, only while the ship is not dying.
TEST_F(Ship_Weapons_Test, AutomaticFireShootsAtTorpedoesComingForTheShipButNotWhileDying) {
    for (bool dying : {false, true}) {
        SCOPED_TRACE(dying);
        Recording_Ship& ship = Make_Ship(100, 100, true, 1);
        Recording_Ship& enemy = Make_Ship(100, 400, true, 1);
        Arm(ship, 4, 1, 1, 300, true);
        ship.Dying = dying;
        // A long death countdown keeps the dying ship in the world while the step runs.
        ship.Death_Countdown = 100000;
        ship.Energy = 100;
        TTorpedo& torpedo =
            Launch<TTorpedo>(TD3DVector{100, 300, 0}, enemy.ID, ship.ID, Add_Weapon(1, 900, 50));
        ship.Autofire_Timer = 100;
        Step();
        EXPECT_EQ(Count_Of(Space_Object_Class::Bolt), dying ? 0 : 1);
        if (!dying) {
            auto* bolt = dynamic_cast<TBolt*>(First_Of(Space_Object_Class::Bolt));
            ASSERT_NE(bolt, nullptr);
            EXPECT_EQ(bolt->Target_ID, torpedo.ID);
            EXPECT_TRUE(bolt->Target_Is_Projectile);
            EXPECT_GT(ship.Inventory->Get_Timer(1), 0.0);
        }
        list.Clear();
    }
}

// Fire_At_AI_Target is called until a bolt appears, at most 200 times. At one chance in five per
// call, 200 misses in a row has odds of 0.8^200, below 1e-18. After the shot, the weapon's reload
// timer is running.
TEST_F(Ship_Weapons_Test, TheAIFiresEachReadyInstalledWeaponOnAFifthOfItsRolls) {
    Recording_Ship& ship = Make_Ship(100, 100, true, 1);
    Recording_Ship& target = Make_Ship(100, 200);
    Arm(ship, 4, 1);
    ship.AI_Target_ID = target.ID;
    int rolls = 0;
    while (Count_Of(Space_Object_Class::Bolt) == 0 && rolls < 200) {
        ship.Fire_At_AI_Target();
        ++rolls;
    }
    EXPECT_LT(rolls, 200);
    EXPECT_GT(ship.Inventory->Get_Timer(1), 0.0);
    // Cargo never fires.
    list.Clear();
    Recording_Ship& hauler = Make_Ship(100, 100, true, 1);
    Recording_Ship& other = Make_Ship(100, 200);
    hauler.Inventory->Add_Item(Add_Weapon(4, 300), 1, 1, 0, 0, Location_Kind::Cargo);
    hauler.AI_Target_ID = other.ID;
    for (int i = 0; i < 100; ++i) hauler.Fire_At_AI_Target();
    EXPECT_EQ(Count_Of(Space_Object_Class::Bolt), 0);
}

}  // namespace

// A heading of any size is brought within a turn at once, not a turn at a time: the arcs, the facing
// hit and the stern point of a ship whose saved heading is 1e308 are found (one turn at a time, such
// a heading never came within one and the game froze), the stern point one radius astern.
TEST_F(Ship_Weapons_Test, A_Heading_Of_Any_Size_Gives_Arcs_Facings_And_A_Stern_Point) {
    // Headings of ±1e308 and ±1e12 are tried. For each, two targets go through the arc test, and
    // Get_Hit_Facing must return a facing within 1..4. Get_Stern_Point must land one radius from
    // the ship's position.
    Recording_Ship& ship = Make_Ship(100, 100);
    for (double heading : {1e308, -1e308, 1e12, -1e12}) {
        SCOPED_TRACE(heading);
        ship.Heading = heading;
        for (const TD3DVector& at : {TD3DVector{100, 200, 0}, TD3DVector{200, 100, 0}}) {
            // The arc result only feeds the failure message. What is checked is that the call
            // returns.
            const bool ahead = TShip::Is_Bearing_In_Arc(heading, 100, 100, 3300, 300, at.x, at.y);
            const uint8_t facing = ship.Get_Hit_Facing(at);
            EXPECT_TRUE(facing >= 1 && facing <= 4) << ahead;
        }
        TD3DVector stern;
        ship.Get_Stern_Point(stern);
        EXPECT_NEAR(Vector_Length(stern - ship.Position), ship.Radius, 1e-4);
    }
}
