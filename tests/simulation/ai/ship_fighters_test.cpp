/*
 * Checks how a carrier and its fighters stay linked. The fixture binds two ships to one carrier,
 * and each test then docks, releases, forgets or orders them and reads both sides of the link.
 * Launched lists, the removal queue and the inventory are read with 1-based indexes. Recorded
 * sounds and the object list's removal queue show the side effects of docking.
 */
#include <gtest/gtest.h>

#include "ai_world.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship_component.h"

namespace {

using ship_test::Make_Component;
using ship_test::With_Effect;

// A carrier with two fighters out, both listed as launched.
class Fighters : public testing::Test {
protected:
    // The members are built before this body runs, so the three ships already exist here. sys is
    // declared ahead of them because each reference is bound to a ship that sys.Add_Ship creates
    // and the object list owns.
    Fighters() {
        carrier.Fighter_Capacity = 2;
        for (TShip* f : {&one, &two}) {
            // Each fighter gets its own freshly registered component. That component's ID is what
            // docking later puts into the carrier's hold.
            const uint16_t c = sys.World.Table.Add(With_Effect(Make_Component("Wasp", 10), 53, 1));
            f->Make_Fighter(carrier.ID, c);
            // Make_Fighter binds the fighter to the carrier, but the carrier's launched list is
            // filled by hand. It is filled in the order one, then two, which gives two the index
            // 2.
            carrier.Launched_Fighters.Add(f->ID);
        }
    }
    ai_test::System sys;
    TShip& carrier = sys.Add_Ship(500, 500, 1);
    TShip& one = sys.Add_Ship(510, 500, 1);
    TShip& two = sys.Add_Ship(520, 500, 1);
};

TEST_F(Fighters, A_New_Fighter_Follows_Its_Carrier_Under_Launch_Protection) {
    EXPECT_TRUE(one.Is_Fighter);
    EXPECT_EQ(one.Carrier_ID, carrier.ID);
    EXPECT_EQ(one.Launch_Protection, 3000);
    EXPECT_EQ(one.Leader_ID, carrier.ID);
    EXPECT_EQ(one.Leader_Distance, 80);
    EXPECT_EQ(one.Fighter_Order, 0);
    EXPECT_FALSE(one.Can_Be_Hit());
    // Launched_Fighter_Index counts from 1 and gives 0 for a ship not in the list, while
    // Docking_Fighter_Index answers -1 for a ship not docking.
    EXPECT_EQ(carrier.Launched_Fighter_Index(two.ID), 2);
    EXPECT_EQ(carrier.Launched_Fighter_Index(carrier.ID), 0);
    EXPECT_EQ(carrier.Docking_Fighter_Index(two.ID), -1);
}

TEST_F(Fighters, Docking_Stows_The_Fighter_And_Removes_It_From_Space) {
    // The fighter is marked as docking first. Docking then empties that list, stows the fighter's
    // component as the only cargo item, queues the fighter for removal and plays one sound.
    carrier.Add_Docking_Fighter(one.ID);
    carrier.Dock_Fighter(one.ID);
    EXPECT_EQ(carrier.Launched_Fighter_Count(), 1);
    EXPECT_EQ(carrier.Docking_Fighters.Count(), 0);
    ASSERT_EQ(carrier.Inventory->Count(), 1);
    EXPECT_EQ(carrier.Inventory->Get_Component_ID(1), one.Fighter_Component_ID);
    EXPECT_EQ(sys.List.Removal_Queue().Count(), 1);
    EXPECT_EQ(sys.List.Removal_Queue()[1], one.ID);
    ASSERT_EQ(sys.Sound.Of_Kind("Play").size(), 1u);
    EXPECT_EQ(sys.Sound.Of_Kind("Play")[0].Name, "Pick Up Item From Space");
}

TEST_F(Fighters, Docking_Is_Refused_With_A_Full_Hold_Or_A_Stranger) {
    // Filling every cargo position leaves no room for the fighter's component, so docking is
    // refused and the fighter stays launched and in space.
    for (int32_t i = 0; i < TShip::Cargo_Positions; ++i) carrier.Add_New_Cargo_Component(Make_Component("Ore", 1));
    carrier.Dock_Fighter(one.ID);
    EXPECT_EQ(carrier.Launched_Fighter_Count(), 2);
    EXPECT_EQ(sys.List.Removal_Queue().Count(), 0);

    TShip& other = sys.Add_Ship(600, 600, 1);
    other.Fighter_Capacity = 2;
    other.Launched_Fighters.Add(two.ID);  // listed, but bound to another carrier
    other.Dock_Fighter(two.ID);
    other.Dock_Fighter(one.ID);  // not listed
    EXPECT_EQ(other.Inventory->Count(), 0);
    EXPECT_EQ(sys.List.Removal_Queue().Count(), 0);
}

TEST_F(Fighters, Released_Fighters_Leave_Their_Carrier_For_Good) {
    carrier.Add_Docking_Fighter(two.ID);
    carrier.Release_Fighters();
    EXPECT_EQ(carrier.Launched_Fighter_Count(), 0);
    EXPECT_EQ(carrier.Docking_Fighters.Count(), 0);
    for (const TShip* f : {&one, &two}) {
        EXPECT_TRUE(f->Is_Fighter);
        EXPECT_EQ(f->Carrier_ID, 0);
    }
}

TEST_F(Fighters, A_Destroyed_Fighter_Is_Forgotten_By_Its_Carrier) {
    carrier.Add_Docking_Fighter(one.ID);
    // Leave_Carrier is called on the fighter, yet it takes the fighter out of the carrier's
    // launched and docking lists, so two moves up to index 1.
    one.Leave_Carrier();
    EXPECT_EQ(carrier.Launched_Fighter_Count(), 1);
    EXPECT_EQ(carrier.Launched_Fighter_Index(two.ID), 1);
    EXPECT_EQ(carrier.Docking_Fighters.Count(), 0);
    // An ID the carrier does not know leaves the launched count unchanged.
    carrier.Forget_Fighter(999);
    EXPECT_EQ(carrier.Launched_Fighter_Count(), 1);
}

TEST_F(Fighters, Orders_Reach_Every_Launched_Fighter_That_Still_Exists) {
    carrier.AI_Target_ID = 77;
    // Purging drops two from the object list, so only one is reached when orders go out; the two
    // reference is not used after this.
    sys.List.Remove_By_ID(two.ID);
    sys.List.Purge_Removed();
    // Each order copies the carrier's AI_Target_ID as the order target, and a later order
    // overwrites the earlier order value.
    carrier.Order_Fighters(2);
    EXPECT_EQ(one.Fighter_Order, 2);
    EXPECT_EQ(one.Fighter_Order_Target, 77);
    carrier.Order_Fighters(1);
    EXPECT_EQ(one.Fighter_Order, 1);
    EXPECT_EQ(one.Fighter_Order_Target, 77);
}

}  // namespace
