// The job board read from a campaign folder: a planet's site with two job centres, templates
// written per test, the building fixtures for components, enemies, hulls and groups.

#include <gtest/gtest.h>

#include "../campaign_fixture.h"
#include "campaign/events/event_types.h"
#include "campaign/jobs/job_acceptance.h"
#include "jobs_world.h"

using namespace jobs_test;

namespace {

// One job template as Job_Record writes it. The defaults are centre list "1", chance 100, no
// increase per difficulty, one repeat, no minimum level, and an empty mission that stands for the
// job's own name. Tests fill it by aggregate order, so {"Courier", "1", 100, 0, 2} sets two
// repeats.
struct Job_Template {
    std::string name;
    std::string centres = "1";
    int chance = 100;
    int inc_per_difficulty = 0;
    int repeats = 1;
    int minimum_level = 0;
    std::string mission = "";
};

// Writes one template in the jobs file's "Key := value" form. It has one "enter system 1"
// requirement on the System parameter Where, at a distance of exactly 1, so from Tarn the only
// choice is Vega and every title reads "<name> to Vega". Zero enemy appearance groups and
// locations keep the record free of enemy data.
std::string Job_Record(const Job_Template& t) {
    // Only the by-name test sets a mission; there it tells apart two templates whose names compare
    // equal.
    const std::string mission = t.mission.empty() ? t.name : t.mission;
    return "Job Present At Site Center IDs := " + t.centres + "\nJob Name := " + t.name +
           "\nMission Name := " + mission +
           "\nRequirement Order := in order\nNumber of Job Requirements := 1\n"
           "Job Req 1 Type := enter system 1\nJob Req 1 Param 1 := Where\nJob Req 1 Param 2 := \n"
           "Job Req 1 Mission Description := Fly to [%Where%].\n"
           "Job Req 1 Requirement Completed Description := Arrived\n"
           "Job Req 1 Requirement Failed Description := \nTime Expired Message := Too late.\n"
           "Number of Job Parameters := 1\nJob Param 1 Type := System\nJob Param 1 Param Name := Where\n"
           "Job Param 1 Var String Flag System Name := [%Where%]\nJob Param 1 Allowed System Types := any\n"
           "Job Param 1 Min System Distance := 1\nJob Param 1 Max System Distance := 1\n"
           "Job Param 1 Specific System Name := \nJob Repeats := " +
           std::to_string(t.repeats) + "\nMinimum Level For Appearance := " + std::to_string(t.minimum_level) +
           "\nBase Chance For Appearance := " + std::to_string(t.chance) +
           "\nInc Chance Per Difficulty := " + std::to_string(t.inc_per_difficulty) +
           "\nJob Portrait Type := none\nJob Portrait Param := \nJob List Display Height := 120\n"
           "Number of Job Descriptions := 1\nJob Description 1 Title := " +
           t.name +
           " to [%Where%]\nJob Description 1 Body := Pays [%JobValue%].\nJob Description 1 Employer := Guild\n"
           "Job Min Value := 100\nJob Max Value := 900\nJob Value Increase Per System Distance := 0\n"
           "Job Failure Cost := 50\nJob Experience Min := 1\nJob Experience Max := 9\n"
           "Job Experience Increase Per System Distance := 0\nJob Experience Failure Cost := 0\n"
           "Job Experience Modifier Per Character Level := 1.0\nTime Limit Days Min := 10\n"
           "Time Limit Days Max := 20\nTime Limit Days Extra Per System Distance := 0\n"
           "Enemy Appearance Max Groups := 0\nEnemy Appearance Max Groups Inc Per Diff := 0\n"
           "Enemy Appearance Num Locations := 0\n";
}

// Tarn (current) and Vega joined both ways; the planet Terra of Tarn, site "Port" with a yard,
// the job centre "1" (section 2) and the job centre "Guild" (section 3).
struct Board_World : Jobs_World {
    // Tarn and Vega are linked both ways and the player is put in Tarn. The building fixtures are
    // copied and named in the campaign, and the site file is written and loaded before Terra is
    // looked up. Jobs.txt is named here but written only by Templates, so each test calls
    // Templates before Generate_Available_Jobs.
    Board_World() {
        System("Tarn");
        System("Vega");
        Link_Both("Tarn", "Vega");
        Enter("Tarn");
        // These four file names must match the names the campaign fields below are set to.
        for (const char* file : {"Components.txt", "Enemies.txt", "Ships.txt", "Groups.txt"})
            folder.Copy_Building_Fixture(file);
        live.Components_Filename = "Components.txt";
        live.Master_Enemies_Filename = "Enemies.txt";
        live.Purchase_Ships_Enemy_Filename = "Ships.txt";
        live.Master_Enemy_Groups_Filename = "Groups.txt";
        live.Jobs_Filename = "Jobs.txt";
        folder.Write("Sites.txt",
                     "Sites\n*BEGIN*\n--\n--\nSite Name := port\nSite Music := none\nNumber of Sections Present := 3\n"
                     "Section 1 Name := Yard\nSection 1 Type := Ship Purchase\nSection 1 Center ID := 1\n"
                     "Section 2 Name := Job Hall\nSection 2 Type := Job Center\nSection 2 Center ID := 1\n"
                     "Section 3 Name := Guild House\nSection 3 Type := Job Center\nSection 3 Center ID := "
                     "Guild\n*END*\n");
        // The site classes come from the file just written; the planet's site "Port" is then found
        // under the file's spelling "port", which the first test reads back as Site_Name.
        Load_Site_Classes(Campaign_File_Path("Sites.txt"));
        terra = Planet_Object("Terra", "Port").ID;
    }

