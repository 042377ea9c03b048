#pragma once
// What the scripted runs on the trial campaign (tests/fixtures/e2e/TrialRun) share: the campaign
// made the game folder's only one and edited for a run, a new game started by the player's
// input, and a run that fails with the step it stopped in.

#include <cstdint>
#include <filesystem>
#include <string>

#include "scenario_script.h"
#include "screens.h"
#include "support/game_run.h"

namespace scenario_test {

// The game folder's one campaign becomes a fresh copy of the trial campaign, in the folder Folder
// of the game's campaigns; that folder.
std::filesystem::path Install_Trial_Campaign(const test_support::Game_Run& run,
                                             const std::string& folder = "TrialRun");

// Replaces the first Old after After in a campaign file by New; a file without them fails the test.
void Edit_Campaign_File(const std::filesystem::path& file, const std::string& old_text, const std::string& new_text,
                        const std::string& after = "");

// From the launcher's "Play" through a new game of the trial campaign at the scenario's difficulty, in its
// starting ship with both names typed, to flight with the introduction read.
void Start_Trial_Game(Scenario_Script& s, const Screens& screens, const std::string& ship_name,
                      const std::string& captain);

// From Farside Hold's planet dialog to its space yard ("Farside Yard", "Go To Area").
void Enter_Farside_Yard(Scenario_Script& s, const Screens& screens);

// In flight: the game menu's "Save Game" (titled Title) or "Load Game", slot Slot, OK; then no
// dialog is open.
void Slot_From_Menu(Scenario_Script& s, const Screens& screens, bool save, int32_t slot,
                    const std::string& title = "Saved");

// The Verge's arrival event of the trial campaign switched on and made to offer the next campaign
// (the trial campaign again), once.
void Offer_Next_Campaign_On_Entering_The_Verge(const std::filesystem::path& trial);
// Escape opens the game menu, whose "Next Campaign" button is enabled: the offer stands.
void Expect_Next_Campaign_In_The_Game_Menu(Scenario_Script& s, const Screens& screens);

// Runs the script with seed 7. A run that did not end cleanly (an exit code, an exception in the
// log, a sanitizer report) fails with the step it stopped in and keeps its last picture and logs
// under e2e_results/Name.
bool Play_Scenario(test_support::Game_Run& run, const Scenario_Script& script, const std::string& name);

}  // namespace scenario_test
