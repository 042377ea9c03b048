/*
 * Checks the loaders of site, store and display text classes against fixtures and small temporary
 * files, including how each one reports fields it cannot read or values it cannot accept. Each
 * loader fills its own global list, indexed from 1, and TearDown frees all three so the next test
 * starts empty. A recording dialog service stands in for the real one. Each load here returns
 * false exactly when it showed a dialog.
 */
#include <gtest/gtest.h>

#include "gamedata/display_text_class.h"
#include "gamedata/site_class.h"
#include "gamedata/store_class.h"
#include "platform/sys/dialogs.h"
#include "support/temp_folder.h"
#include "gamedata_fixtures.h"

namespace {

class SiteStoreText : public ::testing::Test {
protected:
    void TearDown() override {
        Free_Site_Classes();
        Free_Store_Classes();
        Free_Display_Text_Classes();
    }
    platform::TRecording_Dialog_Service dialogs_;
    platform::Scoped_Dialog_Service installed_{dialogs_};
};

}  // namespace

TEST_F(SiteStoreText, SitesKeepOnlyMatchedSections) {
    EXPECT_FALSE(Load_Site_Classes(Gamedata_Fixture("Sites.txt")));
    ASSERT_EQ(Site_Classes.Count(), 1);
    const TSite_Class& site = Site_Classes[1];
    EXPECT_EQ(site.Site_Name, "Earth Dock");
    EXPECT_EQ(site.Site_Music, "dock.ogg");
    EXPECT_EQ(site.Section_Count, 3);  // as written
    // Section_Count keeps the written 3, while the lists hold only the two sections whose type was
    // known. Section 2, with the unknown type, is dropped and section 3 moves up, so loops must be
    // sized by the lists.
    EXPECT_EQ(site.Section_Names, (std::vector<std::string>{"Yard", "Market"}));
    ASSERT_EQ(site.Section_Types.Count(), 2);
    EXPECT_EQ(site.Section_Types[1], 1);
    EXPECT_EQ(site.Section_Types[2], 6);
    // Center IDs stay paired with the kept names, in the same compacted order.
    EXPECT_EQ(site.Section_Center_IDs, (std::vector<std::string>{"earth yard", "earth market"}));
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "Site Class Data File Errors: " + Gamedata_Fixture("Sites.txt"));
    EXPECT_EQ(dialogs_.shown[0].lines,
              std::vector<std::string>{"Unknown value \"job center\" for Section 2 Type in record \"Earth Dock\"."});
}

TEST_F(SiteStoreText, StoresWithStockGroups) {
    EXPECT_FALSE(Load_Store_Classes(Gamedata_Fixture("Stores.txt")));
    ASSERT_EQ(Store_Classes.Count(), 2);
    const TStore_Class& general = Store_Classes[1];
    EXPECT_EQ(general.Store_Number, 1);
    EXPECT_EQ(general.Buy_Cost_Modifier_Pct_Max, 110);
    EXPECT_DOUBLE_EQ(general.Hull_Repair_Cost_Per_Unit, 12.5);
    EXPECT_TRUE(general.Buys_Illegal_Cargo);
    EXPECT_TRUE(general.Contains_Commodities_Section);
    EXPECT_DOUBLE_EQ(general.Chance_For_Component_Effects_Per_Ship_Level, 0.5);
    EXPECT_EQ(general.Comp_Min_Level_Ship_Level_Offset, -2);
    // Missing values take the previous entry's: class 2's chance, group 2's name.
    EXPECT_EQ(general.Stock_Group_Names, (std::vector<std::string>{"Armor", "Armor", "Armor"}));
    EXPECT_EQ(general.Stock_Class_Names, (std::vector<std::string>{"Plate Armor", "Mesh Armor", "Laser"}));
    // Chances are indexed from 1; the third holds the byte maximum 255.
    ASSERT_EQ(general.Stock_Appearance_Chances.Count(), 3);
    EXPECT_EQ(general.Stock_Appearance_Chances[2], 50);
    EXPECT_EQ(general.Stock_Appearance_Chances[3], 255);

    // Without repair costs: four lines and the defaults; no commodities section and no line.
    const TStore_Class& bare = Store_Classes[2];
    EXPECT_DOUBLE_EQ(bare.Hull_Repair_Cost_Per_Unit, 10.0);
    EXPECT_DOUBLE_EQ(bare.Energy_Repair_Cost_Per_Unit, 1.0);
    EXPECT_DOUBLE_EQ(bare.Crew_Repair_Cost_Per_Unit, 1.0);
    EXPECT_DOUBLE_EQ(bare.Cargo_Repair_Cost_Per_Unit, 10.0);
    EXPECT_FALSE(bare.Contains_Commodities_Section);
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    // Lines follow record order, so both of General's gaps come before Bare's four costs.
    EXPECT_EQ(dialogs_.shown[0].lines, (std::vector<std::string>{
                                           "Could not find field \"Comp Group 1 Comp Class 2 Appearance Chance\" in record \"General\".",
                                           "Could not find field \"Comp Group 2 Name\" in record \"General\".",
                                           "Could not find field \"Hull Repair Cost Per Unit\" in record \"Bare\".",
                                           "Could not find field \"Energy Repair Cost Per Unit\" in record \"Bare\".",
                                           "Could not find field \"Crew Repair Cost Per Unit\" in record \"Bare\".",
                                           "Could not find field \"Cargo Repair Cost Per Unit\" in record \"Bare\".",
                                       }));
}

