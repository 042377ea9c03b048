// Timers and countdowns read from a save: whatever 32-bit value the file holds, each loads within
// the range the game itself can leave it in (a value in range loads as it was) and the steps that
// count it neither overflow nor throw.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <numbers>

#include "ship_fixture.h"
#include "simulation/ai/ai_mind.h"
#include "simulation/weapons/mine.h"

namespace {

class Loaded_Timers_Test : public weapon_test::Ship_Fixture {
protected:
    // Ship written and read back into the world.
    TShip& Load(const TShip& ship) { return Add(Round_Trip(ship)); }
    TMine& Load(const TMine& mine) { return Add(Round_Trip(mine)); }
    // The ship as it has just started dying.
    static void Start_Dying(TShip& ship) {
        ship.Dying = true;
        ship.Death_Countdown = 3000;
    }
};

TEST_F(Loaded_Timers_Test, EachSavedTimerLoadsWithinItsRangeAndStepsWithoutOverflow) {
    constexpr uint8_t Random_Behaviour = 3;
    const struct Row {
        const char* field;
        int32_t kept;  // a value the game saves, loaded as it is
        int32_t most;  // what the largest saved value loads as
        // Saves an object holding Saved, loads it, steps it; the loaded value.
        std::function<int32_t(int32_t saved)> load_and_step;
    } rows[] = {
        {"Death_Countdown", 2000, 4000,
         [&](int32_t saved) {
             TShip ship;
             Start_Dying(ship);
             ship.Death_Countdown = saved;
             TShip& loaded = Load(ship);
             const Object_ID id = loaded.ID;
             const int32_t value = loaded.Death_Countdown;
             Step(4000 / 20 + 1);
             EXPECT_EQ(list.Find_By_ID(id), nullptr) << "a dying ship dies within four seconds";
             return value;
         }},
        {"Death_Blast_Timer", 300, 500,
         [&](int32_t saved) {
             TShip ship;
             Start_Dying(ship);
             ship.Death_Blast_Timer = saved;
             const int32_t value = Load(ship).Death_Blast_Timer;
             Step(3);
             return value;
         }},
        {"Regeneration_Timer", 120, 200,
         [&](int32_t saved) {
             TShip ship;
             ship.Regeneration_Timer = saved;
             const int32_t value = Load(ship).Regeneration_Timer;
             Step(3);
             return value;
         }},
        {"Damage_Effect_Points.Timer", 30, 40,
         [&](int32_t saved) {
             TShip ship;
             ship.Hull_Max = 1000;
             ship.Hull = 100;  // damaged enough to smoke
             ship.Damage_Effect_Points.Active = true;
             ship.Damage_Effect_Points.Timer = saved;
             const int32_t value = Load(ship).Damage_Effect_Points.Timer;
             Step(3);
             return value;
         }},
        {"Warp_Flash_Timer", 10, 20,
         [&](int32_t saved) {
             TShip ship;
             ship.Warp_Flash = 2;
             ship.Warp_Flash_Size = 1.0;
             ship.Warp_Flash_Timer = saved;
             const int32_t value = Load(ship).Warp_Flash_Timer;
             Step(3);
             return value;
         }},
        {"Launch_Protection", 1500, 3000,
         [&](int32_t saved) {
             TShip ship;
             ship.Is_Fighter = true;
             ship.Launch_Protection = saved;
             TShip& loaded = Load(ship);
             const int32_t value = loaded.Launch_Protection;
             Step(3000 / 20 + 1);
             EXPECT_TRUE(loaded.Can_Be_Hit()) << "the protection after launch ends within three seconds";
             return value;
         }},
        // Counted down by the game's tick, not the ship's step: a loaded value is all there is to see.
        {"Warp_Cooldown", 15000, 20000,
         [&](int32_t saved) {
             TShip ship;
             ship.Warp_Cooldown = saved;
             return Load(ship).Warp_Cooldown;
         }},
        {"AI_Mind.Random_Timer", 500, 1000,
         [&](int32_t saved) {
             TShip ship;
             ship.AI_Mind->Behaviour = Random_Behaviour;
             ship.AI_Mind->State_Time = 5000;
             ship.AI_Mind->Random_Timer = saved;
             TShip& loaded = Load(ship);
             const int32_t value = loaded.AI_Mind->Random_Timer;
             double x = 0, y = 0;
             EXPECT_NO_THROW(loaded.AI_Mind->Update(loaded.ID, 300, 10, 10, 50, 50, 5, 5, x, y));
             return value;
         }},
        {"AI_Mind.State_Time", 700, INT_MAX,
         [&](int32_t saved) {
             TShip ship;
             ship.AI_Mind->State_Time = saved;
             TShip& loaded = Load(ship);
             const int32_t value = loaded.AI_Mind->State_Time;
             double x = 0, y = 0;
             EXPECT_NO_THROW(loaded.AI_Mind->Update(loaded.ID, 300, 10, 10, 50, 50, 5, 5, x, y));
             return value;
         }},
        // A mine arms one step past its delay (2000 ms without its weapon), a step of the
        // fastest time rate being 160 ms.
        {"TMine.Arm_Timer", 1020, 2160,
         [&](int32_t saved) {
             TMine mine;
             mine.Setup(0, 0);
             mine.Arm_Timer = saved;
             TMine& loaded = Load(mine);
             const int32_t value = loaded.Arm_Timer;
             Step(2000 / 20 + 1);
             EXPECT_TRUE(loaded.Armed);
             return value;
         }},
        {"TMine.Blink_Timer", 140, 1500,
         [&](int32_t saved) {
             TMine mine;
             mine.Setup(0, 0);
             mine.Blink_Timer = saved;
             const int32_t value = Load(mine).Blink_Timer;
             Step(3);
             return value;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.field);
        // Each bound and one past it.
        const int32_t past_most = row.most < INT_MAX ? row.most + 1 : INT_MAX;
        const struct {
            int32_t saved;
            int32_t loaded;
        } cases[] = {{INT_MIN, 0},         {-1, 0},               {0, 0},           {row.kept, row.kept},
                     {row.most, row.most}, {past_most, row.most}, {INT_MAX, row.most}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.saved);
            EXPECT_EQ(row.load_and_step(c.saved), c.loaded);
            list.Clear();
        }
    }
}

// Speeds, accelerations and turn rates read from a save are held to the bounds a data file gives
// them: below 0 a value loads as 0 (nothing would move), beyond 1000 a step or a whole turn as that
// much, and a ship's speed and wanted speed to its own top speed; a ship so loaded flies on and its
// position stays one the game can save and load again.
TEST_F(Loaded_Timers_Test, EachSavedSpeedLoadsWithinItsRangeAndTheShipFliesOnToAPlaceItCanSave) {
    constexpr double Top_Speed = 2.0;
    const struct {
        const char* field;
        double TShip::*value;
        double most;
    } rows[] = {
        {"Speed", &TShip::Speed, Top_Speed},
        {"Max_Speed", &TShip::Max_Speed, 1000},
        {"Wanted_Speed", &TShip::Wanted_Speed, Top_Speed},
        {"Max_Speed_Cap", &TShip::Max_Speed_Cap, 1000},
        {"Acceleration", &TShip::Acceleration, 1000},
        {"Base_Acceleration", &TShip::Base_Acceleration, 1000},
        {"Turn_Rate", &TShip::Turn_Rate, 2.0 * std::numbers::pi},
        {"Base_Turn_Rate", &TShip::Base_Turn_Rate, 2.0 * std::numbers::pi},
        {"Speed_Reduction", &TShip::Speed_Reduction, 100},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.field);
        const struct {
            double saved, loaded;
        } cases[] = {{-1e308, 0},          {-1, 0},
                     {0, 0},               {0.25, 0.25},
                     {row.most, row.most}, {std::nextafter(row.most, 1e308), row.most},
                     {3.4e38, row.most},   {1e39, row.most},
                     {1e308, row.most}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.saved);
            TShip ship;
            ship.Max_Speed = Top_Speed;
            ship.*row.value = c.saved;
            ship.Set_Position(500, 500, 0);
            TShip& loaded = Load(ship);
            EXPECT_EQ(loaded.*row.value, c.loaded);
            loaded.Speed = loaded.Max_Speed;  // under way at its loaded speed
            Step(150);
            double x = 0, y = 0, z = 0;
            loaded.Get_Position(x, y, z);
            EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
            EXPECT_NO_THROW(Round_Trip(loaded));
            list.Clear();
        }
    }
}

