/*
 * Runs the start menu's credits screen: a fixed list of heading and name lines scrolls up through
 * the text well of a 1024 x 768 background, and a picture well beside it cycles through pictures.
 * Advance is the only clock. It turns elapsed milliseconds into pixels of rise and into the show
 * and gap timing of the picture, and Draw only reads the state Advance leaves. The ten contributor
 * files come first, then random picks among the 54 ship profiles, whose names are built from the
 * race and hull table.
 */
#include "interface/dialogs/menus/credits_screen.h"

#include <array>
#include <iterator>

#include "engine/render/fonts.h"
#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "foundation/utilities.h"

namespace {

struct TCredit_Line {
    bool heading;
    const char* text;
};

constexpr TCredit_Line Credit_Lines[] = {
    {true, "Kestrune"},
    {false, "A Tobrecht game"},
    {false, ""},
    {true, "Design"},
    {false, "Ilse Tobrecht"},
    {false, "Marten Vos"},
    {false, ""},
    {true, "Programming"},
    {false, "Marten Vos"},
    {false, "Oda Lindqvist"},
    {false, "Pieter Haan"},
    {false, ""},
    {true, "Ships, Stations and Worlds"},
    {false, "Sanne Okafor"},
    {false, "Jorun Bell"},
    {false, ""},
    {true, "Campaigns and Writing"},
    {false, "Ilse Tobrecht"},
    {false, "Tamsin Reed"},
    {false, ""},
    {true, "Sound and Music"},
    {false, "Emil Vantongeren"},
    {false, ""},
    {true, "Testing"},
    {false, "The crew of the Halvard Reach"},
    {false, "Everyone who flew the Brink Expanse"},
    {false, ""},
    {true, "Thank you for playing"},
};

constexpr int32_t Credits_Heading_Font = 8, Credits_Name_Font = 9;
constexpr int32_t Credits_Heading_Height = 26, Credits_Name_Height = 18;
// The text well and the picture well of the background (1024 x 768).
constexpr int32_t Credits_Text_Left = 40, Credits_Text_Top = 60, Credits_Text_Right = 600, Credits_Text_Bottom = 700;
constexpr int32_t Credits_Picture_Left = 640, Credits_Picture_Top = 200, Credits_Picture_Right = 984, Credits_Picture_Bottom = 520;

constexpr const char* Contributor_Picture_Files[] = {
    "Face_Commander.bmp", "Face_Trader.bmp",    "Face_Vaskar.bmp", "Face_Scientist.bmp", "System_Halvard.bmp",
    "System_Corra.bmp",   "System_Ostrel.bmp",  "System_Verrin.bmp", "System_Tamsk.bmp",  "System_Quill.bmp",
};

// Hull slots past those listed are null in the std::array and are skipped, so the races give 10 +
// 4 + 6 + 1 + 5 + 7 + 12 + 9 = 54 picks.
struct TProfile_Race {
    const char* race;
    std::array<const char*, 12> hulls;  // empty entries end the list
};
// In pick order.
constexpr TProfile_Race Profile_Races[] = {
    {"Ostravel",
     {"Battleship", "Carrier", "Cruiser", "Cruiser2", "Destroyer", "Fighter", "Freighter", "Frigate", "Satellite",
      "Starbase"}},
    {"Thessik", {"Cruiser", "Destroyer", "Freighter", "Starbase"}},
    {"Ulmarin", {"Cruiser", "Destroyer", "Fighter", "Freighter", "Satellite", "Starbase"}},
    {"Neutral", {"Freighter"}},
    {"Pirate", {"Cruiser", "Destroyer", "Fighter", "Freighter", "Starbase"}},
    {"Qorveth", {"Battleship", "Cruiser", "Destroyer", "Dreadnought", "Fighter", "Portal", "Starbase"}},
    {"Terran",
     {"Battlecruiser", "Battleship", "Carrier", "Cruiser", "Cruiser2", "Destroyer", "Fighter", "Freighter", "Frigate",
      "Frigate2", "Satellite", "Starbase"}},
    {"Brennol",
     {"Battleship", "Carrier", "Cruiser", "Cruiser2", "Destroyer", "Fighter", "Freighter", "Satellite", "Starbase"}},
};

// Sums each line's step: 8 headings x 26 + 20 other lines x 18 = 568 pixels with the list as it
// stands.
int32_t Credits_Text_Height() {
    int32_t h = 0;
    for (const TCredit_Line& line : Credit_Lines) h += line.heading ? Credits_Heading_Height : Credits_Name_Height;
    return h;
}

std::string Credits_Portrait_Path(const std::string& file) {
    return Path_Settings && !file.empty() ? Path_Settings->Get_Portrait_File(file) : std::string();
}

}  // namespace