// Here a chance above a byte is held to 255. The ship loader instead keeps its default 0 for a
// byte field written as 256.
TEST_F(SiteStoreText, AChanceAbove255IsNamedAndHeldToAByte) {
    test_support::Temp_Folder folder;
    const std::string file = folder.Write("s.txt",
                                          "*BEGIN*\n\n\nStore Name := A\nNumber of Component Groups := 1\n"
                                          "Comp Group 1 Name := G\nComp Group 1 Number of Component Classes := 1\n"
                                          "Comp Group 1 Comp Class 1 Name := C\n"
                                          "Comp Group 1 Comp Class 1 Appearance Chance := 256\n\nStore Name := B\n*END*\n")
                                 .string();
    EXPECT_FALSE(Load_Store_Classes(file));
    // Record B after the out-of-range value still loads.
    ASSERT_EQ(Store_Classes.Count(), 2);
    ASSERT_EQ(Store_Classes[1].Stock_Appearance_Chances.Count(), 1);
    EXPECT_EQ(Store_Classes[1].Stock_Appearance_Chances[1], 255);
    // Has_Line searches the whole list, so the check does not depend on whatever other lines this
    // sparse record produces.
    EXPECT_TRUE(Has_Line(dialogs_.shown.back().lines, "Number out of range \"256\" for Comp Group 1 Comp Class 1 "
                                                      "Appearance Chance in record \"A\"; read as 255."));
}

TEST_F(SiteStoreText, DisplayTextsWithPages) {
    // A file with no faults returns true and shows no dialog.
    EXPECT_TRUE(Load_Display_Text_Classes(Gamedata_Fixture("DisplayTexts.txt")));
    ASSERT_EQ(Display_Text_Classes.Count(), 2);
    const TDisplay_Text_Class& intro = Display_Text_Classes[1];
    EXPECT_EQ(intro.Text_Name, "Intro");
    ASSERT_EQ(intro.Page_Count, 2);
    // Page is indexed from 1 and returns null outside 1..Page_Count, as the checks on pages 0 and
    // 3 show.
    EXPECT_EQ(intro.Page(1)->Bitmap_File_Name, "intro1.bmp");
    EXPECT_EQ(intro.Page(1)->Paragraphs,
              (std::vector<std::string>{"It began with a signal.", "Then the gates opened."}));
    EXPECT_EQ(intro.Page(2)->Paragraph_Count, 1);
    EXPECT_EQ(intro.Page(3), nullptr);
    EXPECT_EQ(intro.Page(0), nullptr);
    // A text with no pages keeps an empty Pages list.
    EXPECT_TRUE(Display_Text_Classes[2].Pages.empty());
    EXPECT_TRUE(dialogs_.shown.empty());
}
