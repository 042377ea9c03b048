/*
 * Checks Setup_Enemy_Ship, which turns an empty TShip into an enemy of a named class. It copies
 * identity, race and AI data from the enemy class, raises resistances and sets the hull tonnage.
 * It fits components either at random within that tonnage or from a fixed list, then stows carried
 * cargo. Set_Up finds the enemy class and its purchase ship class and passes one level for all
 * four level arguments. Mounted gives what sits in each mount by index and Cargo what is in the
 * hold, so each test reads the fitting by position.
 */
#include "simulation/building/enemy_fitting.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "building_test_setup.h"
#include "gamedata/comp_class_instance.h"
#include "simulation/ships/inventory_list.h"

namespace {

class Enemy_Fitting_Test : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(setup.Load_Ship_Definitions()) << setup.Shown(); }

    void Set_Up(const std::string& enemy, uint16_t level = 1, const std::string& race = "") {
        const TEnemy_Class* e = setup.enemy_classes.Find_Enemy_Class(enemy);
        // An ASSERT here ends only this helper, not the test that called it.
        ASSERT_NE(e, nullptr);
        const TClass_Starting_Player_Ship* c = Find_Enemy_Purchase_Ship_Class(*e);
        ASSERT_NE(c, nullptr);
        Setup_Enemy_Ship(setup.campaign, ship, *e, *c, level, level, level, level, race);
    }

    static int Count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    building_test::Building_Setup setup;
    TShip ship;
};

TEST_F(Enemy_Fitting_Test, IdentityLevelAndResponseRangeComeFromTheEnemyClass) {
    Set_Up("Vossk Cutter", 4);
    EXPECT_TRUE(ship.AI_Controlled);
    EXPECT_EQ(ship.Level, 4);
    EXPECT_EQ(ship.Name, "Vossk Cutter");
    EXPECT_EQ(ship.Enemy_Class_Name, "Vossk Cutter");
    EXPECT_EQ(ship.Displayed_Name, "The Vossk Cutter");
    EXPECT_EQ(ship.Event_ID, "EV-Vossk Cutter");
    EXPECT_EQ(ship.Race_Name, "Vossk");
    EXPECT_EQ(ship.Faction_ID, 2);
    EXPECT_TRUE(ship.Attacks_Player);
    EXPECT_EQ(ship.AI_Script_Within, "Fight");
    EXPECT_EQ(ship.Talk_Group, "Talk");
    EXPECT_DOUBLE_EQ(ship.Response_Range, 150.0);
}

TEST_F(Enemy_Fitting_Test, ResistancesGetTheBonusCappedAt95) {
    Set_Up("Pirate Cutter");
    EXPECT_EQ(ship.Base_Resistances[1], 95);  // 90 + 10
    EXPECT_EQ(ship.Base_Resistances[2], 20);  // 10 + 10
    EXPECT_EQ(ship.Base_Resistances[3], 10);
    EXPECT_EQ(ship.Base_Resistances[6], 7);   // speed reduction is left alone
}

TEST_F(Enemy_Fitting_Test, RandomFittingSpendsTheTonnageBudget) {
    Set_Up("Pirate Cutter");
    EXPECT_EQ(ship.Base_Hull_Tonnage, 500);  // 50 % of 1,001 tons
    const auto m = setup.Mounted(ship);
    // The layout has 11 mounts, read below by index from 0.
    ASSERT_EQ(m.size(), 11u);
    EXPECT_EQ(m[0], "Bridge");  // every ship must have it
    // The race's engine weighs more than the tonnage left: no engine, and the fitting goes on.
    EXPECT_EQ(m[1], "");
    EXPECT_EQ(m[2], "");
    // Shields: 40 % of 500 x 0.5 = 100 tons for each of facings 1 and 3, the largest screen fits.
    EXPECT_EQ(m[6], "Screen Mk2");
    EXPECT_EQ(m[7], "Screen Mk2");
    // Three lasers spread over firing points 1, 2, 1.
    EXPECT_EQ(m[3], "Laser");
    EXPECT_EQ(m[4], "Laser");
    EXPECT_EQ(m[5], "Laser");
    // Reactors into the free hull mounts while consumption exceeds production.
    EXPECT_EQ(Count(m, "Fusion Reactor"), 3);
}

TEST_F(Enemy_Fitting_Test, EveryEmptyEngineMountGetsThePickedEngine) {
    Set_Up("Vossk Cutter");
    const auto m = setup.Mounted(ship);
    EXPECT_EQ(m[1], "Ion Engine");
    EXPECT_EQ(m[2], "Ion Engine");
}

TEST_F(Enemy_Fitting_Test, CarriedAndRandomCarriedComponentsGoToTheHold) {
    Set_Up("Vossk Cutter");
    // The class's carried and random carried components both end up as Ore in the hold.
    EXPECT_EQ(setup.Cargo(ship), (std::vector<std::string>{"Ore", "Ore"}));
}

