#pragma once
// The start menu's credits: the contributors as text scrolling up on its own background, with a
// picture beside them, each shown 5 s with 2 s gaps: ten contributor pictures first, then ship
// profiles picked at random. It lives only while it is open.

#include <cstdint>
#include <string>

#include "interface/dialogs/game_dialog.h"

// "ShipPortraitProfile_" + race + "_" + hull + ".bmp" of pick 1..54; empty outside.
std::string Ship_Profile_File(int32_t pick);
// The portrait file of contributor picture 1..10; empty outside.
std::string Contributor_Picture_File(int32_t number);

class TCredits_Screen {
public:
    static constexpr int32_t Picture_Shown_Ms = 5000, Picture_Gap_Ms = 2000;
    static constexpr int32_t Contributor_Pictures = 10, Ship_Profiles = 54;
    // The text rises one pixel every this many milliseconds.
    static constexpr int32_t Scroll_Step_Ms = 40;

    TCredits_Screen();

    void Advance(int32_t elapsed_ms);
    // The whole screen.
    void Draw(TCanvas* canvas, int32_t screen_width, int32_t screen_height) const;

    bool Picture_Shown() const { return picture_shown_; }
    // The picture shown or next to show, counted from 1.
    int32_t Picture_Number() const { return picture_number_; }
    const std::string& Picture_File() const { return picture_file_; }
    int32_t Text_Position() const { return text_position_; }

private:
    void Show_Picture();

    TDialog_Picture background_;
    TDialog_Picture picture_;
    std::string picture_file_;
    int32_t scroll_ms_ = 0;
    int32_t picture_ms_ = 0;
    bool picture_shown_ = false;
    int32_t text_position_ = 0;  // pixels the text has risen
    int32_t picture_number_ = 1;
};
