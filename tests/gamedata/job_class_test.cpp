/*
 * Checks that Load_Job_Classes reads the fixture and generated files into the global Job_Classes
 * table, which is 1-based, and scales time limits by the campaign's job time factor. The fixture
 * class installs a recording dialog service and a fake campaign for each test. Every error a load
 * reports therefore lands in dialogs_.shown, one box per load, instead of a real window. The tests
 * compare parsed fields, the seven parameter kinds and clamped time limits against fixed values.
 * TearDown frees the table so each test starts empty.
 */
#include "gamedata/job_class.h"

#include <gtest/gtest.h>

#include "foundation/game_singletons.h"
#include "platform/sys/dialogs.h"
#include "support/fakes/fake_campaign.h"
#include "support/temp_folder.h"
#include "gamedata_fixtures.h"

namespace {

class JobClasses : public ::testing::Test {
protected:
    // Set before any load so that time limits come out doubled; a test may change it between
    // loads, as the last test does.
    void SetUp() override { campaign_.Job_Time_Scaling_Factor = 2.0; }
    // Frees the shared table after each test so the next test does not see this test's classes.
    void TearDown() override { Free_Job_Classes(); }

    template <typename Kind>
    const Kind& Param(int i) {
        // Reads parameter i (1-based, as the data file numbers them) of the first job class. at()
        // throws on an index past the end, and a null or wrong-kind parameter fails the cast and
        // throws logic_error.
        const auto* p = dynamic_cast<const Kind*>(Job_Classes[1].Parameters.at(static_cast<size_t>(i - 1)).get());
        if (!p) throw std::logic_error("parameter of another kind");
        return *p;
    }

    // Declaration order matters: the recorder must exist before installed_ points the dialog
    // service at it, and campaign_ must exist before campaign_installed_ registers it. Members are
    // destroyed in reverse order, so both are uninstalled before their objects go.
    platform::TRecording_Dialog_Service dialogs_;
    platform::Scoped_Dialog_Service installed_{dialogs_};
    test_fakes::Fake_Campaign campaign_;
    Scoped_Singleton<TCampaign_Services> campaign_installed_{Campaign, &campaign_};
};

}  // namespace

