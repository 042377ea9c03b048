#pragma once
// A short game of the trial campaign played by the program with a number written into a key of
// its files: a fight (a weapon fired, a mine laid, a hostile raider about), a landing, a
// component bought, fitted and its report read at the space yard, a job taken, a save, a load of
// that save and play on, drawn with its HUD. The script keeps going whatever the game shows or
// whatever check fails; the run is judged by what it printed, showed and logged.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "campaign_numbers.h"
#include "scenario_script.h"
#include "support/game_run.h"

namespace number_fields {

// The game folder's one campaign becomes the trial campaign made ready for the short game (the
// raider and the drone beside the start, a mine layer fitted and mines to lay); its folder.
std::filesystem::path Install_Number_Campaign(const test_support::Game_Run& run);

// The steps of the short game's script that save into slot 3 and load it.
inline constexpr const char* Save_Step = "save into slot 3";
inline constexpr const char* Load_Step = "load slot 3";

// The script of the short game.
scenario_test::Scenario_Script Short_Game_Script();

// A check of the script (a wait, a step until, an expect) that failed, and the run went on.
struct Failed_Check {
    std::string step;  // the script's step it failed in
    std::string seen;  // what the program wrote of it
};

// What a run left.
struct Game_Outcome {
    int exit_code = 0;
    bool exception = false;             // one reached the game
    std::vector<std::string> shown;     // every line of every error list and message box shown
    std::vector<int64_t> credits;       // each number the script printed for them
    std::vector<std::string> ships;     // each answer printed for the player's ship's class ("none": no game)
    std::vector<Failed_Check> failed;
    std::string errors;                 // the program's standard error
};

// What the program left of a run of Script: its exit code, standard output, standard error and
// game log.
Game_Outcome Read_Outcome(const scenario_test::Scenario_Script& script, int exit_code, const std::string& out,
                          const std::string& errors, const std::string& log);
Game_Outcome Play_Short_Game(test_support::Game_Run& run);

// A fault of a run: its kind and what was seen.
struct Game_Fault {
    std::string kind;
    std::string seen;
};

// What is wrong with a run that had Value in Key: nothing when it held. The program ended well
// (no exception, no sanitizer report, exit 0); a game started and ran to the end; no check of the
// script failed (those of the save and the load are a save and a load not done); nothing stopped
// the campaign's creation or a data file's load, and no message box said "Unable to ..." (a save
// or a load the game could not do); the credits never rose above those of the start, no line was
// shown twice, and the key is named no more than it has places (at least once when Value is a
// fault). A game that never started is the game's answer, not a fault, after a stop of the
// creation at a starting ship that Value left unusable (a top speed or a hull tonnage read as 0),
// or after a line of an error list that itself refuses something and names Key (a count key past
// the fields its record holds: a numbered field that count asks for, Key.counted, not found in its
// record; a start or an entrance the creation cannot find: its own words for the keys that give
// them). A value read as another refuses nothing.
std::vector<Game_Fault> Judge_Faults(const Game_Outcome& outcome, const Number_Key& key, const Number_Value& value);
// Faults as one line ("kind: seen; ..."): empty when there are none.
std::string Fault_Text(const std::vector<Game_Fault>& faults);
// The faults of Judge_Faults as one line.
std::string Judge(const Game_Outcome& outcome, const Number_Key& key, const Number_Value& value);

// The numeric keys of the trial campaign, each numbered key one key across all the files that ask
// for it (the short game's unit), with the numbered fields each count asks for.
std::vector<Number_Key> Game_Keys();

// Writes Value into every place of Key in the campaign installed at Folder.
void Write_Value(const std::filesystem::path& folder, const Number_Key& key, const std::string& value);

}  // namespace number_fields
