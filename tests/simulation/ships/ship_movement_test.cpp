// A ship's step: heading, speed, movement, the halt switches, the frame-time timers, collisions
// and the dying countdown.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ship_fixture.h"
#include "simulation/effects/effect_types.h"

namespace {

using weapon_test::Recording_Ship;
// A full turn in radians: the period that Set_Wanted_Heading wraps into, and the largest turn rate
// a ship keeps.
constexpr double Two_Pi = 2 * std::numbers::pi;

// Make_Ship's third argument picks AI control, as the halt-switch cases show. The tests that name
// an AI ship call it with two arguments.
class Ship_Movement_Test : public weapon_test::Ship_Fixture {};

TEST_F(Ship_Movement_Test, WantedHeadingsAreWrappedAndTurnsGoTheShortWay) {
    Recording_Ship& ship = Make_Ship(500, 500, false);
    struct Case {
        double wanted, stored;
    };
    // Set_Wanted_Heading wraps into [0, 2π): −0.5 becomes 2π − 0.5, 7 becomes about 0.717, and 2π
    // itself becomes 0, so the upper end is left out.
    for (const Case c : {Case{-0.5, Two_Pi - 0.5}, Case{Two_Pi, 0.0}, Case{7.0, 7.0 - Two_Pi}, Case{1.0, 1.0}}) {
        ship.Set_Wanted_Heading(c.wanted);
        EXPECT_NEAR(ship.Wanted_Heading, c.stored, 1e-12) << c.wanted;
    }
    struct Turn {
        double heading, goal, after;
    };
    // Turn rate 0.04: from 0.1 toward 6.2 through 0; a goal within a step is reached exactly.
    for (const Turn t : {Turn{0.1, 6.2, 0.06}, Turn{6.2, 0.1, 6.24}, Turn{1.0, 1.03, 1.03}, Turn{1.0, 2.0, 1.04}}) {
        // Heading is written directly, so each case checks one Turn_Toward step alone. From 0.1 to
        // 6.2 is about 0.183 going down through 0 against about 6.1 going up, so the ship drops to
        // 0.06. The reverse case rises to 6.24, still below 2π, so no wrap shows.
        ship.Heading = t.heading;
        ship.Wanted_Heading = t.goal;
        ship.Turn_Toward(0, 0);
        EXPECT_NEAR(ship.Heading, t.after, 1e-12) << t.heading << " -> " << t.goal;
    }
}

// The cases show heading 0 moving along +y and heading π/2 along −x. Time_Rate 4 moves Speed units
// a step, while rate 7 moves eight times as far.
TEST_F(Ship_Movement_Test, AShipMovesAlongItsHeadingScaledByTheTimeRate) {
    Recording_Ship& ship = Make_Ship(0, 0, false);
    struct Case {
        double heading;
        uint8_t rate;
        TD3DVector to;
    };
    for (const Case c : {Case{0, 4, {0, 1, 0}}, Case{std::numbers::pi / 2, 4, {-1, 0, 0}}, Case{0, 7, {0, 8, 0}}}) {
        options.Time_Rate = c.rate;
        // Each case starts at the origin, so the position read after Move is that one step's
        // displacement.
        ship.Set_Position(0, 0, 0);
        ship.Heading = c.heading;
        ship.Speed = 1.0;
        ship.Move();
        EXPECT_NEAR(ship.Position.x, c.to.x, 1e-6);
        EXPECT_NEAR(ship.Position.y, c.to.y, 1e-6);
        TD3DVector v;
        // Get_Velocity gives the same y as the step's displacement, so the velocity is already
        // scaled by the time rate.
        ship.Get_Velocity(v);
        EXPECT_NEAR(v.y, c.to.y, 1e-6);
    }
}

// 0.9 units from the destination is inside the one-unit arrival distance, so a single step stops
// the ship and sets both destination fields to No_Destination.
TEST_F(Ship_Movement_Test, AnAIShipArrivesWithinOneUnitAndForgetsItsDestination) {
    Recording_Ship& ship = Make_Ship(100, 100);
    ship.Speed = 0.3;
    ship.Set_Destination(100, 100.9);
    ship.Waypoint_X = 100;
    ship.Waypoint_Y = 100.9;
    // Clearing the accumulator keeps any time left over beforehand out of the step checked.
    ship.Step_Accumulator = 0;
    Step();
    EXPECT_EQ(ship.Speed, 0.0);
    EXPECT_EQ(ship.Destination_X, TShip::No_Destination);
    EXPECT_EQ(ship.Destination_Y, TShip::No_Destination);
}

// The destination is 100 units away (60 across, 80 up). After the 1500 given to Step, the ship
// must have cleared its destination and stopped within 1.5 units of it.
TEST_F(Ship_Movement_Test, AnAIShipFliesToItsDestination) {
    Recording_Ship& ship = Make_Ship(100, 100);
    ship.Set_Destination(160, 180);
    Step(1500);
    EXPECT_EQ(ship.Destination_X, TShip::No_Destination);
    EXPECT_NEAR(ship.Position.x, 160, 1.5);
    EXPECT_NEAR(ship.Position.y, 180, 1.5);
    EXPECT_EQ(ship.Speed, 0.0);
}

// The planet of radius 30 sits at (100, 200), midway on the straight line from (100, 100) to (100,
// 300), so a ship flying straight would pass through it.
TEST_F(Ship_Movement_Test, AnAIShipFliesAroundAPlanetInItsWay) {
    auto planet = test_objects::Make(Space_Object_Class::Planet, Space_Object_Type::Planet, 100, 200, 30);
    const TSpace_Object& rock = *planet;
    list.Add(std::move(planet));
    Recording_Ship& ship = Make_Ship(100, 100);
    ship.Set_Destination(100, 300);
    double closest = 1e9;
    // The loop runs up to 3000 steps and ends early once the destination is cleared. The least
    // Distance_To_Object over the flight must stay above 30.
    for (int i = 0; i < 3000 && ship.Destination_X != TShip::No_Destination; ++i) {
        Step();
        closest = std::min(closest, ship.Distance_To_Object(&rock));
    }
    EXPECT_EQ(ship.Destination_X, TShip::No_Destination) << "arrived";
    EXPECT_NEAR(ship.Position.y, 300, 1.5);
    EXPECT_GT(closest, 30.0) << "never through the planet";
    // No recorded damage means the detour also never hit the planet.
    EXPECT_TRUE(ship.Damages.empty());
}

// At x = −50 the ship is off the map. After 60 steps it is expected to crawl at a tenth of its
// maximum: 0.05 of 0.5.
TEST_F(Ship_Movement_Test, ThePlayersShipCrawlsOutsideTheMap) {
    Recording_Ship& ship = Make_Ship(-50, 500, false);
    ship.Max_Speed = 0.5;
    ship.Speed = 0.5;
    ship.Set_Wanted_Speed(0.5);
    EXPECT_EQ(ship.Wanted_Speed, 0.5);
    Step(60);
    EXPECT_NEAR(ship.Speed, 0.05, 1e-9) << "10 % of its maximum";
    // Back inside the map, 200 steps bring Speed back up to the wanted 0.5.
    ship.Set_Position(500, 500, 0);
    Step(200);
    EXPECT_NEAR(ship.Speed, 0.5, 1e-9);
    // Set_Wanted_Speed clamps into [0, Max_Speed]: −3 is stored as 0 and 9 as 0.5.
    ship.Set_Wanted_Speed(-3);
    EXPECT_EQ(ship.Wanted_Speed, 0.0);
    ship.Set_Wanted_Speed(9);
    EXPECT_EQ(ship.Wanted_Speed, 0.5);
}

TEST_F(Ship_Movement_Test, TheHaltSwitchesStopAIShipsButNotThePlayers) {
    struct Case {
        bool halt, movement_halt, ai, moves;
    };
    // Only an AI ship with both switches off moves. Either AI_Halt or AI_Movement_Halt alone keeps
    // it in place, while the player's ship moves even with both set.
    const Case cases[] = {{false, false, true, true},
                          {true, false, true, false},
                          {false, true, true, false},
                          {true, true, false, true}};
    for (const Case& c : cases) {
        options.AI_Halt = c.halt;
        options.AI_Movement_Halt = c.movement_halt;
        Recording_Ship& ship = Make_Ship(300, 300, c.ai);
        ship.Speed = 0.4;
        ship.Wanted_Speed = 0.4;
        ship.Set_Destination(300, 600);
        Step(5);
        // Moving is judged by y rising toward the destination at y = 600.
        EXPECT_EQ(ship.Position.y > 300.0f, c.moves) << c.halt << c.movement_halt << c.ai;
        // Clearing the list leaves each case with only its own ship.
        list.Clear();
    }
}

// 19 ms is short of a step, so nothing moves. Adding 15 more makes 34, enough for exactly one step
// of 0.5. The accumulator is then 0 rather than keeping the surplus.
TEST_F(Ship_Movement_Test, AFrameShortOfAStepDoesNothingAndTheSurplusIsDropped) {
    Recording_Ship& ship = Make_Ship(300, 300, false);
    ship.Speed = ship.Wanted_Speed = 0.5;
    ship.Step_Accumulator = 0;
    ship.Update(19);
    EXPECT_EQ(ship.Position.y, 300.0f);
    ship.Update(15);
    EXPECT_EQ(ship.Position.y, 300.5f);
    EXPECT_EQ(ship.Step_Accumulator, 0);
}

// Ten frames of 10 ms give five steps, each counting 20 ms, so the timer drops 100, from 1000 to
// 900.
TEST_F(Ship_Movement_Test, ReloadingKeepsPaceWithTheGameAboveFiftyFramesASecond) {
    // At 100 frames a second a step comes every second frame and counts both frames' time.
    Recording_Ship& ship = Make_Ship(300, 300, false);
    ship.Energy = 1000;
    Arm(ship, 4, 1);
    ship.Inventory->Set_Timer(1, 1000);
    ship.Step_Accumulator = 0;
    for (int frame = 0; frame < 10; ++frame) list.Update_All(10);
    EXPECT_EQ(ship.Inventory->Get_Timer(1), 900.0);
    // At 25 frames a second each step counts its frame's 40 ms.
    for (int frame = 0; frame < 5; ++frame) list.Update_All(40);
    // 200 ms over the five 40 ms frames takes the timer from 900 to 700.
    EXPECT_EQ(ship.Inventory->Get_Timer(1), 700.0);
}

// The asteroid of radius 4 is 3 units from the ship's centre, so one step collides. The damage is
// 1000 × 0.5 = 500, credited to the asteroid's ID and marked incidental. The registered Ship
// Explosion effect leaves one explosion object.
TEST_F(Ship_Movement_Test, RunningIntoAnAsteroidCostsAThousandTimesTheFactor) {
    Recording_Ship& ship = Make_Ship(300, 300, false);
    ship.Hull = 50;
    campaign.Collision_Target_Amount_Factor = 0.5;
    Add_Effect(weapon_test::Explosion_Effect, "Ship Explosion", "Crash", 0, 6, 6, 3);
    auto rock = test_objects::Make(Space_Object_Class::Asteroid, Space_Object_Type::Asteroid, 303, 300, 4);
    const Object_ID rock_id = list.Add(std::move(rock));
    Step();
    ASSERT_EQ(ship.Damages.size(), 1u);
    EXPECT_EQ(ship.Damages[0].Amount, 500.0);
    EXPECT_EQ(ship.Damages[0].Attacker, rock_id);
    EXPECT_EQ(ship.Damages[0].Type, 1);
    EXPECT_TRUE(ship.Damages[0].Incidental);
    EXPECT_EQ(Count_Of(Space_Object_Class::Explosion), 1);
}

// Four steps leave the countdown of 100 running with no Ships_Killed entry. The next Update_All of
// 20 ends it, adds Event_ID to the campaign's Ships_Killed and queues the ship for removal, while
// the list still finds it by ID.
TEST_F(Ship_Movement_Test, ADyingShipSpinsThenFiresShipKilledAndQueuesItsRemoval) {
    Recording_Ship& ship = Make_Ship(300, 300);
    ship.Dying = true;
    ship.Death_Countdown = 100;
    ship.Event_ID = "Boss";
    ship.Spin_Z = 0.1;
    ship.Death_Heading = 2.0;
    ship.Step_Accumulator = 0;
    Step(4);
    EXPECT_TRUE(campaign.Event_List.Ships_Killed.empty());
    // After four steps the heading is Death_Heading plus Spin_Z once, 2.0 + 0.1, not 2.0 plus four
    // spins.
    EXPECT_NEAR(ship.Heading, 2.1, 1e-9) << "it spins about the heading it had";
    list.Build_Occupancy_Grid();
    list.Update_All(20);
    EXPECT_EQ(campaign.Event_List.Ships_Killed, std::vector<std::string>{"Boss"});
    EXPECT_EQ(list.Removal_Queue().Count(), 1) << "only queued";
    EXPECT_NE(list.Find_By_ID(ship.ID), nullptr);
}

// A ship's top speed, acceleration and turn rate sum its components' effects, which a data file may
// give any sign and size: each is held within its kind, as a save holds it, so the player's ship
// never flies backwards when told to go ahead nor turns away from the heading it is told.
TEST_F(Ship_Movement_Test, TopSpeedAccelerationAndTurnRateAreHeldWithinTheirKinds) {
    // Each case names the effect to add, its amount, a member pointer to the statistic it acts on,
    // and the value that statistic is held at.
    struct Case {
        const char* name;
        uint8_t effect;
        double amount;
        double TShip::*field;
        double held;
    };
    // Traced: the engine's 1.0 plus −1.4 gives −0.4 top speed, held at 0. Base acceleration 0.1 −
    // 0.5 and base turn rate 0.05 − 0.5 go below 0 and are held at 0. Acceleration 5000.1 is held
    // at 1000, and turn rate 10.05 is held at 2π.
    const Case cases[] = {
        {"propulsion summed below none", Effect::Propulsion_Base, -1.4, &TShip::Max_Speed, 0.0},
        {"acceleration summed below none", Effect::Acceleration_Bonus, -0.5, &TShip::Acceleration, 0.0},
        {"acceleration past 1000 a step", Effect::Acceleration_Bonus, 5000, &TShip::Acceleration, 1000.0},
        {"turn rate summed below none", Effect::Turn_Rate_Bonus, -0.5, &TShip::Turn_Rate, 0.0},
        {"turn rate past a whole turn a step", Effect::Turn_Rate_Bonus, 10, &TShip::Turn_Rate, Two_Pi},
    };
    // Builds a one-effect component with structure 10 at level 1 and returns its ID in the
    // components table.
    const auto part = [&](uint8_t effect, double amount) {
        TShip_Component c;
        c.Class_Name = c.Name = "Part";
        c.Structure = 10;
        c.Level = 1;
        c.Effects.Add({effect, amount, 0.0});
        return components.Add(c);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Slot 1 always takes a plain 1.0 propulsion part, so the checked part in slot 2 acts on a
        // ship that otherwise has a top speed.
        Recording_Ship& ship = Make_Ship(500, 500, false, 2);
        ship.Slot_Allowed_Types = {"Engine", "Other"};
        ship.Max_Speed_Cap = 5;
        ship.Base_Acceleration = 0.1;
        ship.Base_Turn_Rate = 0.05;
        ship.Inventory->Add_Item(part(Effect::Propulsion_Base, 1.0), 1, 0, 0, 1, Location_Kind::Hull);
        ship.Inventory->Add_Item(part(c.effect, c.amount), 2, 0, 0, 1, Location_Kind::Hull);
        ship.Recalculate_Statistics();
        EXPECT_EQ(ship.*c.field, c.held);
        // The loaded copy must hold the same held value as the ship it was saved from.
        const std::unique_ptr<TShip> loaded = Round_Trip(static_cast<const TShip&>(ship));
        EXPECT_EQ((*loaded).*c.field, ship.*c.field) << "as a save holds it";

        // Full speed ahead, turning to heading 1.
        ship.Set_Wanted_Speed(ship.Max_Speed);
        ship.Set_Wanted_Heading(1.0);
        // std::remainder gives the signed shortest angle to heading 1, so off_course is the turn
        // still left, from 0 to π.
        const auto off_course = [&] { return std::fabs(std::remainder(1.0 - ship.Heading, Two_Pi)); };
        // least_speed starts at 0, so it only falls below 0 if Speed goes negative. turned_away
        // keeps the largest step that left the ship further from heading 1.
        double least_speed = 0, turned_away = 0;
        for (int i = 0; i < 20; ++i) {
            const double off = off_course();
            Step();
            least_speed = std::min(least_speed, ship.Speed);
            turned_away = std::max(turned_away, off_course() - off);
        }
        EXPECT_EQ(least_speed, 0.0) << "flew backwards";
        EXPECT_LE(turned_away, 1e-12) << "turned away";
        list.Clear();
    }
}

}  // namespace
