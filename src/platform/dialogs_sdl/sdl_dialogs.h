#pragma once
// The players' dialog service on SDL message boxes, modal over the game window when one is given;
// error lists come here only where their window cannot show.

#include <memory>

#include "platform/sys/dialogs.h"

struct SDL_Window;

namespace platform {

class TSDL_Dialog_Service final : public TDialog_Service {
public:
    // The most lines the error-list box shows; the rest are counted in a last line.
    static constexpr int Max_Shown_Lines = 40;

    explicit TSDL_Dialog_Service(SDL_Window* parent = nullptr) : parent_(parent) {}
    void Set_Parent(SDL_Window* parent) { parent_ = parent; }

    void Show_Message_Box(const std::string& caption, const std::string& text) override;
    // A box captioned "Errors" with the header, the lines and one "Close" button (Enter or Esc).
    void Show_Error_List(const std::string& header, const std::vector<std::string>& lines) override;

private:
    SDL_Window* parent_;
    TLogging_Dialog_Service fallback_;  // used when SDL cannot show a box
};

// The dialog service for this run: SDL boxes for players, the logger (with the given extra sink)
// when headless.
std::unique_ptr<TDialog_Service> Make_Player_Dialog_Service(TLogging_Dialog_Service::Line_Sink sink = {});

}  // namespace platform
