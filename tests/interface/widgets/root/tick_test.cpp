// The root's tick on the fake clock: the game clock, the first tick, warp point entry, the
// cool-down, the HUD message fade and the death screen.

#include <gtest/gtest.h>

#include "../root_world.h"

namespace {

using widgets_test::Opened;

// Fixture over Root_World: Connect adds warp links to the live campaign's maps, and Enters runs
// the root's warp-point check directly, without a tick.
class Tick_Test : public widgets_test::Root_World, public ::testing::Test {
protected:
    // A connection of map From at source (SX, SY) to map To at destination (DX, DY).
    TCampaign_Map_Connection& Connect(int from, double sx, double sy, int to, double dx, double dy, uint8_t type,
                                      bool used = false) {
        // Fills a fresh connection, appends it to map From's list and returns the stored element,
        // so a test can read it in place.
        TCampaign_Map_Connection c;
        c.Source_X = sx, c.Source_Y = sy, c.Destination_X = dx, c.Destination_Y = dy;
        c.Destination_Map = uint16_t(to);
        c.Connection_Type = type;
        c.Used = used;
        live.Map(from).Connections.push_back(c);
        return live.Map(from).Connections.back();
    }
    // Returns whether a warp point was entered; Map and Position receive the destination map and
    // point, and the tests expect Map to stay 0 on a miss.
    bool Enters(int32_t& map, TD3DVector& position, int32_t elapsed = 20) {
        return root->Check_Warp_Point_Entry(elapsed, map, position);
    }
};

// Worked numbers: the 25,000 ms frame raises Game_Time by one, not two, and the next 10,000 ms add
// nothing, so the excess over 10,000 ms is not carried into the next step.
TEST_F(Tick_Test, AFrameOfTwentyFiveSecondsAdvancesTheStardateOnceAndTheFirstTickNothing) {
    Start_Play();
    TShip& ship = Player_At(500, 500);
    // A nonzero speed, so any measured frame moves the ship off y = 500.
    ship.Max_Speed = ship.Speed = ship.Wanted_Speed = 0.5;
    const int32_t start = game_options.Game_Time;
    Tick(3600000);  // the first tick measures nothing and moves nothing
    double x = 0, y = 0, z = 0;
    ship.Get_Position(x, y, z);
    EXPECT_EQ(game_options.Game_Time, start);
    EXPECT_EQ(y, 500.0);
    Tick(25000);
    EXPECT_EQ(game_options.Game_Time, start + 1);
    ship.Get_Position(x, y, z);
    EXPECT_NE(y, 500.0);
    for (int i = 0; i < 10; ++i) Tick(1000);  // 10,000 exactly is not yet past
    EXPECT_EQ(game_options.Game_Time, start + 1);
    Tick(1);
    EXPECT_EQ(game_options.Game_Time, start + 2);
}

// Each start is 10 ms below 2^31 or 2^32 ms, so the 5,000 and 5,001 ms frames straddle the
// boundary, and 10,001 ms must give exactly one step.
TEST_F(Tick_Test, TheClockCrossesTheThirtyTwoBitBoundariesWithoutAJump) {
    for (const uint64_t at : {(uint64_t(1) << 31) - 10, (uint64_t(1) << 32) - 10}) {
        // A new root for each start, so its Tick(0) is again a first tick that measures nothing.
        root = std::make_unique<TDC_Main>(nullptr, nullptr);
        Start_Play();
        if (!Player_Ship_ID) Player_At(0, 0);  // else the death screen pauses the game
        clock.Set(at);
        const int32_t start = game_options.Game_Time;
        Tick(0);
        Tick(5000);
        EXPECT_EQ(game_options.Game_Time, start) << at;
        Tick(5001);
        EXPECT_EQ(game_options.Game_Time, start + 1) << at;
    }
}

// If the 60,000 paused ms counted, far more than 10,000 ms would pass and the stardate would move.
TEST_F(Tick_Test, PausedTimeNeverReachesTheClock) {
    Start_Play();
    const int32_t start = game_options.Game_Time;
    Tick(0);
    root->Execute_Command(35);  // the player's pause
    Tick(60000);
    EXPECT_TRUE(root->User_Paused());
    // A second command 35 lifts the pause.
    root->Execute_Command(35);
    Tick(9000);
    EXPECT_EQ(game_options.Game_Time, start);
}

// The source is at (100, 100): a distance of exactly 10 counts as in reach, and 10.0001 does not.
TEST_F(Tick_Test, AShipExactlyTenAwayEntersAndOneAHairFurtherDoesNot) {
    Player_At(110, 100);
    Connect(1, 100, 100, 2, 7, 8, 1);
    int32_t map = 0;
    TD3DVector to;
    EXPECT_TRUE(Enters(map, to));
    EXPECT_EQ(map, 2);
    EXPECT_EQ(to.x, 7.0f);
    EXPECT_EQ(Ship().Warp_Flash, 2);

    Ship().Set_Position(110.0001, 100, 0);
    EXPECT_FALSE(Enters(map, to));
    EXPECT_EQ(map, 0);
}

// Both sources lie 1 from the ship; the later connection's destination is returned, and both are
// marked Used.
TEST_F(Tick_Test, OfTwoConnectionsInReachTheLaterWinsAndBothAreUsed) {
    Player_At(100, 100);
    TCampaign_Map_Connection& first = Connect(1, 101, 100, 2, 1, 1, 1);
    // Map 3 must exist, because a link to a map the campaign lacks is no warp point.
    live.Add_Map().Map_Name = "Gamma";
    TCampaign_Map_Connection& second = Connect(1, 99, 100, 3, 3, 3, 3);
    int32_t map = 0;
    TD3DVector to;
    ASSERT_TRUE(Enters(map, to));
    EXPECT_EQ(map, 3);
    EXPECT_TRUE(live.Map(1).Connections[0].Used);
    EXPECT_TRUE(live.Map(1).Connections[1].Used);
    (void)first, (void)second;
}

// Own connections are entered at their source end, those of other systems into this one at their
// destination end; "Destination Initiated" opens the source end only once used, "Source
// Initiated" the destination end; "One Way Only" never.
TEST_F(Tick_Test, WhichEndOfAConnectionCanBeEntered) {
    // Each row gives whether the link is map 1's own (entered at its source) or map 2's into map 1
    // (entered at its destination), its type, its Used flag and the expected entry.
    struct Case {
        bool own;
        uint8_t type;
        bool used, enters;
    } cases[] = {
        {true, 1, false, true},  {true, 3, false, true},   {true, 2, false, false}, {true, 2, true, true},
        {true, 4, false, false}, {true, 4, true, false},   {false, 1, false, true}, {false, 2, false, true},
        {false, 3, false, false}, {false, 3, true, true},  {false, 4, true, false},
    };
    Player_At(50, 50);
    for (const Case& c : cases) {
        // Both lists are emptied so that each row sees only its own connection.
        live.Map(1).Connections.clear();
        live.Map(2).Connections.clear();
        if (c.own)
            Connect(1, 50, 50, 2, 0, 0, c.type, c.used);
        else
            Connect(2, 0, 0, 1, 50, 50, c.type, c.used);
        int32_t map = 0;
        TD3DVector to;
        EXPECT_EQ(Enters(map, to), c.enters) << (c.own ? "own" : "incoming") << " type " << int(c.type);
        if (c.enters) {
            EXPECT_EQ(map, 2);
        }
    }
}

// The campaign has only maps 1 and 2, so map 9 is ignored and no flash starts.
TEST_F(Tick_Test, AConnectionToAMapTheCampaignLacksIsNoWarpPoint) {
    Player_At(50, 50);
    Connect(1, 50, 50, 9, 0, 0, 1);
    int32_t map = 0;
    TD3DVector to;
    EXPECT_FALSE(Enters(map, to));
    EXPECT_EQ(Ship().Warp_Flash, 0);
}

// Worked numbers: 20,000 ms less nineteen 1,000 ms frames leaves 1,000; the frame that reaches 0
// still enters nothing, and only the next one starts a jump.
TEST_F(Tick_Test, NoWarpPointIsEnteredDuringTheCoolDown) {
    Start_Play();
    TShip& ship = Player_At(50, 50);
    Connect(1, 50, 50, 2, 0, 0, 1);
    ship.Warp_Cooldown = 20000;
    Tick(0);
    for (int i = 0; i < 19; ++i) Tick(1000);
    EXPECT_FALSE(root->Jump_Pending());
    EXPECT_EQ(ship.Warp_Cooldown, 1000);
    Tick(1000);
    EXPECT_EQ(ship.Warp_Cooldown, 0);
    EXPECT_FALSE(root->Jump_Pending());
    Tick(20);
    EXPECT_TRUE(root->Jump_Pending());
}

// The ship is removed while a jump is pending: the next tick drops the jump, opens the death
// screen and pauses, and later ticks open no second one.
TEST_F(Tick_Test, APendingJumpEndsWithTheShipAndTheDeathScreenOpensOnce) {
    Start_Play();
    TShip& ship = Player_At(50, 50);
    Connect(1, 50, 50, 2, 0, 0, 1);
    Tick(0);
    ASSERT_TRUE(root->Jump_Pending());
    list.Remove_By_ID(ship.ID);
    list.Purge_Removed();
    Tick(20);
    EXPECT_FALSE(root->Jump_Pending());
    EXPECT_EQ(Opened(), std::vector<std::string>{"Dead()"});
    EXPECT_TRUE(root->Is_Paused());
    root->Set_Paused(false);
    Tick(20);
    EXPECT_EQ(Opened().size(), 1u);
}

// A ship that starts dying during the entry flash is not carried off to the next system.
TEST_F(Tick_Test, ADyingShipLeavesForNoSystem) {
    Start_Play();
    TShip& ship = Player_At(50, 50);
    Connect(1, 50, 50, 2, 0, 0, 1);
    Tick(0);
    ASSERT_TRUE(root->Jump_Pending());
    ship.Dying = true;
    ship.Set_Warp_Flash(0);  // the flash has ended
    Tick(20);
    EXPECT_FALSE(root->Jump_Pending());
    for (const std::string& opened : Opened()) EXPECT_NE(opened, "Progress()");  // no move began
    EXPECT_EQ(live.Current_Map_Number, 1);
}

// Worked numbers: the dim line is black after two fades and gone at the third; the white line and
// the centre message last 128 fades, and the white line goes at the 129th.
TEST_F(Tick_Test, MessagesFadeToBlackAndGoOneStepLater) {
    root->Add_Message("white", 0xFFFFFF);
    root->Add_Message("dim", 0x000302);
    root->Set_Center_Message("Beta System", 0xFFFFFF);
    for (int i = 0; i < 2; ++i) root->Fade_Messages();
    EXPECT_EQ(root->Message_Count(), 2);
    EXPECT_EQ(root->Message_Colour(2), 0u);
    root->Fade_Messages();
    ASSERT_EQ(root->Message_Count(), 1);
    for (int i = 3; i < 128; ++i) root->Fade_Messages();
    EXPECT_EQ(root->Message_Colour(1), 0u);
    EXPECT_TRUE(root->Center_Message().empty());
    root->Fade_Messages();
    EXPECT_EQ(root->Message_Count(), 0);
}

}  // namespace
