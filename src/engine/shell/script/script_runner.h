#pragma once
// The scripted run of the program (kestrune --script FILE): one command a line, carried out at the
// start of the loop turns of whichever window runs (a launcher window or the game), with the test
// clock moving 20 ms a turn. Input goes through the platform's event queue as typed input does.
// A bad line stops the run with its number; so does an exception that reaches the game.

#include <cstdint>
#include <functional>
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

// Exit codes of a scripted run.
inline constexpr int Exit_Script_Error = 2;
inline constexpr int Exit_Exception = 3;

// What a script drives.
struct TScript_Context {
    platform::forms::TApplication& application;
    platform::video::TVideo_System& video;
    platform::video::TWindow_Host& window;
    platform::Test_Clock& clock;
    std::function<bool()> exception_seen;  // an exception reached the game
    std::string base_folder;               // relative shot files start here (ends in '/')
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

    // For the commands.
    TScript_Context& Context() { return context_; }
    // The next Count turns pass without commands; the first of them moves the clock Step_Ms.
    void Wait_Turns(int32_t count, uint32_t step_ms = Turn_Ms);
    // Ends the run: the program closes as normally (a quit), then exits with Code.
    void Finish(int code);

    static constexpr uint32_t Turn_Ms = 20;

private:
    void Pass_Turn();
    void Stop(int32_t line, const std::string& error, int code);

    TScript_Context context_;
    std::vector<TScript_Line> lines_;
    size_t next_ = 0;
    int32_t turns_left_ = 0;
    uint32_t next_step_ms_ = Turn_Ms;
    bool finished_ = false;
    int exit_code_ = 0;
};

}  // namespace engine::shell
