#include "gamedata/ai_script.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sys/dialogs.h"
#include "platform/sys/errors.h"
#include "platform/sys/random.h"
#include "support/temp_folder.h"
#include "gamedata_fixtures.h"

namespace {

class AIScript : public ::testing::Test {
protected:
    void SetUp() override { Free_AI_Script(); }
    void TearDown() override { Free_AI_Script(); }
    const TAI_Script& Load(double scale = 1.0) {
        Load_AI_Script(Gamedata_Fixture("AIScript_Basic.txt"), scale);
        return *Current_AI_Script;
    }
    platform::TRecording_Dialog_Service dialogs_;
    platform::Scoped_Dialog_Service installed_{dialogs_};
    // The draws are checked against a twin source of the same seed: Random_Range (Lo, Hi) takes
    // Lo + Next (Hi - Lo + 1).
    platform::Random_Source source_{77};
    platform::Random_Source twin_{77};
    platform::Scoped_Random random_{source_};
};

}  // namespace

TEST_F(AIScript, LoadsPatternsAndAIRecords) {
    EXPECT_FALSE(Load_AI_Script(Gamedata_Fixture("AIScript_Basic.txt"), 2.0));
    ASSERT_NE(Current_AI_Script, nullptr);
    const TAI_Script& s = *Current_AI_Script;
    ASSERT_EQ(s.Pattern_Count(), 3);
    EXPECT_EQ(s.Patterns[0].Name, "Box");
    EXPECT_EQ(s.Patterns[0].Center, "Target Position");
    EXPECT_EQ(s.Patterns[0].X_Offsets, (std::vector<float>{20, 20, -20, -20}));
    EXPECT_EQ(s.Patterns[0].Y_Offsets, (std::vector<float>{20, -20, -20, 20}));
    // Two blanks before the last value: the empty token is skipped.
    EXPECT_EQ(s.Patterns[1].X_Offsets, (std::vector<float>{0, 100, -100}));
    // A Y list shorter than its X list is reported and padded with 0.
    EXPECT_EQ(s.Patterns[1].Y_Offsets, (std::vector<float>{10, 0, 0}));
    // A token that is no whole number ends the list; Y values beyond the points are dropped.
    EXPECT_EQ(s.Patterns[2].X_Offsets, (std::vector<float>{2, 4}));
    EXPECT_EQ(s.Patterns[2].Y_Offsets, (std::vector<float>{14, 16}));

    ASSERT_EQ(s.AI_Count(), 2);
    const TAI_Record& fighter = s.AIs[0];
    EXPECT_EQ(fighter.Name, "Fighter");
    ASSERT_EQ(fighter.States.size(), 3u);
    const TAI_State& st = fighter.States[2];
    EXPECT_EQ(st.Name, "Pattern");
    EXPECT_EQ(st.Chance, 20);
    EXPECT_EQ(st.Min_Time, 500);
    EXPECT_FLOAT_EQ(st.Min_Distance, 100);
    EXPECT_FLOAT_EQ(st.Max_Distance, 400);
    ASSERT_EQ(st.Used_Patterns.size(), 2u);
    EXPECT_EQ(st.Used_Patterns[1].Name, "Missing");
    EXPECT_EQ(st.Used_Patterns[1].Chance, 20);
    EXPECT_TRUE(s.AIs[1].States.empty());

    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "Ai Script Errors:" + Gamedata_Fixture("AIScript_Basic.txt"));
    EXPECT_EQ(dialogs_.shown[0].lines,
              std::vector<std::string>{"Too few values in field \"Pattern 2 YOffset\" in record \"AI Script\"."});
}

TEST_F(AIScript, SameFileInAnyCaseIsReadOnceAndKeepsItsOutcome) {
    test_support::Temp_Folder folder;
    const std::string text = "*BEGIN*\n\n\nNumber Of Patterns := 0\n\nAI Name := A\nNumber Of Possible States := 0\n*END*\n";
    // The name is opened as given: a mixed-case name is found on a case-sensitive disk.
    const std::string file = folder.Write("Scripts/AI.txt", text).string();
    EXPECT_TRUE(Load_AI_Script(file, 1.0));
    TAI_Script* first = Current_AI_Script.get();
    // The upper-case name is not on disk: only the cache can answer.
    const std::string upper = (folder.Path() / "Scripts/ai.TXT").string();
    EXPECT_TRUE(Load_AI_Script(upper, 5.0));
    EXPECT_EQ(Current_AI_Script.get(), first);

    const std::string bad = folder.Write("Bad.txt", "*BEGIN*\n\n\nNumber Of Patterns := 1\n*END*\n").string();
    EXPECT_FALSE(Load_AI_Script(bad, 1.0));
    EXPECT_EQ(dialogs_.shown.size(), 1u);
    // Asked again, the failed load stays a failure and is not shown again.
    EXPECT_FALSE(Load_AI_Script(bad, 1.0));
    EXPECT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].lines.front(), "Could not find field \"Pattern 1 Name\" in record \"AI Script\".");
}

