/*
 * Tests Recalculate_Statistics and Apply_Speed_Caps. Recalculate_Statistics reads each installed
 * or carried item's component from world.Table and folds its effects, structure and tonnage into
 * the ship's speed, armour, hull, shield, resistance, rating and ability fields. Apply_Speed_Caps
 * lowers Wanted_Speed. The fixture's Mount appends one entry to each of five parallel slot arrays,
 * and Install puts a table copy of a component into that slot with the slot's facing and section,
 * so Mount comes first. Damage and removal are tested by changing a table entry and recalculating.
 */
#include <gtest/gtest.h>

#include "ship_test_support.h"
#include "simulation/effects/effect_types.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"

using ship_test::Make_Component;
using ship_test::With_Effect;

namespace {

class Ship_Statistics : public testing::Test {
protected:
    // Adds a mount of that type, section and facing; returns its slot.
    int Mount(const std::string& type, uint8_t section = 2, uint8_t facing = 1) {
        ship.Slot_X.Add(0);
        ship.Slot_Y.Add(0);
        ship.Slot_Allowed_Types.push_back(type);
        ship.Slot_Sections.Add(section);
        ship.Slot_Facings.Add(facing);
        return ship.Mount_Count();
    }
    // Installs a copy of C in that mount.
    uint16_t Install(const TShip_Component& c, int slot) {
        const uint16_t id = world.Table.Add(c);
        ship.Inventory->Add_Item(id, static_cast<uint16_t>(slot), 0, 0, ship.Slot_Facings[slot], ship.Slot_Sections[slot]);
        return id;
    }
    // Each cargo item takes a number past every mount and every item already held, so each gets
    // its own.
    uint16_t Carry(const TShip_Component& c) {
        const uint16_t id = world.Table.Add(c);
        ship.Inventory->Add_Item(id, static_cast<uint16_t>(ship.Mount_Count() + 1 + ship.Inventory->Count()), 0, 0, 0,
                                 Location_Kind::Cargo);
        return id;
    }

