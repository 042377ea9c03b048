/*
 * Shared steps of the scenario tests. Install_Trial_Campaign replaces the game folder's campaigns
 * with a copy of the TrialRun fixture, and Edit_Campaign_File and
 * Offer_Next_Campaign_On_Entering_The_Verge patch the copy's text files before the game runs. The
 * script helpers append the lines for starting a new game, entering the yard, saving or loading a
 * slot and opening the game menu, each assuming the screen the previous step leaves the game on.
 * Play_Scenario runs the finished script and, on a fault, reports the step and gathers the run's
 * pictures and logs.
 */
#include "trial_game.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/temp_folder.h"

namespace scenario_test {

namespace fs = std::filesystem;

namespace {

std::string Read_Campaign_File(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

fs::path Install_Trial_Campaign(const test_support::Game_Run& run, const std::string& folder) {
    const fs::path campaigns = fs::path(run.Game()) / "Campaigns", trial = campaigns / folder;
    // Every campaign in the game folder is removed, so the copy is the only one the campaign
    // choice can show.
    fs::remove_all(campaigns);
    fs::create_directories(campaigns);
    fs::copy(test_support::Fixture_Path("e2e/TrialRun"), trial, fs::copy_options::recursive);
    return trial;
}

void Edit_Campaign_File(const fs::path& file, const std::string& old_text, const std::string& new_text,
                        const std::string& after) {
    std::string text = Read_Campaign_File(file);
    // The search for old_text starts at the first occurrence of after, so in a file of many
    // records only the named record's text is replaced, and only its first match; an after that is
    // not found gives npos, so nothing is found and the assertion fails.
    const size_t at = text.find(old_text, text.find(after));
    // This assertion only leaves this function; callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // the test.
    ASSERT_NE(at, std::string::npos) << file << " lacks \"" << old_text << "\" after \"" << after << "\"";
    text.replace(at, old_text.size(), new_text);
    std::ofstream(file, std::ios::binary) << text;
}

void Start_Trial_Game(Scenario_Script& s, const Screens& screens, const std::string& ship_name,
                      const std::string& captain) {
    s.Step("launcher and a new game");
    s.Frames(2);
    s.Click(148, 198 + 19);
    s.Frames(5);
    s.Key("Escape");
    s.Frames(3);
    int32_t x = 0, y = 0;
    screens.At("start menu", 0, 24 + 19, x, y);
    // Only the height comes from the start menu's panel; the click is at the middle of the screen
    // across.
    s.Click(Screen_Width / 2, y);
    s.Frames(5);
    screens.Click_On(s, "campaign choice", 86, 78);
    s.Frames(2);
    screens.Click_On(s, "campaign choice", 436, 364);
    s.Frames(5);
    screens.Click_On(s, "difficulty", 123, 113);
    s.Frames(5);
    screens.Click_On(s, "starting ship", 118, 96);
    s.Frames(2);
    // Each text field is clicked before its name is typed into it.
    screens.Click_On(s, "starting ship", 386, 393);
    s.Type(ship_name);
    screens.Click_On(s, "starting ship", 386, 438);
    s.Type(captain);
    s.Frames(2);
    screens.Click_On(s, "starting ship", 441, 514);
    // Up to 300 frames for the new game to open its introduction before it is closed.
    s.Wait("dialogs = Dlg Mission Text", 300);
    s.Frames(5);
    screens.Click_On(s, "introduction", 586, 514);
    s.Frames(3);
}

void Enter_Farside_Yard(Scenario_Script& s, const Screens& screens) {
    screens.Click_On(s, "planet", 68, 382);  // "Farside Yard"
    s.Frames(2);
    screens.Click_On(s, "planet", 151, 518);  // "Go To Area"
    s.Frames(5);
    screens.Check(s, "space yard");
}

void Slot_From_Menu(Scenario_Script& s, const Screens& screens, bool save, int32_t slot, const std::string& title) {
    // The game menu's buttons and the load and save dialog, from their pictures' corners.
    constexpr int32_t Menu_Button_X = 133, Load_Game_Y = 36 + 19, Save_Game_Y = 36 + 41 + 19;
    constexpr int32_t Slot_X = 52, Title_X = 218, Slot_OK_X = 156, Slot_OK_Y = 472;
    // Slot rows lie 38 pixels apart from the first at 86: slot 4 gives 86 + 3 * 38 = 200, slot 10
    // gives 428.
    const int32_t slot_y = 86 + (slot - 1) * 38;
    s.Key("Escape");
    s.Frames(3);
    screens.Check(s, "game menu");
    screens.Click_On(s, "game menu", Menu_Button_X, save ? Save_Game_Y : Load_Game_Y);
    s.Frames(3);
    screens.Check(s, save ? "save" : "load");
    screens.Click_On(s, save ? "save" : "load", Slot_X, slot_y);
    s.Frames(2);
    // Only a save types a title, into the title field of the same row.
    if (save) {
        screens.Click_On(s, "save", Title_X, slot_y);
        s.Type(title);
        s.Frames(2);
    }
    screens.Click_On(s, save ? "save" : "load", Slot_OK_X, Slot_OK_Y);
    // Twenty frames for the save or load to finish, after which no dialog may be open.
    s.Frames(20);
    s.Expect("dialogs = none");
}

void Offer_Next_Campaign_On_Entering_The_Verge(const fs::path& trial) {
    // The first disabled event in Events.txt is enabled, and its display-text result becomes a "Go
    // To Next Campaign" result naming TrialRun.
    ASSERT_NO_FATAL_FAILURE(Edit_Campaign_File(trial / "Events.txt", "Event Enabled := No", "Event Enabled := Yes"));
    ASSERT_NO_FATAL_FAILURE(Edit_Campaign_File(trial / "Events.txt",
                                               "Result 1 Type := Display Text\nResult 1 Param 1 := Trial Run\n"
                                               "Result 1 Param 2 := Nothing to see here.",
                                               "Result 1 Type := Go To Next Campaign\nResult 1 Param 1 := TrialRun"));
}

void Expect_Next_Campaign_In_The_Game_Menu(Scenario_Script& s, const Screens& screens) {
    s.Key("Escape");
    s.Frames(3);
    screens.Check(s, "game menu");
    // After the menu's own checks, the control named "Button 6" must be enabled.
    s.Expect("control Button 6 = enabled");
}

bool Play_Scenario(test_support::Game_Run& run, const Scenario_Script& script, const std::string& name) {
    // A fixed seed makes every run of the same script play the same way.
    const int code = run.Run(script.Text(), "--seed 7");
    const std::string log = run.Log();
    std::string fault;
    // Only the first fault found is reported: the exit code, then an exception in the game's log,
    // then a sanitizer's words in the errors.
    if (code != 0) fault = "the program ended with " + std::to_string(code);
    else if (log.find("*** Exception ***") != std::string::npos) fault = "an exception reached the game";
    else if (run.Errors().find("Sanitizer") != std::string::npos ||
             run.Errors().find("runtime error") != std::string::npos)
        fault = "a sanitizer reported";
    if (fault.empty()) return true;

    std::string step = "(before the first step)";
    const size_t at = run.Errors().find("line ");
    if (at != std::string::npos) step = script.Step_At(std::atoi(run.Errors().c_str() + at + 5));
    const fs::path results = fs::current_path() / "e2e_results" / name;
    // The results folder under the working directory is emptied first, so no file of an earlier
    // failure is left beside these.
    fs::remove_all(results);
    fs::create_directories(results);
    fs::path last_shot;
    // The newest picture in the run folder by write time; it stays empty when there is none and is
    // then skipped below.
    for (const auto& entry : fs::directory_iterator(run.folder.Path()))
        if (entry.path().extension() == ".bmp" &&
            (last_shot.empty() || fs::last_write_time(entry.path()) > fs::last_write_time(last_shot)))
            last_shot = entry.path();
    for (const fs::path& file : {run.folder.Path() / "failure.bmp", last_shot, fs::path(run.Game()) / "Log.txt",
                                 run.folder.Path() / "errors.txt", run.folder.Path() / "script.txt"})
        if (!file.empty() && fs::exists(file))
            fs::copy_file(file, results / file.filename(), fs::copy_options::overwrite_existing);
    // The failure does not stop the test; the caller's EXPECT or ASSERT on the result decides
    // that.
    ADD_FAILURE() << name << ": step \"" << step << "\": " << fault << "\n"
                  << run.Errors() << "\npictures and logs in " << results.string();
    return false;
}

}  // namespace scenario_test
