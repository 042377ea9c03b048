/*
 * Checks Load_Event_Classes on the Events.txt fixture and on one small written file. The checks
 * cover each class's flags and its triggers and results, whose types are matched by exact name and
 * whose parameters are read only up to the count the type takes. All errors of a load are shown
 * together in one dialog. TearDown frees the global Event_Classes list.
 */
#include "gamedata/event_class.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sys/dialogs.h"
#include "support/temp_folder.h"
#include "gamedata_fixtures.h"

namespace {

class EventClasses : public ::testing::Test {
protected:
    void TearDown() override { Free_Event_Classes(); }
    platform::TRecording_Dialog_Service dialogs_;
    platform::Scoped_Dialog_Service installed_{dialogs_};
};

}  // namespace

TEST_F(EventClasses, TriggersAndResultsWithTheirParameters) {
    // The load fails because type names are unmatched, yet both classes are still stored.
    EXPECT_FALSE(Load_Event_Classes(Gamedata_Fixture("Events.txt")));
    ASSERT_EQ(Event_Classes.Count(), 2);
    const TEvent_Class& e = Event_Classes[1];
    EXPECT_EQ(e.Name, "Bounty");
    EXPECT_EQ(e.Group_ID, 7);
    EXPECT_TRUE(e.Enabled);
    EXPECT_FALSE(e.Permanent);
    EXPECT_EQ(e.Only_On_Map, "Vega");
    EXPECT_EQ(e.Trigger_Conditionals, "or");
    ASSERT_EQ(e.Trigger_Count(), 3);
    // "Ship Killed" is 15 with one parameter; the others are not read.
    EXPECT_EQ(e.Triggers[0].Type, 15);
    // Type 15 reads only its first parameter, so the other three slots stay empty.
    EXPECT_EQ(e.Triggers[0].Params, (std::array<std::string, 4>{"E1", "", "", ""}));
    // Another letter case is unmatched: type 0, nothing read.
    EXPECT_EQ(e.Triggers[1].Type, 0);
    EXPECT_EQ(e.Triggers[1].Params[0], "");
    // An empty type is unmatched too, never the job-only type 32.
    EXPECT_EQ(e.Triggers[2].Type, 0);
    ASSERT_EQ(e.Result_Count(), 3);
    // "Display Site Text" has four parameters; the file gives three.
    EXPECT_EQ(e.Results[0].Type, 3);
    EXPECT_EQ(e.Results[0].Params, (std::array<std::string, 4>{"Title", "Body", "Site", ""}));
    EXPECT_EQ(e.Results[1].Type, 19);
    EXPECT_EQ(e.Results[1].Params[0], "500");
    // The empty result type is unmatched and reads as 0.
    EXPECT_EQ(e.Results[2].Type, 0);

    const TEvent_Class& quiet = Event_Classes[2];
    EXPECT_TRUE(quiet.Permanent);
    EXPECT_EQ(quiet.Trigger_Count(), 0);
    ASSERT_EQ(quiet.Result_Count(), 1);
    EXPECT_EQ(quiet.Results[0].Type, 5);

    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "Event Class Data File Errors: " + Gamedata_Fixture("Events.txt"));
    EXPECT_EQ(dialogs_.shown[0].lines,
              (std::vector<std::string>{"Unknown value \"ship killed\" for Trigger 2 Type in record \"Bounty\".",
                                        "Unknown value \"\" for Trigger 3 Type in record \"Bounty\".",
                                        "Unknown value \"\" for Result 3 Type in record \"Bounty\"."}));
}

// One trigger with no type key, and no results.
TEST_F(EventClasses, AMissingTypeKeyIsReportedTwice) {
    test_support::Temp_Folder folder;
    const std::string file = folder.Write("e.txt",
                                          "*BEGIN*\n\n\nEvent Name := A\nNumber of Triggers := 1\n"
                                          "Number of Results := 0\n*END*\n")
                                 .string();
    EXPECT_FALSE(Load_Event_Classes(file));
    ASSERT_EQ(Event_Classes.Count(), 1);
    // at(0) throws if no trigger was stored, so this checks that the entry exists and has type 0.
    EXPECT_EQ(Event_Classes[1].Triggers.at(0).Type, 0);
    const auto& lines = dialogs_.shown.at(0).lines;
    // Both lines must appear: the missing field and the unmatched empty value.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Could not find field \"Trigger 1 Type\" in record \"A\"."), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Unknown value \"\" for Trigger 1 Type in record \"A\"."), lines.end());
    // With a result count of 0, no results are stored.
    EXPECT_EQ(Event_Classes[1].Result_Count(), 0);
}