// The player's ship saved at a speed far past its top speed flies on at its top speed: its first
// step keeps it within its system.
TEST_F(Loaded_Timers_Test, APlayerShipSavedFarPastItsTopSpeedStaysInItsSystem) {
    for (const double saved : {3.4e38, 1e39, 1e308}) {
        SCOPED_TRACE(saved);
        TShip ship;
        ship.AI_Controlled = false;
        ship.Max_Speed = 1.5;
        ship.Speed = ship.Wanted_Speed = saved;
        ship.Set_Position(500, 500, 0);
        TShip& loaded = Load(ship);
        EXPECT_EQ(loaded.Speed, 1.5);
        EXPECT_EQ(loaded.Wanted_Speed, 1.5);
        Step(1);
        double x = 0, y = 0, z = 0;
        loaded.Get_Position(x, y, z);
        EXPECT_LE(std::hypot(x - 500, y - 500), 1.5 + 1e-9);
        list.Clear();
    }
}

}  // namespace

// A ship's own rates and rating parts read from a save are held to half the 32-bit range, so that
// with its captain's part a rating stays a 32-bit whole number: a ship so loaded counts its
// statistics again without a range error, regenerates, and is saved to a game that loads.
TEST_F(Loaded_Timers_Test, EachSavedRateAndRatingPartLoadsWithinHalfThe32BitRange) {
    constexpr double Half = 1073741823;
    double TShip::*const rows[] = {
        &TShip::Scan_Distance,         &TShip::Hull_Regeneration,      &TShip::Armor_Regeneration,
        &TShip::Shield_Regeneration,   &TShip::Energy_Regeneration,    &TShip::Crew_Regeneration,
        &TShip::Crew_Death_Rate,       &TShip::Radar_Range,            &TShip::Base_Radar_Range,
        &TShip::Shields_From_Damage,   &TShip::Energy_From_Damage,     &TShip::Base_Attack,
        &TShip::Base_Defense,          &TShip::Base_Hull_Regeneration, &TShip::Base_Armor_Regeneration,
        &TShip::Base_Shield_Regeneration, &TShip::Base_Energy_Regeneration, &TShip::Base_Crew_Regeneration,
        &TShip::Base_Crew_Death_Rate,
    };
    for (size_t r = 0; r < std::size(rows); ++r) {
        SCOPED_TRACE(r);
        const struct {
            double saved, loaded;
        } cases[] = {{-1e308, -Half}, {-Half - 1, -Half}, {-Half, -Half}, {-2.5, -2.5},
                     {40, 40},         {Half, Half},       {Half + 1, Half}, {1e308, Half}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.saved);
            TShip ship;
            ship.*rows[r] = c.saved;
            ship.Shields_Max[1] = 100;
            ship.Shields[1] = 50;
            ship.Energy_Max = 100;
            ship.Energy = 50;
            TShip& loaded = Load(ship);
            EXPECT_EQ(loaded.*rows[r], c.loaded);
            Step(40);
            EXPECT_NO_THROW(loaded.Recalculate_Statistics());
            Step(40);
            EXPECT_NO_THROW(Round_Trip(*Round_Trip(loaded)));
            list.Clear();
        }
    }
    // The whole-number parts: the base crew, hull and energy and the shield bonus of a facing.
    int32_t* (*const parts[])(TShip&) = {
        [](TShip& s) { return &s.Base_Crew; }, [](TShip& s) { return &s.Base_Hull; },
        [](TShip& s) { return &s.Base_Energy; }, [](TShip& s) { return &s.Shield_Bonus[2]; }};
    for (size_t p = 0; p < std::size(parts); ++p) {
        SCOPED_TRACE(p);
        const struct {
            int32_t saved, loaded;
        } cases[] = {{INT_MIN, -1073741823}, {-1073741824, -1073741823}, {-1073741823, -1073741823},
                     {-3, -3},               {250, 250},                 {1073741823, 1073741823},
                     {1073741824, 1073741823}, {INT_MAX, 1073741823}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.saved);
            TShip ship;
            *parts[p](ship) = c.saved;
            TShip& loaded = Load(ship);
            EXPECT_EQ(*parts[p](loaded), c.loaded);
            EXPECT_NO_THROW(loaded.Recalculate_Statistics());
            list.Clear();
        }
    }
}
