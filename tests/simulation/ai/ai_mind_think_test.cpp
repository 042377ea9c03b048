/*
 * Drives TAI_Mind on its own, with no ship, through a one-state script. Each Update takes elapsed
 * milliseconds, the ship's position, the target's position and two radii, and writes a course into
 * x and y. When the state sets no course, x and y are left as they were. Set_AI picks the record
 * by name, Choose_State picks the state and a pattern waypoint, and Save and Load carry a mind
 * over to a copy.
 */
#include <gtest/gtest.h>

#include "ai_world.h"
#include "gamedata/ai_script.h"
#include "simulation/ai/ai_mind.h"
#include "foundation/save_stream.h"

namespace {

// A script of one AI record "Solo" with a single state of the given behaviour, 1000..1000 ms,
// valid from 0 to 500; a pattern "Box" of four points around the target.
class Mind : public testing::Test {
protected:
    // The script is global and every test installs it before Set_AI looks the record up by name.
    // Around a target at (100, 100) the Box points are (120, 120), (120, 80), (80, 80) and (80,
    // 120).
    void Use_State(const char* behaviour) {
        auto script = std::make_unique<TAI_Script>();
        script->Patterns.push_back({"Box", "Target Position", {20, 20, -20, -20}, {20, -20, -20, 20}});
        TAI_State state{behaviour, 100, 1000, 1000, 0, 500, {{"Box", 100}}};
        script->AIs.push_back({"Solo", {state}});
        Current_AI_Script = std::move(script);
    }
    // Dropping the global script keeps one test's script out of the next.
    ~Mind() override { Current_AI_Script.reset(); }

    ai_test::System sys;
    // The map size. Random points fall in 1..1000 by 1..800, and courses are clamped into the map,
    // so (-40, 900) becomes (0, 800).
    TAI_Mind mind{1000, 800};
    double x = 300, y = 300;
};

TEST_F(Mind, An_Unknown_Record_Has_No_State_And_Moves_Nothing) {
    Use_State("Chase");
    mind.Set_AI("Nobody");
    EXPECT_EQ(mind.AI_Index, 0);
    EXPECT_EQ(mind.Behaviour, 0);
    mind.Update(1, 300, 100, 100, 200, 200, 5, 5, x, y);
    EXPECT_EQ(x, 300.0);
    EXPECT_EQ(y, 300.0);
}

TEST_F(Mind, The_Same_Record_Again_Keeps_The_State) {
    Use_State("Chase");
    mind.Set_AI("Solo");
    EXPECT_EQ(mind.AI_Index, 1);
    EXPECT_EQ(mind.State_Index, 1);
    EXPECT_EQ(mind.Behaviour, 1);
    EXPECT_EQ(mind.State_Time, 1000);
    EXPECT_EQ(mind.Max_Distance, 500.0);
    // Naming the record already in use does not choose the state again, so the half-spent timer
    // survives instead of going back to 1000.
    mind.State_Time = 7;
    mind.Set_AI("Solo");
    EXPECT_EQ(mind.State_Time, 7);
}

TEST_F(Mind, Chase_Flies_To_The_Target_Until_The_Ships_Touch) {
    Use_State("Chase");
    mind.Set_AI("Solo");
    mind.Update(1, 300, 100, 100, 200, 150, 5, 5, x, y);
    EXPECT_EQ(x, 200.0);
    EXPECT_EQ(y, 150.0);
    x = y = 300;
    mind.Update(1, 300, 100, 100, 106, 108, 5, 5, x, y);  // 10 apart: touching
    EXPECT_EQ(x, 300.0);
    EXPECT_EQ(y, 300.0);
    EXPECT_EQ(mind.Last_Destination_X, 0.0);
    EXPECT_EQ(mind.Last_Position_X, 100.0);
}

TEST_F(Mind, Evade_Moves_Away_On_Each_Axis_That_Differs) {
    Use_State("Evade");
    mind.Set_AI("Solo");
    // The target differs on x only. x moves 20 the other way (100 to 80), and y, being equal,
    // stays at 300.
    mind.Update(1, 300, 100, 100, 150, 100, 4, 5, x, y);
    EXPECT_EQ(x, 80.0);
    EXPECT_EQ(y, 300.0);
    // Target at (50, 130): x moves away to 120 and y moves away to 80.
    mind.Update(1, 300, 100, 100, 50, 130, 4, 5, x, y);
    EXPECT_EQ(x, 120.0);
    EXPECT_EQ(y, 80.0);
}

TEST_F(Mind, Random_Picks_A_Point_Of_The_Map_After_A_Second) {
    Use_State("Random");
    mind.Set_AI("Solo");
    // Three steps of 300 ms reach 900, which is short of a second, so no point is picked yet.
    for (int i = 0; i < 3; ++i) mind.Update(1, 300, 100, 100, 150, 100, 4, 5, x, y);
    EXPECT_EQ(x, 300.0);
    mind.Update(1, 300, 100, 100, 150, 100, 4, 5, x, y);  // 1200 ms
    EXPECT_EQ(mind.Random_Timer, 0);
    EXPECT_GE(x, 1.0);
    EXPECT_LE(x, 1000.0);
    EXPECT_GE(y, 1.0);
    EXPECT_LE(y, 800.0);
}

TEST_F(Mind, Destinations_Stay_On_The_Map) {
    Use_State("Chase");
    mind.Set_AI("Solo");
    mind.Update(1, 300, 100, 100, -40, 900, 5, 5, x, y);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 800.0);
}

