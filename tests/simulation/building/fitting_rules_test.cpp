/*
 * Checks the fitting helpers one at a time. The first two cover the difficulty step and the
 * percentage tonnage budget. The middle tests cover the chance and seeded pick on enemy choice
 * lists and the mount searches by group text, facing and firing point. The last covers the largest
 * and smallest component-class lookups. Mounts builds the parallel group, facing and firing-point
 * lists that a mount view reads, plus an occupied set that the view's emptiness callback consults.
 * Random picks run under a seeded source installed with Scoped_Random, so the number of rolls a
 * pick draws can be compared with a second source of the same seed.
 */
#include "simulation/building/fitting_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "gamedata/comp_class.h"
#include "gamedata/enemy_class.h"
#include "platform/sys/random.h"

namespace {

// Mounts built from plain lists; Occupied holds the taken mounts.
struct Mounts {
    // Parallel lists: index i of groups, facings and firing_points all describe the same mount.
    std::vector<std::string> groups;
    TbyteList facings;
    TWordList firing_points;
    // Holds 1-based mount numbers; a mount counts as empty when its number is absent here.
    std::set<int32_t> occupied;

    void Add(const std::string& group, uint8_t facing = 0, uint16_t firing_point = 0, bool taken = false) {
        groups.push_back(group);
        facings.Add(facing);
        firing_points.Add(firing_point);
        // After the push, groups.size() is the new mount's 1-based number, so the third Add marks
        // mount 3.
        if (taken) occupied.insert(static_cast<int32_t>(groups.size()));
    }
    TMount_View View() const {
        // The callback captures this and reads occupied when it is called, so the view needs its
        // Mounts alive, and mounts marked taken later change what it reports.
        return TMount_View{groups, facings, firing_points, [this](int32_t s) { return occupied.count(s) == 0; }};
    }
};

// Levels 1 and 2 give step 0, and each level above 2 adds one, so level 4 gives 2.
TEST(Fitting_Rules, DifficultyStepCountsFromAdvanced) {
    EXPECT_EQ(Difficulty_Step(1), 0);
    EXPECT_EQ(Difficulty_Step(2), 0);
    EXPECT_EQ(Difficulty_Step(3), 1);
    EXPECT_EQ(Difficulty_Step(4), 2);
}

TEST(Fitting_Rules, TonnageBudgetTruncates) {
    // 50% of 1001 is 500.5, truncated to 500; 33% of 10 below is 3.3, truncated to 3.
    EXPECT_EQ(Tonnage_Budget(50, 1001), 500);
    EXPECT_EQ(Tonnage_Budget(100, 1001), 1001);
    EXPECT_EQ(Tonnage_Budget(0, 1001), 0);
    EXPECT_EQ(Tonnage_Budget(33, 10), 3);
    // A word percentage of the largest hull a file can give stays a hull size.
    EXPECT_EQ(Tonnage_Budget(65535, 2147483647), 2147483647);
    // Results beyond the 32-bit range clamp to its ends rather than wrap: 65535% of the largest
    // value stays the largest, and the same holds at the negative end.
    EXPECT_EQ(Tonnage_Budget(65535, -2147483647 - 1), -2147483647 - 1);
}

TEST(Fitting_Rules, ChoiceChanceGrowsWithDifficultyAndLevel) {
    TEnemy_Choice_List list;
    list.Add("Engine", 30, 10, 5);
    EXPECT_EQ(Choice_Chance(list, 1, 0, 0), 30);
    // Each difficulty step adds the entry's 10: 30 + 2*10 = 50.
    EXPECT_EQ(Choice_Chance(list, 1, 2, 0), 50);
    // One step plus level 4 at 5 each: 30 + 10 + 4*5 = 60.
    EXPECT_EQ(Choice_Chance(list, 1, 1, 4), 60);
}

TEST(Fitting_Rules, PickingStopsAtTheFirstPassingEntry) {
    TEnemy_Choice_List list;
    list.Add("Never", 0, 0, 0);
    list.Add("Always", 100, 0, 0);
    list.Add("Later", 100, 0, 0);
    // Both sources share a seed: a serves the pick, and b replays rolls by hand to count how many
    // the pick drew.
    platform::Random_Source a{3}, b{3};
    {
        platform::Scoped_Random r{a};
        EXPECT_EQ(Pick_Choice(list, 0, 0), "Always");
    }
    // Exactly two rolls were drawn: the third entry was never rolled.
    b.Next(100);
    b.Next(100);
    // The two streams line up only if the pick consumed exactly the two rolls b skipped.
    EXPECT_EQ(a.Next(1000000), b.Next(1000000));

    TEnemy_Choice_List none;
    none.Add("Never", 0, 0, 0);
    platform::Scoped_Random r{a};
    // When no entry passes, the result is the empty string, and an empty list gives the same.
    EXPECT_EQ(Pick_Choice(none, 0, 0), "");
    EXPECT_EQ(Pick_Choice(TEnemy_Choice_List{}, 0, 0), "");
}

TEST(Fitting_Rules, FreeSlotByGroupMatchesTextFacingAndEmptiness) {
    Mounts m;
    m.Add("Fore Shield", 1, 0, true);
    m.Add("Fore Shield", 1);
    m.Add("Aft Shield", 3);
    m.Add("Inner Hull", 0);
    // Facing 0 accepts any facing, and the group text matches case-insensitively inside the name:
    // mount 1 is taken, so mount 2, with facing 1, is returned.
    EXPECT_EQ(Find_Free_Slot_By_Group(m.View(), "shield", 0), "Fore Shield");
    EXPECT_EQ(Find_Free_Slot_By_Group(m.View(), "SHIELD", 3), "Aft Shield");
    // No shield mount faces 2, so nothing is found.
    EXPECT_EQ(Find_Free_Slot_By_Group(m.View(), "shield", 2), "");
    EXPECT_EQ(Find_Free_Slot_By_Group(m.View(), "hull", 0), "Inner Hull");
    m.occupied.insert(2);
    m.occupied.insert(3);
    // With mounts 2 and 3 also taken, every shield mount is occupied even under the any-facing 0.
    EXPECT_EQ(Find_Free_Slot_By_Group(m.View(), "Shield", 0), "");
}

TEST(Fitting_Rules, WeaponGoesToTheLeastUsedFiringPoint) {
    Mounts m;
    m.Add("Weapon Bow A", 1, 1, true);
    m.Add("Weapon Bow B", 1, 1);
    m.Add("Weapon Port", 4, 2);
    // Firing point 1 already has one taken mount and point 2 has none, so the free mount on point
    // 2 wins.
    EXPECT_EQ(Find_Weapon_Slot(m.View(), "weapon"), "Weapon Port");
    // With both firing points equally used the lowest number wins.
    m.occupied.insert(3);
    EXPECT_EQ(Find_Weapon_Slot(m.View(), "weapon"), "Weapon Bow B");
}

TEST(Fitting_Rules, WeaponPlacementOnlyOnMatchingMounts) {
    Mounts m;
    m.Add("Weapon Heavy", 1, 1);
    m.Add("Weapon Light", 1, 2);
    m.Add("Weapon Light Aft", 3, 0);  // no firing point: never used
    // Only mounts whose group contains the text are weighed, so point 2 wins even though point 1
    // has the lower number; the point-0 mount is never a candidate.
    EXPECT_EQ(Find_Weapon_Slot(m.View(), "Light"), "Weapon Light");
    EXPECT_EQ(Find_Weapon_Slot(m.View(), "torpedo"), "");
    // The best firing point has no empty matching mount: no other one is tried.
    Mounts full;
    full.Add("Weapon Light", 1, 1, true);
    full.Add("Weapon Heavy", 1, 1);
    full.Add("Weapon Light", 1, 2, true);
    full.Add("Weapon Light", 1, 2, true);
    // Point 1 has one taken matching mount and point 2 has two, so point 1 is best; its only free
    // mount is Heavy, which does not match.
    EXPECT_EQ(Find_Weapon_Slot(full.View(), "light"), "");
}

TEST(Fitting_Rules, FiringPointsAboveTwentyAreIgnored) {
    Mounts m;
    m.Add("Weapon Odd", 1, 21);
    m.Add("Weapon Even", 1, 3, true);
    m.Add("Weapon Even", 1, 3);
    // Point 21 is outside the accepted range, so its free mount loses to point 3 even though point
    // 3 already has a taken mount.
    EXPECT_EQ(Find_Weapon_Slot(m.View(), "weapon"), "Weapon Even");
}

TEST(Fitting_Rules, LargestAndSmallestComponentClasses) {
    TComp_Class_List classes;
    const auto add = [&](const std::string& name, uint16_t tonnage, const std::string& vehicles) {
        TComp_Class c;
        c.Class_Name = name;
        c.Tonnage = tonnage;
        c.Allowed_Vehicle_Types = vehicles;
        classes.Add(c);
    };
    add("Shield Mk0", 0, "Ship");
    add("Shield Mk1", 10, "Ship");
    add("Shield Mk2", 25, "Ship");
    add("Shield Mk2b", 25, "Ship");
    add("Shield Mk3", 40, "Base");
    add("Armor Plate", 5, "Ship");
    // Mk2 and Mk2b tie at 25, and the earlier one in the list wins; with vehicle type 1 the
    // Base-only Mk3 is not offered.
    EXPECT_EQ(Find_Largest_Comp_Class(classes, "shield", 1, 30.0), "Shield Mk2");
    // The tonnage limit is inclusive: a class of 25 fits a limit of 25.
    EXPECT_EQ(Find_Largest_Comp_Class(classes, "SHIELD", 1, 25.0), "Shield Mk2");
    EXPECT_EQ(Find_Largest_Comp_Class(classes, "shield", 1, 9.0), "");  // tonnage 0 is never chosen
    EXPECT_EQ(Find_Largest_Comp_Class(classes, "shield", 2, 100.0), "Shield Mk3");
    // Unlike the largest search, the smallest search does return a tonnage-0 class.
    EXPECT_EQ(Find_Smallest_Comp_Class(classes, "shield", 1), "Shield Mk0");
    // The text is matched anywhere in the class name, so plate finds Armor Plate.
    EXPECT_EQ(Find_Smallest_Comp_Class(classes, "plate", 1), "Armor Plate");
    EXPECT_EQ(Find_Smallest_Comp_Class(classes, "reactor", 1), "");
}

}  // namespace
