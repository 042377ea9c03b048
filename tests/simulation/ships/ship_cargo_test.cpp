/*
 * Tests of a ship's hold and mounts. Mounts builds parallel per-mount lists, and cargo positions
 * are numbered after the last mount, with 108 cargo positions free either way. Components come
 * from the world's table, which gives them ids. Adding into a full hold or onto a bad mount fails
 * and registers nothing. The tests also cover counting and removing components by event id, which
 * held items can be used, and the stern point.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ship_test_support.h"
#include "simulation/effects/effect_types.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"

using ship_test::Make_Component;
using ship_test::With_Effect;

namespace {

class Ship_Cargo : public testing::Test {
protected:
    // Mount 1 takes Armor in section 1 facing 3, and every other mount takes light weapons in
    // section 2 facing 1. All four lists grow together, one entry per mount.
    void Mounts(int n) {
        for (int i = 1; i <= n; ++i) {
            ship.Slot_X.Add(0);
            ship.Slot_Allowed_Types.push_back(i == 1 ? "Armor" : "Weapon (Light)");
            ship.Slot_Sections.Add(i == 1 ? 1 : 2);
            ship.Slot_Facings.Add(static_cast<uint8_t>(i == 1 ? 3 : 1));
        }
    }

    // world is declared before ship, so it is built first and destroyed after ship.
    ship_test::World world;
    TShip ship;
};

// With 10 mounts the first cargo position is 11, and the 108th item lands in 118.
TEST_F(Ship_Cargo, First_Position_Follows_The_Mounts_And_A_Full_Hold_Refuses) {
    Mounts(10);
    const uint16_t id = world.Table.Add(Make_Component("Ore", 1, 5));
    EXPECT_EQ(ship.Free_Cargo_Positions(), 108);
    EXPECT_TRUE(ship.Add_Cargo_Item(id));
    EXPECT_EQ(ship.Inventory->Get_Slot(1), 11);
    EXPECT_EQ(ship.Inventory->Get_Location(1), Location_Kind::Cargo);
    // The total equals the 5 given to Make_Component for one Ore.
    EXPECT_EQ(ship.Cargo_Tonnage_Used, 5);  // recalculated
    for (int i = 2; i <= 108; ++i) ASSERT_TRUE(ship.Add_Cargo_Item(id));
    EXPECT_EQ(ship.Inventory->Get_Slot(108), 118);
    EXPECT_EQ(ship.Free_Cargo_Positions(), 0);
    // A refused add leaves the inventory at 108 entries.
    EXPECT_FALSE(ship.Add_Cargo_Item(id));
    EXPECT_EQ(ship.Inventory->Count(), 108);
}

// A cargo position whose component is gone from the table counts as free. With 2 mounts, a held
// position 3, so C takes that position rather than 5.
TEST_F(Ship_Cargo, A_Position_Whose_Component_Is_Gone_Is_Free) {
    Mounts(2);
    const uint16_t a = world.Table.Add(Make_Component("A", 1));
    const uint16_t b = world.Table.Add(Make_Component("B", 1));
    ship.Add_Cargo_Item(a);
    ship.Add_Cargo_Item(b);
    world.Table.Remove(a);
    EXPECT_EQ(ship.Free_Cargo_Positions(), 107);
    const uint16_t c = world.Table.Add(Make_Component("C", 1));
    ship.Add_Cargo_Item(c);
    EXPECT_EQ(ship.Inventory->Component_In_Slot(3)->Class_Name, "C");
}

TEST_F(Ship_Cargo, New_Components_Are_Registered_Only_When_They_Find_A_Place) {
    Mounts(2);
    const TShip_Component ore = Make_Component("Ore", 1, 2);
    for (int i = 1; i <= 108; ++i) ASSERT_NE(ship.Add_New_Cargo_Component(ore), 0);
    EXPECT_EQ(world.Table.Count(), 108);
    // A failed add also leaves the table untouched, still at 108 entries.
    EXPECT_EQ(ship.Add_New_Cargo_Component(ore), 0);  // the hold is full
    EXPECT_EQ(world.Table.Count(), 108);

    TShip_Component gun = ship_test::Make_Weapon(1000, 1);
    const uint16_t id = ship.Add_New_Mount_Component(gun, 2);
    ASSERT_NE(id, 0);
    EXPECT_EQ(ship.Inventory->Get_Weapon_Group_By_Slot(2), 1);
    // A taken mount, a mount past the 2 made, and mount 0 all return 0 without registering
    // anything, so only the gun is added and the count reaches 109.
    EXPECT_EQ(ship.Add_New_Mount_Component(gun, 2), 0);  // taken
    EXPECT_EQ(ship.Add_New_Mount_Component(gun, 3), 0);  // no such mount
    EXPECT_EQ(ship.Add_New_Mount_Component(gun, 0), 0);
    EXPECT_EQ(world.Table.Count(), 109);

    // Mount 1 is the armor mount facing 3, so the plate is filed as armor there with no weapon
    // group, and it raises Armor_Max[3] to its 30.
    const uint16_t plate = ship.Add_New_Mount_Component(Make_Component("Plate", 30), 1);
    const int32_t last = ship.Inventory->Count();
    EXPECT_EQ(ship.Inventory->Get_Component_ID(last), plate);
    EXPECT_EQ(ship.Inventory->Get_Location(last), Location_Kind::Armor);
    EXPECT_EQ(ship.Inventory->Get_Facing(last), 3);
    EXPECT_EQ(ship.Inventory->Get_Weapon_Group(last), 0);
    EXPECT_EQ(ship.Armor_Max[3], 30);
}

TEST_F(Ship_Cargo, Event_Components) {
    Mounts(1);
    TShip_Component crate = Make_Component("Crate", 1, 10);
    crate.Event_ID = 7;
    ship.Add_New_Cargo_Component(crate);
    ship.Add_New_Cargo_Component(Make_Component("Ore", 1, 10));
    ship.Add_New_Cargo_Component(crate);
    // The call is true when at least the given number of components carry the id. A count of 0
    // passes for any id, even the unused 99.
    EXPECT_TRUE(ship.Count_Components_With_Event_ID(7, 0));
    EXPECT_TRUE(ship.Count_Components_With_Event_ID(99, 0));
    EXPECT_TRUE(ship.Count_Components_With_Event_ID(7, 2));
    EXPECT_FALSE(ship.Count_Components_With_Event_ID(7, 3));
    EXPECT_EQ(ship.Cargo_Tonnage_Used, 30);
    // Both crates leave the ship and their 20 tonnes with them, yet the table still holds all 3
    // entries.
    ship.Remove_Components_With_Event_ID(7);
    EXPECT_EQ(ship.Inventory->Count(), 1);
    EXPECT_EQ(ship.Cargo_Tonnage_Used, 10);
    EXPECT_EQ(world.Table.Count(), 3);
    EXPECT_NE(world.Table.Get(1), nullptr);
}

TEST_F(Ship_Cargo, Usable_Items) {
    Mounts(1);
    TWordList ids, slots;
    ids.Add(99);
    // The lists are cleared first, so the 99 put in beforehand is gone.
    ship.List_Usable_Items(ids, slots);
    EXPECT_EQ(ids.Count(), 0);

    const uint16_t kit = ship.Add_New_Cargo_Component(With_Effect(Make_Component("Kit", 1), 1, 10));  // crew amount
    TShip_Component mine = Make_Component("Mine", 1);
    mine.Weapon_Type = 5;
    const uint16_t mine_id = ship.Add_New_Cargo_Component(mine);
    const uint16_t fighter = ship.Add_New_Cargo_Component(With_Effect(Make_Component("Fighter", 5), Effect::Is_Unit, 1));
    ship.Add_New_Cargo_Component(Make_Component("Ore", 1));

    ship.Lays_Mines = false;
    ship.Fighter_Capacity = 0;
    ship.List_Usable_Items(ids, slots);
    ASSERT_EQ(ids.Count(), 1);
    EXPECT_EQ(ids[1], kit);
    // There is one mount, so the kit's cargo position is 2.
    EXPECT_EQ(slots[1], 2);

    ship.Lays_Mines = true;
    ship.Fighter_Capacity = 1;
    ship.List_Usable_Items(ids, slots);
    ASSERT_EQ(ids.Count(), 3);
    EXPECT_EQ(ids[2], mine_id);
    EXPECT_EQ(ids[3], fighter);

    // With a capacity of 1, one launched fighter leaves no place to launch from.
    ship.Launched_Fighters.Add(40);  // no launch place left
    ship.List_Usable_Items(ids, slots);
    EXPECT_EQ(ids.Count(), 2);
    ship.Launched_Fighters.Clear();
    // Damage 5 matches the 5 the fighter was made with.
    world.Table.Get(fighter)->Damage = 5;  // a destroyed unit cannot fly
    ship.List_Usable_Items(ids, slots);
    EXPECT_EQ(ids.Count(), 2);
}

TEST_F(Ship_Cargo, Stern_Point_Is_One_Radius_Behind) {
    ship.Position = {100, 100, 7};
    ship.Radius = 5;
    TD3DVector p;
    ship.Heading = 0;
    // At heading 0 the stern lies one radius toward -y, and z is kept as it was.
    ship.Get_Stern_Point(p);
    EXPECT_NEAR(p.x, 100.0, 1e-4);
    EXPECT_NEAR(p.y, 95.0, 1e-4);
    EXPECT_EQ(p.z, 7.0f);
    ship.Heading = std::acos(-1.0) / 2;  // facing -x: the stern lies toward +x
    ship.Get_Stern_Point(p);
    EXPECT_NEAR(p.x, 105.0, 1e-4);
    EXPECT_NEAR(p.y, 100.0, 1e-4);
}

}  // namespace
