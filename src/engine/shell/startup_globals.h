#pragma once
// The start-up objects, which live from the program entry until the main window's close query:
// machine options, path settings, debug and HUD settings, and the two game fonts.

#include <cstdint>
#include <optional>
#include <string>

// Seeds the random source (from the clock unless Seed is given), sets Exe_Directory to
// Program_Folder (with its trailing separator), creates and loads Machine_Options, creates
// Path_Settings, loads the debug settings, starts the log, loads the HUD settings and installs the
// two fonts. Always true: faulty settings files have shown their errors and start-up goes on.
bool Startup_Globals(const std::string& program_folder, std::optional<uint64_t> seed = std::nullopt);

// Removes the fonts, frees Path_Settings and Machine_Options, then the HUD and debug settings.
// Always true; accepts objects that were never created.
bool Shutdown_Globals();

// Seeds the random source from the clock, or with Seed when given.
void Seed_Random(std::optional<uint64_t> seed);
