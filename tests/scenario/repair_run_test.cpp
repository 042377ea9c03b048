// A space yard repair bought with exactly the credits it costs, played through the program: a new
// game of the run's campaign whose ship rams a hulk on its way to the planet, lands at the yard
// and repairs "Internal Damage". A first run pays from the starting 5,000 credits and so learns the
// cost; a second run, the same game started with exactly that many credits, must end with 0
// credits and every mount whole.
//
// The campaign is the run's own (tests/fixtures/e2e/TrialRun) with a stationary, friendly hulk
// placed between the ship and the planet, and collisions made to break the hulk at once while the
// ship takes a little more than its front shield holds: one hit, spent on the front armour, the
// same in both runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_folders.h"
#include "trial_game.h"

namespace repair_run {
namespace {

namespace fs = std::filesystem;
using namespace scenario_test;

constexpr int32_t Starting_Credits = 5000;
// The yard's Repair button and the repair options' OK button, from their pictures' corners, at
// the middle of their text buttons.
constexpr int32_t Repair_Button_X = 48 + 66, Repair_Button_Y = 696 + 19;
constexpr int32_t Repair_OK_X = 92 + 66, Repair_OK_Y = 452 + 19;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Repair_Run : public ::testing::Test {
protected:
    Repair_Run()
        : run(test_support::Game_Dir()),
          screens(test_support::Art_Manifest::Read(test_support::Game_Dir() / "Images" / "manifest.txt")) {}

    // The game folder's one campaign: the trial run's, with the hulk and the collision rules, its
    // captain starting with Credits.
    void Campaign(int32_t credits) {
        const fs::path trial = Install_Trial_Campaign(run);
        // The battery's class, made friendly and peaceful: the ship's guns leave it alone.
        Edit_Campaign_File(trial / "Enemies.txt", "Race Group := Vaskar\nDoes Attack Player := Yes",
                           "Race Group := Union\nDoes Attack Player := No", "Name := Trial Bastion\n");
        Edit_Campaign_File(trial / "Map_Farside.txt", "*END*",
                           "Obj Name := Farside Hulk\nDisplayed Name := Hulk\nType := Ship\n"
                           "Position := absolute coordinates\nOffset Name := none\nOffset Radius := 0\n"
                           "Starting X := 1500\nStarting Y := 1400\nStarting Z := 0\nOther Description := \n"
                           "Enemy Class Name := Trial Bastion\n\n*END*");
        Edit_Campaign_File(trial / "CampaignData.txt", "Collision Damage Source Amount Factor := 0.5",
                           "Collision Damage Source Amount Factor := 1.4");
        Edit_Campaign_File(trial / "CampaignData.txt", "Collision Damage Target Amount Factor := 1.0",
                           "Collision Damage Target Amount Factor := 50.0");
        Edit_Campaign_File(trial / "CharacterClass.txt", "Starting Credits := 5000",
                           "Starting Credits := " + std::to_string(credits));
    }

    // From the launcher to the space yard, the ship having rammed the hulk on the way.
    Scenario_Script To_The_Yard() {
        Scenario_Script s;
        Start_Trial_Game(s, screens, "Mender", "Ada Quill");

        s.Step("ram the hulk, then land at the planet");
        screens.Check(s, "flight");
        s.Key("\\");  // "Full Speed", straight at the hulk
        s.Frames(260);
        s.Key("I");  // "Next Target (Any)": the hulk is gone, the planet is all there is near
        s.Frames(2);
        s.Expect("target = Farside Hold");
        s.Wait("control Shuttle Button = enabled", 600);
        screens.Click_On(s, "flight", 694, 172);  // "Shuttle Over"
        s.Frames(5);
        screens.Check(s, "planet");

        s.Step("space yard");
        Enter_Farside_Yard(s, screens);
        s.Dump("yard.txt");
        return s;
    }

    // Repair, OK (line 1, "Repair Internal Damage", is ticked), the message read.
    void Repair(Scenario_Script& s) {
        s.Step("repair the internal damage");
        screens.Click_On(s, "space yard", Repair_Button_X, Repair_Button_Y);
        s.Frames(3);
        const test_support::Art_File* options = screens.Manifest().File("UI/Dlg_RepairOptions.bmp");
        ASSERT_NE(options, nullptr) << "the manifest lacks the repair options' picture";
        s.Click(Screen_Width / 2 - options->width / 2 + Repair_OK_X,
                Screen_Height / 2 - options->height / 2 + Repair_OK_Y);
        s.Frames(3);
        s.Shot("repaired.bmp");
    }

    // "query = answer" lines of a state dump.
    std::map<std::string, std::string> State(const std::string& file) const {
        std::map<std::string, std::string> state;
        std::istringstream in(Read(run.folder.Path() / file));
        for (std::string line; std::getline(in, line);) {
            const size_t eq = line.find(" = ");
            if (eq != std::string::npos) state[line.substr(0, eq)] = line.substr(eq + 3);
        }
        return state;
    }

    test_support::Game_Run run;
    Screens screens;
};

TEST_F(Repair_Run, A_Repair_Bought_With_Exactly_Enough_Credits_Mends_Everything_And_Leaves_Nothing) {
    ASSERT_EQ(screens.Manifest().error, "");

    // The first run learns the cost.
    ASSERT_NO_FATAL_FAILURE(Campaign(Starting_Credits));
    Scenario_Script first = To_The_Yard();
    Repair(first);
    first.Dump("paid.txt");
    first.Quit();
    ASSERT_TRUE(Play_Scenario(run, first, "repair-run"));
    const std::string paid = State("paid.txt")["credits"];
    ASSERT_FALSE(paid.empty()) << "the run dumped no credits";
    const int32_t cost = Starting_Credits - std::stoi(paid);
    ASSERT_GT(cost, 0) << "the ram did no damage to repair";
    ASSERT_LT(cost, Starting_Credits);
    // The mounts that hold a component: each is whole after the repair.
    std::vector<std::string> fitted;
    for (const auto& [query, answer] : State("yard.txt"))
        if (query.starts_with("mount ") && answer != "none") fitted.push_back(query.substr(6));
    ASSERT_FALSE(fitted.empty());

    // The second run has exactly that much.
    ASSERT_NO_FATAL_FAILURE(Campaign(cost));
    Scenario_Script second = To_The_Yard();
    second.Expect("credits = " + std::to_string(cost));
    Repair(second);
    second.Expect("credits = 0");
    for (const std::string& mount : fitted) second.Expect("mount damage " + mount + " = 0");
    second.Quit();
    EXPECT_TRUE(Play_Scenario(run, second, "repair-run"));
}

// A store whose hull repair price is negative: the program names the price when the yard opens,
// and the repair never pays the player (before the price was refused, the repair line read
// "(All) -..." and the credits rose).
TEST_F(Repair_Run, A_Negative_Repair_Price_Is_Named_And_Never_Pays_The_Player) {
    ASSERT_EQ(screens.Manifest().error, "");
    ASSERT_NO_FATAL_FAILURE(Campaign(Starting_Credits));
    Edit_Campaign_File(fs::path(run.Game()) / "Campaigns" / "TrialRun" / "Stores.txt",
                       "Hull Repair Cost Per Unit := 10.0", "Hull Repair Cost Per Unit := -100",
                       "Store Name := Farside Yard\n");
    Scenario_Script s = To_The_Yard();
    Repair(s);
    s.Expect("credits <= " + std::to_string(Starting_Credits));
    s.Quit();
    EXPECT_EQ(run.Run(s.Text(), "--seed 7"), 4) << run.Errors();
    // The run ends on the error list the yard shows, before any repair.
    EXPECT_NE(run.Errors().find("Negative credit value \"-100\" for Hull Repair Cost Per Unit in record \"Farside "
                                "Yard\"."),
              std::string::npos)
        << run.Errors();
    EXPECT_EQ(run.Errors().find("credits <="), std::string::npos) << run.Errors();
    EXPECT_EQ(run.Log().find("*** Exception ***"), std::string::npos);
}

}  // namespace
}  // namespace repair_run
