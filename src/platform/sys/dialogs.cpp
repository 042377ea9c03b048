/*
 * Routes dialogs through one global pointer. Dialog_Service returns the installed service, or else
 * a function-local logger. Set_Dialog_Service replaces the pointer outright, while
 * Scoped_Dialog_Service saves and restores it so installations nest. The recorder keeps each call
 * as a Shown entry, and the logger writes lines to stderr and to the optional sink.
 */
#include "platform/sys/dialogs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

TDialog_Service* installed_service = nullptr;

}  // namespace

void TRecording_Dialog_Service::Show_Message_Box(const std::string& caption, const std::string& text) {
    shown.push_back({false, caption, text, {}});
}

void TRecording_Dialog_Service::Show_Error_List(const std::string& header, const std::vector<std::string>& lines) {
    // Error lists record the fixed caption "Errors", with the header stored as text.
    shown.push_back({true, "Errors", header, lines});
}

void TLogging_Dialog_Service::Line(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    if (sink_) sink_(text);
}

void TLogging_Dialog_Service::Show_Message_Box(const std::string& caption, const std::string& text) {
    Line(caption + ": " + text);
}

void TLogging_Dialog_Service::Show_Error_List(const std::string& header, const std::vector<std::string>& lines) {
    Line("Errors: " + header);
    for (const auto& line : lines) Line("  " + line);
}

// KESTRUNE_HEADLESS forces headless only when it is exactly "1". Otherwise a run is headless when
// DISPLAY and WAYLAND_DISPLAY are both unset or empty.
bool Is_Headless() {
    const char* headless = std::getenv("KESTRUNE_HEADLESS");
    if (headless && std::strcmp(headless, "1") == 0) return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return !(x11 && *x11) && !(wayland && *wayland);
}

TDialog_Service& Dialog_Service() {
    static TLogging_Dialog_Service logger;
    return installed_service ? *installed_service : logger;
}

void Set_Dialog_Service(TDialog_Service* service) { installed_service = service; }

Scoped_Dialog_Service::Scoped_Dialog_Service(TDialog_Service& service) : previous_(installed_service) { installed_service = &service; }

Scoped_Dialog_Service::~Scoped_Dialog_Service() { installed_service = previous_; }

}  // namespace platform
