/*
 * Answers the sound engine's host questions from the game singletons. Switches and volumes come
 * from Machine_Options, file paths from Path_Settings, and log, error-list and missing-file
 * reports go to the game's own global functions. Each getter tests its singleton for null, so the
 * host can be asked before start-up or after shutdown.
 */
#include "engine/sound/game_sound_host.h"

#include "foundation/error_reporting.h"
#include "foundation/game_log.h"
#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"
#include "foundation/missing_files.h"
#include "foundation/path_settings.h"

namespace {
// This is the log level passed with every sound message.
constexpr uint8_t Sound_Log = 4;
}

bool TGame_Sound_Host::Play_Sounds() const { return Machine_Options && Machine_Options->Play_Sounds; }
bool TGame_Sound_Host::Play_Music() const { return Machine_Options && Machine_Options->Play_Music; }
// Both volumes read 0 when there are no machine options.
int TGame_Sound_Host::Sound_Volume_Level() const { return Machine_Options ? Machine_Options->Sound_Volume : 0; }
int TGame_Sound_Host::Music_Volume_Level() const { return Machine_Options ? Machine_Options->Music_Volume : 0; }

std::string TGame_Sound_Host::Get_Sound_File(const std::string& name) const {
    // Without path settings, the name is returned unchanged; the music and campaign files below do
    // the same.
    return Path_Settings ? Path_Settings->Get_Sound_File(name) : name;
}
std::string TGame_Sound_Host::Get_Music_File(const std::string& name) const {
    return Path_Settings ? Path_Settings->Get_Music_File(name) : name;
}
std::string TGame_Sound_Host::Get_Campaign_File(const std::string& name) const {
    return Path_Settings ? Path_Settings->Get_Campaign_File(name) : name;
}
std::string TGame_Sound_Host::Sound_Effects_Filename() const {
    // An empty text is returned when no callback was given.
    return sound_effects_filename_ ? sound_effects_filename_() : std::string();
}

// The :: prefix reaches the global Write_Log rather than this member of the same name.
void TGame_Sound_Host::Write_Log(std::string_view text) { ::Write_Log(Sound_Log, text); }

void TGame_Sound_Host::Display_Error_List(const std::vector<std::string>& lines, const std::string& title,
                                          const std::string& subtitle) {
    ::Display_Data_File_Errors(lines, title, subtitle);
}

void TGame_Sound_Host::Note_Missing_File(const std::string& path, const std::string& kind) {
    ::Note_Missing_File(path, kind);
}
