#include "campaign/saves/save_messages.h"

#include "foundation/error_reporting.h"
#include "foundation/game_log.h"
#include "foundation/save_refusal.h"
#include "platform/sys/paths.h"

void Report_File_Error(const std::string& text, const std::string& path) {
    Show_Message_Box("Error", text + " \"" + platform::Shown_Path(path) + "\".");
}

std::string Quoted_After(const std::string& name) { return name.empty() ? std::string() : " \"" + name + "\""; }

void Report_Copy_Error(const std::string& source, const std::string& destination) {
    Show_Message_Box("Error", "Unable to copy files from \"" + platform::Shown_Path(source) + "\" to \"" +
                                  platform::Shown_Path(destination) + "\".");
}

void Report_File_Error(const std::string& text, const std::string& path, const std::exception& cause) {
    Write_Log(3, text + " \"" + path + "\": " + cause.what());
    Show_Message_Box("Error", text + " \"" + platform::Shown_Path(path) + "\"." + Refusal_Text(cause));
}

std::string Refusal_Text(const std::exception& cause) {
    // The value the save could not hold, or why the game loaded could not be played: the player,
    // or the campaign's author, can look for it.
    if (dynamic_cast<const ESave_Refused*>(&cause) || dynamic_cast<const ELoad_Refused*>(&cause))
        return std::string(" ") + cause.what();
    return {};
}
