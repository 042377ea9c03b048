#pragma once
// The scripted run of the program (kestrune --script FILE): one command a line, carried out at the
// start of the loop turns of whichever window runs (a launcher window or the game), with the test
// clock moving 20 ms a turn. Input goes through the platform's event queue as typed input does.
// A bad line stops the run with its number; so do an exception that reaches the game, a message
// box or error list shown through the dialog service, and a check that fails (wait, expect), the
// last two unless the script said "keep going".

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {
class Test_Clock;
}
namespace platform::forms {
class TApplication;
}
namespace platform::video {
class TVideo_System;
class TWindow_Host;
}  // namespace platform::video

namespace engine::shell {

// One line of a script: its number (from 1) and its blank-separated words, the command first.
struct TScript_Line {
    int32_t number = 0;
    std::vector<std::string> words;
};

// Words From .. To - 1 joined by one blank each (the words of a text a line splits).
std::string Join_Words(const std::vector<std::string>& words, size_t from, size_t to);

// Exit codes of a scripted run.
inline constexpr int Exit_Script_Error = 2;
inline constexpr int Exit_Exception = 3;
inline constexpr int Exit_Check_Failed = 4;  // a failed check, or something the dialog service showed

class TScript_Tree_View;
class TGame_Query;

// What a script drives.
struct TScript_Context {
    platform::forms::TApplication& application;
    platform::video::TVideo_System& video;
    platform::video::TWindow_Host& window;
    platform::Test_Clock& clock;
    std::function<bool()> exception_seen;  // an exception reached the game
    std::string base_folder;               // relative shot files start here (ends in '/')
    // The control tree as scripts read it; none without one.
    const TScript_Tree_View* tree = nullptr;
    // What the dialog service showed since the last call; empty when nothing.
    std::function<std::string()> take_shown_dialogs;
    // Turns the drawing of the frames on or off; none draws them all.
    std::function<void(bool drawn)> draw_frames;
};

class TScript_Runner;

// A row of the command table: the name (the line's first word), its arguments for messages, the
// check of a line (an empty text when it is good) and what it does (false with Error set when it
// failed).
struct TScript_Command {
    const char* name;
    const char* usage;
    std::string (*check)(const TScript_Line& line);
    bool (*run)(TScript_Runner& runner, const TScript_Line& line, std::string& error);
};

// Every command, one row each.
std::span<const TScript_Command> Script_Commands();
const TScript_Command* Find_Script_Command(const std::string& name);

// Splits and checks a whole script; a line that is empty or starts with '#' is skipped. False
// with Error ("line N: ...") at the first bad line.
bool Parse_Script(const std::string& text, std::vector<TScript_Line>& lines, std::string& error);

class TScript_Runner {
public:
    TScript_Runner(TScript_Context context, std::vector<TScript_Line> lines);

    // One loop turn: runs commands until one takes turns, then lets a turn pass.
    void Turn();
    bool Finished() const { return finished_; }
    int Exit_Code() const { return exit_code_; }
    // The exit code once the program has closed: a program that closed on its own before the
    // script reached its last line fails the run at the first line it did not reach.
    int Exit_Code_After_Close() const;

    // For the commands.
    TScript_Context& Context() { return context_; }
    // The next Count turns pass without commands; with Drawn false their frames are not drawn.
    void Wait_Turns(int32_t count, bool drawn = true);
    // Ends the run: the program closes as normally (a quit), then exits with Code.
    void Finish(int code);
    // Waits until Holds is true (asked now and at the start of each later turn), at most
    // Max_Turns turns; then the run fails at Line with What and the last answer seen. With Drawn
    // false the turns waited are not drawn.
    void Wait_Until(std::function<bool(std::string& seen)> holds, int32_t max_turns, int32_t line, std::string what,
                    bool drawn = true);
    // A check failed at Line: the picture of the moment goes to "failure.bmp" in the base folder
    // and the run ends with Exit_Check_Failed. After Keep_Going the failure is written to the
    // standard output instead and the script goes on.
    void Fail_Check(int32_t line, const std::string& error);
    // From now on a failed check, and whatever the dialog service shows ("script: shown: ..."),
    // is written to the standard output and the run goes on; an exception still ends it.
    void Keep_Going() { keep_going_ = true; }
    // The picture on the screen: the launcher window's while one is shown, else the back buffer.
    bool Read_Picture(std::vector<uint32_t>& pixels, uint32_t& width, uint32_t& height);
    TGame_Query Query() const;

    static constexpr uint32_t Turn_Ms = 20;

private:
    struct TWait {
        std::function<bool(std::string& seen)> holds;
        int32_t turns_left = 0, line = 0, max_turns = 0;
        std::string what;
        bool drawn = true;
    };

    void Pass_Turn();
    void Set_Drawn(bool drawn);
    void Stop(int32_t line, const std::string& error, int code);
    // False when the wait ended the run.
    bool Check_Wait();

    TScript_Context context_;
    std::vector<TScript_Line> lines_;
    size_t next_ = 0;
    int32_t turns_left_ = 0;
    bool drawn_ = true;
    bool finished_ = false;
    bool keep_going_ = false;
    int exit_code_ = 0;
    std::optional<TWait> wait_;
};

}  // namespace engine::shell
