/*
 * These tests exercise service interfaces through test fakes: time-rate scaling and stardate
 * comparison on Fake_Game_Options, heading and distance geometry in TDisplay_Services, sound free
 * functions that forward to the Sound_System singleton and do nothing while it is null, and
 * Fake_Campaign's 1-based maps, appearance queues, presets and events. Scoped_Singleton puts a
 * pointer into a global for the scope of one test, so sound and window tests choose what the free
 * functions reach.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/fakes/fake_campaign.h"
#include "support/fakes/fake_game_options.h"
#include "support/fakes/recording_sound.h"
#include "foundation/game_singletons.h"
#include "foundation/services/display_services.h"
#include "platform/sys/errors.h"

using test_fakes::Fake_Game_Options;

// Rates 1 to 7 scale by 2^(rate-4): rate 4 leaves 20, rate 1 gives 20/8 = 2.5, truncated to 2, and
// rate 7 gives 160. Rates 0, 8 and 255 fall outside that range and leave values unchanged.
TEST(Game_Options_Services, TimeRateScalesWholeNumbersAndReals) {
    Fake_Game_Options options;
    const int32_t expected[] = {2, 5, 10, 20, 40, 80, 160};
    for (uint8_t rate = 1; rate <= 7; ++rate) {
        options.Time_Rate = rate;
        EXPECT_EQ(options.Scale_Int_By_Time_Rate(20), expected[rate - 1]) << int(rate);
        EXPECT_DOUBLE_EQ(options.Scale_By_Time_Rate(20.0), 20.0 * std::pow(2.0, rate - 4)) << int(rate);
    }
    options.Time_Rate = 1;
    // -15/8 is -1.875, which becomes -1, not -2.
    EXPECT_EQ(options.Scale_Int_By_Time_Rate(-15), -1);  // truncates toward zero
    for (uint8_t rate : {0, 8, 255}) {
        options.Time_Rate = rate;
        EXPECT_EQ(options.Scale_Int_By_Time_Rate(20), 20);
        EXPECT_DOUBLE_EQ(options.Scale_By_Time_Rate(2.5), 2.5);
    }
}

// Rate 7 multiplies by 8. INT32_MAX/8 is 268435455, and times 8 gives 2147483640, which fits; one
// more would give 2147483648, which does not, so it raises instead of wrapping. INT32_MIN times 8
// overflows below as well.
TEST(Game_Options_Services, WholeNumberOverflowRaises) {
    Fake_Game_Options options;
    options.Time_Rate = 7;
    EXPECT_EQ(options.Scale_Int_By_Time_Rate(INT32_MAX / 8), INT32_MAX / 8 * 8);
    EXPECT_THROW(options.Scale_Int_By_Time_Rate(INT32_MAX / 8 + 1), platform::EInt_Overflow);
    EXPECT_THROW(options.Scale_Int_By_Time_Rate(INT32_MIN), platform::EInt_Overflow);
}

// Rate 2 divides by 4, so 4, -8 and 1 become 1, -2 and 0.25, each component on its own.
TEST(Game_Options_Services, VectorScalesEachComponent) {
    Fake_Game_Options options;
    options.Time_Rate = 2;
    EXPECT_EQ(options.Scale_Vector_By_Time_Rate({4, -8, 1}), (TD3DVector{1, -2, 0.25f}));
}

// A difference of exactly 10 on either side is not a change; 11 is. INT32_MAX against INT32_MIN
// differs by 2^32 - 1, and expecting true shows the difference is not taken with a wrapping 32-bit
// subtraction, which would give -1.
TEST(Game_Options_Services, StardateDiffersBeyondTen) {
    Fake_Game_Options options;
    options.Game_Time = 1000;
    EXPECT_FALSE(options.Stardate_Differs(1010));
    EXPECT_FALSE(options.Stardate_Differs(990));
    EXPECT_TRUE(options.Stardate_Differs(1011));
    EXPECT_TRUE(options.Stardate_Differs(989));
    options.Game_Time = INT32_MAX;
    EXPECT_TRUE(options.Stardate_Differs(INT32_MIN));
}

// Along a heading a, the direction of travel is (-sin a, cos a). +y gives 2π rather than 0, and
// equal points give 3π/2, the same as +x.
TEST(Display_Services, AngleBetweenFollowsTheHeadingConvention) {
    constexpr double pi = std::numbers::pi;
    struct Case {
        double x2, y2, expected;
    };
    const Case cases[] = {
        {0, 1, 2 * pi},        // straight along +y
        {0, 0, 3 * pi / 2},    // equal points
        {1, 0, 3 * pi / 2},    // +x
        {-1, 0, pi / 2},       // -x
        {0, -1, pi / 2 + pi / 2},
        {-1, 1, pi / 4},
        {1, -1, 5 * pi / 4},
    };
    for (const auto& c : cases) {
        const double a = TDisplay_Services::Angle_Between(0, 0, c.x2, c.y2);
        EXPECT_NEAR(a, c.expected, 1e-12) << c.x2 << "," << c.y2;
        if (c.x2 != 0 || c.y2 != 0) {
            // Moving along the heading points from point 1 towards point 2.
            EXPECT_NEAR(-std::sin(a), c.x2 / std::hypot(c.x2, c.y2), 1e-12);
            EXPECT_NEAR(std::cos(a), c.y2 / std::hypot(c.x2, c.y2), 1e-12);
        }
    }
    // A 3-4-5 right triangle: the points differ by 3 and 4, so the distance is exactly 5.
    EXPECT_DOUBLE_EQ(TDisplay_Services::Distance_2D(1, 1, 4, 5), 5.0);
}

// With Sound_System set to null, both play functions return handle 0, and the remaining calls must
// return without reaching any sound system.
TEST(Sound_Services, FreeFunctionsAreNoOpsWithoutASoundSystem) {
    Scoped_Singleton<TSound_Services> none(Sound_System, nullptr);
    EXPECT_EQ(Play_Sound_At_Position("Boom", 0, 1, 2, 3), 0);
    EXPECT_EQ(Play_Looping_Sound_At_Position("Engine", 1, 1, 2, 3), 0);
    Update_Looping_Sound_Position(5, 1, 2, 3);
    Release_Looping_Sound(5);
    Update_Sound_Position(5, 1, 2, 3);
    Stop_Sound(5);
    Play_UI_Sound("Use Energy Core");
}

// Recording_Sound hands out handles counting from 1001. The six calls, in order, are play looping,
// update looping, release (holding handle h), play, stop and UI sound.
TEST(Sound_Services, FreeFunctionsForwardToTheSoundSystem) {
    test_fakes::Recording_Sound sound;
    Scoped_Singleton<TSound_Services> installed(Sound_System, &sound);
    const int32_t h = Play_Looping_Sound_At_Position("Engine", 1, 1, 2, 3);
    EXPECT_EQ(h, 1001);
    Update_Looping_Sound_Position(h, 4, 5, 6);
    Release_Looping_Sound(h);
    EXPECT_EQ(Play_Sound_At_Position("Boom", 0, 7, 8, 9), 1002);
    Stop_Sound(1002);
    Play_UI_Sound("Use Armor Plating");
    ASSERT_EQ(sound.Calls.size(), 6u);
    EXPECT_EQ(sound.Calls[0].Kind, "Play_Looping");
    EXPECT_EQ(sound.Calls[0].Mode, 1);
    EXPECT_EQ(sound.Calls[1].Kind, "Update_Looping");
    EXPECT_EQ(sound.Calls[1].Z, 6);
    EXPECT_EQ(sound.Calls[2].Handle, h);
    EXPECT_EQ(sound.Calls[4].Kind, "Stop");
    EXPECT_EQ(sound.Calls[5].Name, "Use Armor Plating");
}

// With one map, indices 0 and 2 are both out of range. Add_Map_Planet to the missing map 2 records
// nothing, so only the map-1 call is registered. The connection's third field is its Source_Z.
TEST(Campaign_Services, MapsAndConnectionsAreOneBasedAndRangeChecked) {
    test_fakes::Fake_Campaign campaign;
    campaign.Add_Test_Map("Sol").Connections.push_back({1, 2, 3});
    EXPECT_EQ(campaign.Map_Count(), 1);
    EXPECT_EQ(campaign.Map(1).Map_Name, "Sol");
    EXPECT_EQ(campaign.Map(1).Connection(1).Source_Z, 3);
    EXPECT_THROW(campaign.Map(0), platform::ERange_Error);
    EXPECT_THROW(campaign.Map(2), platform::ERange_Error);
    EXPECT_THROW(campaign.Map(1).Connection(2), platform::ERange_Error);
    campaign.Add_Map_Planet(2, 7, 1, "Earth", "earth", {}, 10);  // no such map: nothing added
    campaign.Add_Map_Planet(1, 7, 1, "Earth", "earth", {}, 10);
    EXPECT_EQ(campaign.Registrations.size(), 1u);
}

// Appearances match their system name ignoring case, and indices are 1-based; 0 means none found.
// The immediate one has Delay 0, so "Now" is found at 2. Once the first entry's Elapsed reaches
// its Delay of 5, it is due and found before the second. Deleting 1 moves "Now" to index 1 and
// leaves index 2 empty.
TEST(Campaign_Services, FakeQueuesBehaveAsTheCampaignDoes) {
    test_fakes::Fake_Campaign campaign;
    TEnemy_Specific_Appearance later;
    later.System_Name = "Sol";
    later.Delay = 5;
    TEnemy_Specific_Appearance now = later;
    now.Delay = 0;
    now.Ship_Name = "Now";
    campaign.Appearances = {later, now};
    EXPECT_EQ(campaign.Find_Immediate_Appearance("SOL"), 2);
    EXPECT_EQ(campaign.Find_Due_Appearance("sol"), 2);
    campaign.Appearances[0].Elapsed = 5;
    EXPECT_EQ(campaign.Find_Due_Appearance("Sol"), 1);
    EXPECT_EQ(campaign.Find_Immediate_Appearance("Vega"), 0);
    campaign.Delete_Enemy_Specific_Appearance(3);  // outside: nothing
    campaign.Delete_Enemy_Specific_Appearance(1);
    TEnemy_Specific_Appearance out;
    ASSERT_TRUE(campaign.Get_Enemy_Specific_Appearance(1, out));
    EXPECT_EQ(out.Ship_Name, "Now");
    EXPECT_FALSE(campaign.Get_Enemy_Specific_Appearance(2, out));

    // With three presets, a name search ignores case and returns the last match (3), index 0 gives
    // a null class, and index 4 is out of range.
    campaign.Preset_List.Presets = {{"Cargo"}, {"Mine 1"}, {"cargo"}};
    TCampaign_Presets_Services& presets = campaign.Presets();
    EXPECT_EQ(presets.Find_By_Name("CARGO"), 3);  // the last match
    EXPECT_EQ(presets.Find_By_Name("Mine 2"), 0);
    EXPECT_EQ(presets.Get_Class(0), nullptr);
    EXPECT_THROW(presets.Get_Mesh(4), platform::ERange_Error);

    campaign.Events().Event_Ship_Killed("17");
    EXPECT_EQ(campaign.Event_List.Ships_Killed, std::vector<std::string>{"17"});
}