TEST_F(AIScript, FindAIComparesExactly) {
    const TAI_Script& s = Load();
    EXPECT_EQ(s.Find_AI("Fighter"), 1);
    EXPECT_EQ(s.Find_AI("Idle"), 2);
    EXPECT_EQ(s.Find_AI("fighter"), 0);
    EXPECT_EQ(s.Find_AI(""), 0);
}

TEST_F(AIScript, SelectStateFollowsTheRollBandsAndUnnamedStates) {
    const TAI_Script& s = Load();
    // Fighter: 1 "Chase" 30 in 0..100, 2 "Dance" (no behaviour) 50 in 0..50, 3 "Pattern" 20 in 50..200.
    struct Case {
        double Distance;
        int32_t Sum;                      // weight of the eligible states
        uint16_t (*Expected)(int32_t roll);
    };
    const Case cases[] = {
        // Dance's roll goes on to the next eligible state; at 30 there is none.
        {30, 80, [](int32_t roll) -> uint16_t { return roll <= 30 ? 1 : 0; }},
        // Both band edges count: all three are eligible at 50.
        {50, 100, [](int32_t roll) -> uint16_t { return roll <= 30 ? 1 : 3; }},
        {100, 50, [](int32_t roll) -> uint16_t { return roll <= 30 ? 1 : 3; }},
        {200, 20, [](int32_t) -> uint16_t { return 3; }},
    };
    for (const Case& c : cases) {
        int seen_1 = 0, seen_3 = 0;
        for (int i = 0; i < 400; ++i) {
            uint16_t state = 99;
            uint8_t behaviour = 99;
            s.Select_State(1, state, behaviour, c.Distance);
            const int32_t roll = 1 + twin_.Next(c.Sum);
            const uint16_t expected = c.Expected(roll);
            ASSERT_EQ(state, expected) << "distance " << c.Distance << " roll " << roll;
            EXPECT_EQ(behaviour, expected == 1 ? 1 : expected == 3 ? 4 : 0);
            seen_1 += state == 1;
            seen_3 += state == 3;
        }
        if (c.Distance != 200) {
            EXPECT_GT(seen_1, 0);
        }
        if (c.Distance != 30) {
            EXPECT_GT(seen_3, 0);
        }
    }
    // No eligible state, an AI record without states, no such record: no draw, state 0.
    for (auto [ai, distance] : {std::pair<uint16_t, double>{1, 200.5}, {2, 10}, {0, 10}, {3, 10}}) {
        uint16_t state = 9;
        uint8_t behaviour = 9;
        s.Select_State(ai, state, behaviour, distance);
        EXPECT_EQ(state, 0);
        EXPECT_EQ(behaviour, 0);
    }
    EXPECT_EQ(source_.Next_Bits(), twin_.Next_Bits());
}

TEST_F(AIScript, StateTimesAndDistances) {
    const TAI_Script& s = Load();
    bool low = false, high = false;
    for (int i = 0; i < 3000; ++i) {
        const int32_t t = s.Random_State_Time(1, 1);
        ASSERT_EQ(t, 1000 + twin_.Next(1001));
        low |= t == 1000;
        high |= t == 2000;
    }
    EXPECT_TRUE(low && high);
    EXPECT_EQ(s.Random_State_Time(1, 3), 500);
    EXPECT_EQ(s.Random_State_Time(1, 4), 0);
    double lo = -1, hi = -1;
    s.Get_State_Distances(1, 3, lo, hi);
    EXPECT_EQ(lo, 50);
    EXPECT_EQ(hi, 200);
    s.Get_State_Distances(5, 1, lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 0);
}

TEST_F(AIScript, SelectPatternRollsPercentAndTakesTheLastPatternOfThatName) {
    const TAI_Script& s = Load();
    int none = 0;
    for (int i = 0; i < 500; ++i) {
        std::string name = "x";
        uint16_t index = 9;
        s.Select_Pattern(1, 3, name, index);
        const int32_t roll = 1 + twin_.Next(100);
        if (roll <= 40) {
            // Two patterns are named "Box": the last one.
            EXPECT_EQ(index, 3);
            EXPECT_EQ(name, "Box");
        } else {
            // 41..60 names a pattern that does not exist; above 60 nothing is chosen.
            EXPECT_EQ(index, 0);
            EXPECT_EQ(name, "");
            ++none;
        }
    }
    EXPECT_GT(none, 0);
    // A state without used patterns gets none.
    std::string name;
    uint16_t index = 7;
    s.Select_Pattern(1, 1, name, index);
    EXPECT_EQ(index, 0);
}

TEST_F(AIScript, NearestWaypointOfATargetPattern) {
    const TAI_Script& s = Load();
    // Box around a target at (100, 100): (110, 110), (110, 90), (90, 90), (90, 110).
    EXPECT_EQ(s.Nearest_Waypoint(1, 109, 88, 100, 100), 2);
    EXPECT_EQ(s.Nearest_Waypoint(1, 80, 120, 100, 100), 4);
    // Equal distances: the first point.
    EXPECT_EQ(s.Nearest_Waypoint(1, 100, 100, 100, 100), 1);
    // A "Source Position" pattern and no pattern give 0.
    EXPECT_EQ(s.Nearest_Waypoint(2, 0, 0, 0, 0), 0);
    EXPECT_EQ(s.Nearest_Waypoint(0, 0, 0, 0, 0), 0);
    EXPECT_EQ(s.Nearest_Waypoint(4, 0, 0, 0, 0), 0);
}