    // Replaces Jobs.txt as a whole, with the header, each record followed by a line break, and the
    // end marker, so a later call drops earlier templates.
    void Templates(const std::vector<Job_Template>& templates) const {
        std::string text = "Jobs\n*BEGIN*\n--\n--\n";
        for (const Job_Template& t : templates) text += Job_Record(t) + "\n";
        folder.Write("Jobs.txt", text + "*END*\n");
    }
    // The board's titles in board order, the form most tests compare.
    std::vector<std::string> Board() const {
        std::vector<std::string> titles;
        for (const auto& job : live.Available_Jobs) titles.push_back(job->Title);
        return titles;
    }

    // The temporary campaign folder that the constructor and Templates write into.
    Program_Folder folder;
    // Terra's object ID, filled by the constructor; one case sets 999 so that no planet is found.
    Object_ID terra = 0;
};

}  // namespace

// Centre lists are matched loosely: "12, 14" is offered at centre "1", "the GUILD hall" at centre
// "Guild", and "7" at neither. The board runs section by section, and within a section in template
// order.
TEST(Job_Board, The_Board_Offers_Each_Centre_Its_Templates) {
    Board_World w;
    w.Templates({{"Courier", "12, 14"}, {"Guild Run", "the GUILD hall"}, {"Elsewhere", "7"}, {"Both", "1, guild"}});
    Generate_Available_Jobs(w.terra);
    EXPECT_TRUE(w.dialogs.shown.empty());
    // Section 2 (centre "1") gives Courier and Both; section 3 (centre "Guild") gives Guild Run
    // and Both again, so a template listing two centres appears once for each.
    EXPECT_EQ(w.Board(),
              (std::vector<std::string>{"Courier to Vega", "Both to Vega", "Guild Run to Vega", "Both to Vega"}));
    const TSpecific_Job& first = *w.live.Available_Jobs[0];
    EXPECT_EQ(first.Section_Number, 2);
    EXPECT_EQ(first.Section_Name, "Job Hall");
    EXPECT_EQ(first.Centre_ID, "1");
    EXPECT_EQ(first.Site_Name, "port");
    EXPECT_EQ(first.Planet_Name, "Terra");
    EXPECT_EQ(first.Planet_ID, w.terra);
    // Template_Index counts templates from 1 in file order.
    EXPECT_EQ(first.Template_Index, 1);
    // The guild job keeps its centre ID in lower case, although the site file spells it "Guild".
    EXPECT_EQ(w.live.Available_Jobs[2]->Centre_ID, "guild");
    EXPECT_EQ(w.live.Available_Jobs[2]->Section_Number, 3);
    // The planet whose board was built is recorded; the next test shows that this is what stops a
    // rebuild.
    EXPECT_EQ(Job_Board_Planet, w.terra);

    // The templates and groups are freed; the new component list is the one named.
    EXPECT_EQ(Job_Classes.Count(), 0);
    // The enemy groups are freed after the board is built, like the job templates above.
    EXPECT_EQ(Enemy_Groups.Count(), 0);
    ASSERT_NE(Comp_Class_List, nullptr);
    // Comp_Class_List now points to the list loaded from Components.txt, not the world's own
    // comp_classes, and that list holds the fixture's "Bridge" class.
    EXPECT_NE(Comp_Class_List, &w.comp_classes);
    EXPECT_NE(Comp_Class_List->Find_Comp_Class("Bridge"), nullptr);
}