TEST_F(Mind, A_Pattern_Flies_Its_Points_And_Remembers_The_Last_One) {
    Use_State("Pattern");
    mind.Set_AI("Solo");
    EXPECT_EQ(mind.Pattern_Name, "Box");
    EXPECT_EQ(mind.Pattern_Index, 1);
    mind.Choose_State(130, 130, 100, 100);
    EXPECT_EQ(mind.Waypoint, 1);  // (120, 120) is nearest
    mind.Update(1, 300, 130, 130, 100, 100, 5, 5, x, y);
    EXPECT_EQ(mind.Last_Destination_X, x);
    EXPECT_EQ(mind.Last_Destination_Y, y);
    EXPECT_EQ(mind.Last_Position_X, 130.0);
}

TEST_F(Mind, A_New_State_Comes_When_Time_Runs_Out_Or_The_Target_Leaves_The_Band) {
    Use_State("Chase");
    mind.Set_AI("Solo");
    // The target is 100 away, inside the 0..500 band; 300 of the 1000 ms are spent.
    mind.Update(1, 300, 100, 100, 200, 100, 5, 5, x, y);
    EXPECT_EQ(mind.State_Time, 700);
    // 800 ms is more than the 700 left, so the state is chosen again with its full 1000 ms.
    mind.Update(1, 800, 100, 100, 200, 100, 5, 5, x, y);
    EXPECT_EQ(mind.State_Time, 1000);  // ran out: chosen again
    mind.Update(1, 300, 100, 100, 700, 100, 5, 5, x, y);  // 600 away: no state fits
    EXPECT_EQ(mind.State_Index, 0);
    EXPECT_EQ(mind.Behaviour, 0);
}

TEST_F(Mind, A_Mind_Read_Back_Flies_On_As_Before) {
    Use_State("Pattern");
    mind.Set_AI("Solo");
    mind.Choose_State(130, 130, 100, 100);
    mind.Update(1, 300, 130, 130, 100, 100, 5, 5, x, y);
    TSave_Writer w = ship_test::Begin_Write();
    mind.Save(w);
    TSave_Reader r = ship_test::Begin_Read(w);
    // Built with a 0 by 0 map. Each step below moves both minds on from their own last course and
    // expects the same course, waypoint and timer.
    TAI_Mind copy{0, 0};
    copy.Load(r);
    double cx = x, cy = y;
    for (int i = 0; i < 3; ++i) {
        mind.Update(1, 100, x, y, 100, 100, 5, 5, x, y);
        copy.Update(1, 100, cx, cy, 100, 100, 5, 5, cx, cy);
        EXPECT_EQ(cx, x);
        EXPECT_EQ(cy, y);
        EXPECT_EQ(copy.Waypoint, mind.Waypoint);
        EXPECT_EQ(copy.State_Time, mind.State_Time);
    }
}

}  // namespace
