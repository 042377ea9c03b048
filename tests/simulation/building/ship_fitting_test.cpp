/*
 * Checks Setup_Ship_From_Class, which fills a TShip from a starting player ship class. It covers
 * the copied class data, resistances and slot layout, the faction found from the race, and
 * starting components mounted into their groups. Fit looks the class up by name and passes false
 * with an empty filename for both file options, so it works from the definitions the setup already
 * loaded. The last test instead reads the campaign's component and layout files and collects
 * errors.
 */
#include "simulation/building/ship_fitting.h"

#include <gtest/gtest.h>

#include "building_test_setup.h"
#include "simulation/ships/inventory_list.h"

namespace {

class Ship_Fitting_Test : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(setup.Load_Ship_Definitions()) << setup.Shown(); }

    void Fit(const std::string& class_name, const std::string& race) {
        // ASSERT only returns from Fit, so a missing class leaves the calling test running on a
        // default ship.
        const TClass_Starting_Player_Ship* c = Starting_Player_Ship_Classes.Find(class_name);
        ASSERT_NE(c, nullptr);
        // No error list is passed, so failures during fitting are not collected here.
        Setup_Ship_From_Class(*c, ship, setup.campaign, false, "", false, "", race, nullptr);
    }

    building_test::Building_Setup setup;
    TShip ship;
};

TEST_F(Ship_Fitting_Test, ClassDataAndLayoutAreCopied) {
    Fit("Starter Hull", "Vossk");
    EXPECT_EQ(ship.Name, "Starter Hull");
    EXPECT_EQ(ship.Descriptive_Class_Name, "Cutter Hull Class");
    EXPECT_EQ(ship.Class_XFile_Name, "Cutter Mesh");
    EXPECT_EQ(ship.Level, 1);
    EXPECT_FALSE(ship.AI_Controlled);
    EXPECT_EQ(ship.Base_Hull_Tonnage, 1001);
    EXPECT_EQ(ship.Race_Name, "Vossk");
    EXPECT_EQ(ship.Faction_ID, 2);
    EXPECT_DOUBLE_EQ(ship.Response_Range, 200.0);
    EXPECT_EQ(ship.Shield_Bonus[3], 30);
    EXPECT_EQ(ship.View_Distances[5], 34);
    EXPECT_EQ(ship.Base_Resistances[1], 90);
    EXPECT_EQ(ship.Base_Resistances[6], 7);
    // Eleven slot groups come from the layout; the other slot arrays run parallel to them, as
    // Slot_X's count shows.
    ASSERT_EQ(ship.Slot_Group_Names.size(), 11u);
    EXPECT_EQ(ship.Slot_Group_Names[3], "Weapon Fore");
    EXPECT_EQ(ship.Slot_Firing_Points[6], 2);
    EXPECT_EQ(ship.Slot_Facings[8], 3);
    EXPECT_EQ(ship.Slot_X.Count(), 11);
}

TEST_F(Ship_Fitting_Test, StartingComponentsFillTheirGroupInOrder) {
    Fit("Starter Hull", "Vossk");
    // Ion Engine and Laser take the two engine bays; the Bridge finds the group full; an unknown
    // class is skipped.
    const auto mounted = setup.Mounted(ship);
    EXPECT_EQ(mounted[1], "Ion Engine");
    EXPECT_EQ(mounted[2], "Laser");
    EXPECT_EQ(mounted[0], "");
    // Only the two mounted components enter the inventory, and only the Laser gets weapon group 1.
    ASSERT_EQ(ship.Inventory->Count(), 2);
    EXPECT_EQ(ship.Inventory->Get_Weapon_Group(1), 0);
    EXPECT_EQ(ship.Inventory->Get_Weapon_Group(2), 1);  // a weapon
    // The bridge found no mount and left nothing in the table.
    EXPECT_EQ(setup.components.Count(), 2);
    // The setup is expected to find no component in the table that this ship does not hold.
    EXPECT_EQ(setup.Unheld_Components({&ship}), 0);
}

TEST_F(Ship_Fitting_Test, AnUnknownRaceGivesFactionZero) {
    Fit("Cutter Hull", "Nobody");
    // A race with no faction gives faction 0, while the race name is still stored.
    EXPECT_EQ(ship.Faction_ID, 0);
    EXPECT_EQ(ship.Race_Name, "Nobody");
}

TEST_F(Ship_Fitting_Test, AClassWithoutItsLayoutKeepsItsMounts) {
    Fit("Odd Hull", "Krell");
    // Without its layout the ship gets no groups and no components, and no dialog is shown.
    EXPECT_TRUE(ship.Slot_Group_Names.empty());
    EXPECT_EQ(ship.Inventory->Count(), 0);
    EXPECT_TRUE(setup.dialogs.shown.empty());
}

TEST_F(Ship_Fitting_Test, AFailedLayoutFileStillRecalculatesTheShip) {
    const TClass_Starting_Player_Ship* c = Starting_Player_Ship_Classes.Find("Starter Hull");
    ASSERT_NE(c, nullptr);
    const TClass_Starting_Player_Ship copy = *c;
    // The layout file is requested from a fixture path that does not exist.
    Setup_Ship_From_Class(copy, ship, setup.campaign, false, "", true, building_test::Fixture("Missing.txt"), "Krell",
                          nullptr);
    EXPECT_EQ(ship.Name, "Starter Hull");
    EXPECT_TRUE(ship.Slot_Group_Names.empty());
    EXPECT_EQ(ship.Inventory->Count(), 0);
    // Crew equal to Crew_Max shows that the ship's totals were still recalculated after the load
    // failed.
    EXPECT_EQ(ship.Crew, ship.Crew_Max);
}

TEST(Ship_Fitting_Files, ThePlayersShipLoadsItsLayoutsAndComponents) {
    building_test::Building_Setup setup;
    ASSERT_TRUE(Load_Starting_Player_Ships(setup.campaign.Purchase_Ships_Enemy_Filename));
    const TClass_Starting_Player_Ship* c = Starting_Player_Ship_Classes.Find("Starter Hull");
    ASSERT_NE(c, nullptr);
    std::vector<std::string> errors;
    TShip ship;
    Setup_Ship_From_Class(*c, ship, setup.campaign, true, setup.campaign.Components_Filename, true,
                          setup.campaign.Comp_Config_Slots_Enemy_Filename, "Krell", &errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(ship.Slot_Group_Names.size(), 11u);
    EXPECT_EQ(setup.Mounted(ship)[1], "Ion Engine");
    // The Krell race resolves to faction 1 in this file-loaded setup.
    EXPECT_EQ(ship.Faction_ID, 1);
}

}  // namespace
