// The number game's judge (number_game.h) on runs that went wrong: a game that never started, a
// load that showed "Unable to load", a save or a load the game did not do, a wait that failed, a
// game gone by the end, a refused data file in the second list of one showing; and a run that held.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "number_game.h"
#include "support/test_folders.h"

namespace number_fields {
namespace {

using scenario_test::Scenario_Script;

std::vector<std::string> Kinds(const std::vector<Game_Fault>& faults) {
    std::vector<std::string> kinds;
    for (const Game_Fault& f : faults) kinds.push_back(f.kind);
    return kinds;
}

// A line of the short game's script within Step.
int32_t Line_In(const Scenario_Script& script, const std::string& step) {
    const auto lines = int32_t(std::count(script.Text().begin(), script.Text().end(), '\n'));
    for (int32_t line = 1; line <= lines; ++line)
        if (script.Step_At(line) == step) return line + 1;
    ADD_FAILURE() << "the short game has no step \"" << step << "\"";
    return 0;
}

// What the short game prints when it holds: the credits and the player's ship's class at the
// start, after the load and at the end.
std::string Printed(const std::string& after_start, const std::string& after_save,
                    const std::string& at_end = "Harrier Gunship") {
    return "credits = 5000\nship class = Harrier Gunship\n" + after_start +
           "cargo count Thorn Mine Layer = 2\ncredits = 5000\n" + after_save +
           "ship class = Harrier Gunship\ndialogs = none\njobs = 1\ncredits = 5000\nship class = " + at_end + "\n";
}

TEST(Number_Game_Judge, Each_Run_That_Went_Wrong_Is_Judged_A_Fault_Of_Its_Kind) {
    const Scenario_Script script = Short_Game_Script();
    // A check that failed in Step, as the program writes it after "keep going".
    const auto failed = [&](const std::string& step, const std::string& what) {
        return "script: line " + std::to_string(Line_In(script, step)) + ": " + what + " (going on)\n";
    };
    const std::string not_closed = "waited 100 frames for dialogs = none; saw \"Dlg Load Save\"";
    const std::string unable =
        "script: shown: a message box \"Error: Unable to load map \"/k/Savegames/slot03/1.map\".\"\n";
    const std::string no_landing = "stepped 40000 ms for control Shuttle Button = enabled; saw \"disabled\"";
    const std::string no_intro = "waited 300 frames for dialogs = Dlg Mission Text; saw \"Dlg Start Menu\"";
    const std::string stopped =
        "script: shown: an error list \"Errors creating campaign:\"\n  Campaign creation stopped at the starting "
        "ship \"Harrier Gunship\" of \"/k/StartingShips.txt\": its \"Base Maximum Speed\" in record \"Harrier "
        "Gunship\" is 0, so the ship could never move.\n";
    const std::string no_game = "credits = 0\nship class = none\ncredits = 0\nship class = none\n";
    struct Case {
        const char* name;
        std::string out;
        std::vector<std::string> kinds;
        std::string key = "";
    };
    const Case cases[] = {
        {"held", Printed("", ""), {}},
        {"the load of the own save showed Unable to load", Printed("", unable + failed(Load_Step, not_closed)),
         {"load failed", "unable to load"}},
        {"the save was not done",
         Printed("", failed(Save_Step, not_closed) + failed(Load_Step, not_closed + ", Dlg Message")),
         {"save failed", "load failed"}},
        {"the ship never reached the planet", Printed(failed("land at the planet", no_landing), ""), {"failed check"}},
        {"no game ran at the end", Printed("", "", "none"), {"no game at the end"}},
        // The system's number still answers 1 after this, with no player's ship.
        {"the campaign's creation could not read its first system",
         "script: shown: a message box \"Error: Unable to load map \"/k/CurrGame/1.map\".\"\n" +
             failed("launcher and a new game", no_intro) +
             "credits = 0\nship class = none\ncredits = 0\nship class = none\n",
         {"never started", "failed check", "unable to load"}},
        {"a refused data file in the second list shown at once",
         "script: shown: an error list \"Ships Data File Errors: a\"\n  Number out of range\n"
         "an error list \"Jobs Data File Errors: b\"\n  Unable to load data file: \"b\".\n" + Printed("", ""),
         {"data file refused"}},
        // An unusable starting ship stops the creation naming the key: no game follows, and none should.
        {"the creation stopped naming the key", stopped + failed("launcher and a new game", no_intro) + no_game, {},
         "Base Maximum Speed"},
        {"the creation stopped naming another key", stopped + failed("launcher and a new game", no_intro) + no_game,
         {"creation stopped"}, "Base Hull Tonnage"},
        // A list that names what it could not read is a word: no game follows, and none should.
        {"a list named a field not found and no game started",
         "script: shown: an error list \"Map Class Data File Errors: /k/CampaignData.txt\"\n  Could not find field "
         "\"Race 5 Name\" in record 1.\n" + failed("launcher and a new game", no_intro) + no_game,
         {}},
        {"a list named only numbers read as others and no game started",
         "script: shown: an error list \"Ships Data File Errors: /k/Ships.txt\"\n  Number out of range \"-1\" for "
         "\"Base Armor\" in record 2; read as 0.\n  Negative width \"-4\" for \"Width\" in record 3.\n" +
             failed("launcher and a new game", no_intro) + no_game,
         {"never started", "failed check"}},
        {"the creation stopped naming the key, and a game ran all the same", stopped + Printed("", ""),
         {"no stop"}, "Base Maximum Speed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Game_Outcome outcome = Read_Outcome(script, 0, c.out, "", "");
        Number_Key key;
        key.key = c.key;
        EXPECT_EQ(Kinds(Judge_Faults(outcome, key, Number_Value{})), c.kinds) << Judge(outcome, key, {});
    }
}

// At the start menu, before any game, the credits answer 0: a run that never starts a game prints
// them as a game would.
TEST(Number_Game_Judge, A_Script_Whose_Game_Never_Starts_Is_A_Fault) {
    Scenario_Script s;
    s.Command("keep going");
    s.Frames(2);
    s.Click(148, 198 + 19);  // "Play"
    s.Frames(5);
    s.Key("Escape");
    s.Frames(3);
    for (int i = 0; i < 5; ++i) {
        s.Command("print credits");
        s.Command("print ship class");
        s.Frames(2);
    }
    s.Quit();
    test_support::Game_Run run(test_support::Game_Dir());
    const int exit_code = run.Run(s.Text(), "--seed 7");
    const std::string out = run.folder.Read("out.txt");
    const Game_Outcome outcome = Read_Outcome(s, exit_code, out, run.Errors(), run.Log());
    EXPECT_EQ(outcome.credits, std::vector<int64_t>(5, 0)) << out;
    EXPECT_EQ(Kinds(Judge_Faults(outcome, Number_Key{}, Number_Value{})), std::vector<std::string>{"never started"})
        << out;
}

}  // namespace
}  // namespace number_fields
