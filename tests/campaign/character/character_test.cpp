/*
 * Tests for the campaign character: how experience gives levels and command points, how experience
 * and credits saturate, rank text, raising a rating, case-blind job counts and flags, and per-race
 * hostility timers. Each test gets a new Player_World, and c refers to its captain. Table fills
 * the captain's experience table before the levels are exercised. Tests without a Table call run
 * on the fixture's default table.
 */
#include <gtest/gtest.h>

#include <limits>

#include "../player_world.h"

namespace {

// Used to push experience and credits against the top of int32_t, to show they saturate instead of
// wrapping.
constexpr int32_t Max_Int = std::numeric_limits<int32_t>::max();

class Character_Test : public testing::Test {
protected:
    // Levels 1..N need the given experience each; Points command points per level.
    void Table(std::initializer_list<int32_t> needs, int32_t past_last = 0, uint16_t points = 2) {
        // Cleared first so that a call repeated inside a loop starts from an empty table instead
        // of appending to the previous one.
        c.Experience_Table.Clear();
        for (int32_t n : needs) c.Experience_Table.Add(n);
        c.Experience_Past_Last_Level = past_last;
        c.Points_Per_Level = points;
    }

    campaign_test::Player_World world;
    // Declared after world, so the member it binds to already exists when the reference is
    // initialised.
    TCharacter& c = world.captain;
};

TEST_F(Character_Test, Three_Levels_At_Once_Give_Three_Times_The_Points_And_One_Sound) {
    // Level 1 needs entry 1 (100), level 2 entry 2 (200), level 3 entry 3 (300): 650 - 100 - 200 -
    // 300 leaves 50 at level 4, below the 400 that level 4 needs; 3 levels × 3 points gives 9.
    Table({0, 100, 200, 300, 400}, 0, 3);
    // With a player ship the status reaches game_options; the next test, without one, shows no
    // rank text being recorded.
    world.Add_Player_Ship();
    c.Add_Experience(650);  // 100 + 200 + 300, 50 over
    EXPECT_EQ(c.Level, 4);
    EXPECT_EQ(c.Experience, 50);
    EXPECT_EQ(c.Command_Points, 9);
    // Only one sound plays, although three levels were gained in one call.
    EXPECT_EQ(world.UI_Sounds(), std::vector<std::string>{"New Level"});
    ASSERT_EQ(world.options.Status_Calls.size(), 0u);  // the real options took the status
    EXPECT_EQ(world.game_options.Level, 4);
    EXPECT_EQ(world.game_options.Experience, 50);
}

TEST_F(Character_Test, Experience_Without_A_Level_Plays_Nothing_And_Without_A_Ship_Records_Nothing) {
    Table({0, 100});
    c.Add_Experience(99);
    EXPECT_EQ(c.Level, 1);
    EXPECT_TRUE(world.UI_Sounds().empty());
    EXPECT_EQ(world.game_options.Rank_Text, "");
}

TEST_F(Character_Test, Experience_For_The_Next_Level_Inside_And_Beyond_The_Table) {
    Table({0, 100, 250, 450, 700}, 300);
    struct Case {
        uint16_t level;
        int32_t need;
    };
    // Inside the table the need is the entry for the level: level 4 needs 700. Beyond the table
    // each level adds past_last to the last entry: level 5 needs 700 + 300 = 1000, and level 7
    // needs 700 + 3 × 300 = 1600.
    for (const Case k : {Case{1, 100}, Case{4, 700}, Case{5, 1000}, Case{7, 700 + 3 * 300}}) {
        c.Level = k.level;
        EXPECT_EQ(c.Experience_For_Next_Level(), k.need) << "level " << k.level;
    }
}

// Level 2 needs 100: experience one below, equal to and one above it; then the level below the top,
// which reaches the top and stops there.
TEST_F(Character_Test, A_Level_Is_Gained_With_Exactly_The_Experience_It_Needs) {
    const struct {
        int32_t experience;
        uint16_t level;
        int32_t left;
    } cases[] = {{99, 1, 99}, {100, 2, 0}, {101, 2, 1}};
    for (const auto& k : cases) {
        // Reset on each pass so that a case does not inherit the level, experience or points of
        // the case before it.
        Table({0, 100, 1000});
        c.Level = 1;
        c.Experience = 0;
        c.Command_Points = 0;
        c.Add_Experience(k.experience);
        EXPECT_EQ(c.Level, k.level) << k.experience;
        EXPECT_EQ(c.Experience, k.left) << k.experience;
        EXPECT_EQ(c.Command_Points, k.level == 2 ? 2 : 0) << k.experience;
    }

    // The table stops at level 1, so the need near the top comes from past_last alone and stays
    // positive.
    Table({0, 10}, 10);
    c.Level = TCharacter::Max_Level - 1;
    c.Experience = 0;
    const int32_t need = c.Experience_For_Next_Level();
    c.Add_Experience(need);
    EXPECT_EQ(c.Level, TCharacter::Max_Level);
    EXPECT_EQ(c.Experience, 0);
    // At Max_Level the added experience is stored, but no further level is taken from it.
    c.Add_Experience(c.Experience_For_Next_Level());  // at the top, kept but never spent
    EXPECT_EQ(c.Level, TCharacter::Max_Level);
    EXPECT_EQ(c.Experience, c.Experience_For_Next_Level());
}

TEST_F(Character_Test, A_Need_Below_One_Counts_As_One_And_Levels_Stop_At_65535) {
    // At level 2 the need is 10 - 50 = -40, which is clamped to 1. Max_Int then buys 65535 - 2 =
    // 65533 levels at 1 each, which leaves Max_Int - 65533. At the default 2 points a level, the
    // 131066 points clamp to 65535.
    Table({0, 10}, -50);  // beyond the table each level would cost less and less
    c.Level = 2;
    EXPECT_EQ(c.Experience_For_Next_Level(), 1);
    c.Add_Experience(Max_Int);
    EXPECT_EQ(c.Level, 65535);
    EXPECT_EQ(c.Experience, Max_Int - 65533);
    EXPECT_EQ(c.Command_Points, 65535);  // saturated as well
}

TEST_F(Character_Test, Without_A_Table_No_Level_Is_Reached_And_Experience_Saturates) {
    // Max_Int - 5 + 100 would overflow. The sum stops at Max_Int, and the empty table never grants
    // a level.
    c.Add_Experience(Max_Int - 5);
    c.Add_Experience(100);
    EXPECT_EQ(c.Level, 1);
    EXPECT_EQ(c.Experience, Max_Int);  // not wrapped
    c.Change_Experience(-1000);
    EXPECT_EQ(c.Experience, Max_Int - 1000);
    // Adding int32_t's minimum stops at 0 rather than going negative.
    c.Change_Experience(std::numeric_limits<int32_t>::min());
    EXPECT_EQ(c.Experience, 0);
    EXPECT_EQ(c.Level, 1);
}

TEST_F(Character_Test, Credits_Change_Fires_The_Trigger_And_Saturates) {
    // Counts how many times the credits trigger has fired. The count shows that a change of 0 does
    // not fire, but a nonzero change fires even when the result is clamped: Add_Credits at Max_Int
    // still fires, for a count of 3.
    auto& fired = world.campaign.Event_List.Credit_Changes;
    c.Credits = 100;
    c.Subtract_Credits(250);
    EXPECT_EQ(c.Credits, 0);
    EXPECT_EQ(fired, 1);
    c.Change_Credits(0);
    EXPECT_EQ(fired, 1);
    c.Change_Credits(Max_Int);
    c.Add_Credits(Max_Int);
    EXPECT_EQ(c.Credits, Max_Int);
    EXPECT_EQ(fired, 3);
    c.Change_Credits(std::numeric_limits<int32_t>::min());
    EXPECT_EQ(c.Credits, 0);
    EXPECT_EQ(fired, 4);
}

TEST_F(Character_Test, Ranks_And_Grades) {
    struct Case {
        uint16_t level;
        const char* text;
    };
    // The ranks run five levels to a rank with grades 1 to 5. From level 46 the rank is Sky
    // Marshal, and the grade stops at 5 from level 60 onward, so level 300 reads the same as level
    // 60.
    for (const Case k : {Case{1, "Lieutenant (Grade 1)"}, Case{5, "Lieutenant (Grade 5)"},
                         Case{6, "Lt. Commander (Grade 1)"}, Case{45, "Fleet Admiral (Grade 5)"},
                         Case{46, "Sky Marshal (Grade 1)"}, Case{60, "Sky Marshal (Grade 5)"},
                         Case{300, "Sky Marshal (Grade 5)"}}) {
        c.Level = k.level;
        EXPECT_EQ(c.Rank_Text(), k.text);
    }
}

TEST_F(Character_Test, A_Raise_Stops_At_The_Maximum_And_Recomputes_The_Ship) {
    TShip& ship = world.Add_Player_Ship();
    // Set to a value that the recomputation cannot produce, so the 0 read afterwards shows the
    // ship was recomputed.
    ship.Hull_Max = 77;  // recomputed from the (absent) components
    c.Attack_Rating = 8;
    c.Increments[0] = 3;
    c.Maxima[0] = 10;
    // 8 + 3 would be 11, but the rating stops at Maxima[0], which is 10.
    c.Raise_Attack_Rating();
    EXPECT_EQ(c.Attack_Rating, 10);
    EXPECT_EQ(ship.Hull_Max, 0);
    c.Command_Points = 1;
    c.Use_Command_Point();
    // The second call finds 0 points and leaves the count at 0 instead of wrapping the unsigned
    // value.
    c.Use_Command_Point();
    EXPECT_EQ(c.Command_Points, 0);
}

TEST_F(Character_Test, Job_Counts_And_Flags_Ignore_Case) {
    c.Add_Job_Count("Courier Run");
    c.Add_Job_Count("COURIER RUN");
    c.Add_Job_Count("Escort");
    EXPECT_EQ(c.Job_Count("courier run"), 2);
    EXPECT_EQ(c.Job_Count("Escort"), 1);
    EXPECT_EQ(c.Job_Count("Mining"), 0);
    // The two spellings are counted under one name, stored in lower case.
    EXPECT_EQ(c.Counted_Names.front(), "courier run");
    c.Add_Flag("Site-7");
    EXPECT_TRUE(c.Has_Flag("SITE-7"));
    EXPECT_FALSE(c.Has_Flag("site-8"));
}

TEST_F(Character_Test, Race_Hostility_Caps_At_Sixty_Counts_Down_And_Ignores_Unknown_Races) {
    c.Add_Race_Hostility(3, 118);  // 59 s
    // 59 s plus the further 10 would pass 60, so the value is capped at 60.
    c.Add_Race_Hostility(3, 10);
    EXPECT_EQ(c.Race_Hostility(3), 60.0);
    // 0 and 21 sit just outside the races accepted here, and -1 and 1000 far outside; none of them
    // starts a timer.
    for (int race : {0, 21, -1, 1000}) {
        c.Add_Race_Hostility(race, 10);
        EXPECT_FALSE(c.Race_Hostility_Active(race)) << race;
    }
    // The countdown is in milliseconds: 60 - 59.5 leaves 0.5 s, and the next 500 ms ends the
    // hostility.
    c.Count_Down_Race_Hostility(59500);
    EXPECT_DOUBLE_EQ(c.Race_Hostility(3), 0.5);
    c.Count_Down_Race_Hostility(500);
    EXPECT_FALSE(c.Race_Hostility_Active(3));
}

}  // namespace
