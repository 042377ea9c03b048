/*
 * Checks TInventory_List against a World that installs a component table, game options at x1 and a
 * captain as the game's singletons. The tests trace reload timers that drain by the step and take
 * a share of the weapon's energy, and records whose component has left the table, which are
 * skipped. They also cover id remapping, queries that count mounts and not cargo, event
 * components, slot and index access, and a save round trip. A truncated load is expected to leave
 * the list as it was.
 */
#include <gtest/gtest.h>

#include "foundation/typed_lists.h"
#include "platform/sys/errors.h"
#include "ship_test_support.h"
#include "simulation/effects/effect_types.h"
#include "simulation/ships/inventory_list.h"

using ship_test::Make_Component;
using ship_test::Make_Weapon;
using ship_test::With_Effect;

namespace {

// world is declared first, so its singletons are installed before inv is built and removed only
// after inv is destroyed.
class Inventory_List : public testing::Test {
protected:
    ship_test::World world;
    TInventory_List inv;
};

// A 1000 ms reload costing 8 energy, with a timer of 250 and steps of 20 ms. Twelve steps give 250
// - 240 = 10. The 13th step clamps the timer to 0, and each step costs 8 * 20 / 1000 = 0.16.
TEST_F(Inventory_List, Reload_Takes_13_Steps_At_016_Energy_Each) {
    const uint16_t id = world.Table.Add(Make_Weapon(1000, 8));
    inv.Add_Item(id, 1, 1, 250, 1, Location_Kind::Hull);
    double energy = 100.0;
    for (int step = 1; step <= 12; ++step) inv.Update_Weapon_Timers(20, energy);
    EXPECT_DOUBLE_EQ(inv.Get_Timer(1), 10.0);
    inv.Update_Weapon_Timers(20, energy);
    EXPECT_EQ(inv.Get_Timer(1), 0.0);  // exactly 0, not below
    EXPECT_NEAR(energy, 100.0 - 13 * 0.16, 1e-9);
    inv.Update_Weapon_Timers(20, energy);  // ready weapons cost nothing
    EXPECT_NEAR(energy, 100.0 - 13 * 0.16, 1e-9);
}

TEST_F(Inventory_List, Reload_Stalls_On_Low_Energy) {
    const uint16_t id = world.Table.Add(Make_Weapon(1000, 8));
    inv.Add_Item(id, 1, 1, 250, 1, Location_Kind::Hull);
    // Whether the energy is below the step's 0.16 or equal to it, timer and energy stay unchanged.
    // A negative step throws ERange_Error.
    for (double start : {0.1, 0.16}) {
        double energy = start;
        inv.Update_Weapon_Timers(20, energy);
        EXPECT_DOUBLE_EQ(energy, start);
        EXPECT_DOUBLE_EQ(inv.Get_Timer(1), 250.0);
    }
    EXPECT_THROW({
        double energy = 1.0;
        inv.Update_Weapon_Timers(-1, energy);
    }, platform::ERange_Error);
}

TEST_F(Inventory_List, Time_Rate_Scales_The_Reload_Step) {
    // At x2 a 20 ms step counts as 40: 250 - 40 = 210, at a cost of 0.32.
    world.Options.Time_Rate = 5;  // x2
    const uint16_t id = world.Table.Add(Make_Weapon(1000, 8));
    inv.Add_Item(id, 1, 1, 250, 1, Location_Kind::Hull);
    double energy = 10.0;
    inv.Update_Weapon_Timers(20, energy);
    EXPECT_DOUBLE_EQ(inv.Get_Timer(1), 210.0);
    EXPECT_NEAR(energy, 10.0 - 0.32, 1e-9);
}

// The removed weapon's timer stays at 250. The kept one, with a 500 ms reload, drops from 100 to
// 80.
TEST_F(Inventory_List, Records_Whose_Component_Is_Gone_Are_Skipped) {
    const uint16_t gone = world.Table.Add(Make_Weapon(1000, 8));
    const uint16_t kept = world.Table.Add(Make_Weapon(500, 1));
    inv.Add_Item(gone, 1, 1, 250, 1, Location_Kind::Hull);
    inv.Add_Item(kept, 2, 1, 100, 1, Location_Kind::Hull);
    world.Table.Remove(gone);

    double energy = 5.0;
    inv.Update_Weapon_Timers(20, energy);
    EXPECT_DOUBLE_EQ(inv.Get_Timer(1), 250.0);
    EXPECT_DOUBLE_EQ(inv.Get_Timer(2), 80.0);

    double shortest = 0, longest = 0;
    // shortest is the lowest remaining timer, 80, and longest the kept weapon's reload of 500.
    // Once no live weapon is left, the call returns false and resets both to 99999999 and 0.
    EXPECT_TRUE(inv.Group_Reload_State(1, shortest, longest));
    EXPECT_DOUBLE_EQ(shortest, 80.0);
    EXPECT_DOUBLE_EQ(longest, 500.0);
    EXPECT_EQ(inv.Component_In_Slot(1), nullptr);
    EXPECT_EQ(inv.Component_In_Slot(7), nullptr);

    world.Table.Remove(kept);
    EXPECT_FALSE(inv.Group_Reload_State(1, shortest, longest));
    EXPECT_DOUBLE_EQ(shortest, 99999999.0);
    EXPECT_DOUBLE_EQ(longest, 0.0);
}

// Record 5 becomes 6 and record 6 becomes 7. The first record, now 6, is not remapped again. Of
// the two pairs for 9, the later one, 9 to 2, applies.
TEST_F(Inventory_List, Remap_Matches_Each_Record_Once) {
    inv.Add_Item(5, 1, 0, 0, 0, 0);
    inv.Add_Item(6, 2, 0, 0, 0, 0);
    inv.Add_Item(9, 3, 0, 0, 0, 0);
    TWordList old_ids, new_ids;
    for (uint16_t v : {5, 6, 9, 9}) old_ids.Add(v);
    for (uint16_t v : {6, 7, 1, 2}) new_ids.Add(v);  // the last pair of 9 wins
    inv.Remap_Components(old_ids, new_ids);
    TWordList ids;
    inv.Get_Component_IDs(ids);
    EXPECT_EQ(ids[1], 6);
    EXPECT_EQ(ids[2], 7);
    EXPECT_EQ(ids[3], 2);
}

// The count 10 passed to the queries is the number of mounts, so the spare in slot 11 is left out:
// the total is 30, not 60. Class names match regardless of case, so "shield" is counted with
// "Shield". The range of 180.7 is read as 180.
TEST_F(Inventory_List, Queries_Count_Mounts_Only) {
    const uint16_t shield = world.Table.Add(With_Effect(Make_Component("Shield", 10), Effect::Shields_Maximum, 30));
    const uint16_t spare = world.Table.Add(With_Effect(Make_Component("shield", 10), Effect::Shields_Maximum, 30));
    TShip_Component gun = Make_Weapon(1000, 1);
    gun.Max_Range = 180.7;
    const uint16_t weapon = world.Table.Add(gun);
    inv.Add_Item(shield, 1, 0, 0, 2, Location_Kind::Armor);
    inv.Add_Item(weapon, 2, 1, 0, 1, Location_Kind::Hull);
    inv.Add_Item(spare, 11, 0, 0, 0, Location_Kind::Cargo);  // cargo of a 10-mount ship

    EXPECT_DOUBLE_EQ(inv.Effect_Total(Effect::Shields_Maximum, 10), 30.0);
    EXPECT_DOUBLE_EQ(inv.Facing_Effect_Total(Effect::Shields_Maximum, 10, 2), 30.0);
    EXPECT_DOUBLE_EQ(inv.Facing_Effect_Total(Effect::Shields_Maximum, 10, 1), 0.0);
    EXPECT_EQ(inv.Count_Same_Class(10, *world.Table.Get(spare)), 1);
    EXPECT_EQ(inv.Count_Same_Class(11, *world.Table.Get(spare)), 2);
    EXPECT_EQ(inv.Longest_Weapon_Range(10), 180);
    // Damage 20 equals the laser's structure of 20.
    world.Table.Get(weapon)->Damage = 20;  // destroyed weapons do not reach
    EXPECT_EQ(inv.Longest_Weapon_Range(10), 0);
    EXPECT_FALSE(inv.Has_Illegal_Cargo());
    world.Table.Get(spare)->Illegal_Cargo = true;  // carried items count here
    EXPECT_TRUE(inv.Has_Illegal_Cargo());
}

// The second argument acts as a minimum count: with two crates, 2 passes and 3 fails. Removal
// drops only the inventory records.
TEST_F(Inventory_List, Event_Components) {
    TShip_Component c = Make_Component("Crate", 1);
    c.Event_ID = 42;
    const uint16_t a = world.Table.Add(c);
    const uint16_t b = world.Table.Add(c);
    const uint16_t other = world.Table.Add(Make_Component("Ore", 1));
    inv.Add_Item(a, 11, 0, 0, 0, 0);
    inv.Add_Item(other, 12, 0, 0, 0, 0);
    inv.Add_Item(b, 13, 0, 0, 0, 0);
    EXPECT_TRUE(inv.Has_Event_Components(42, 0));
    EXPECT_TRUE(inv.Has_Event_Components(42, 2));
    EXPECT_FALSE(inv.Has_Event_Components(42, 3));
    inv.Remove_Event_Components(42);
    EXPECT_EQ(inv.Count(), 1);
    EXPECT_EQ(inv.Get_Component_ID(1), other);
    EXPECT_NE(world.Table.Get(a), nullptr);  // the components stay in the table
}

TEST_F(Inventory_List, Slots_And_Indexes) {
    inv.Add_Item(3, 4, 1, 0, 0, 0);
    inv.Add_Item(8, 4, 2, 0, 0, 0);  // the last record of a place wins
    EXPECT_EQ(inv.Get_Weapon_Group_By_Slot(4), 2);
    EXPECT_TRUE(inv.Set_Weapon_Group_By_Slot(4, 3));
    EXPECT_EQ(inv.Get_Weapon_Group(1), 3);
    EXPECT_FALSE(inv.Set_Weapon_Group_By_Slot(5, 3));
    // Of the two slot-4 records, only the one for component 8 is removed. Indexes start at 1, so
    // index 0 and index 2 give 0 here.
    inv.Delete_Slot(4);
    EXPECT_EQ(inv.Count(), 1);
    EXPECT_EQ(inv.Get_Component_ID(1), 3);
    EXPECT_EQ(inv.Get_Slot(2), 0);
    EXPECT_EQ(inv.Get_Timer(0), 0.0);
    inv.Set_Timer(5, 100);  // ignored
    inv.Delete_Index(9);    // ignored
    EXPECT_EQ(inv.Count(), 1);
}

TEST_F(Inventory_List, Record_Round_Trip) {
    inv.Add_Item(3, 4, 1, 250, 2, Location_Kind::Armor);
    inv.Add_Item(8, 12, 0, 0, 0, Location_Kind::Cargo);
    inv.Set_Timer(1, 125);
    TSave_Writer w = ship_test::Begin_Write();
    inv.Save(w);
    TInventory_List back;
    // back starts with one record, and the expected count of 2 shows that Load replaces the list
    // instead of appending to it.
    back.Add_Item(1, 1, 1, 1, 1, 1);
    TSave_Reader r = ship_test::Begin_Read(w);
    back.Load(r);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Get_Slot(1), 4);
    EXPECT_EQ(back.Get_Weapon_Group(1), 1);
    EXPECT_DOUBLE_EQ(back.Get_Timer(1), 125.0);
    EXPECT_EQ(back.Get_Facing(1), 2);
    EXPECT_EQ(back.Get_Location(1), Location_Kind::Armor);
    EXPECT_EQ(back.Get_Component_ID(2), 8);
}

