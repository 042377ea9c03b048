/*
 * Tests TGame_Clock::Advance, which adds each frame's milliseconds scaled by the time rate. Once
 * more than 10,000 have gathered, it passes one game-time unit and drops the rest. Rate 4 counts a
 * frame as it is, and each rate step up or down doubles or halves it. So rate 7 passes a unit with
 * 1,300 ms but not 1,250, and rate 1 with 80,008 but not 80,000. Recording_Clock replaces each
 * part of a unit with an entry in Parts, so their order shows.
 */
#include <gtest/gtest.h>

#include "../campaign_world.h"
#include "campaign/options/game_clock.h"

namespace {

using campaign_test::Campaign_World;
namespace T = Trigger_Type;

// Records the parts of each game-time unit instead of doing them.
class Recording_Clock : public TGame_Clock {
public:
    std::vector<std::string> Parts;

protected:
    void Fire_Time_Elapsed(int32_t game_time) override { Parts.push_back("time " + std::to_string(game_time)); }
    void Advance_Appearance_Timers() override { Parts.push_back("timers"); }
    void Spawn_Due_Appearances(TWDirectX*, TMain_Window_Services*) override { Parts.push_back("spawn"); }
    void Drift_Commodity_Prices() override { Parts.push_back("drift"); }
};

class Game_Clock : public testing::Test {
protected:
    Campaign_World world;
    TGame_Options& options = world.game_options;
    Recording_Clock clock;
};

TEST_F(Game_Clock, Short_Frames_At_The_Slowest_Rate_Still_Move_The_Clock) {
    options.Time_Rate = 1;
    // At rate 1 each 7 ms frame adds 0.875 ms, and 1,000 frames give 875. The fraction is kept
    // rather than rounding each frame down to 0.
    for (int i = 0; i < 1000; ++i) clock.Advance(7, nullptr, nullptr);
    EXPECT_EQ(clock.Accumulated_Ms(), 875);
    options.Time_Rate = 3;
    // At rate 3 each 1 ms frame adds half a millisecond, so two frames add 1.
    clock.Advance(1, nullptr, nullptr);
    clock.Advance(1, nullptr, nullptr);
    EXPECT_EQ(clock.Accumulated_Ms(), 876);
}

TEST_F(Game_Clock, One_Unit_Passes_Once_More_Than_Ten_Seconds_Gathered) {
    struct Case {
        uint8_t rate;
        int32_t frame_ms;
        bool steps;
    };
    for (const Case k : {Case{4, 10000, false}, Case{4, 10001, true}, Case{7, 1250, false}, Case{7, 1300, true},
                         Case{4, 25000, true}, Case{1, 80000, false}, Case{1, 80008, true}}) {
        Recording_Clock fresh;
        options.Time_Rate = k.rate;
        options.Game_Time = 243710;
        EXPECT_EQ(fresh.Advance(k.frame_ms, nullptr, nullptr), k.steps) << int(k.rate) << " " << k.frame_ms;
        EXPECT_EQ(options.Game_Time, k.steps ? 243711 : 243710);
        EXPECT_EQ(fresh.Accumulated_Ms() == 0, k.steps);  // what is above 10,000 is dropped
    }
}

TEST_F(Game_Clock, A_Unit_Runs_Its_Parts_In_Order_And_Drifts_Only_At_Half_Days) {
    options.Game_Time = 243748;
    // Units 243749 and 243750 pass, and only 243750, a multiple of 50, drifts prices. A negative
    // frame passes nothing.
    clock.Advance(10001, nullptr, nullptr);
    clock.Advance(10001, nullptr, nullptr);
    clock.Advance(-5, nullptr, nullptr);
    EXPECT_EQ(clock.Parts, (std::vector<std::string>{"time 243749", "timers", "spawn", "time 243750", "timers", "spawn",
                                                      "drift"}));
}

TEST_F(Game_Clock, The_Real_Parts_Fire_Time_Elapsed_And_Advance_The_Current_System) {
    TGame_Clock real;
    options.Game_Time = 243700;
    world.live.Set_Current_Location(1, "Vega", "Vega", 0, 0, 0);
    TEnemy_Specific_Appearance later;
    later.System_Name = "Vega";
    later.Job_Number = 3;
    later.Delay = 5;
    world.live.Add_Enemy_Specific_Appearance(later);
    world.Add("Tick", {{T::Time_Elapsed, "243701"}}, {Campaign_World::Say("tick")});
    // The unit moves the time to 243701, which fires the Time_Elapsed trigger, and the appearance
    // waiting in the current system gets one unit older.
    EXPECT_TRUE(real.Advance(10001, nullptr, nullptr));
    EXPECT_EQ(world.Said(), std::vector<std::string>{"tick"});
    EXPECT_EQ(world.live.Specific_Appearances[0].Elapsed, 1);
}

}  // namespace
