#pragma once
// A short game of the trial campaign played by the program with a number written into a key of
// its files: a fight (a weapon fired, a mine laid, a hostile raider about), a landing, a
// component bought, fitted and its report read at the space yard, a job taken, a save and a load
// drawn with its HUD. The script keeps going whatever the game shows or whatever check fails; the
// run is judged by what it printed, showed and logged.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "campaign_numbers.h"
#include "support/game_run.h"

namespace number_fields {

// The game folder's one campaign becomes the trial campaign made ready for the short game (the
// raider and the drone beside the start, a mine layer fitted and mines to lay); its folder.
std::filesystem::path Install_Number_Campaign(const test_support::Game_Run& run);

// The script of the short game.
std::string Short_Game_Script();

// What a run left.
struct Game_Outcome {
    int exit_code = 0;
    bool exception = false;             // one reached the game
    std::vector<std::string> shown;     // every line of every error list and message box shown
    std::vector<int64_t> credits;       // each time the script printed them
    std::string errors;                 // the program's standard error
};

Game_Outcome Play_Short_Game(test_support::Game_Run& run);

// What is wrong with a run that had Value in Key: empty when nothing. No exception reached the
// game, no load or creation stopped, the credits never rose above those of the start, no line was
// shown twice, and the key is named no more than it has places (at least once when Value is a
// fault).
std::string Judge(const Game_Outcome& outcome, const Number_Key& key, const Number_Value& value);

// The numeric keys of the trial campaign, each numbered key one key across all the files that ask
// for it (the short game's unit).
std::vector<Number_Key> Game_Keys();

// Writes Value into every place of Key in the campaign installed at Folder.
void Write_Value(const std::filesystem::path& folder, const Number_Key& key, const std::string& value);

}  // namespace number_fields