TEST_F(JobClasses, TemplateFieldsRequirementsDescriptionsAndPay) {
    // The load is expected to return false even though five field errors are reported below, so
    // the result does not signal those messages.
    EXPECT_FALSE(Load_Job_Classes(Gamedata_Fixture("Jobs.txt")));
    ASSERT_EQ(Job_Classes.Count(), 2);
    // Index 1 is the first record in the file.
    const TJob_Class& j = Job_Classes[1];
    EXPECT_EQ(j.Site_Center_IDs, "JC1 JC2");
    EXPECT_EQ(j.Job_Name, "Courier");
    EXPECT_EQ(j.Mission_Name, "Courier Run");
    EXPECT_EQ(j.Requirement_Order, "In Order");
    EXPECT_EQ(j.Requirement_Count, 2);
    EXPECT_EQ(j.Requirement_Types, (std::vector<std::string>{"load cargo 1 at planet 2", "drop cargo 1 at planet 2"}));
    EXPECT_EQ(j.Requirement_Params_2, (std::vector<std::string>{"[%From%]", "[%To%]"}));
    EXPECT_EQ(j.Failed_Descriptions, (std::vector<std::string>{"Lost.", "Failed."}));
    EXPECT_EQ(j.Time_Expired_Message, "Too late.");
    EXPECT_EQ(j.Job_Repeats, 2);
    EXPECT_EQ(j.Minimum_Level, 3);
    EXPECT_EQ(j.Base_Chance, 40);
    EXPECT_EQ(j.Inc_Chance_Per_Difficulty, 5);
    EXPECT_EQ(j.Portrait_Param, "Human");
    EXPECT_EQ(j.List_Display_Height, 150);
    EXPECT_EQ(j.Description_Bodies, std::vector<std::string>{"Carry [%Num%] [%Cargo%]."});
    EXPECT_EQ(j.Description_Employers, std::vector<std::string>{"Guild"});
    EXPECT_EQ(j.Max_Value, 200);
    EXPECT_EQ(j.Failure_Cost, 50);
    EXPECT_EQ(j.Experience_Failure_Cost, 2);
    EXPECT_DOUBLE_EQ(j.Experience_Modifier_Per_Level, 0.5);
    // Time limits are scaled by the campaign's job time factor of 2.
    EXPECT_EQ(j.Time_Limit_Min, 20);
    EXPECT_EQ(j.Time_Limit_Max, 40);
    EXPECT_EQ(j.Time_Limit_Extra_Per_Distance, 6);
    EXPECT_EQ(j.Appearance_Max_Groups, 2);
    EXPECT_EQ(j.Appearance_Max_Groups_Inc_Per_Difficulty, 1);
    // Location 1 (chance 0) and location 3 (no type) are not stored.
    EXPECT_EQ(Words(j.Appearance_Chances), std::vector<uint16_t>{30});
    EXPECT_EQ(Words(j.Appearance_Repeats), std::vector<uint16_t>{2});
    EXPECT_EQ(j.Appearance_Types, std::vector<std::string>{"Near Player"});
    EXPECT_EQ(j.Appearance_Variable_Flags, std::vector<std::string>{"[%To%]"});
    EXPECT_EQ(j.Appearance_Specific_Systems, std::vector<std::string>{"Vega"});

    // The second record leaves most fields out, so these values are the defaults: one repeat, a
    // list height of 120 and no appearances.
    const TJob_Class& idle = Job_Classes[2];
    EXPECT_EQ(idle.Parameter_Count(), 0);
    EXPECT_EQ(idle.Job_Repeats, 1);
    EXPECT_EQ(idle.List_Display_Height, 120);
    EXPECT_TRUE(idle.Appearance_Types.empty());

    // All messages of one load go into a single box titled with the file path, one line per
    // problem, in record order.
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "Job Class Data File Errors: " + Gamedata_Fixture("Jobs.txt"));
    EXPECT_EQ(dialogs_.shown[0].lines,
              (std::vector<std::string>{"Could not find field \"Job Param 1 Var 2 Component Class Name\" in record \"Courier\".",
                                        "Could not find field \"Job Param 3 Must Have Site\" in record \"Courier\".",
                                        "Unknown value \"Starship\" for Job Param 8 Type in record \"Courier\".",
                                        "Could not find field \"Job List Display Height\" in record \"Idle\".",
                                        "Could not find field \"Enemy Appearance Num Locations\" in record \"Idle\"."}));
}