TEST_F(AIScript, NextWaypointCyclesAroundTheTarget) {
    const TAI_Script& s = Load();
    const double tx = 100, ty = 100;
    uint16_t waypoint = 1;
    double dx = 0, dy = 0;
    // No destination yet: on to point 2.
    s.Next_Waypoint(1, waypoint, 0, 0, tx, ty, 1, 0, 0, 5, 5, dx, dy);
    EXPECT_EQ(waypoint, 2);
    EXPECT_EQ(dx, 110);
    EXPECT_EQ(dy, 90);
    // Then 3, 4, 1, 2 each time the ship has arrived.
    const uint16_t order[] = {3, 4, 1, 2};
    for (uint16_t expected : order) {
        const double sx = dx + 3, sy = dy;  // within the minimum arrival radius of 4
        s.Next_Waypoint(1, waypoint, sx, sy, tx, ty, 1, dx, dy, sx - 1, sy, dx, dy);
        EXPECT_EQ(waypoint, expected);
    }
    EXPECT_EQ(dx, 110);
    EXPECT_EQ(dy, 90);

    // Far and moving: the same point again.
    double kx = 0, ky = 0;
    s.Next_Waypoint(1, waypoint, 0, 0, tx, ty, 1, 110, 90, 1, 1, kx, ky);
    EXPECT_EQ(waypoint, 2);
    EXPECT_EQ(kx, 110);
    EXPECT_EQ(ky, 90);
    // 4.5 away: too far for radius 1, within a radius of 5.
    s.Next_Waypoint(1, waypoint, 114.5, 90, tx, ty, 1, 110, 90, 0, 0, kx, ky);
    EXPECT_EQ(waypoint, 2);
    s.Next_Waypoint(1, waypoint, 114.5, 90, tx, ty, 5, 110, 90, 0, 0, kx, ky);
    EXPECT_EQ(waypoint, 3);
    // Stuck where it stood last time: advances.
    s.Next_Waypoint(1, waypoint, 0, 0, tx, ty, 1, 90, 90, 0, 0, kx, ky);
    EXPECT_EQ(waypoint, 4);
}

TEST_F(AIScript, NextWaypointHopsFromTheShipAndLeavesNoPatternAlone) {
    const TAI_Script& s = Load(2.0);
    uint16_t waypoint = 0;
    double dx = -1, dy = -1;
    s.Next_Waypoint(2, waypoint, 30, 40, 0, 0, 1, 0, 0, 0, 0, dx, dy);
    EXPECT_EQ(waypoint, 1);
    EXPECT_EQ(dx, 30);
    EXPECT_EQ(dy, 50);
    // No pattern: the caller's own values stay.
    waypoint = 0;
    dx = dy = -1;
    s.Next_Waypoint(0, waypoint, 30, 40, 0, 0, 1, 0, 0, 0, 0, dx, dy);
    EXPECT_EQ(dx, -1);
    EXPECT_EQ(dy, -1);
    waypoint = 65535;
    EXPECT_THROW(s.Next_Waypoint(1, waypoint, 30, 40, 0, 0, 1, 0, 0, 0, 0, dx, dy), platform::EInt_Overflow);
}

TEST(AIBehaviour, NamesOfTheNineTypes) {
    std::string text = "x";
    AI_Behaviour_To_Str(1, text);
    EXPECT_EQ(text, "Chase");
    AI_Behaviour_To_Str(9, text);
    EXPECT_EQ(text, "Hide");
    AI_Behaviour_To_Str(0, text);
    EXPECT_EQ(text, "");
    AI_Behaviour_To_Str(10, text);
    EXPECT_EQ(text, "");
    EXPECT_DOUBLE_EQ(AI_Distance_2D(0, 0, 3, -4), 5.0);
}

// Every AI record has the same keys: a fault in one names that AI, so that two alike are told apart.
TEST_F(AIScript, AFaultInAnAIRecordNamesThatAI) {
    test_support::Temp_Folder folder;
    std::string text = "*BEGIN*\n\n\nNumber Of Patterns := 0\n";
    for (const char* name : {"Brood Guard", "Picket"})
        text += std::string("\nAI Name := ") + name +
                "\nNumber Of Possible States := 1\nState 1 Name := Chase\nState 1 Chance := NaN\n"
                "State 1 Min Time := 0\nState 1 Max Time := 0\nState 1 Min Distance := 0\nState 1 Max Distance := 0\n"
                "State 1 Number Of Used Patterns := 0\n";
    text += "*END*\n";
    Load_AI_Script(folder.Write("AI.txt", text).string(), 1.0);
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].lines,
              (std::vector<std::string>{"Not a number \"NaN\" for State 1 Chance in record \"Brood Guard\"; read as 0.",
                                        "Not a number \"NaN\" for State 1 Chance in record \"Picket\"; read as 0."}));
}
