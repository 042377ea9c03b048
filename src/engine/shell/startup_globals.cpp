/*
 * Creates the start-up singletons in a fixed order and frees them in Shutdown_Globals. The
 * file-scope unique pointers own each object, while the global pointers give access to it. Each
 * global is set right after its object is made and set to null just before its owner is reset.
 */
#include "engine/shell/startup_globals.h"

#include <memory>

#include "campaign/saves/save_slots.h"
#include "engine/render/fonts.h"
#include "foundation/debug_settings.h"
#include "foundation/game_log.h"
#include "foundation/game_singletons.h"
#include "foundation/hud_settings.h"
#include "foundation/machine_options.h"
#include "foundation/missing_files.h"
#include "foundation/path_settings.h"
#include "foundation/program_strings.h"
#include "platform/sys/clock.h"
#include "platform/sys/paths.h"
#include "platform/sys/random.h"

namespace {

// Owners of the start-up singletons.
std::unique_ptr<TMachine_Options> owned_machine_options;
std::unique_ptr<TPath_Settings> owned_path_settings;
std::unique_ptr<TMissing_Files> owned_missing_files;

}  // namespace

// Without a seed, the millisecond tick count seeds the random source.
void Seed_Random(std::optional<uint64_t> seed) { platform::Randomize(seed ? *seed : platform::Tick_Count_Ms()); }

bool Startup_Globals(const std::string& program_folder, std::optional<uint64_t> seed) {
    Seed_Random(seed);
    // This must happen before Machine_Options->Load and the settings files below.
    Exe_Directory = program_folder;

    owned_missing_files = std::make_unique<TMissing_Files>();
    Missing_Files = owned_missing_files.get();

    owned_machine_options = std::make_unique<TMachine_Options>();
    Machine_Options = owned_machine_options.get();
    Machine_Options->Load();

    owned_path_settings = std::make_unique<TPath_Settings>();
    // Path_Settings must exist before the debug and HUD settings, whose file names it supplies.
    Path_Settings = owned_path_settings.get();

    Load_Debug_Settings(Path_Settings->Get_Debug_Settings_File());
    Write_Log(1, "***************** " + platform::Program_File() + " - New Execution *****************");
    Repair_Saved_Games();  // what a stop part way through a save or a load left
    Load_HUD_Settings(Path_Settings->Get_HUD_Settings_File());
    Install_Fonts();
    return true;
}

bool Shutdown_Globals() {
    // Fonts go first, and the owned objects are then reset; resetting an empty unique_ptr does
    // nothing, so this also runs after a start-up that never happened.
    Remove_Fonts();
    Path_Settings = nullptr;
    owned_path_settings.reset();
    Machine_Options = nullptr;
    owned_machine_options.reset();
    Free_HUD_Settings();
    Free_Debug_Settings();
    Missing_Files = nullptr;
    owned_missing_files.reset();
    return true;
}
