/*
 * Checks the loader of starting player ship classes against a fixture and small temporary files.
 * The tests cover every field of a record, the error lines gathered into one dialog, how loading a
 * different file replaces the global list, and how a record without a name leaves a hole in it.
 * The fixture installs a recording dialog service, so each test can read the dialog title and
 * lines. It also frees the global ship list before and after each test, so no test sees another's
 * records or remembered result. Lists reached through Get or an index start at 1, while
 * std::vector fields start at 0.
 */
#include "gamedata/ship_class.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sys/dialogs.h"
#include "support/temp_folder.h"
#include "gamedata_fixtures.h"

namespace {

class ShipClasses : public ::testing::Test {
protected:
    // Freeing in SetUp as well as TearDown keeps each test's dialog counts its own. The loader
    // remembers its last file, and test two depends on the first load of Ships_Player.txt showing
    // a dialog again.
    void SetUp() override { Free_Starting_Player_Ships(); }
    void TearDown() override { Free_Starting_Player_Ships(); }
    platform::TRecording_Dialog_Service dialogs_;
    // Declared after dialogs_, so it is built after the service it installs and removed before
    // that service is destroyed.
    platform::Scoped_Dialog_Service installed_{dialogs_};
};

}  // namespace

TEST_F(ShipClasses, LoadsEveryFieldOfEachRecord) {
    // Returns false because the file produces error lines, yet every record is still loaded and
    // checked below.
    EXPECT_FALSE(Load_Starting_Player_Ships(Gamedata_Fixture("Ships_Player.txt")));
    ASSERT_EQ(Starting_Player_Ship_Classes.Count(), 3);
    // Record_Index follows the record's position in the file, counting from 1.
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(Starting_Player_Ship_Classes.Get(n)->Record_Index, n);
    const TClass_Starting_Player_Ship& a = *Starting_Player_Ship_Classes.Get(1);
    EXPECT_EQ(a.Ship_Class_Name, "Arrow");
    EXPECT_EQ(a.Short_Description, "A short hull.");
    EXPECT_EQ(a.Descriptive_Class_Name, "Arrow Class");
    EXPECT_EQ(a.Displayed_Size_Name, "Small");
    EXPECT_EQ(a.XFile_Name, "Fighter Hull");
    EXPECT_EQ(a.Layout_Name, "Scout");
    EXPECT_EQ(a.Portrait_Bitmap, "p.bmp");
    EXPECT_EQ(a.Shield_Layout_Bitmap, "s.bmp");
    EXPECT_EQ(a.Side_View_Portrait, "side.bmp");
    EXPECT_EQ(a.Stationary_Platform_Type, 0);
    EXPECT_EQ(a.Target_Type, 1);
    // The seller with an empty ID is skipped together with its chance.
    EXPECT_EQ(a.Seller_IDs, (std::vector<std::string>{"Yard 1", "Yard 3"}));
    ASSERT_EQ(a.Seller_Chances.Count(), 2);
    // Chances are indexed from 1; the second kept chance is the one that stayed paired with "Yard
    // 3".
    EXPECT_EQ(a.Seller_Chances[2], 90);
    EXPECT_EQ(a.Buy_Value, 1000);
    EXPECT_EQ(a.Sell_Value, -20);
    EXPECT_EQ(a.Hull_Tonnage, 300);
    EXPECT_EQ(a.Cargo_Hold_Tonnage, 40);
    EXPECT_DOUBLE_EQ(a.Maximum_Speed, 2.5);
    EXPECT_DOUBLE_EQ(a.Acceleration, 0.25);
    EXPECT_DOUBLE_EQ(a.Turn_Rate, 0.05);
    EXPECT_EQ(a.Crew_Complement, 12);
    EXPECT_EQ(a.Hull, 50);
    EXPECT_EQ(a.Armor, (std::array<int32_t, 4>{10, 20, 30, 40}));
    EXPECT_EQ(a.Shields, (std::array<int32_t, 4>{101, 102, 103, 104}));
    EXPECT_EQ(a.Energy, 500);
    EXPECT_EQ(a.Resist_Shield_Piercing, 1);
    EXPECT_EQ(a.Resist_Psychic, 5);
    EXPECT_EQ(a.Resist_Speed_Reduction, 0);  // 256 is no byte: named, the default kept
    EXPECT_DOUBLE_EQ(a.Hull_Regeneration, 0.5);
    EXPECT_DOUBLE_EQ(a.Shields_Regeneration, 1.5);
    EXPECT_DOUBLE_EQ(a.Crew_Death_Rate, 0.2);
    EXPECT_DOUBLE_EQ(a.Radar_Map_Range, 900);
    EXPECT_DOUBLE_EQ(a.Defense_Ability, 8);
    EXPECT_EQ(a.Engine_Sound, "Engine Hum");
    EXPECT_EQ(a.Viewing_Distance_Rotating_Portrait, 30);
    EXPECT_EQ(a.Viewing_Distance_Above_Behind_Z, 34);
    EXPECT_EQ(a.Starting_Component_Names, (std::vector<std::string>{"Laser", "Plate"}));
    EXPECT_EQ(a.Starting_Component_Locations, (std::vector<std::string>{"Nose", "Plating"}));

    const TClass_Starting_Player_Ship& mule = *Starting_Player_Ship_Classes.Get(2);
    EXPECT_EQ(mule.Stationary_Platform_Type, 1);
    EXPECT_EQ(mule.Target_Type, 0);  // "ship" in lower case is no type
    // A missing name or location keeps its place: the two lists stay paired.
    EXPECT_EQ(mule.Starting_Component_Names, (std::vector<std::string>{"Hold", "", "Engine"}));
    EXPECT_EQ(mule.Starting_Component_Locations, (std::vector<std::string>{"", "Plating", "Aft"}));
    // Record 3 is the one the dialog lines call "Fort"; it holds type 2 in both fields.
    EXPECT_EQ(Starting_Player_Ship_Classes.Get(3)->Target_Type, 2);
    EXPECT_EQ(Starting_Player_Ship_Classes.Get(3)->Stationary_Platform_Type, 2);

    // All problems of one load go into a single dialog whose title names the file, with one line
    // per problem in record order.
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "Starting Player Ships Data File Errors: " + Gamedata_Fixture("Ships_Player.txt"));
    // Each of the three records writes 256 for this byte field. The value is reported and replaced
    // by the default 0, not held to 255.
    const auto no_byte = [](const std::string& record) {
        return "Number out of range \"256\" for Base Resistance Speed Reduction in record \"" + record +
               "\"; read as 0.";
    };
    EXPECT_EQ(dialogs_.shown[0].lines,
              (std::vector<std::string>{no_byte("Arrow"), "Unknown value \"ship\" for Target Type in record \"Mule\".",
                                        no_byte("Mule"),
                                        "Could not find field \"Config Slot 1 Location\" in record \"Mule\".",
                                        "Could not find field \"Config Slot 2 Component Class Name\" in record "
                                        "\"Mule\".",
                                        no_byte("Fort")}));
}

