#pragma once
// The players' dialog service once the application runs: error lists in the error-list window,
// shown modally by the application (over the start-up, the launcher or the game), message boxes
// as before. Where no form can show (no application given, no dialog font, no window), the
// fallback service shows them.

#include "platform/sys/dialogs.h"

namespace platform::forms {
class TApplication;
}

namespace engine::shell {

class TForm_Dialog_Service final : public platform::TDialog_Service {
public:
    // Application: where the forms show; null leaves everything to the fallback.
    TForm_Dialog_Service(platform::TDialog_Service& fallback, platform::forms::TApplication* application)
        : fallback_(fallback), application_(application) {}

    void Show_Message_Box(const std::string& caption, const std::string& text) override;
    // The error-list window, until the player closes it (nothing shows after a quit).
    void Show_Error_List(const std::string& header, const std::vector<std::string>& lines) override;

private:
    platform::TDialog_Service& fallback_;
    platform::forms::TApplication* application_;
};

}  // namespace engine::shell