TEST_F(Enemy_Fitting_Test, AFullHoldTakesNoCarriedOrCargoComponentAndRegistersNone) {
    Set_Up("Vossk Cutter");
    const TComp_Class* ore = setup.comp_classes.Find_Comp_Class("Ore");
    ASSERT_NE(ore, nullptr);
    TShip_Component filler;
    Init_Component_From_Class(filler, *ore, 1, 1);
    while (ship.Free_Cargo_Positions() > 0) ASSERT_NE(ship.Add_New_Cargo_Component(filler), 0);
    // This live component count is the baseline that a refused cargo must leave unchanged.
    const int32_t live = setup.Live_Components();

    // Cargo of a wanted part: refused, nothing registered.
    EXPECT_FALSE(Add_Cargo_Component(ship, "Ore", 1, 1));
    EXPECT_EQ(setup.Live_Components(), live);
    // The class's carried components, fitted again onto the full ship.
    const TEnemy_Class* e = setup.enemy_classes.Find_Enemy_Class("Vossk Cutter");
    ASSERT_FALSE(e->Carried.empty());
    // Fitting the class again onto the full ship stows nothing, and it must leave no carried
    // component registered without a holder.
    Setup_Enemy_Ship(setup.campaign, ship, *e, *Find_Enemy_Purchase_Ship_Class(*e), 1, 1, 1, 1, "");
    EXPECT_EQ(ship.Free_Cargo_Positions(), 0);
    EXPECT_EQ(setup.Unheld_Components({&ship}), 0);

    // With room again (one sold) the same call stows and registers one.
    setup.components.Remove(ship.Inventory->Get_Component_ID(ship.Inventory->Count()));
    ship.Inventory->Delete_Index(ship.Inventory->Count());
    EXPECT_TRUE(Add_Cargo_Component(ship, "Ore", 1, 1));
    EXPECT_EQ(setup.Unheld_Components({&ship}), 0);
}

TEST_F(Enemy_Fitting_Test, ARaceOverrideNamesTheShipButNotItsFitting) {
    // The race name and faction follow the override, while the fitting still follows the class's
    // own race.
    Set_Up("Vossk Cutter", 1, "Krell");
    EXPECT_EQ(ship.Race_Name, "Krell");
    EXPECT_EQ(ship.Faction_ID, 1);
    EXPECT_EQ(setup.Mounted(ship)[1], "Ion Engine");  // the Vossk rules still fit it
}

TEST_F(Enemy_Fitting_Test, FixedFittingIgnoresTonnageButNotMounts) {
    Set_Up("Trader");
    const auto m = setup.Mounted(ship);
    EXPECT_EQ(m[1], "Ion Engine");
    EXPECT_EQ(m[3], "Laser");
    EXPECT_EQ(m[4], "Laser");
    EXPECT_EQ(Count(m, "Laser"), 2);  // the third finds no empty "Weapon Fore"
    // The fixed fitting leaves mount 0 empty, and the hull keeps its full 1,001 tons.
    EXPECT_EQ(m[0], "");
    EXPECT_EQ(ship.Base_Hull_Tonnage, 1001);
}

TEST_F(Enemy_Fitting_Test, CargoHoldOverrideCountsCopies) {
    Set_Up("Hauler");
    const auto m = setup.Mounted(ship);
    EXPECT_EQ(Count(m, "Cargo Hold"), 10);  // 40 % of 500 tons / 20
    EXPECT_EQ(setup.Cargo(ship), (std::vector<std::string>{"Ore", "Ore"}));

    TShip other;
    const TEnemy_Class* e = setup.enemy_classes.Find_Enemy_Class("Empty Hauler");
    ASSERT_NE(e, nullptr);
    Setup_Enemy_Ship(setup.campaign, other, *e, *Find_Enemy_Purchase_Ship_Class(*e), 1, 1, 1, 1, "");
    EXPECT_EQ(Count(setup.Mounted(other), "Cargo Hold"), 0);  // override percent 0: never
    EXPECT_TRUE(setup.Cargo(other).empty());
}

TEST_F(Enemy_Fitting_Test, InstallationsFailWithoutLeavingComponentsBehind) {
    const TComp_Config_Class* layout = Find_Comp_Config("Cutter");
    ASSERT_NE(layout, nullptr);
    Set_Up("Trader");
    const int32_t registered = setup.components.Count();
    // tonnage and energy are passed by reference. A failed install must leave tonnage as it was,
    // and a successful one takes the part's weight off it and adds to energy.
    int32_t tonnage = 1000;
    double energy = 0;
    struct Case {
        const char* class_name;
        const char* location;
        int32_t tonnage;
    };
    const Case failures[] = {
        {"Laser", "Weapon Fore", 1000},   // group full
        {"Laser", "No Group", 1000},      // no such group
        {"Unknown", "Weapon Port", 1000}, // no such class
        {"Laser", "Weapon Port", 9},      // too heavy for what is left
    };
    for (const Case& c : failures) {
        tonnage = c.tonnage;
        EXPECT_FALSE(Install_Component_In_Slot(ship, c.class_name, 1, 1, c.location, *layout, 1, tonnage, energy))
            << c.class_name << " " << c.location;
        EXPECT_EQ(tonnage, c.tonnage);
    }
    // None of the four failures left a component registered.
    EXPECT_EQ(setup.components.Count(), registered);
    tonnage = 10;
    // A Laser needs 10 tons here: 9 was refused above, while 10 fits and leaves 0.
    EXPECT_TRUE(Install_Component_In_Slot(ship, "Laser", 2, 2, "Weapon Port", *layout, 1, tonnage, energy));
    EXPECT_EQ(tonnage, 0);
    EXPECT_GT(energy, 0.0);
    // Weapon Port is mount 5; the Trader's own lasers already fill the Weapon Fore mounts 3 and 4.
    EXPECT_EQ(setup.Mounted(ship)[5], "Laser");
}

}  // namespace
