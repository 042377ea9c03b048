#include "foundation/error_reporting.h"

#include "platform/sys/dialogs.h"

void Show_Message_Box(const std::string& caption, const std::string& text) {
    platform::Dialog_Service().Show_Message_Box(caption, text);
}

void Display_Error_List(const std::vector<std::string>& lines, const std::string& title, const std::string& subtitle) {
    platform::Dialog_Service().Show_Error_List(title + subtitle, lines);
}