// Only a record that is a weapon and belongs to a group can be chosen, so the first two timers
// stay at 0. Then the third record is the only candidate, and its timer goes from 100 to 100 + 500
// = 600.
TEST_F(Inventory_List, Delay_Random_Weapon_Picks_A_Weapon) {
    const uint16_t gun = world.Table.Add(Make_Weapon(1000, 1));
    const uint16_t plate = world.Table.Add(Make_Component("Plate", 5));
    inv.Add_Item(plate, 1, 1, 0, 1, Location_Kind::Armor);  // grouped, but no weapon
    inv.Add_Item(gun, 2, 0, 0, 1, Location_Kind::Hull);      // a weapon, but no group
    inv.Delay_Random_Weapon(500);
    EXPECT_EQ(inv.Get_Timer(1), 0.0);
    EXPECT_EQ(inv.Get_Timer(2), 0.0);
    inv.Add_Item(gun, 3, 1, 100, 1, Location_Kind::Hull);
    inv.Delay_Random_Weapon(500);
    EXPECT_DOUBLE_EQ(inv.Get_Timer(3), 600.0);
}

}  // namespace

namespace {

TEST(Inventory_List_Record, A_Truncated_Record_Leaves_The_List_As_It_Was) {
    ship_test::World world;
    TInventory_List inv;
    for (uint16_t i = 1; i <= 3; ++i) inv.Add_Item(i, i, 0, 0, 0, 0);
    TSave_Writer w = ship_test::Begin_Write();
    inv.Save(w);
    // Cutting two bytes off the end makes Load throw. The list must still hold only its earlier
    // record, for component 9.
    TSave_Reader r = TSave_Reader::From_Bytes(w.Bytes().substr(0, w.Bytes().size() - 2));
    Cipher_Begin_Read(r);
    TInventory_List back;
    back.Add_Item(9, 9, 0, 0, 0, 0);
    EXPECT_THROW(back.Load(r), std::exception);
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(back.Get_Component_ID(1), 9);
}

}  // namespace