// A second call for the same planet leaves the board alone. Reset_Job_Board_Planet forces a
// rebuild with new job IDs. Reset_Job_Board also empties the board, and after a game is loaded the
// IDs continue from the loaded counter.
TEST(Job_Board, The_Same_Planet_Keeps_Its_Board_Until_A_Reset) {
    Board_World w;
    // Chance 100 with two repeats always gives two copies of the template.
    w.Templates({{"Courier", "1", 100, 0, 2}});
    Generate_Available_Jobs(w.terra);
    ASSERT_EQ(w.live.Available_Jobs.size(), 2u);
    const int32_t first_id = w.live.Available_Jobs[0]->Job_ID;
    // Taking one job off the board by hand.
    w.live.Available_Jobs.pop_back();  // one taken
    // The same planet again: nothing is rebuilt, so the one remaining job keeps its ID.
    Generate_Available_Jobs(w.terra);
    ASSERT_EQ(w.live.Available_Jobs.size(), 1u);
    EXPECT_EQ(w.live.Available_Jobs[0]->Job_ID, first_id);

    // Another system: the same planet gets a new board.
    Reset_Job_Board_Planet();
    Generate_Available_Jobs(w.terra);
    ASSERT_EQ(w.live.Available_Jobs.size(), 2u);
    // A rebuilt board draws new IDs above the first board's.
    EXPECT_GT(w.live.Available_Jobs[0]->Job_ID, first_id);

    // A game loaded with a planet of the same ID: the old game's jobs are gone, the board is new.
    Reset_Job_Board(w.live);
    EXPECT_TRUE(w.live.Available_Jobs.empty());
    EXPECT_EQ(Job_Board_Planet, 0);
    // The saved game names maps 1 and 2 after Tarn and Vega, places the player in Tarn and copies
    // the building file names, so the board can still be built once it is loaded.
    TCampaign saved;
    campaign_test::Fill_Fixture_Campaign(saved);
    saved.Specific_Job_ID_Counter = 70;
    saved.Map(1).Map_Name = "Tarn";
    saved.Map(2).Map_Name = "Vega";
    saved.Set_Current_Location(1, "Tarn", "Tarn", 0, 0, 0);
    saved.Components_Filename = w.live.Components_Filename;
    saved.Purchase_Ships_Enemy_Filename = w.live.Purchase_Ships_Enemy_Filename;
    saved.Master_Enemy_Groups_Filename = w.live.Master_Enemy_Groups_Filename;
    // Reading the saved bytes replaces the live campaign, including its job ID counter.
    campaign_test::Read_Campaign_File(w.live, campaign_test::Campaign_File_Bytes(saved));
    Generate_Available_Jobs(w.terra);
    ASSERT_EQ(w.live.Available_Jobs.size(), 2u);
    // The saved counter 70 plus one gives 71, so IDs come from the loaded game, not the earlier
    // session.
    EXPECT_EQ(w.live.Available_Jobs[0]->Job_ID, 71);
}

