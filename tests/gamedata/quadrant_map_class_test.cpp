/*
 * Checks that loading quadrant map data fills the header, the legend and the system list, and that
 * each field problem becomes one line in a single error dialog while the load keeps going. Before
 * every test the fixture loads the shared fixture file into the globals Quadrant_Map_Class and
 * Quadrant_Map_Systems and keeps what the load returned. After every test it frees them. A
 * recording dialog service is installed for each test, so the dialogs that were shown can be read
 * back from dialogs_.
 */
#include "gamedata/quadrant_map_class.h"

#include <gtest/gtest.h>

#include "platform/sys/dialogs.h"
#include "support/temp_folder.h"
#include "gamedata_fixtures.h"

namespace {

class QuadrantMap : public ::testing::Test {
protected:
    void SetUp() override { loaded_ = Load_Quadrant_Map_Class(Gamedata_Fixture("QuadrantMap.txt")); }
    void TearDown() override { Free_Quadrant_Map_Class(); }
    platform::TRecording_Dialog_Service dialogs_;
    // Declared after dialogs_, so it is built after the recording service it installs and torn
    // down before it.
    platform::Scoped_Dialog_Service installed_{dialogs_};
    // Holds what the SetUp load returned. With the fixture's four errors it is false, although the
    // data still loads.
    bool loaded_ = false;
};

}  // namespace

TEST_F(QuadrantMap, HeaderAndLegend) {
    ASSERT_NE(Quadrant_Map_Class, nullptr);
    const TClass_Quadrant_Map& h = *Quadrant_Map_Class;
    EXPECT_EQ(h.Systems_X_Offset, 10);
    EXPECT_EQ(h.Legend_Item_Count, 3);
    ASSERT_EQ(h.Legend_System_Types.Count(), 3);
    EXPECT_EQ(h.Legend_System_Types[1], 1);
    EXPECT_EQ(h.Legend_System_Types[2], 8);
    EXPECT_EQ(h.Legend_System_Types[3], 0);  // "Pink" names no colour
    // Legend 2 has no description: an empty one keeps legend 3's with legend 3.
    EXPECT_EQ(h.Legend_Descriptions, (std::vector<std::string>{"Core worlds", "", "Unknown"}));
}

TEST_F(QuadrantMap, SystemsWithOffsetsLinksAndColours) {
    ASSERT_EQ(Quadrant_Map_Systems.Count(), 2);
    const TClass_Quadrant_Map_System& sol = Quadrant_Map_Systems[1];
    EXPECT_EQ(sol.System_Name, "Sol");
    EXPECT_EQ(sol.System_Type, 4);
    EXPECT_EQ(sol.X, 15);
    EXPECT_EQ(sol.Y, 27);
    EXPECT_TRUE(sol.Visible);
    // Link 2 has no system ID: 0 takes its place, so the two lists stay parallel.
    ASSERT_EQ(sol.Link_System_IDs.Count(), 2);
    EXPECT_EQ(sol.Link_System_IDs[1], 2);
    EXPECT_EQ(sol.Link_System_IDs[2], 0);
    EXPECT_EQ(sol.Link_Types[1], 3);
    EXPECT_EQ(sol.Link_Types[2], 7);
    EXPECT_EQ(sol.Text_Lines, (std::vector<std::string>{"Home", "Capital"}));
    EXPECT_EQ(sol.Icons, std::vector<std::string>{"star.bmp"});

    const TClass_Quadrant_Map_System& vega = Quadrant_Map_Systems[2];
    EXPECT_EQ(vega.System_Type, 0);  // "blue" in lower case
    EXPECT_EQ(vega.X, 65535);

    EXPECT_FALSE(loaded_);
    // The four errors of this load share one dialog, one line each, in the order the file gives
    // them.
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "Quadrant Map Data File Errors: " + Gamedata_Fixture("QuadrantMap.txt"));
    EXPECT_EQ(dialogs_.shown[0].lines, (std::vector<std::string>{
                                           "Could not find field \"Legend 2 Description\" in record 1.",
                                           "Unknown value \"Pink\" for Legend 3 System Type in record \"1\".",
                                           "Could not find field \"Link 2 System ID\" in record \"Sol\".",
                                           "Unknown value \"blue\" for System Type in record \"Vega\".",
                                       }));
}

TEST_F(QuadrantMap, APlaceBeyondSixteenBitsIsNamedAndHeldToAWordAndTheLoadGoesOn) {
    test_support::Temp_Folder folder;
    // The first record is the header, with an offset of 11. 65525 + 11 would be 65536, one past 16
    // bits.
    const std::string file = folder.Write("q.txt",
                                          "*BEGIN*\n\n\nSystems Xloc Offset := 11\n\nSystem Name := Far\n"
                                          "System Xloc := 65525\n\nSystem Name := Next\n*END*\n")
                                 .string();
    // Any error makes the load return false, yet the records after the bad value are still read.
    EXPECT_FALSE(Load_Quadrant_Map_Class(file));
    ASSERT_EQ(Quadrant_Map_Systems.Count(), 2);
    EXPECT_EQ(Quadrant_Map_Systems[1].X, 65535);  // 65524 and the offset
    // back() is used because the SetUp load already showed a dialog of its own.
    const std::vector<std::string>& lines = dialogs_.shown.back().lines;
    EXPECT_TRUE(Has_Line(lines, "Number out of range \"65525\" for System Xloc in record \"Far\"; read as 65524."));
    // The last line is no give-up message, so the load did not stop at the bad value and Next
    // still counts as the second system.
    EXPECT_FALSE(lines.back().starts_with("Unable to load"));
}
