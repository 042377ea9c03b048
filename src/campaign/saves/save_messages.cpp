#include "campaign/saves/save_messages.h"

#include "foundation/error_reporting.h"

void Report_File_Error(const std::string& text, const std::string& path) {
    Show_Message_Box("Error", text + " \"" + path + "\".");
}

void Report_Copy_Error(const std::string& source, const std::string& destination) {
    Show_Message_Box("Error", "Unable to copy files from \"" + source + "\" to \"" + destination + "\".");
}
