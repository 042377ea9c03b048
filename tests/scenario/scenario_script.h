#pragma once
// A script of the game's scripted mode, built step by step: each step starts with a note line
// naming it, so that a line number the program reports leads back to the step.

#include <cstdint>
#include <string>
#include <vector>

namespace scenario_test {

class Scenario_Script {
public:
    void Step(const std::string& name);

    void Frames(int32_t n);
    // Ms of play without drawing its frames.
    void Play(int32_t ms);
    // Moves the mouse there, presses and releases the button.
    void Click(int32_t x, int32_t y, const std::string& button = "left");
    // Presses and releases a key (a key name of the scripted mode, then its modifiers: "L ctrl").
    void Key(const std::string& name);
    void Type(const std::string& text);
    void Wait(const std::string& condition, int32_t max_frames);
    // The player's ship targets the nearest object of that name (none when there is no such object).
    void Target(const std::string& name);
    void Expect(const std::string& condition);
    void Expect_Pixel(int32_t x, int32_t y, uint32_t rgb, int32_t tolerance);
    void Shot(const std::string& file);
    void Dump(const std::string& file);
    void Quit();
    // Any other line of the scripted mode, as it stands ("print credits").
    void Command(const std::string& line) { Line(line); }

    const std::string& Text() const { return text_; }
    // The step line Line (from 1) belongs to; empty before the first step.
    std::string Step_At(int32_t line) const;

private:
    void Line(const std::string& line);

    std::string text_;
    int32_t lines_ = 0;
    struct Started {
        int32_t line;
        std::string name;
    };
    std::vector<Started> steps_;
};

}  // namespace scenario_test