TEST(Job_Board, Chances_Repeats_And_Levels) {
    struct Case {
        const char* what;
        Job_Template t;
        uint8_t difficulty;
        uint16_t level;
        size_t jobs;
    };
    // Each case is one template at one difficulty and player level. Repeats 0 still rolls once.
    // The increase per difficulty is added once for Advanced (3) and not at all for Easy or
    // Average: for "Hard", 0 + 100 gives chance 100 and all 4 repeats. A template appears when the
    // player's level is at least its minimum.
    const Case cases[] = {
        {"repeats 0 acts as 1", {"Once", "1", 100, 0, 0}, 2, 1, 1},
        {"repeats 3, chance 100", {"Thrice", "1", 100, 0, 3}, 2, 1, 3},
        {"chance 0", {"Never", "1", 0, 0, 5}, 2, 1, 0},
        {"Advanced adds the increase once", {"Hard", "1", 0, 100, 4}, 3, 1, 4},
        {"Easy adds nothing", {"Easy", "1", 0, 100, 4}, 1, 1, 0},
        {"Average adds nothing", {"Average", "1", 0, 100, 4}, 2, 1, 0},
        {"a minimum level above the player's", {"Veteran", "1", 100, 0, 1, 3}, 2, 2, 0},
        {"a minimum level equal to the player's", {"Veteran", "1", 100, 0, 1, 3}, 2, 3, 1},
    };
    for (const Case& k : cases) {
        Board_World w;
        w.Templates({k.t});
        w.game_options.Difficulty = k.difficulty;
        w.game_options.Player_Level = k.level;
        Generate_Available_Jobs(w.terra);
        EXPECT_EQ(w.live.Available_Jobs.size(), k.jobs) << k.what;
    }
}

// Chance 50 with +50 per step past Average over 12 repeats. Easy and Average both roll at 50, and
// the test expects each fresh world to draw the same sequence, so their boards match: some jobs,
// but fewer than 12. Advanced rolls at 100 and gets all 12.
TEST(Job_Board, Easy_And_Average_Draw_The_Same_Board) {
    std::vector<std::vector<std::string>> boards;
    for (uint8_t difficulty : {1, 2, 3}) {
        Board_World w;
        w.Templates({{"Patrol", "1", 50, 50, 12}});
        w.game_options.Difficulty = difficulty;
        Generate_Available_Jobs(w.terra);
        boards.push_back(w.Board());
    }
    EXPECT_EQ(boards[0], boards[1]);
    EXPECT_GT(boards[0].size(), 0u);
    EXPECT_LT(boards[0].size(), 12u);
    EXPECT_EQ(boards[2].size(), 12u);
}

TEST(Job_Board, A_Failed_Load_A_Missing_Planet_Or_Site_Leave_The_Board_Empty) {
    struct Case {
        const char* what;
        // A plain function pointer, so each case's lambda captures nothing and works only on the
        // world passed in.
        void (*spoil)(Board_World&);
    };
    const Case cases[] = {
        {"no jobs file", [](Board_World& w) { w.live.Jobs_Filename = "Missing.txt"; }},
        {"no enemies file", [](Board_World& w) { w.live.Master_Enemies_Filename = "Missing.txt"; }},
        {"no groups file", [](Board_World& w) { w.live.Master_Enemy_Groups_Filename = "Missing.txt"; }},
        {"no site of that name", [](Board_World& w) { w.list.Find_By_ID(w.terra)->Landing_Site_Name = "Dock"; }},
        {"no planet", [](Board_World& w) { w.terra = 999; }},
        {"a site without sections", [](Board_World& w) { Site_Classes[1].Section_Count = 0; }},
    };
    // Each case spoils one input after the templates are written; the stale job must be gone and
    // the templates freed even when building fails.
    for (const Case& k : cases) {
        Board_World w;
        w.Templates({{"Courier"}});
        // A default job standing for the old board, which a failed build must still clear.
        w.live.Available_Jobs.push_back(std::make_unique<TSpecific_Job>());  // the old board
        k.spoil(w);
        Generate_Available_Jobs(w.terra);
        EXPECT_TRUE(w.live.Available_Jobs.empty()) << k.what;
        EXPECT_EQ(Job_Classes.Count(), 0) << k.what;
    }
}

