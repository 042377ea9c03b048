/*
 * Exercises a ship's item use and repairs inside an ai_test::System, whose world table owns the
 * components while the ship's inventory holds them as mounts or cargo. Use_Item applies a cargo
 * item's effect, then drops it from the inventory but not from the table. Check_Component_Limit
 * counts mounted components of one class against their restriction. Repair_Cost shows what a
 * budget buys, and Repair_Within_Budget then spends the same sum by priority. Repair_By_Points
 * spreads points over one section's mounts, and Recalculate_Statistics must run after base values
 * change for the maxima to follow.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ai_world.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship_component.h"

namespace {

using ship_test::Make_Component;
using ship_test::With_Effect;

class Ship_Items : public testing::Test {
protected:
    // Mounts 1..N: the first Armor_Mounts in the armour section, the rest in the hull section.
    TShip& Ship_With_Mounts(int32_t n, int32_t armor_mounts = 0) {
        // Every mount sits at 0,0 with facing 1; section 1 is armour and section 2 is hull, and
        // Repair_By_Points chooses between them.
        TShip& s = sys.Add_Ship(500, 500, 1);
        for (int32_t i = 1; i <= n; ++i) {
            s.Slot_X.Add(0);
            s.Slot_Y.Add(0);
            s.Slot_Sections.Add(i <= armor_mounts ? 1 : 2);
            s.Slot_Facings.Add(1);
        }
        return s;
    }
    TShip_Component& Component(uint16_t id) { return *sys.World.Table.Get(id); }
    // A structure of 100 keeps the damage points and the damage percent equal.
    TShip_Component Damaged(const char* name, double damage, uint8_t priority) {
        TShip_Component c = Make_Component(name, 100);
        c.Damage = damage;
        c.Repair_Priority = priority;
        return c;
    }

    ai_test::System sys;
};

// Every facing gets a bonus of 20, and two of them are short by 3 and 5. The capacitor's 10 cover
// the 8 missing, so all four reach 20.
TEST_F(Ship_Items, A_Shield_Capacitor_Fills_The_Facings_That_Miss_Points_One_At_A_Time) {
    TShip& s = Ship_With_Mounts(0);
    const uint16_t id = s.Add_New_Cargo_Component(With_Effect(Make_Component("Capacitor", 10), 25, 10));
    const int32_t missing[] = {3, 0, 5, 0};
    for (int32_t f = 1; f <= 4; ++f) s.Set_Shield_Bonus(f, 20);
    s.Recalculate_Statistics();
    for (int32_t f = 1; f <= 4; ++f) s.Shields[f] = 20 - missing[f - 1];
    ASSERT_TRUE(s.Use_Item(id, 1));
    for (int32_t f = 1; f <= 4; ++f) EXPECT_EQ(s.Shields[f], 20.0) << f;
    EXPECT_EQ(s.Inventory->Count(), 0);
    EXPECT_NE(sys.World.Table.Get(id), nullptr);  // the component stays in the table
    ASSERT_EQ(sys.Sound.Of_Kind("UI").size(), 1u);
    EXPECT_EQ(sys.Sound.Of_Kind("UI")[0].Name, "Use Shield Capacitor");
}

// The mount is item 1, so each new cargo item's slot is read from the last item. The three items
// add 20 energy, 20 crew and 20 points of hull repair: energy 10 to 30, crew 5 to 25, damage 30 to
// 10. Only the mount is left afterwards.
TEST_F(Ship_Items, Energy_Cores_Crew_And_Plating_Are_Used_Up) {
    TShip& s = Ship_With_Mounts(1);
    const uint16_t hull = s.Add_New_Mount_Component(Damaged("Hull", 30, 1), 1);
    s.Base_Energy = 100;
    s.Base_Crew = 50;
    s.Recalculate_Statistics();
    s.Energy = 10;
    s.Crew = 5;
    struct Case {
        uint8_t effect;
        const char* sound;
    };
    for (const Case c : {Case{26, "Use Energy Core"}, Case{1, "Use Armor Plating"}, Case{35, "Use Armor Plating"}}) {
        const uint16_t id = s.Add_New_Cargo_Component(With_Effect(Make_Component("Item", 10), c.effect, 20));
        const uint16_t slot = static_cast<uint16_t>(s.Inventory->Get_Slot(s.Inventory->Count()));
        EXPECT_TRUE(s.Use_Item(id, slot));
        EXPECT_EQ(sys.Sound.Calls.back().Name, c.sound);
    }
    EXPECT_EQ(s.Energy, 30.0);
    EXPECT_EQ(s.Crew, 25.0);
    EXPECT_EQ(Component(hull).Damage, 10.0);
    EXPECT_EQ(s.Inventory->Count(), 1);
}

// Using the item recalculates the hold, so its 10 tonnes and its illegal flag go with it.
TEST_F(Ship_Items, A_Used_Item_No_Longer_Weighs_On_The_Hold) {
    TShip& s = Ship_With_Mounts(0);
    TShip_Component contraband = With_Effect(Make_Component("Core", 10), 26, 5);
    contraband.Illegal_Cargo = true;
    const uint16_t id = s.Add_New_Cargo_Component(contraband);
    s.Recalculate_Statistics();
    ASSERT_EQ(s.Cargo_Tonnage_Used, 10);
    ASSERT_TRUE(s.Carries_Illegal_Cargo);
    ASSERT_TRUE(s.Use_Item(id, 1));
    EXPECT_EQ(s.Cargo_Tonnage_Used, 0);
    EXPECT_FALSE(s.Carries_Illegal_Cargo);
}

// A plain effect, a mine on a ship that cannot lay mines, a fighter with no room, an unknown ID
// and a component removed from the table all return false. The three items stay, and no sound
// plays.
TEST_F(Ship_Items, Items_That_Do_Nothing_Stay_In_The_Hold) {
    TShip& s = Ship_With_Mounts(0);
    const uint16_t plain = s.Add_New_Cargo_Component(With_Effect(Make_Component("Trinket", 10), 10, 5));
    TShip_Component mine = Make_Component("Mine", 10);
    mine.Weapon_Type = 5;
    const uint16_t mine_id = s.Add_New_Cargo_Component(mine);
    const uint16_t fighter_id = s.Add_New_Cargo_Component(With_Effect(Make_Component("Fighter", 10), 53, 1));
    EXPECT_FALSE(s.Use_Item(plain, 1));
    EXPECT_FALSE(s.Use_Item(mine_id, 2));     // cannot lay mines
    EXPECT_FALSE(s.Use_Item(fighter_id, 3));  // no fighter room
    EXPECT_FALSE(s.Use_Item(999, 1));         // no such component
    sys.World.Table.Remove(plain);
    EXPECT_FALSE(s.Use_Item(plain, 1));       // its component is gone
    EXPECT_EQ(s.Inventory->Count(), 3);
    EXPECT_TRUE(sys.Sound.Calls.empty());
}

// Only mounts count toward the limit of 2, so one mount plus two cargo copies pass and the message
// is left alone. A second mount whose class differs only in case counts as the same, so the check
// fails and writes the bracketed text. Restriction type 0 lifts the limit.
TEST_F(Ship_Items, The_Component_Limit_Counts_The_Mounts_Only) {
    TShip& s = Ship_With_Mounts(3);
    TShip_Component limited = Make_Component("Cloak", 10);
    limited.Restriction_Type = 1;
    limited.Restriction_Value = 2;
    std::string message = "untouched";
    s.Add_New_Mount_Component(limited, 1);
    s.Add_New_Cargo_Component(limited);
    s.Add_New_Cargo_Component(limited);
    EXPECT_TRUE(s.Check_Component_Limit(limited, message));
    EXPECT_EQ(message, "untouched");
    TShip_Component other_case = limited;
    other_case.Class_Name = "CLOAK";
    s.Add_New_Mount_Component(other_case, 2);
    EXPECT_FALSE(s.Check_Component_Limit(limited, message));
    EXPECT_EQ(message, "(Only 2 components allowed per ship)");
    limited.Restriction_Type = 0;
    EXPECT_TRUE(s.Check_Component_Limit(limited, message));
}

// Mounts are mended, armour and hull alike, while the cargo spare keeps its 40. Crew and energy go
// to the maxima set by the recalculation.
TEST_F(Ship_Items, Repair_All_Mends_The_Mounts_And_Refills_Crew_And_Energy) {
    TShip& s = Ship_With_Mounts(2, 1);
    const uint16_t armor = s.Add_New_Mount_Component(Damaged("Plate", 40, 1), 1);
    const uint16_t hull = s.Add_New_Mount_Component(Damaged("Hull", 40, 1), 2);
    const uint16_t cargo = s.Add_New_Cargo_Component(Damaged("Spare", 40, 1));
    s.Base_Crew = 30;
    s.Base_Energy = 70;
    s.Recalculate_Statistics();
    s.Repair_All();
    EXPECT_EQ(Component(armor).Damage, 0.0);
    EXPECT_EQ(Component(hull).Damage, 0.0);
    EXPECT_EQ(Component(cargo).Damage, 40.0);
    EXPECT_EQ(s.Crew, 30.0);
    EXPECT_EQ(s.Energy, 70.0);
}

// With nothing damaged, mode 2 costs 0 and counts as affordable. Mode 2 later shows 17, and mode 3
// shows nothing.
TEST_F(Ship_Items, Repair_Cost_Prices_The_Mounts_Or_The_Cargo) {
    TShip& s = Ship_With_Mounts(1);
    bool affordable = false;
    EXPECT_EQ(s.Repair_Cost(2, 100, affordable, 2.0, 1.0, 1.0), 0);
    EXPECT_TRUE(affordable);

    s.Add_New_Mount_Component(Damaged("Hull", 10.6, 1), 1);
    s.Add_New_Cargo_Component(Damaged("Spare", 7, 1));
    s.Energy_Max = 50;
    s.Energy = 40;
    s.Crew_Max = 10;
    s.Crew = 7;
    // Mounts: Trunc(2.5 x 10.6) = 26; energy Trunc(10 x 1.5) = 15; crew Trunc(3 x 0.9) = 2.
    EXPECT_EQ(s.Repair_Cost(1, 1000, affordable, 2.5, 1.5, 0.9), 43);
    EXPECT_TRUE(affordable);
    // Short of the whole: what 20 credits buy, energy 15 and crew 2, not the mounts' 26.
    EXPECT_EQ(s.Repair_Cost(1, 20, affordable, 2.5, 1.5, 0.9), 17);
    EXPECT_FALSE(affordable);
    EXPECT_EQ(s.Repair_Cost(2, 1000, affordable, 2.5, 1.5, 0.9), 17);
    EXPECT_EQ(s.Repair_Cost(3, 1000, affordable, 2.5, 1.5, 0.9), 0);
}

// The first ship spends 30 x 2 = 60, then passes over the priority 9 part at 25 x 2 = 50. The
// second ship spends 5 + 5 = 10 of its 30.
TEST_F(Ship_Items, A_Budget_Repairs_By_Priority_And_Passes_Over_What_It_Cannot_Afford) {
    TShip& s = Ship_With_Mounts(2);
    const uint16_t first = s.Add_New_Mount_Component(Damaged("Hull", 30, 1), 1);
    const uint16_t second = s.Add_New_Mount_Component(Damaged("Hull", 25, 9), 2);
    EXPECT_EQ(s.Repair_Within_Budget(1, 100, 2.0, 1.0, 1.0), 60);
    EXPECT_EQ(Component(first).Damage, 0.0);    // 60 spent, 40 left
    EXPECT_EQ(Component(second).Damage, 25.0);  // 50 is too much, in its own pass and the last

    // A cheaper one later in the same pass still fits; cargo waits for mode 2.
    TShip& t = Ship_With_Mounts(3);
    const uint16_t dear = t.Add_New_Mount_Component(Damaged("Hull", 40, 3), 1);
    const uint16_t cheap = t.Add_New_Mount_Component(Damaged("Hull", 5, 3), 2);
    const uint16_t odd = t.Add_New_Mount_Component(Damaged("Hull", 5, 0), 3);
    const uint16_t spare = t.Add_New_Cargo_Component(Damaged("Spare", 1, 1));
    EXPECT_EQ(t.Repair_Within_Budget(1, 30, 1.0, 1.0, 1.0), 10);
    EXPECT_EQ(Component(dear).Damage, 40.0);
    EXPECT_EQ(Component(cheap).Damage, 0.0);
    EXPECT_EQ(Component(odd).Damage, 0.0);  // the tenth pass takes any priority
    EXPECT_EQ(Component(spare).Damage, 1.0);
    EXPECT_EQ(t.Repair_Within_Budget(2, 30, 1.0, 1.0, 1.0), 1);
    EXPECT_EQ(Component(spare).Damage, 0.0);
}

// A budget one below, equal to and one above what a part costs: the part is bought whole when it
// fits, energy and crew count against the budget as components do, and what Repair_Cost shows short
// of the whole is what the budget repair then spends.
TEST_F(Ship_Items, A_Budget_Buys_A_Part_That_Costs_Exactly_What_Is_Left) {
    const struct {
        const char* name;
        double damage;  // a priority 1 mount at 2 a point
        int32_t energy_missing, crew_missing;  // at 1 a point
        int32_t budget, spent;
        double damage_after;
        int32_t energy_missing_after, crew_missing_after;
    } cases[] = {
        {"mount, one short", 30, 0, 0, 59, 0, 30, 0, 0},
        {"mount, exactly", 30, 0, 0, 60, 60, 0, 0, 0},
        {"mount, one over", 30, 0, 0, 61, 60, 0, 0, 0},
        {"energy, one short", 0, 10, 0, 9, 0, 0, 10, 0},
        {"energy, exactly", 0, 10, 0, 10, 10, 0, 0, 0},
        {"energy then crew, exactly", 0, 10, 4, 14, 14, 0, 0, 0},
        {"energy but not crew", 0, 10, 4, 13, 10, 0, 0, 4},
        {"energy and crew before the mount", 30, 10, 4, 73, 14, 30, 0, 0},
        {"all, exactly", 30, 10, 4, 74, 74, 0, 0, 0},
        {"nothing missing, nothing to pay", 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TShip& s = Ship_With_Mounts(1);
        const uint16_t mount = s.Add_New_Mount_Component(Damaged("Hull", c.damage, 1), 1);
        s.Base_Energy = 100;
        s.Base_Crew = 50;
        s.Recalculate_Statistics();
        s.Energy = 100 - c.energy_missing;
        s.Crew = 50 - c.crew_missing;
        bool affordable = false;
        const int32_t shown = s.Repair_Cost(1, c.budget, affordable, 2.0, 1.0, 1.0);
        // The whole cost is the mount's damage at 2 a point plus the energy and crew missing at 1
        // each, at most 60 + 10 + 4 = 74.
        EXPECT_EQ(affordable, c.spent == int32_t(c.damage) * 2 + c.energy_missing + c.crew_missing);
        EXPECT_EQ(shown, c.spent);
        EXPECT_EQ(s.Repair_Within_Budget(1, c.budget, 2.0, 1.0, 1.0), c.spent);
        EXPECT_EQ(Component(mount).Damage, c.damage_after);
        EXPECT_EQ(100 - s.Energy, c.energy_missing_after);
        EXPECT_EQ(50 - s.Crew, c.crew_missing_after);
    }
}

// A store's price per point is the campaign's: price x damage past the credit range costs the
// most credits there are, never an error; the parts the player can pay are still bought.
TEST_F(Ship_Items, A_Repair_Past_The_Credit_Range_Costs_The_Most_Credits_There_Are) {
    constexpr int32_t most = std::numeric_limits<int32_t>::max();
    TShip& s = Ship_With_Mounts(2);
    const uint16_t dear = s.Add_New_Mount_Component(Damaged("Hull", 100, 1), 1);
    const uint16_t cheap = s.Add_New_Mount_Component(Damaged("Hull", 1, 2), 2);
    bool affordable = true;
    // One part alone past the range, then two parts each within it but together past it.
    EXPECT_EQ(s.Repair_Cost(1, 1000, affordable, 1e12, 1.0, 1.0), 0);
    EXPECT_FALSE(affordable);
    EXPECT_EQ(s.Repair_Cost(1, most, affordable, 1e12, 1.0, 1.0), most);
    EXPECT_TRUE(affordable);
    EXPECT_EQ(s.Repair_Cost(1, 1000, affordable, 2.2e7, 1.0, 1.0), 0);
    EXPECT_FALSE(affordable);
    EXPECT_EQ(s.Repair_Cost(1, most, affordable, 2.2e7, 1.0, 1.0), most);
    EXPECT_EQ(s.Repair_Within_Budget(1, 30000000, 2.2e7, 1.0, 1.0), 22000000);
    EXPECT_EQ(Component(dear).Damage, 100.0);
    EXPECT_EQ(Component(cheap).Damage, 0.0);
    s.Energy_Max = most;
    s.Energy = 0;
    EXPECT_EQ(s.Repair_Cost(1, 5, affordable, 0.0, 10.0, 1.0), 0);
    EXPECT_FALSE(affordable);
}
// The lowest priority number above 0 is repaired first, its parts sharing the points evenly. Here
// 2.5 gives a and b 1.25 each; a needs only 1, so the spare 0.25 goes to b, taking it from 5 to
// 3.5. The next 10 points finish b's 3.5 and the priority 3 part's 5, and priority 0 is never
// repaired.
TEST_F(Ship_Items, Repair_Points_Spread_Evenly_Over_The_Most_Urgent_Priority_First) {
    TShip& s = Ship_With_Mounts(4, 4);
    const uint16_t a = s.Add_New_Mount_Component(Damaged("Plate", 1.0, 2), 1);
    const uint16_t b = s.Add_New_Mount_Component(Damaged("Plate", 5.0, 2), 2);
    const uint16_t later = s.Add_New_Mount_Component(Damaged("Plate", 5.0, 3), 3);
    const uint16_t never = s.Add_New_Mount_Component(Damaged("Plate", 5.0, 0), 4);
    s.Repair_By_Points(1, 2.5);
    EXPECT_EQ(Component(a).Damage, 0.0);
    EXPECT_EQ(Component(b).Damage, 3.5);
    EXPECT_EQ(Component(later).Damage, 5.0);
    s.Repair_By_Points(2, 10.0);  // no hull mounts
    EXPECT_EQ(Component(b).Damage, 3.5);
    s.Repair_By_Points(1, 10.0);
    EXPECT_EQ(Component(b).Damage, 0.0);
    EXPECT_EQ(Component(later).Damage, 0.0);
    EXPECT_EQ(Component(never).Damage, 5.0);
    s.Repair_By_Points(1, -1.0);
}

// 150 points over 150 parts with 2 damage each leave every part at 1.
TEST_F(Ship_Items, Repair_Points_Reach_Any_Number_Of_Components) {
    TShip& s = Ship_With_Mounts(150, 150);
    for (int32_t i = 1; i <= 150; ++i) s.Add_New_Mount_Component(Damaged("Plate", 2.0, 1), i);
    s.Repair_By_Points(1, 150.0);
    for (int32_t i = 1; i <= 150; ++i) EXPECT_EQ(s.Inventory->Component_In_Slot(i)->Damage, 1.0) << i;
}

}  // namespace