TEST_F(JobClasses, TheSevenParameterKinds) {
    Load_Job_Classes(Gamedata_Fixture("Jobs.txt"));
    const TJob_Class& j = Job_Classes[1];
    ASSERT_EQ(j.Parameter_Count(), 8);
    // Type 0 marks the eighth parameter, whose "Starship" type was reported as unknown.
    EXPECT_EQ(j.Parameter_Types, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 0}));
    EXPECT_EQ(j.Parameters[7], nullptr);  // an unknown type leaves no parameter

    const auto& comp = Param<TJob_Class_Parameter_Component>(1);
    EXPECT_EQ(comp.Name, "Cargo");
    EXPECT_EQ(comp.Num_Comps_Flag, "[%Num%]");
    EXPECT_EQ(comp.Display_Names, (std::vector<std::string>{"Ore", "Gems"}));
    // A missing variation key adds nothing to its own list.
    EXPECT_EQ(comp.Class_Names, std::vector<std::string>{"Ore Crate"});
    EXPECT_EQ(Words(comp.Max_Counts), (std::vector<uint16_t>{4, 3}));

    const auto& system = Param<TJob_Class_Parameter_System>(2);
    EXPECT_EQ(system.Allowed_System_Types, "Core");
    EXPECT_EQ(system.Max_System_Distance, 3);
    const auto& planet = Param<TJob_Class_Parameter_Planet>(3);
    EXPECT_EQ(planet.Planet_Name_Flag, "[%From%]");
    EXPECT_TRUE(planet.Must_Have_Site);  // missing: the default
    const auto& ship = Param<TJob_Class_Parameter_Ship>(4);
    EXPECT_EQ(ship.Ship_Size_Flag, "[%Size%]");
    EXPECT_EQ(ship.Variations.Specific_Enemy_Groups, std::vector<std::string>{"Raid Party"});
    EXPECT_EQ(ship.Variations.Delay_Days, std::vector<std::string>{"2"});
    // "sHIP wITH cAPTAIN" is kind 5: the comparison ignores case.
    const auto& captain = Param<TJob_Class_Parameter_Ship_With_Captain>(5);
    EXPECT_EQ(captain.Captain_His_Her_Flag, "[%His%]");
    EXPECT_EQ(captain.Captain_Him_Her_Flag, "[%Him%]");
    EXPECT_EQ(captain.Captain_He_She_Flag, "[%He%]");
    EXPECT_EQ(captain.Specific_Captain_Sexes, std::vector<std::string>{"F"});
    EXPECT_EQ(captain.Variations.Specific_Ship_Names, std::vector<std::string>{"Lark"});
    // A value that is present but empty is stored as an empty string, unlike a missing key, which
    // adds nothing.
    EXPECT_EQ(captain.Variations.Specific_Enemy_Groups, std::vector<std::string>{""});
    const auto& groups = Param<TJob_Class_Parameter_Ship_Groups>(6);
    EXPECT_EQ(Words(groups.Group_Chances), std::vector<uint16_t>{60});
    EXPECT_EQ(groups.Group_Route_Patterns, std::vector<std::string>{"Attack"});
    EXPECT_EQ(groups.Specific_Group_Names, (std::vector<std::string>{"Red", "Blue"}));
    const auto& distance = Param<TJob_Class_Parameter_Distance>(7);
    EXPECT_EQ(distance.Distance_Amount_Flag, "[%Range%]");
    EXPECT_EQ(distance.Min_Amount, 100);
    EXPECT_EQ(distance.Max_Amount, 300);
}

TEST_F(JobClasses, ATimeLimitBeyondSixteenBitsIsTheMostAWordHolds) {
    test_support::Temp_Folder folder;
    // Three records: A and B set only the minimum time limit and C sets neither, so a count of
    // three shows the load goes on past clamped values.
    const std::string file = folder.Write("jobs.txt",
                                          "*BEGIN*\n\n\nJob Name := A\nTime Limit Days Min := 40000\n\n"
                                          "Job Name := B\nTime Limit Days Min := 32768\n\nJob Name := C\n*END*\n")
                                 .string();
    Load_Job_Classes(file);
    // A's 40000 days scale to 80000: more than a word holds, so 65535; the load goes on.
    ASSERT_EQ(Job_Classes.Count(), 3);
    EXPECT_EQ(Job_Classes[1].Time_Limit_Min, 65535);
    // B: 32768 doubled is 65536, one past what a word holds, so it is clamped to 65535 as well.
    EXPECT_EQ(Job_Classes[2].Time_Limit_Min, 65535);
    for (const auto& box : dialogs_.shown)
        for (const std::string& line : box.lines) EXPECT_FALSE(line.starts_with("Unable to load")) << line;

    // At a factor of 1.5, 43690 becomes exactly 65535, the largest value a word holds, and 7
    // becomes 10.5.
    campaign_.Job_Time_Scaling_Factor = 1.5;
    const std::string fits = folder.Write("fits.txt", "*BEGIN*\n\n\nJob Name := A\nTime Limit Days Min := 43690\n"
                                                      "Time Limit Days Max := 7\n*END*\n")
                                 .string();
    // A second load replaces the table rather than appending to it, so only this file's single
    // record remains.
    Load_Job_Classes(fits);
    ASSERT_EQ(Job_Classes.Count(), 1);
    EXPECT_EQ(Job_Classes[1].Time_Limit_Min, 65535);
    EXPECT_EQ(Job_Classes[1].Time_Limit_Max, 10);  // 10.5 truncated
}
