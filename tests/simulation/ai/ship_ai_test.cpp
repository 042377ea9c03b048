/*
 * Exercises the ship side of the AI in an ai_test::System world. Choose_AI_Targets fills the
 * target and secondary target. AI_Think turns a fighter order, a follow target, a patrol mode or
 * the script into a destination. AI_Step thinks once its timer, grown by scaled time, passes 300
 * ms. A carrier and its fighters share state through Launched_Fighters, Docking_Fighters and each
 * fighter's order and order target, so a fighter's place follows its position in those lists. With
 * a ship of side 1 as the chooser, a ship added with 3 is hostile and one added with 2 is not.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "ai_world.h"
#include "platform/sys/errors.h"
#include "simulation/ai/ai_mind.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship_component.h"

namespace {

// A fresh world for each test. The tests that choose targets rebuild the grid after their last
// ship is placed and before choosing.
class Ship_AI : public testing::Test {
protected:
    ai_test::System sys;
};

TEST_F(Ship_AI, Picks_Its_Enemy_Among_The_Hostile_Ships_In_Range) {
    TShip& me = sys.Add_Ship(500, 500, 1);
    TShip& friend_ship = sys.Add_Ship(520, 500, 2);
    TShip& a = sys.Add_Ship(540, 500, 3);
    TShip& b = sys.Add_Ship(500, 540, 3);
    sys.Add_Ship(900, 900, 3);  // out of range
    sys.Rebuild_Grid();
    std::set<Object_ID> enemies;
    // Forty picks collect both hostile ships in range and never the far one. The side-2 ship 20
    // away is the secondary target on every pick.
    for (int i = 0; i < 40; ++i) {
        me.Choose_AI_Targets();
        enemies.insert(me.AI_Target_ID);
        EXPECT_EQ(me.AI_Secondary_Target_ID, friend_ship.ID);
    }
    EXPECT_EQ(enemies, (std::set<Object_ID>{a.ID, b.ID}));
}

TEST_F(Ship_AI, Without_Hostiles_It_Goes_After_Its_Group_Or_Has_No_Target) {
    TShip& me = sys.Add_Ship(500, 500, 1);
    TShip& first = sys.Add_Ship(100, 100, 1);
    TShip& second = sys.Add_Ship(900, 900, 1);
    first.Group_Number = 4;
    second.Group_Number = 4;
    sys.Rebuild_Grid();
    me.Choose_AI_Targets();
    // With no hostile ship and Appearance_Value still 0, there is no target, even though two
    // group-4 ships exist.
    EXPECT_EQ(me.AI_Target_ID, 0);

    // Appearance_Value 4 sends the ship after group 4, and the pick here lands on first.
    me.Appearance_Value = 4;
    me.Choose_AI_Targets();
    EXPECT_EQ(me.AI_Target_ID, first.ID);
    // A target of the group is kept.
    me.AI_Target_ID = second.ID;
    me.Choose_AI_Targets();
    EXPECT_EQ(me.AI_Target_ID, second.ID);
    // Once the kept target leaves group 4 it no longer counts, and the pick returns to first.
    second.Group_Number = 5;
    me.Choose_AI_Targets();
    EXPECT_EQ(me.AI_Target_ID, first.ID);
}

TEST_F(Ship_AI, Every_Ship_Targets_The_Player_Except_The_Players_Own_Fighters) {
    TShip& player = sys.Add_Player(100, 100, 1);
    TShip& ally = sys.Add_Ship(500, 500, 2);
    TShip& fighter = sys.Add_Ship(110, 100, 1);
    TShip& enemy = sys.Add_Ship(800, 800, 3);
    fighter.Make_Fighter(player.ID, 0);
    sys.Rebuild_Grid();
    // With this option set, both the side-2 ship and the distant hostile ship target the player.
    // The player's own fighter does not.
    sys.World.Options.All_Target_Player = true;
    ally.Choose_AI_Targets();
    enemy.Choose_AI_Targets();
    fighter.Choose_AI_Targets();
    EXPECT_EQ(ally.AI_Target_ID, player.ID);
    EXPECT_EQ(enemy.AI_Target_ID, player.ID);
    EXPECT_NE(fighter.AI_Target_ID, player.ID);
}

TEST_F(Ship_AI, An_Attacking_Fighter_Takes_Its_Carriers_Target) {
    TShip& carrier = sys.Add_Ship(500, 500, 1);
    TShip& fighter = sys.Add_Ship(520, 500, 1);
    TShip& enemy = sys.Add_Ship(560, 500, 3);
    TShip& other = sys.Add_Ship(500, 560, 3);
    // The capacity and the Launched_Fighters entry tie the fighter to the carrier.
    // Order_Fighters(2) passes the carrier's AI target on as the fighter's order target.
    carrier.Fighter_Capacity = 2;
    carrier.Launched_Fighters.Add(fighter.ID);
    fighter.Make_Fighter(carrier.ID, 0);
    carrier.AI_Target_ID = enemy.ID;
    carrier.Order_Fighters(2);
    EXPECT_EQ(fighter.Fighter_Order, 2);
    EXPECT_EQ(fighter.Fighter_Order_Target, enemy.ID);
    sys.Rebuild_Grid();
    // Ten picks all return the order target, never the second hostile ship about 63 away.
    for (int i = 0; i < 10; ++i) {
        fighter.Choose_AI_Targets();
        EXPECT_EQ(fighter.AI_Target_ID, enemy.ID);
    }
    (void)other;
}

// The point Distance from C at Degrees clockwise from its bow.
void Expect_Place(const TShip& fighter, const TShip& c, double degrees, double distance) {
    // Heading 0 faces +y. For heading 0.5 at 0 degrees and distance 50, the place is about (500 -
    // 23.97, 500 + 43.88) = (476.03, 543.88).
    const double a = c.Heading - degrees * std::numbers::pi / 180.0;
    EXPECT_NEAR(fighter.Destination_X, c.Position.x - std::sin(a) * distance, 1e-3);
    EXPECT_NEAR(fighter.Destination_Y, c.Position.y + std::cos(a) * distance, 1e-3);
}

TEST_F(Ship_AI, Three_Escorting_Fighters_Form_Up_At_335_0_And_25_Degrees) {
    TShip& carrier = sys.Add_Ship(500, 500, 1);
    carrier.Heading = 0.5;
    carrier.Fighter_Capacity = 3;
    TShip* fighters[3];
    for (auto& f : fighters) {
        f = &sys.Add_Ship(480, 480, 1);
        f->Make_Fighter(carrier.ID, 0);
        carrier.Launched_Fighters.Add(f->ID);
    }
    // Order 3 is escort. The fighter listed first goes to 335 degrees, the second dead ahead and
    // the third to 25 degrees, each 50 out.
    carrier.Order_Fighters(3);
    for (TShip* f : fighters) f->AI_Think();
    Expect_Place(*fighters[0], carrier, 335, 50);
    Expect_Place(*fighters[1], carrier, 0, 50);
    Expect_Place(*fighters[2], carrier, 25, 50);
    // Bow at heading 0 faces +y: the middle fighter sits 50 ahead.
    EXPECT_NEAR(fighters[1]->Destination_X, 500 - std::sin(0.5) * 50, 1e-3);
}

TEST_F(Ship_AI, An_Escort_The_Carrier_Does_Not_List_Follows_Its_Script) {
    TShip& carrier = sys.Add_Ship(500, 500, 1);
    TShip& stray = sys.Add_Ship(300, 300, 1);
    stray.Make_Fighter(carrier.ID, 0);
    stray.Set_Fighter_Order(3);
    // Index 0 means the carrier does not list the stray, so no escort place can be given.
    EXPECT_EQ(carrier.Launched_Fighter_Index(stray.ID), 0);
    EXPECT_NO_THROW(stray.AI_Think());
    // No script is loaded: the mind keeps the ship where it is.
    EXPECT_EQ(stray.Destination_X, 300.0);
    EXPECT_EQ(stray.Destination_Y, 300.0);
}

TEST_F(Ship_AI, Returning_Fighters_Queue_Thirty_Apart_Behind_The_Carrier) {
    TShip& carrier = sys.Add_Ship(500, 500, 1);
    carrier.Heading = std::numbers::pi / 2;  // bow toward -x: behind is +x
    carrier.Fighter_Capacity = 3;
    TShip* fighters[3];
    for (auto& f : fighters) {
        f = &sys.Add_Ship(600, 600, 1);
        f->Make_Fighter(carrier.ID, 0);
        carrier.Launched_Fighters.Add(f->ID);
        // Each fighter also joins the docking queue in launch order, and that order sets its place
        // in line.
        carrier.Add_Docking_Fighter(f->ID);
    }
    carrier.Add_Docking_Fighter(fighters[0]->ID);  // once only
    EXPECT_EQ(carrier.Docking_Fighters.Count(), 3);
    // Order 1 is return. The head of the queue aims at the carrier itself and each later fighter
    // 30 further behind. With the bow toward -x this gives x = 500, 530 and 560 at y = 500.
    carrier.Order_Fighters(1);
    for (TShip* f : fighters) f->AI_Think();
    EXPECT_NEAR(fighters[0]->Destination_X, 500, 1e-3);
    EXPECT_NEAR(fighters[1]->Destination_X, 530, 1e-3);
    EXPECT_NEAR(fighters[2]->Destination_X, 560, 1e-3);
    EXPECT_NEAR(fighters[2]->Destination_Y, 500, 1e-3);
    // Not yet in the queue: straight to the carrier.
    TShip& late = sys.Add_Ship(700, 700, 1);
    late.Make_Fighter(carrier.ID, 0);
    late.Set_Fighter_Order(1);
    late.AI_Think();
    EXPECT_NEAR(late.Destination_X, 500, 1e-3);
    EXPECT_NEAR(late.Destination_Y, 500, 1e-3);
}

TEST_F(Ship_AI, An_Escort_Closes_Up_To_Its_Leader) {
    TShip& leader = sys.Add_Ship(500, 500, 1);
    TShip& escort = sys.Add_Ship(100, 100, 1);
    // Following at 80 from (100, 100), about 566 away, the escort heads straight for the leader.
    escort.Set_Follow_Target(leader.ID, 80);
    escort.AI_Think();
    EXPECT_EQ(escort.Destination_X, 500.0);
    EXPECT_EQ(escort.Destination_Y, 500.0);
    // (450, 480) is about 54 from the leader, which is inside 80.
    escort.Set_Position(450, 480, 0);
    escort.Set_Destination(1, 2);
    escort.AI_Think();  // near: the script decides, and without one the course stays
    EXPECT_EQ(escort.Destination_X, 1.0);
    EXPECT_EQ(escort.Destination_Y, 2.0);
}

TEST_F(Ship_AI, A_Circuit_Patroller_Flies_The_Corners_And_Picks_The_Next_Within_80) {
    TShip& me = sys.Add_Ship(500, 500, 1);
    me.Appearance_Location = "system circuit";
    const std::set<std::pair<double, double>> corners{{50, 50}, {950, 50}, {50, 950}, {950, 950}};
    std::set<std::pair<double, double>> seen;
    // The offset (50, 60) puts the ship 78 from the corner, inside 80, so every pass moves on;
    // forty passes reach all four corners.
    for (int i = 0; i < 40; ++i) {
        me.AI_Think();
        const std::pair<double, double> p{me.Destination_X, me.Destination_Y};
        EXPECT_TRUE(corners.count(p)) << p.first << ", " << p.second;
        EXPECT_EQ(p, std::make_pair(me.Patrol_X, me.Patrol_Y));
        seen.insert(p);
        // Within 80 of the point: the next think picks a new corner.
        me.Set_Position(p.first + 50, p.second + 60, 0);
    }
    EXPECT_EQ(seen, corners);

    // At (500, 500), far from every corner, the patrol point is kept across thinks.
    me.Set_Position(500, 500, 0);
    const double x = me.Patrol_X;
    for (int i = 0; i < 5; ++i) me.AI_Think();
    EXPECT_EQ(me.Patrol_X, x);
}

TEST_F(Ship_AI, Patrol_Modes_Without_Their_Places_Pick_No_Point) {
    TShip& me = sys.Add_Ship(500, 500, 1);
    // None of these modes finds a point here. "System Circuit" differs from the working "system
    // circuit" only in case. -999 marks no point, and the destination set just before it stays.
    for (const char* mode : {"warp point to warp point", "planet to planet", "search and destroy", "System Circuit"}) {
        me.Appearance_Location = mode;
        me.Set_Destination(10, 20);
        me.AI_Think();
        EXPECT_EQ(me.Patrol_X, -999.0) << mode;
        EXPECT_EQ(me.Destination_X, 10.0) << mode;
    }
}

TEST_F(Ship_AI, A_Target_Within_Reach_Stops_The_Patrol_And_Keeps_The_Point) {
    TShip& me = sys.Add_Ship(500, 500, 1);
    TShip& enemy = sys.Add_Ship(900, 900, 3);
    me.Appearance_Location = "system circuit";
    me.AI_Script_Outside = "Roam";
    me.AI_Script_Within = "Fight";
    me.AI_Target_ID = enemy.ID;
    // The enemy, 566 away, is out of reach, so the patrol sets the course and no script is loaded
    // yet.
    me.AI_Think();
    const double px = me.Patrol_X;
    EXPECT_GT(px, 0);
    EXPECT_EQ(me.AI_Mind->AI_Name, "");
    // At 71 away the within script takes over, and the patrol point is kept.
    enemy.Set_Position(550, 550, 0);
    me.AI_Think();
    EXPECT_EQ(me.AI_Mind->AI_Name, "Fight");
    EXPECT_EQ(me.Patrol_X, px);
    // Out of reach again without a patrol mode: the outside script.
    me.Appearance_Location.clear();
    enemy.Set_Position(900, 900, 0);
    me.AI_Think();
    EXPECT_EQ(me.AI_Mind->AI_Name, "Roam");
}

// A carrier whose only hold items are mines, facing +y, with its target behind it.
class Mine_Laying : public Ship_AI {
protected:
    // The mine is Weapon_Type 5 cargo, and Lays_Mines turns laying on.
    Mine_Laying() {
        TShip_Component mine = ship_test::Make_Component("Mine", 10);
        mine.Weapon_Type = 5;
        layer.Lays_Mines = true;
        layer.Add_New_Cargo_Component(mine);
        layer.AI_Target_ID = target.ID;
    }
    TShip& layer = sys.Add_Ship(500, 500, 1);
    TShip& target = sys.Add_Ship(500, 450, 3);
};

TEST_F(Mine_Laying, Only_With_The_Target_20_To_100_Behind_And_Once_Every_Two_Seconds) {
    struct Case {
        double x, y;
        bool tried;
    };
    // Behind is -y. Ahead, beside, too near and too far keep the timer growing.
    const Case cases[] = {{500, 450, true},  {500, 480, true},  {500, 400, true}, {500, 481, false},
                          {500, 399, false}, {500, 550, false}, {440, 500, false}, {520, 440, true}};
    for (const Case& c : cases) {
        target.Set_Position(c.x, c.y, 0);
        // The timer is checked before the step is added. The first call only grows it from 0 to
        // 2000. The second call tries and resets it to 0, or grows it to 2020 when the target is
        // not 20 to 100 behind. For example, (520, 440) is 20 to the side and 60 behind, and
        // counts.
        layer.Mine_Timer = 0;
        layer.Lay_Mine_At_Target(2000);
        EXPECT_EQ(layer.Mine_Timer, 2000) << c.x << ", " << c.y;
        layer.Lay_Mine_At_Target(20);
        EXPECT_EQ(layer.Mine_Timer, c.tried ? 0 : 2020) << c.x << ", " << c.y;
    }
    // The mine names no mesh preset: nothing is laid and it stays in the hold.
    EXPECT_EQ(layer.Inventory->Count(), 1);
}

TEST_F(Ship_AI, The_Think_Runs_Every_300_Ms_Of_Scaled_Time) {
    TShip& me = sys.Add_Ship(500, 500, 1);
    me.AI_Script_Outside = "Roam";
    me.Think_Timer = 0;
    sys.World.Options.Time_Rate = 5;  // x2
    // 100 ms at double rate adds 200, which is under 300, so there is no think yet.
    me.AI_Step(100);
    EXPECT_EQ(me.Think_Timer, 200);
    EXPECT_EQ(me.AI_Mind->AI_Name, "");
    // 60 more adds 120, making 320. The think runs and sets the outside script, and the timer
    // returns to 0 rather than keeping the extra 20.
    me.AI_Step(60);
    EXPECT_EQ(me.Think_Timer, 0);
    EXPECT_EQ(me.AI_Mind->AI_Name, "Roam");
    // Negative steps throw, and a dying ship's timer does not grow.
    EXPECT_THROW(me.AI_Step(-1), platform::ERange_Error);
    me.Dying = true;
    me.AI_Step(100);
    EXPECT_EQ(me.Think_Timer, 0);
}

TEST_F(Ship_AI, The_Carrier_Orders_Attack_Within_120_And_Escort_Beyond) {
    TShip& carrier = sys.Add_Ship(500, 500, 1);
    TShip& fighter = sys.Add_Ship(510, 500, 1);
    TShip& enemy = sys.Add_Ship(600, 500, 3);
    carrier.Fighter_Capacity = 1;
    carrier.Launched_Fighters.Add(fighter.ID);
    fighter.Make_Fighter(carrier.ID, 0);
    sys.Rebuild_Grid();
    // 299 plus 20 passes 300, so this step thinks. The enemy 100 away becomes the target, and
    // because it is within 120 it draws the attack order 2.
    carrier.Think_Timer = 299;
    carrier.AI_Step(20);
    EXPECT_EQ(carrier.AI_Target_ID, enemy.ID);
    EXPECT_EQ(fighter.Fighter_Order, 2);
    EXPECT_EQ(fighter.Fighter_Order_Target, enemy.ID);
    // At 200 away, beyond 120, the fighter's order becomes escort (3).
    enemy.Set_Position(700, 500, 0);
    sys.Rebuild_Grid();
    carrier.Think_Timer = 299;
    carrier.AI_Step(20);
    EXPECT_EQ(fighter.Fighter_Order, 3);
}

}  // namespace
