/*
 * Checks Is_Hostile_To on ships built by ai_test::System, where races 1 and 2 are allies and race
 * 3 is every race's enemy. The tests layer the rules in turn. First come race relations between AI
 * ships, then the captain's grudges and illegal cargo, which turn AI ships on the player only.
 * Then come fighters that spare their carrier and wing, and the player's fighters, which take the
 * player's side while the player's ship is in the list.
 */
#include <gtest/gtest.h>

#include "ai_world.h"

namespace {

class Hostility : public testing::Test {
protected:
    ai_test::System sys;
};

TEST_F(Hostility, AI_Ships_Judge_Each_Other_By_Race_Relations) {
    TShip& terran = sys.Add_Ship(100, 100, 1);
    TShip& vell = sys.Add_Ship(120, 100, 2);
    TShip& krell = sys.Add_Ship(140, 100, 3);
    EXPECT_FALSE(terran.Is_Hostile_To(vell));
    EXPECT_FALSE(vell.Is_Hostile_To(terran));
    EXPECT_TRUE(terran.Is_Hostile_To(krell));
    EXPECT_TRUE(krell.Is_Hostile_To(vell));
    // A ship is not hostile to itself, even when its race is race 3.
    EXPECT_FALSE(krell.Is_Hostile_To(krell));
}

TEST_F(Hostility, A_Grudge_Or_Illegal_Cargo_Turns_AI_Ships_On_The_Player_But_Not_The_Player_On_Them) {
    TShip& player = sys.Add_Player(100, 100, 1);
    TShip& vell = sys.Add_Ship(120, 100, 2);
    EXPECT_FALSE(vell.Is_Hostile_To(player));

    // A grudge against race 2 makes that race's ships hostile to the player, while the player
    // stays at peace with them.
    sys.World.Captain.Add_Race_Hostility(2, 10.0);
    EXPECT_TRUE(vell.Is_Hostile_To(player));
    EXPECT_FALSE(player.Is_Hostile_To(vell));

    // After the grudge is counted down, the cargo flag is set and the same one-sided result is
    // expected.
    sys.World.Captain.Count_Down_Race_Hostility(60000);
    player.Carries_Illegal_Cargo = true;
    EXPECT_TRUE(vell.Is_Hostile_To(player));
    EXPECT_FALSE(player.Is_Hostile_To(vell));
}

TEST_F(Hostility, Carried_Fighters_Spare_Their_Carrier_And_Their_Wing) {
    TShip& carrier = sys.Add_Ship(100, 100, 3);
    TShip& a = sys.Add_Ship(110, 100, 1);  // fighters of a race hostile to their carrier's
    TShip& b = sys.Add_Ship(120, 100, 2);
    TShip& other = sys.Add_Ship(130, 100, 1);
    a.Make_Fighter(carrier.ID, 0);
    b.Make_Fighter(carrier.ID, 0);
    // The carrier link keeps both sides at peace, though races 1 and 3 are enemies.
    EXPECT_FALSE(a.Is_Hostile_To(carrier));
    EXPECT_FALSE(carrier.Is_Hostile_To(a));
    EXPECT_FALSE(a.Is_Hostile_To(b));
    b.Faction_ID = 3;
    // Two fighters of the same carrier stay at peace even after one changes faction to the
    // carrier's enemy race.
    EXPECT_FALSE(a.Is_Hostile_To(b));
    EXPECT_FALSE(a.Is_Hostile_To(other));
    // Released, a fighter is on its own.
    a.Release_From_Carrier();
    EXPECT_TRUE(a.Is_Hostile_To(carrier));
}

TEST_F(Hostility, The_Players_Fighters_Take_The_Players_Side) {
    TShip& player = sys.Add_Player(100, 100, 1);
    TShip& fighter = sys.Add_Ship(110, 100, 3);
    TShip& vell = sys.Add_Ship(130, 100, 2);
    TShip& krell = sys.Add_Ship(140, 100, 3);
    fighter.Make_Fighter(player.ID, 0);
    // As a fighter of the player, a race 3 ship follows the player's race: it is at peace with
    // race 2 and at war with race 3, its own.
    EXPECT_FALSE(fighter.Is_Hostile_To(vell));
    EXPECT_TRUE(fighter.Is_Hostile_To(krell));
    EXPECT_FALSE(vell.Is_Hostile_To(fighter));
    sys.World.Captain.Add_Race_Hostility(2, 10.0);
    // A grudge against race 2 turns that race on the player's fighter as well as on the player.
    EXPECT_TRUE(vell.Is_Hostile_To(fighter));
    EXPECT_TRUE(krell.Is_Hostile_To(fighter));
}

TEST_F(Hostility, Without_The_Players_Ship_Its_Fighters_Judge_By_Race_Relations) {
    TShip& player = sys.Add_Player(100, 100, 1);
    TShip& fighter = sys.Add_Ship(110, 100, 3);
    TShip& vell = sys.Add_Ship(130, 100, 2);
    fighter.Make_Fighter(player.ID, 0);
    sys.World.Captain.Add_Race_Hostility(2, 10.0);
    // With the player's ship purged, the fighter falls back to its own race, 3, which is hostile
    // to race 2 both ways.
    sys.List.Remove_By_ID(player.ID);
    sys.List.Purge_Removed();
    EXPECT_TRUE(fighter.Is_Hostile_To(vell));   // Krell and Vell
    EXPECT_TRUE(vell.Is_Hostile_To(fighter));
}

}  // namespace