    ship_test::World world;
    TShip ship;
};

// Two 0.4 engines give 0.8, shared over the four mounts whose type contains engine in either case,
// so each gets 0.2. Only the two filled mounts add to Engine_Mount_Tonnage.
TEST_F(Ship_Statistics, Propulsion_Is_Shared_Over_Every_Engine_Mount) {
    ship.Max_Speed_Cap = 5.0;
    const TShip_Component engine = With_Effect(Make_Component("Engine", 10), Effect::Propulsion_Base, 0.4);
    Install(engine, Mount("Engine"));
    Install(engine, Mount("engine"));
    Mount("Engine");
    Mount("Small Engine");  // contains "engine": counts
    ship.Recalculate_Statistics();
    EXPECT_DOUBLE_EQ(ship.Max_Speed, 0.2);
    EXPECT_EQ(ship.Engine_Mount_Tonnage, 20);
}

// Base propulsion counts only from engine mounts, so with none only the 0.1 bonus remains. Each
// part's tonnage goes to its mount's kind.
TEST_F(Ship_Statistics, Propulsion_Without_Engine_Mounts_Is_Nothing) {
    ship.Max_Speed_Cap = 5.0;
    Install(With_Effect(Make_Component("Engine", 10), Effect::Propulsion_Base, 0.4), Mount("Weapon (Light)"));
    Install(With_Effect(Make_Component("Booster", 10), Effect::Propulsion_Bonus, 0.1), Mount("Other"));
    ship.Recalculate_Statistics();
    EXPECT_DOUBLE_EQ(ship.Max_Speed, 0.1);
    EXPECT_EQ(ship.Weapon_Mount_Tonnage, 10);
    EXPECT_EQ(ship.Other_Mount_Tonnage, 10);
}

// The 0.8 is held at the 0.3 cap, and a current Speed above the cap is lowered with it.
TEST_F(Ship_Statistics, Max_Speed_Is_Capped) {
    ship.Max_Speed_Cap = 0.3;
    Install(With_Effect(Make_Component("Engine", 10), Effect::Propulsion_Base, 0.8), Mount("Engine"));
    ship.Speed = 0.5;
    ship.Recalculate_Statistics();
    EXPECT_DOUBLE_EQ(ship.Max_Speed, 0.3);
    EXPECT_DOUBLE_EQ(ship.Speed, 0.3);
}

// At section 1, facing 2, the shield's 50 plus Shield_Bonus 5 gives 55, and its structure of 30
// counts as armour on side 2.
TEST_F(Ship_Statistics, Destroyed_Shield_In_The_Armour_Section) {
    const int slot = Mount("Shield", 1, 2);
    const uint16_t id = Install(With_Effect(Make_Component("Shield", 30), Effect::Shields_Maximum, 50), slot);
    ship.Shield_Bonus[2] = 5;
    ship.Recalculate_Statistics();
    EXPECT_EQ(ship.Shields_Max[2], 55);
    EXPECT_EQ(ship.Armor_Max[2], 30);
    EXPECT_EQ(ship.Armor[2], 30.0);
    EXPECT_EQ(ship.Shield_Mount_Tonnage, 10);

    // Damage equal to its structure destroys the shield. Its shield and the current armour fall to
    // 0 while Armor_Max keeps 30, leaving only the bonus 5 of shields.
    world.Table.Get(id)->Damage = 30;
    ship.Recalculate_Statistics();
    EXPECT_EQ(ship.Shields_Max[2], 5);
    EXPECT_EQ(ship.Armor_Max[2], 30);
    EXPECT_EQ(ship.Armor[2], 0.0);
    EXPECT_EQ(ship.Installed_Structure, 30);
}

// A mount in the armour that faces no side (a layout's facing 0, or 5 and more) has no side to
// count on: its structure counts with the hull's.
TEST_F(Ship_Statistics, Armour_That_Faces_No_Side_Counts_With_The_Hull) {
    // Facings 0, 5 and 255 add 30 + 40 + 50 = 120 to the hull without throwing. Facing 3 goes to
    // side 3's armour, and Installed_Structure counts all 140.
    Install(Make_Component("Plate", 30), Mount("Armor", 1, 0));
    Install(Make_Component("Plate", 40), Mount("Armor", 1, 5));
    Install(Make_Component("Plate", 50), Mount("Armor", 1, 255));
    Install(Make_Component("Plate", 20), Mount("Armor", 1, 3));
    EXPECT_NO_THROW(ship.Recalculate_Statistics());
    EXPECT_EQ(ship.Hull_Max, 120);
    EXPECT_EQ(ship.Hull, 120.0);
    EXPECT_EQ(ship.Armor_Max[3], 20);
    EXPECT_EQ(ship.Installed_Structure, 140);
}

// Damage 10.7 leaves 30 of 40 structure, with the fraction dropped. Item 999 has no table entry
// and adds no tonnage.
TEST_F(Ship_Statistics, Hull_And_Cargo_Sums) {
    const uint16_t hull = Install(Make_Component("Hull", 40, 25), Mount("Other"));
    world.Table.Get(hull)->Damage = 10.7;
    Carry(Make_Component("Ore", 1, 30));
    ship.Inventory->Add_Item(999, 120, 0, 0, 0, Location_Kind::Cargo);  // a component no longer in the table
    ship.Recalculate_Statistics();
    EXPECT_EQ(ship.Hull_Max, 40);
    EXPECT_EQ(ship.Hull, 30.0);  // the structure left: 40 - 10
    EXPECT_EQ(ship.Installed_Tonnage, 25);
    EXPECT_EQ(ship.Cargo_Tonnage_Used, 30);
}

// The cargo hold, the cargo carried, and the factor Wanted_Speed is expected to be multiplied by.
struct Overload_Case {
    int32_t hold, cargo;
    double factor;
};

TEST_F(Ship_Statistics, Cargo_Overload_Caps_The_Wanted_Speed) {
    // Up to a full hold the factor is 1. 150 tonnes in 100 gives 0.75, 160 to 200 give 0.5, and
    // 201 gives 0.25. An empty hold gives 0.5 for 20 tonnes and 0.25 for 21. Speed_Limited is set
    // just when the factor is below 1.
    const Overload_Case cases[] = {
        {100, 100, 1.0}, {100, 150, 0.75}, {100, 160, 0.5}, {100, 200, 0.5}, {100, 201, 0.25}, {0, 20, 0.5}, {0, 21, 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cargo << " t in " << c.hold << " t");
        TShip s;
        s.Max_Speed = 0.4;
        s.Cargo_Hold_Tonnage = c.hold;
        s.Cargo_Tonnage_Used = c.cargo;
        s.Wanted_Speed = 0.4;
        s.Apply_Speed_Caps();
        EXPECT_DOUBLE_EQ(s.Wanted_Speed, 0.4 * c.factor);
        EXPECT_EQ(s.Speed_Limited, c.factor < 1.0);
    }
}

// A Speed_Reduction of 30 takes 1.0 to 0.7. Adding the 0.5 overload cap, the lower cap wins rather
// than the product 0.35. A reduction of 150 stops at 0.
TEST_F(Ship_Statistics, Speed_Reduction_And_Overload_Combine) {
    ship.Max_Speed = 1.0;
    ship.Wanted_Speed = 1.0;
    ship.Speed_Reduction = 30;
    ship.Apply_Speed_Caps();
    EXPECT_DOUBLE_EQ(ship.Wanted_Speed, 0.7);
    EXPECT_TRUE(ship.Speed_Limited);

    ship.Wanted_Speed = 1.0;
    ship.Cargo_Hold_Tonnage = 100;
    ship.Cargo_Tonnage_Used = 160;  // 0.5 is below 0.7
    ship.Apply_Speed_Caps();
    EXPECT_DOUBLE_EQ(ship.Wanted_Speed, 0.5);

    ship.Speed_Reduction = 150;  // never below 0
    ship.Apply_Speed_Caps();
    EXPECT_EQ(ship.Wanted_Speed, 0.0);
}

// Index 1 sums shield piercing 60, resist-all 50 and the curse's −80 to 30. Index 2 sums 50 − 80
// plus base 10 to −20, held at 0. Damage_Resistance 120 is held at 95.
TEST_F(Ship_Statistics, Resistances_Are_Clamped) {
    TShip_Component c = Make_Component("Ward", 10);
    c.Effects.Add({Effect::Resist_All, 50, 0});
    c.Effects.Add({Effect::Resist_Shield_Piercing, 60, 0});
    c.Effects.Add({Effect::Damage_Resistance, 120, 0});
    Install(c, Mount("Other"));
    ship.Base_Resistances[2] = 10;
    ship.Base_Resistances[3] = 0;
    TShip_Component curse = Make_Component("Curse", 10);
    curse.Effects.Add({Effect::Reduce_Resist_All, 80, 0});
    Install(curse, Mount("Other"));
    ship.Recalculate_Statistics();
    EXPECT_EQ(ship.Resistances[1], 30);  // 60 + 50 - 80
    EXPECT_EQ(ship.Resistances[2], 0);   // -30 + 10
    EXPECT_EQ(ship.Damage_Resistance, 95);
    // The curse was the table's second entry. Without it, index 1 is 110, held at 95, and index 2
    // is 60.
    world.Table.Remove(2);  // the curse is gone
    ship.Recalculate_Statistics();
    EXPECT_EQ(ship.Resistances[1], 95);
    EXPECT_EQ(ship.Resistances[2], 60);
}

// Effect amounts and base values come from the campaign (or a save's component record): sums past
// 32 bits are the most 32 bits hold, never an error when a component is fitted or the ship made.
TEST_F(Ship_Statistics, Amounts_Past_32_Bits_Are_The_Most_32_Bits_Hold) {
    TShip_Component c = Make_Component("Overdrive", 10);
    for (const uint8_t type : {Effect::Attack_Rating, Effect::Defense_Rating, Effect::Negotiation, Effect::Hull_Tonnage,
                               Effect::Cargo_Hold_Tonnage, Effect::Energy_Maximum, Effect::Crew_Maximum,
                               Effect::Shields_Maximum, Effect::Reduce_Target_Attack, Effect::Resist_All})
        c.Effects.Add({type, 3e9, 0});
    // Each 3e9 effect is installed twice, 6e9 in all, and held at INT32_MAX. The 140000 fighters
    // are held at 65535, and the doubled −1e308 damage resistance is held at 0.
    c.Effects.Add({Effect::Launches_Fighters, 70000, 0});
    c.Effects.Add({Effect::Damage_Resistance, -1e308, 0});
    Install(c, Mount("Other"));
    Install(c, Mount("Other"));
    // Base values at their own extremes add to those sums and are held the same way.
    ship.Base_Attack = 1e308;
    ship.Base_Hull_Tonnage = INT32_MAX;
    ship.Recalculate_Statistics();
    EXPECT_EQ(ship.Attack_Rating, INT32_MAX);
    EXPECT_EQ(ship.Defense_Rating, INT32_MAX);
    EXPECT_EQ(ship.Negotiation, INT32_MAX);
    EXPECT_EQ(ship.Hull_Tonnage, INT32_MAX);
    EXPECT_EQ(ship.Energy_Max, INT32_MAX);
    EXPECT_EQ(ship.Shields_Max[1], INT32_MAX);
    EXPECT_EQ(ship.Fighter_Capacity, 65535);
    EXPECT_EQ(ship.Damage_Resistance, 0);
    EXPECT_EQ(ship.Resistances[1], 95);
}

// For the player each part is truncated, then summed: 4.7, base 1.9 and the captain's 2.9 give 4 +
// 1 + 2 = 7, and defence 1.5 gives 1. The captain adds 0.5 hull and 0.25 shield regeneration.
TEST_F(Ship_Statistics, Captain_Bonuses_Only_For_The_Player) {
    world.Captain.Attack_Rating = 2.9;
    world.Captain.Defense_Rating = 1.5;
    world.Captain.Negotiation = 3.2;
    world.Captain.Hull_Regeneration = 0.5;
    world.Captain.Shields_Regeneration = 0.25;
    TShip_Component c = Make_Component("Computer", 10);
    c.Effects.Add({Effect::Attack_Rating, 4.7, 0});
    Install(c, Mount("Other"));
    ship.Base_Attack = 1.9;
    ship.Base_Shield_Regeneration = 1.0;
    ship.Max_Speed_Cap = 1.0;
    ship.Cargo_Tonnage_Used = 0;

    ship.AI_Controlled = false;
    ship.Recalculate_Statistics();
    EXPECT_EQ(ship.Attack_Rating, 4 + 1 + 2);
    EXPECT_EQ(ship.Defense_Rating, 1);
    EXPECT_EQ(ship.Negotiation, 3);
    EXPECT_DOUBLE_EQ(ship.Hull_Regeneration, 0.5);
    EXPECT_DOUBLE_EQ(ship.Shield_Regeneration, 1.25);

    // An AI ship gets no captain share: 4 + 1 = 5 attack, no defence, and shield regeneration at
    // its base 1.0.
    ship.AI_Controlled = true;
    ship.Recalculate_Statistics();
    EXPECT_EQ(ship.Attack_Rating, 5);
    EXPECT_EQ(ship.Defense_Rating, 0);
    EXPECT_DOUBLE_EQ(ship.Shield_Regeneration, 1.0);
}

// An empty hold carrying 100 tonnes caps the player's wanted speed at a quarter, 0.1 of 0.4. An AI
// ship's wanted speed is left as it was.
TEST_F(Ship_Statistics, Speed_Caps_Only_For_The_Player) {
    Install(With_Effect(Make_Component("Engine", 10), Effect::Propulsion_Base, 0.4), Mount("Engine"));
    ship.Cargo_Hold_Tonnage = 0;
    Carry(Make_Component("Ore", 1, 100));  // an overload of 10
    ship.Wanted_Speed = 0.4;
    ship.AI_Controlled = true;
    ship.Recalculate_Statistics();
    EXPECT_DOUBLE_EQ(ship.Wanted_Speed, 0.4);
    EXPECT_FALSE(ship.Speed_Limited);
    ship.AI_Controlled = false;
    ship.Recalculate_Statistics();
    EXPECT_DOUBLE_EQ(ship.Wanted_Speed, 0.1);
    EXPECT_TRUE(ship.Speed_Limited);
}

// New maximums cut current values but never raise them. Crew 20 falls to the new maximum of 15
// (base 10 + 5), energy 30 stays under its maximum of 50, and shields with no maximum fall to 0.
TEST_F(Ship_Statistics, Current_Values_Are_Cut_Never_Raised) {
    ship.AI_Controlled = true;
    ship.Base_Crew = 10;
    ship.Base_Energy = 50;
    Install(With_Effect(Make_Component("Quarters", 10), Effect::Crew_Maximum, 5), Mount("Other"));
    ship.Crew = 20;
    ship.Energy = 30;
    ship.Shields[1] = 8;
    ship.Recalculate_Statistics();
    EXPECT_EQ(ship.Crew_Max, 15);
    EXPECT_EQ(ship.Crew, 15.0);
    EXPECT_EQ(ship.Energy, 30.0);
    EXPECT_EQ(ship.Shields[1], 0.0);
}

// Fighter_Capacity keeps the whole part of 2.7. Response_Range grows from 200 to the weapon's
// range, with the fraction dropped.
TEST_F(Ship_Statistics, Abilities_And_Readouts) {
    ship.AI_Controlled = true;
    const uint16_t radar = Install(With_Effect(Make_Component("Radar", 10), Effect::Allow_Radar_Display, 1), Mount("Other"));
    const uint16_t map = Install(With_Effect(Make_Component("Map", 10), Effect::Allow_System_Map, 1), Mount("Other"));
    TShip_Component bay = Make_Component("Bay", 10);
    bay.Effects.Add({Effect::Launches_Fighters, 2.7, 0});
    bay.Effects.Add({Effect::Lays_Mines, 1, 0});
    Install(bay, Mount("Other"));
    TShip_Component gun = ship_test::Make_Weapon(1000, 1);
    gun.Max_Range = 320.5;
    Install(gun, Mount("Weapon (Heavy)"));
    ship.Response_Range = 200;
    ship.Recalculate_Statistics();
    EXPECT_TRUE(ship.Has_Radar);
    EXPECT_FALSE(ship.Radar_Damaged);
    EXPECT_TRUE(ship.Has_System_Map);
    EXPECT_TRUE(ship.Lays_Mines);
    EXPECT_EQ(ship.Fighter_Capacity, 2);
    EXPECT_EQ(ship.Response_Range, 320.0);

    // Once both are destroyed, the radar still counts as fitted but is flagged damaged, while the
    // system map is lost.
    world.Table.Get(radar)->Damage = 10;
    world.Table.Get(map)->Damage = 10;
    ship.Recalculate_Statistics();
    EXPECT_TRUE(ship.Has_Radar);  // mounted, destroyed
    EXPECT_TRUE(ship.Radar_Damaged);
    EXPECT_FALSE(ship.Has_System_Map);
    ship.Response_Range = 500;
    ship.Recalculate_Statistics();
    EXPECT_EQ(ship.Response_Range, 500.0);  // only grows
}

// Prevent_Crew_Death subtracts from the base rate: 2.0 − 0.5 = 1.5. With 3.0 more it stops at 0.
TEST_F(Ship_Statistics, Crew_Death_Rate_And_Shield_Kind) {
    ship.Base_Crew_Death_Rate = 2.0;
    const uint16_t medic = Install(With_Effect(Make_Component("Medic", 10), Effect::Prevent_Crew_Death, 0.5), Mount("Other"));
    ship.Recalculate_Statistics();
    EXPECT_DOUBLE_EQ(ship.Crew_Death_Rate, 1.5);
    world.Table.Get(medic)->Effects.Add({Effect::Prevent_Crew_Death, 3.0, 0});
    ship.Recalculate_Statistics();
    EXPECT_EQ(ship.Crew_Death_Rate, 0.0);

    // Get_Shield_Kind reads the components as they stand, with no recalculation. It gives 1 with
    // no shield part, 2 once a phased shield is fitted, and 1 again when that part also gives
    // plain shields.
    EXPECT_EQ(ship.Get_Shield_Kind(), 1);
    const uint16_t phased = Install(With_Effect(Make_Component("Phase", 10), Effect::Phased_Shields_Maximum, 9), Mount("Shield"));
    EXPECT_EQ(ship.Get_Shield_Kind(), 2);
    world.Table.Get(phased)->Effects.Add({Effect::Shields_Maximum, 1, 0});
    EXPECT_EQ(ship.Get_Shield_Kind(), 1);
}

}  // namespace
