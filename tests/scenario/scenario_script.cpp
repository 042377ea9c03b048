/*
 * Builds the text of a run of the game's scripted mode one line at a time: every call ends in
 * Line, which appends the line and its newline and counts it, so lines_ is always the number, from
 * 1, of the line just written. Step writes a "# name" note and records that number with the name
 * in steps_, and Step_At later searches those records to lead a line number the program reports
 * back to its step.
 */
#include "scenario_script.h"

namespace scenario_test {

void Scenario_Script::Line(const std::string& line) {
    text_ += line + "\n";
    ++lines_;
}

void Scenario_Script::Step(const std::string& name) {
    Line("# " + name);
    steps_.push_back({lines_, name});
}

void Scenario_Script::Frames(int32_t n) { Line("frames " + std::to_string(n)); }

void Scenario_Script::Play(int32_t ms) { Line("step " + std::to_string(ms)); }

void Scenario_Script::Target(const std::string& name) { Line("target " + name); }

void Scenario_Script::Click(int32_t x, int32_t y, const std::string& button) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    Line("move " + at);
    Line("press " + at + " " + button);
    Line("release " + at + " " + button);
}

void Scenario_Script::Key(const std::string& name) {
    Line("key down " + name);
    Line("key up " + name);
}

void Scenario_Script::Type(const std::string& text) { Line("type " + text); }

void Scenario_Script::Wait(const std::string& condition, int32_t max_frames) {
    Line("wait " + condition + " max " + std::to_string(max_frames));
}

void Scenario_Script::Expect(const std::string& condition) { Line("expect " + condition); }

// The 0xRRGGBB colour is written as three decimal channels: 0x102030 gives "16 32 48".
void Scenario_Script::Expect_Pixel(int32_t x, int32_t y, uint32_t rgb, int32_t tolerance) {
    Line("expect pixel " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(rgb >> 16 & 0xFF) + " " +
         std::to_string(rgb >> 8 & 0xFF) + " " + std::to_string(rgb & 0xFF) + " " + std::to_string(tolerance));
}

void Scenario_Script::Shot(const std::string& file) { Line("shot " + file); }

void Scenario_Script::Dump(const std::string& file) { Line("dump state " + file); }

void Scenario_Script::Quit() { Line("quit"); }

std::string Scenario_Script::Step_At(int32_t line) const {
    std::string name;
    for (const Started& step : steps_)
        if (step.line <= line) name = step.name;
    return name;
}

}  // namespace scenario_test