// Counts non-null hulls race by race in table order. Pick 11 is the first hull of the second race,
// ShipPortraitProfile_Thessik_Cruiser.bmp. Zero, negative or too-large picks fall through to an
// empty name.
std::string Ship_Profile_File(int32_t pick) {
    int32_t n = 0;
    for (const TProfile_Race& race : Profile_Races)
        for (const char* hull : race.hulls)
            if (hull && ++n == pick) return std::string("ShipPortraitProfile_") + race.race + "_" + hull + ".bmp";
    return {};
}

std::string Contributor_Picture_File(int32_t number) {
    if (number < 1 || number > int32_t(std::size(Contributor_Picture_Files))) return {};
    return Contributor_Picture_Files[number - 1];
}

TCredits_Screen::TCredits_Screen()
    : background_(Setting_Path(&TPath_Settings::Get_Dlg_Credits_Bmp), "f_dds_Credits") {}

void TCredits_Screen::Show_Picture() {
    // Numbers up to Contributor_Pictures take the fixed list. Past that, each showing draws a
    // fresh random profile, so profiles can repeat.
    picture_file_ = picture_number_ <= Contributor_Pictures ? Contributor_Picture_File(picture_number_)
                                                            : Ship_Profile_File(Random_Range(1, Ship_Profiles));
    picture_ = TDialog_Picture(Credits_Portrait_Path(picture_file_), "Credits_Picture");
    picture_shown_ = true;
}

void TCredits_Screen::Advance(int32_t elapsed_ms) {
    if (elapsed_ms <= 0) return;
    scroll_ms_ += elapsed_ms;
    // Whole steps become pixels and the remainder carries over: 100 ms from 0 gives 2 pixels and
    // keeps 20 ms. The block restarts once it has risen past 640 + 568 = 1208, about 48 s.
    text_position_ += scroll_ms_ / Scroll_Step_Ms;
    scroll_ms_ %= Scroll_Step_Ms;
    // Round again once the last line has left the top.
    if (text_position_ > Credits_Text_Bottom - Credits_Text_Top + Credits_Text_Height()) text_position_ = 0;

    picture_ms_ += elapsed_ms;
    // The screen starts hidden at number 1, so the first picture appears after 2000 ms and stays
    // 5000 ms. Each switch resets the clock and drops any surplus.
    if (picture_shown_ && picture_ms_ >= Picture_Shown_Ms) {
        picture_ = TDialog_Picture();
        picture_shown_ = false;
        picture_ms_ = 0;
        ++picture_number_;
    } else if (!picture_shown_ && picture_ms_ >= Picture_Gap_Ms) {
        Show_Picture();
        picture_ms_ = 0;
    }
}

void TCredits_Screen::Draw(TCanvas* canvas, int32_t screen_width, int32_t screen_height) const {
    const int32_t ox = (screen_width - 1024) / 2, oy = (screen_height - 768) / 2;
    background_.Draw(ox, oy);
    if (picture_shown_)
        picture_.Draw(ox + (Credits_Picture_Left + Credits_Picture_Right - picture_.Width()) / 2,
                      oy + (Credits_Picture_Top + Credits_Picture_Bottom - picture_.Height()) / 2);
    if (!canvas) return;
    // Only lines wholly inside the well are written.
    int32_t y = oy + Credits_Text_Bottom - text_position_;
    for (const TCredit_Line& line : Credit_Lines) {
        const int32_t h = line.heading ? Credits_Heading_Height : Credits_Name_Height;
        // A line is written only when its whole height fits in the well and its text is not empty.
        // y still advances for every line, so the spacing holds.
        if (y >= oy + Credits_Text_Top && y + h <= oy + Credits_Text_Bottom && *line.text)
            Write_Centred(*canvas, line.heading ? Credits_Heading_Font : Credits_Name_Font, ox + (Credits_Text_Left + Credits_Text_Right) / 2, y,
                          line.text);
        y += h;
    }
}