// "Courier" and "COURIER" compare equal, and the later one (template 3) is used although its
// chance 0 and centre "9" keep it off the board. The job made by name replaces the whole board and
// is tied to no planet, site or section.
TEST(Job_Board, A_Job_By_Name_Takes_The_Later_Of_Equal_Names) {
    Board_World w;
    w.Templates(
        {{"Courier", "1", 100, 0, 3, 0, "First courier"}, {"Other"}, {"COURIER", "9", 0, 0, 1, 50, "Second courier"}});
    Generate_Available_Jobs(w.terra);
    // Four jobs: Courier's three repeats and Other's one; COURIER's chance 0 adds none.
    ASSERT_EQ(w.live.Available_Jobs.size(), 4u);
    ASSERT_TRUE(Execute_Job_By_Name("courier"));
    ASSERT_EQ(w.live.Available_Jobs.size(), 1u);
    const TSpecific_Job& job = *w.live.Available_Jobs[0];
    EXPECT_EQ(job.Mission_Name, "Second courier");
    EXPECT_EQ(job.Template_Index, 3);
    EXPECT_EQ(job.Planet_ID, 0);
    EXPECT_EQ(job.Site_Name, "");
    EXPECT_EQ(job.Section_Number, 0);
    EXPECT_EQ(Job_Classes.Count(), 0);
    // The planet's offers are gone from the board: the next visit to its job centre builds them again.
    EXPECT_EQ(Job_Board_Planet, 0);
    Generate_Available_Jobs(w.terra);
    EXPECT_EQ(w.live.Available_Jobs.size(), 4u);
    ASSERT_TRUE(Execute_Job_By_Name("courier"));

    // An unknown name returns false and still leaves the board empty.
    EXPECT_FALSE(Execute_Job_By_Name("Nobody"));
    EXPECT_TRUE(w.live.Available_Jobs.empty());
    // Execute_Job_By_Name still succeeds with no groups file, unlike building the board.
    w.live.Master_Enemy_Groups_Filename = "Missing.txt";  // the groups' load does not count here
    EXPECT_TRUE(Execute_Job_By_Name("Other"));
}

// The Job_Execute result makes the named job and accepts it at once. With three jobs in progress
// it leaves the job on the board and shows an error-list dialog. A name that matches no template
// shows a plain "Error" dialog instead.
TEST(Job_Board, The_Result_Job_Execute_Makes_And_Accepts_The_Job) {
    Board_World w;
    w.Templates({{"Courier"}});
    w.Add("Start", {{Trigger_Type::Player_Enters_System, "Tarn"}}, {{Result_Type::Job_Execute, "Courier"}});
    w.events.Event_Player_Enters_System("Tarn");
    ASSERT_EQ(w.live.Jobs_In_Progress.size(), 1u);
    EXPECT_TRUE(w.live.Available_Jobs.empty());
    EXPECT_EQ(w.live.Missions_List.Count(), 1);
    EXPECT_TRUE(w.dialogs.shown.empty());

    // With three in progress the job stays on the board and the refusal is shown.
    for (int n = 0; n < 2; ++n) w.live.Jobs_In_Progress.push_back(std::make_unique<TSpecific_Job>());
    // The first Courier plus these two makes three in progress, so this second Courier is refused.
    w.Add("Again", {{Trigger_Type::Player_Enters_System, "Vega"}}, {{Result_Type::Job_Execute, "Courier"}});
    w.events.Event_Player_Enters_System("Vega");
    EXPECT_EQ(w.live.Available_Jobs.size(), 1u);
    ASSERT_EQ(w.dialogs.shown.size(), 1u);
    EXPECT_TRUE(w.dialogs.shown[0].error_list);
    EXPECT_EQ(w.dialogs.shown[0].text, "Errors Executing Job: Courier");
    EXPECT_EQ(w.dialogs.shown[0].lines, std::vector<std::string>{Too_Many_Jobs_Message});

    // A job that cannot be made.
    w.Add("Broken", {{Trigger_Type::Player_Enters_System, "Nowhere"}}, {{Result_Type::Job_Execute, "Nobody"}});
    w.events.Event_Player_Enters_System("Nowhere");
    ASSERT_EQ(w.dialogs.shown.size(), 2u);
    EXPECT_FALSE(w.dialogs.shown[1].error_list);
    EXPECT_EQ(w.dialogs.shown[1].caption, "Error");
    EXPECT_EQ(w.dialogs.shown[1].text, "Error creating job: Nobody");
}