// The loader keeps only the records of the last file asked for, and remembers whether that load
// failed.
TEST_F(ShipClasses, PlayerAndEnemyFilesReplaceEachOtherAndAFailureIsRemembered) {
    EXPECT_FALSE(Load_Starting_Player_Ships(Gamedata_Fixture("Ships_Player.txt")));
    EXPECT_EQ(Starting_Player_Ship_Classes.Find("Arrow")->Buy_Value, 1000);
    // Asked again, the failed file is not reloaded, not shown again, and still a failure.
    EXPECT_FALSE(Load_Starting_Player_Ships(Gamedata_Fixture("Ships_Player.txt")));
    EXPECT_EQ(dialogs_.shown.size(), 1u);

    // A different file clears the previous records instead of adding to them: only its two classes
    // remain, and Mule is gone.
    EXPECT_TRUE(Load_Starting_Player_Ships(Gamedata_Fixture("Ships_Enemy.txt")));
    EXPECT_EQ(Starting_Player_Ship_Classes.Count(), 2);
    EXPECT_EQ(Starting_Player_Ship_Classes.Find("Mule"), nullptr);
    EXPECT_EQ(Starting_Player_Ship_Classes.Find("Arrow")->Hull, 77);
    // Find compares names exactly, so a change of case finds nothing.
    EXPECT_EQ(Starting_Player_Ship_Classes.Find("arrow"), nullptr);
    // Asking again for a file that loaded without faults still returns true.
    EXPECT_TRUE(Load_Starting_Player_Ships(Gamedata_Fixture("Ships_Enemy.txt")));

    // Coming back to the player file after another one loads it anew: Arrow's hull returns to 50,
    // and its dialog is shown a second time.
    EXPECT_FALSE(Load_Starting_Player_Ships(Gamedata_Fixture("Ships_Player.txt")));
    EXPECT_EQ(Starting_Player_Ship_Classes.Find("Arrow")->Hull, 50);
    EXPECT_EQ(dialogs_.shown.size(), 2u);
}

// Blank lines split the text into three records, and the middle one has no Ship Class Name.
TEST_F(ShipClasses, ARecordWithoutANameLeavesItsSlotEmpty) {
    test_support::Temp_Folder folder;
    const std::string file = folder.Write("ships.txt",
                                          "*BEGIN*\n\n\nShip Class Name := A\n\nShort Description := lost\n\n"
                                          "Ship Class Name := C\n*END*\n")
                                 .string();
    EXPECT_FALSE(Load_Starting_Player_Ships(file));
    // The count still covers the nameless record, so a loop over 1..Count() must expect a null
    // slot.
    EXPECT_EQ(Starting_Player_Ship_Classes.Count(), 3);
    EXPECT_EQ(Starting_Player_Ship_Classes.Get(2), nullptr);
    EXPECT_EQ(Starting_Player_Ship_Classes.Get(3)->Record_Index, 3);
    EXPECT_EQ(Starting_Player_Ship_Classes.Find("C"), Starting_Player_Ship_Classes.Get(3));
    // Get returns null outside 1..Count() rather than failing.
    EXPECT_EQ(Starting_Player_Ship_Classes.Get(0), nullptr);
    EXPECT_EQ(Starting_Player_Ship_Classes.Get(4), nullptr);
    // The missing name is reported under the previous record's name.
    const auto& lines = dialogs_.shown.at(0).lines;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Could not find field \"Ship Class Name\" in record \"A\"."),
              lines.end());
}
