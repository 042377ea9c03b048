/*
 * Records each message box and error list in shown_ as readable text, one entry per line with an
 * error list's lines indented, then passes it on to shown_by_. Take_Shown returns what has been
 * collected and leaves shown_ empty.
 */
#include "engine/shell/script/script_dialogs.h"

namespace engine::shell {

void TScript_Dialog_Service::Show_Message_Box(const std::string& caption, const std::string& text) {
    shown_ += (shown_.empty() ? "" : "\n") + std::string("a message box \"") + caption + ": " + text + "\"";
    shown_by_.Show_Message_Box(caption, text);
}

void TScript_Dialog_Service::Show_Error_List(const std::string& header, const std::vector<std::string>& lines) {
    shown_ += (shown_.empty() ? "" : "\n") + std::string("an error list \"") + header + "\"";
    for (const std::string& line : lines) shown_ += "\n  " + line;
    shown_by_.Show_Error_List(header, lines);
}

std::string TScript_Dialog_Service::Take_Shown() {
    std::string shown;
    shown.swap(shown_);
    return shown;
}

}  // namespace engine::shell
