/*
 * Parses a script into checked lines and then steps through them one loop turn at a time.
 * Parse_Script splits each line into words and runs the check of its command from the table, so
 * that a bad line is caught before the run starts. Each Turn does four things in order. It ends
 * the run on an exception, or on a shown dialog unless the script said keep going. It then serves
 * a pending wait. It then runs lines until one asks for turns or sets a wait. Finally it lets a
 * turn pass by moving the test clock Turn_Ms. Finish posts a quit message once and records the
 * exit code, and failures reach it through Stop.
 */
#include "engine/shell/script/script_runner.h"

#include <cstdio>

#include "engine/shell/script/game_query.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/sys/clock.h"
#include "platform/sys/text.h"
#include "platform/video/memory_surface.h"
#include "platform/video/video_system.h"

namespace engine::shell {

std::string Join_Words(const std::vector<std::string>& words, size_t from, size_t to) {
    std::string text;
    // Only the words after the first get a leading blank, and a range past the end is cut at the
    // word count. For example, {"target","Red","Moon"} with From 1 and To 3 gives "Red Moon",
    // while From >= To gives an empty text.
    for (size_t i = from; i < to && i < words.size(); ++i) text += (i > from ? " " : "") + words[i];
    return text;
}

// A linear search of the command table by exact, case-sensitive name; it gives null when no row
// matches.
const TScript_Command* Find_Script_Command(const std::string& name) {
    for (const TScript_Command& command : Script_Commands())
        if (name == command.name) return &command;
    return nullptr;
}

bool Parse_Script(const std::string& text, std::vector<TScript_Line>& lines, std::string& error) {
    lines.clear();
    size_t start = 0;
    // Number counts every line, skipped or not, so error texts and TScript_Line numbers match the
    // file. The loop runs while start <= size, so a last line without a newline is still read, and
    // a text ending in '\n' gives one more empty line, which is skipped.
    for (int32_t number = 1; start <= text.size(); ++number) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view line = platform::Trim(std::string_view(text).substr(start, end - start));
        // This steps past the newline; after the last line, start becomes size + 1, which ends the
        // loop.
        start = end + 1;
        if (line.empty() || line.front() == '#') continue;
        TScript_Line parsed{number, {}};
        // Words are split on blanks and tabs only, and a run of them yields no empty word.
        for (size_t i = 0; i < line.size();) {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
            const size_t word = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
            if (i > word) parsed.words.emplace_back(line.substr(word, i - word));
        }
        const TScript_Command* command = Find_Script_Command(parsed.words.front());
        // An unknown command is reported by its name; a known one goes to its own check, whose
        // empty text means the line is good.
        std::string fault = command ? command->check(parsed) : "unknown command \"" + parsed.words.front() + "\"";
        if (!fault.empty()) {
            error = "line " + std::to_string(number) + ": " + fault;
            if (command) error += std::string(" (") + command->name + " " + command->usage + ")";
            // Parsing stops at the first bad line, and Lines then holds only the good lines before
            // it.
            return false;
        }
        lines.push_back(std::move(parsed));
    }
    return true;
}

TScript_Runner::TScript_Runner(TScript_Context context, std::vector<TScript_Line> lines)
    : context_(std::move(context)), lines_(std::move(lines)) {}

void TScript_Runner::Wait_Turns(int32_t count, bool drawn) {
    // This replaces any count still left rather than adding to it; Turn runs no command while the
    // count is above zero.
    turns_left_ = count;
    Set_Drawn(drawn);
}

void TScript_Runner::Pass_Turn() {
    if (turns_left_ > 0) --turns_left_;
    // The clock moves on every call, even when the count is already zero.
    context_.clock.Advance(Turn_Ms);
}

void TScript_Runner::Set_Drawn(bool drawn) {
    // Draw_Frames is called only on a change of state, and drawn_ starts true.
    if (drawn == drawn_) return;
    drawn_ = drawn;
    if (context_.draw_frames) context_.draw_frames(drawn);
}

void TScript_Runner::Finish(int code) {
    // Only the first call counts: later calls keep the first exit code and post no second quit.
    if (finished_) return;
    finished_ = true;
    exit_code_ = code;
    platform::forms::TMessage quit;
    quit.kind = platform::forms::TMessage_Kind::Quit;
    context_.application.Source().Post(quit);
}

int TScript_Runner::Exit_Code_After_Close() const {
    // A finished run, or one whose lines were all taken, reports its code; otherwise lines_[next_]
    // is the first line that was never run.
    if (finished_ || next_ >= lines_.size()) return exit_code_;
    std::fprintf(stderr, "script: line %d: the program closed before the script reached it\n", int(lines_[next_].number));
    return Exit_Check_Failed;
}

void TScript_Runner::Stop(int32_t line, const std::string& error, int code) {
    std::fprintf(stderr, "script: line %d: %s\n", int(line), error.c_str());
    Finish(code);
}

