/*
 * Loads the mission fixture into the global Mission_Classes table and checks its fields and the
 * closing-up of a missing description step. It also checks that a negative experience reward is
 * kept and that one error box is shown. It then shows that loading again replaces the table and
 * that Free_Mission_Classes empties it.
 */
#include "gamedata/mission_class.h"

#include <gtest/gtest.h>

#include "platform/sys/dialogs.h"
#include "support/temp_folder.h"

TEST(MissionClasses, StepsCloseTheirGapsAndNegativeExperienceStays) {
    platform::TRecording_Dialog_Service dialogs;
    platform::Scoped_Dialog_Service installed(dialogs);
    const std::string file = test_support::Fixture_Path("gamedata/Missions.txt").string();
    // The load returns false even though a missing field is reported below.
    EXPECT_FALSE(Load_Mission_Classes(file));
    ASSERT_EQ(Mission_Classes.Count(), 2);
    const TMission_Class& m = Mission_Classes[1];
    EXPECT_EQ(m.Name, "First Blood");
    EXPECT_EQ(m.Displayed_Name, "First Blood!");
    EXPECT_TRUE(m.Visible);
    // A negative experience reward is kept as read.
    EXPECT_EQ(m.Experience_For_Completion, -25);
    EXPECT_FALSE(m.Game_Over);
    // Step 2 is missing: step 3 moves up to the second place.
    EXPECT_EQ(m.Description_Steps, (std::vector<std::string>{"Find the raiders.", "Report back."}));
    EXPECT_TRUE(Mission_Classes[2].Game_Over);
    EXPECT_FALSE(Mission_Classes[2].Visible);
    EXPECT_TRUE(Mission_Classes[2].Description_Steps.empty());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Mission Class Data File Errors: " + file);
    EXPECT_EQ(dialogs.shown[0].lines,
              std::vector<std::string>{"Could not find field \"Description Step 2\" in record \"First Blood\"."});
    // Every call reads again.
    Load_Mission_Classes(file);
    // Two classes again, not four: the old entries are dropped before the file is read.
    EXPECT_EQ(Mission_Classes.Count(), 2);
    Free_Mission_Classes();
    EXPECT_EQ(Mission_Classes.Count(), 0);
}
