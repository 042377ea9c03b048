/*
 * Shows the player's message boxes and error lists as SDL boxes over the parent window. Whenever
 * SDL reports a failure, the same request is passed to the logging dialog service. The factory
 * picks SDL or logging once per run.
 */
#include "platform/dialogs_sdl/sdl_dialogs.h"

#include <SDL.h>

#include <algorithm>

#include "platform/sys/text.h"

namespace platform {

void TSDL_Dialog_Service::Show_Message_Box(const std::string& caption, const std::string& text) {
    // SDL returns nonzero when it could not show the box; the same text then goes to the fallback.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(), parent_) != 0)
        fallback_.Show_Message_Box(caption, text);
}

void TSDL_Dialog_Service::Show_Error_List(const std::string& header, const std::vector<std::string>& lines) {
    std::string text = header + "\n";
    const size_t shown = std::min(lines.size(), static_cast<size_t>(Max_Shown_Lines));
    for (size_t i = 0; i < shown; ++i) text += "\n" + lines[i];
    if (lines.size() > shown) text += "\n... and " + Int_To_Str(static_cast<int64_t>(lines.size() - shown)) + " more";

    SDL_MessageBoxButtonData close{};
    close.flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    close.buttonid = 1;
    close.text = "Close";
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_ERROR;
    box.window = parent_;
    box.title = "Errors";
    box.message = text.c_str();
    box.numbuttons = 1;
    box.buttons = &close;
    int pressed = 0;
    // The fallback gets the header and every line, not the shortened text.
    if (SDL_ShowMessageBox(&box, &pressed) != 0) fallback_.Show_Error_List(header, lines);
}

std::unique_ptr<TDialog_Service> Make_Player_Dialog_Service(TLogging_Dialog_Service::Line_Sink sink) {
    // Only the logging service receives the sink; the SDL service starts without a parent window.
    if (Is_Headless()) return std::make_unique<TLogging_Dialog_Service>(std::move(sink));
    return std::make_unique<TSDL_Dialog_Service>();
}

}  // namespace platform
