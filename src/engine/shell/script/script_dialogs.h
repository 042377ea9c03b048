#pragma once
// The dialog service of a scripted run: it passes every message box and error list on to the
// player's service (the log, headless) and keeps them for the runner, which ends the run on them.

#include <string>
#include <vector>

#include "platform/sys/dialogs.h"

namespace engine::shell {

class TScript_Dialog_Service final : public platform::TDialog_Service {
public:
    explicit TScript_Dialog_Service(platform::TDialog_Service& shown_by) : shown_by_(shown_by) {}

    void Show_Message_Box(const std::string& caption, const std::string& text) override;
    void Show_Error_List(const std::string& header, const std::vector<std::string>& lines) override;

    // What was shown since the last call ("a message box \"Caption: text\"", "an error list ..."),
    // one a line; empty when nothing.
    std::string Take_Shown();

private:
    platform::TDialog_Service& shown_by_;
    std::string shown_;
};

}  // namespace engine::shell
