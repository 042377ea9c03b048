#pragma once
// The dialog service: the message box and the modal error-list window go through one interface.
// Players get the error-list window as a form of the application (engine/shell/error_list) and SDL
// message boxes (platform/dialogs_sdl), tests a recorder, headless runs a logger, because nothing
// may block a headless run. Without an installed service the logger is used.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TDialog_Service {
public:
    virtual ~TDialog_Service() = default;
    // A message box with the caption, the text and one OK button; returns when it is closed.
    virtual void Show_Message_Box(const std::string& caption, const std::string& text) = 0;
    // The error-list window (caption "Errors"): the header above the lines; returns when closed.
    virtual void Show_Error_List(const std::string& header, const std::vector<std::string>& lines) = 0;
};

// Keeps everything shown, in order.
class TRecording_Dialog_Service final : public TDialog_Service {
public:
    struct Shown {
        bool error_list = false;   // false: a message box
        std::string caption;       // the message box's caption, "Errors" for an error list
        std::string text;          // the message box's text, or the error list's header
        std::vector<std::string> lines;
    };
    void Show_Message_Box(const std::string& caption, const std::string& text) override;
    void Show_Error_List(const std::string& header, const std::vector<std::string>& lines) override;

    std::vector<Shown> shown;
};

// Writes what would be shown to stderr and, when given, line by line to a further sink (the log).
class TLogging_Dialog_Service final : public TDialog_Service {
public:
    using Line_Sink = std::function<void(std::string_view)>;
    explicit TLogging_Dialog_Service(Line_Sink sink = {}) : sink_(std::move(sink)) {}
    void Show_Message_Box(const std::string& caption, const std::string& text) override;
    void Show_Error_List(const std::string& header, const std::vector<std::string>& lines) override;

private:
    void Line(const std::string& text);
    Line_Sink sink_;
};

// True when no window may be shown: KESTRUNE_HEADLESS is "1", or there is no display to show one on.
bool Is_Headless();

// The installed service, or a logger when none is installed.
TDialog_Service& Dialog_Service();
// Installs a service (not owned; nullptr goes back to the logger).
void Set_Dialog_Service(TDialog_Service* service);

// Installs a service for the lifetime of this object, then restores the previous one.
class Scoped_Dialog_Service {
public:
    explicit Scoped_Dialog_Service(TDialog_Service& service);
    ~Scoped_Dialog_Service();
    Scoped_Dialog_Service(const Scoped_Dialog_Service&) = delete;
    Scoped_Dialog_Service& operator=(const Scoped_Dialog_Service&) = delete;

private:
    TDialog_Service* previous_;
};

}  // namespace platform