void TScript_Runner::Wait_Until(std::function<bool(std::string& seen)> holds, int32_t max_turns, int32_t line,
                                std::string what, bool drawn) {
    // The wait's turn count starts at Max_Turns, and Max_Turns is also kept for the failure text.
    // A new wait replaces any pending one.
    wait_ = TWait{std::move(holds), max_turns, line, max_turns, std::move(what), drawn};
    Set_Drawn(drawn);
}

bool TScript_Runner::Check_Wait() {
    std::string seen;
    // Holds is asked before the count is tested, so a condition that becomes true on the last
    // allowed turn still passes. With Max_Turns 3, Holds is asked four times (counts 3, 2, 1, 0),
    // and the run fails on the fourth if Holds is still false.
    if (wait_->holds(seen)) {
        wait_.reset();
        return true;
    }
    if (wait_->turns_left <= 0) {
        // The wait is moved out and cleared before Fail_Check, so under keep going the script
        // continues past it.
        const TWait wait = std::move(*wait_);
        wait_.reset();
        // A drawn wait reports frames, and an undrawn one reports clock time, widened to 64 bits
        // before the multiply. For example, 50 turns at 20 ms give "stepped 1000 ms".
        const std::string waited = wait.drawn ? "waited " + platform::Int_To_Str(wait.max_turns) + " frames"
                                              : "stepped " + platform::Int_To_Str(int64_t(wait.max_turns) * Turn_Ms) + " ms";
        Fail_Check(wait.line, waited + " for " + wait.what + "; saw \"" + seen + "\"");
        // Under keep going, Fail_Check does not finish the run, so this returns true and the
        // caller goes on.
        return !finished_;
    }
    --wait_->turns_left;
    return true;
}

bool TScript_Runner::Read_Picture(std::vector<uint32_t>& pixels, uint32_t& width, uint32_t& height) {
    if (platform::forms::TForm* form = context_.application.Active_Form()) {
        // The form is updated first so that its picture is current; with no active form, the video
        // system's back buffer is read instead.
        form->Update();
        const auto& picture = form->Picture();
        width = picture.Width(), height = picture.Height();
        // The pixel count width * height is computed in size_t, so the product does not wrap at 32
        // bits.
        pixels.assign(picture.Pixels(), picture.Pixels() + size_t(width) * height);
        return true;
    }
    return context_.video.Read_Back_Buffer(pixels, width, height);
}

void TScript_Runner::Fail_Check(int32_t line, const std::string& error) {
    if (keep_going_) {
        // Under keep going the failure is flushed to stdout at once, and nothing is stopped.
        std::printf("script: line %d: %s (going on)\n", int(line), error.c_str());
        std::fflush(stdout);
        return;
    }
    std::vector<uint32_t> pixels;
    uint32_t width = 0, height = 0;
    // The shot goes to the base folder, which ends in '/'; when no picture can be read, no file is
    // written and the run still stops.
    if (Read_Picture(pixels, width, height))
        platform::video::Write_BMP_File(context_.base_folder + "failure.bmp", pixels, width, height);
    Stop(line, error, Exit_Check_Failed);
}

TGame_Query TScript_Runner::Query() const { return TGame_Query(context_.tree); }

void TScript_Runner::Turn() {
    if (finished_) {
        // After the run has finished, each turn until the program closes still advances the clock.
        context_.clock.Advance(Turn_Ms);
        return;
    }
    const int32_t last_line = next_ > 0 ? lines_[next_ - 1].number : 0;
    // An exception ends the run even under keep going.
    if (context_.exception_seen && context_.exception_seen()) {
        Stop(last_line, "an exception reached the game", Exit_Exception);
        return;
    }
    if (context_.take_shown_dialogs) {
        // Dialogs are taken every turn, so each one is reported once; under keep going they are
        // printed and the turn carries on.
        const std::string shown = context_.take_shown_dialogs();
        if (!shown.empty() && keep_going_) {
            std::printf("script: shown: %s\n", shown.c_str());
            std::fflush(stdout);
        } else if (!shown.empty()) {
            Fail_Check(last_line, "the game showed " + shown);
            return;
        }
    }
    // A pending wait is served before any new line; while it is still open, the turn passes
    // without running a command.
    if (wait_) {
        if (!Check_Wait()) return;
        if (wait_) {
            Pass_Turn();
            return;
        }
    }
    // This runs every line that takes no turns within this one turn. Drawing is switched back on
    // before each line, so only a command that asks for undrawn turns switches it off.
    while (turns_left_ <= 0 && !wait_ && next_ < lines_.size()) {
        Set_Drawn(true);
        const TScript_Line& line = lines_[next_++];
        std::string error;
        if (!Find_Script_Command(line.words.front())->run(*this, line, error)) {
            // A command that fails ends the run with Exit_Script_Error, at its own line number.
            Stop(line.number, error, Exit_Script_Error);
            return;
        }
        if (finished_) return;
        // A newly set wait is asked once at once, in the same turn that set it.
        if (wait_ && !Check_Wait()) return;
    }
    if (turns_left_ > 0 || wait_) {
        Pass_Turn();
        return;
    }
    // The end of the script closes the program as a quit does.
    Finish(0);
    context_.clock.Advance(Turn_Ms);
}

}  // namespace engine::shell
