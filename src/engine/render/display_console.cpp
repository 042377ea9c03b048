// The status console of the followed ship: heading tape, weapon banks, energy, crew and speed bars,
// the stardate and the time rate. The readouts are display_readouts.cpp.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/device/basic_surface.h"
#include "engine/device/surface_components.h"
#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "engine/render/fonts.h"
#include "engine/render/hud_support.h"
#include "engine/render/sheet_copy.h"
#include "foundation/game_singletons.h"
#include "foundation/hud_settings.h"
#include "foundation/services/game_options_services.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"

namespace {

// Font for the heading-tape labels and for the stardate and time-rate texts.
constexpr int32_t Tape_Font = 6;
constexpr int32_t Bank_Number_Font = 8;
// Upper limit on the segments a power bar may light, so an overfull value still fits the bar.
constexpr int32_t Bar_Segments = 35;

// Indexed by Time_Rate - 1 for rates 1..7. The fourth entry is empty, and the centred-text helper
// draws nothing for empty text, so rate 4 shows no label.
constexpr std::string_view Time_Rate_Texts[] = {"Time 1/8X", "Time 1/4X", "Time 1/2X", "", "Time 2X", "Time 4X",
                                                "Time 8X"};

// The share of a bank's reload still to run, 0..1: a reload time of 0 counts as loaded unless
// time remains.
double Reload_Share(double remaining, double longest) {
    // A remaining time that is zero, negative or NaN counts as fully loaded.
    if (!(remaining > 0)) return 0;
    // Time remains but the longest reload is not positive, so the bank counts as fully reloading
    // (1).
    if (!(longest > 0)) return 1;
    // Example: 1.5 left of a 6-second reload gives 0.25. Clamping to 1 keeps an overlong remainder
    // from overfilling the box.
    return std::min(1.0, remaining / longest);
}

}  // namespace

// Draws the console parts that need the camera's followed ship only when it resolves to a ship.
// The readouts are always drawn and receive a null ship otherwise.
void TDisplay_Object::Draw_Status_Console(bool paused) {
    TShip* ship = Followed_Ship();
    if (ship) {
        Draw_Heading_Tape(*ship);
        Draw_Weapon_Banks(*ship);
        Draw_Power_Bars(*ship);
        Draw_Speed_Bar(*ship);
        Draw_Stardate();
    }
    Draw_Readouts(ship, paused);
}

void TDisplay_Object::Draw_Heading_Tape(const TShip& ship) {
    // The tape is built on the scratch surface and later copied to the back surface through the
    // tape rectangle, which trims the labels.
    auto* scratch = Scratch_Surface ? Scratch_Surface->DDBS() : nullptr;
    if (!scratch) return;
    const THUD_Settings& s = HUD_Layout();
    const TRect tape{20, 20, 150, 40};
    // The labels at the ends reach past the tape: their rows are cleared across the scratch, or
    // what falls outside would build up frame after frame (and change the scratch every frame).
    scratch->FillRect({0, tape.top, scratch->Width(), tape.bottom},
                      scratch->ColorToPixel(Scratch_Surface->ColorKey()));
    // The compass background is a 130 by 20 cell of the overlay sheet, the same size as the tape.
    Copy_Sheet_Cell(*scratch, tape.left, tape.top, f_src_ui_overlay.get(),
                    {s.Compass_X, s.Compass_Y, int64_t(s.Compass_X) + 130, int64_t(s.Compass_Y) + 20});
    // Turns the rotation into a clockwise heading in 0..2pi. fmod keeps the sign of its first
    // argument, so a rotation above 2pi gives a negative value that the next line brings back into
    // range.
    double a = std::fmod(2 * std::numbers::pi - ship.Get_Rotation_Z(), 2 * std::numbers::pi);
    if (a < 0) a += 2 * std::numbers::pi;
    // Multiplying by 180/pi gives degrees, truncated to 0..359. Example: a rotation of pi/2 gives
    // a = 3pi/2, which is 270.
    const int32_t degrees = Trunc_Int(a * 57.29577951308232);
    Set_Font_Type(*scratch, Tape_Font);
    Set_Font_Color(*scratch, Color_White());
    char buffer[16];
    // Labels only every 30 degrees. A value past 359 or below 0 is wrapped first, so heading 350
    // plus 10 prints "0". The text is centred on X.
    auto label = [&](int32_t value, int32_t x) {
        if (value % 30 != 0) return;
        const std::string_view text = Number_Text((value % 360 + 360) % 360, buffer, sizeof buffer);
        Text_Out(*scratch, x - Text_Width(*scratch, text) / 2, 22, text);
    };
    // One pixel per degree, with the current heading at x 84. The second loop starts at 1, so the
    // heading itself is not labelled twice.
    for (int32_t i = 0; i <= 61; ++i) label(degrees + i, 84 + i);
    for (int32_t i = 1; i <= 61; ++i) label(degrees - i, 84 - i);
    // The frame is copied after the labels so it lies over them.
    Draw_Heading_Tape_Frame(tape.left, tape.top);
    Direct_X.BackSurface().DrawRect(Overlay_X() + s.Compass_X, Overlay_Y() + s.Compass_Y, tape, *scratch);
}

// Banks are numbered 1..4, and the arrays are indexed by bank number, so slot 0 is never used.
void TDisplay_Object::Draw_Weapon_Banks(TShip& ship) {
    auto& back = Direct_X.BackSurface();
    const THUD_Settings& s = HUD_Layout();
    const uint32_t green = Surface_Color(0, 255, 0), yellow = Surface_Color(255, 255, 0);
    const uint32_t reload = Surface_Color(0, 0, 200);
    bool loaded[5] = {}, ready[5] = {};
    for (uint16_t n = 1; n <= 4; ++n) {
        const int32_t px = Overlay_X() + s.Weapon_Bank_X[n], py = Overlay_Y() + s.Weapon_Bank_Y[n];
        double remaining = 0, longest = 0, share = 0;
        // With no inventory, or no reload state for the bank, the bank stays unloaded and not
        // ready and has share 0. It is then drawn with no frame, a white digit and an empty fill.
        if (ship.Inventory && ship.Inventory->Group_Reload_State(n, remaining, longest)) {
            share = Reload_Share(remaining, longest);
            loaded[n] = share == 0;
            ready[n] = ship.Group_Has_Ready_Weapon(n);
        }
        // A loaded bank gets a 32-pixel outline: green if a weapon in the group is ready, yellow
        // if none is.
        if (loaded[n]) {
            const uint32_t c = ready[n] ? green : yellow;
            back.FillRect({px, py, px + 32, py + 1}, c);
            back.FillRect({px, py, px + 1, py + 32}, c);
            back.FillRect({px + 31, py, px + 32, py + 32}, c);
            back.FillRect({px, py + 31, px + 32, py + 32}, c);
        }
        // The fill height rounds up, so any share above 0 shows at least one row. Example: a share
        // of 0.25 gives Trunc(7.5 + 0.999) = 8 rows, and a share of 1 fills all 30 inner rows.
        back.FillRect({px + 1, py + 1, px + 31, py + 1 + Trunc_Int(share * 30 + 0.999)}, reload);
    }
    // The digits are drawn in a second pass, after every bank's fill, so no fill covers a digit.
    Set_Font_Type(back, Bank_Number_Font);
    for (int32_t n = 1; n <= 4; ++n) {
        const int32_t px = Overlay_X() + s.Weapon_Bank_X[n], py = Overlay_Y() + s.Weapon_Bank_Y[n];
        // The digit colour follows the frame colour. These are font colours built with Make_RGB,
        // not the surface pixel values used by the fills.
        Set_Font_Color(back, !loaded[n] ? Color_White() : ready[n] ? Color_Green() : Make_RGB(255, 255, 0));
        // The one-character buffer has no terminator; the string_view carries its length.
        const char digit[1] = {char('0' + n)};
        const std::string_view text(digit, 1);
        Text_Out(back, px + 16 - Text_Width(back, text) / 2, py + 16 - Text_Height(back, text) / 2, text);
    }
}

void TDisplay_Object::Draw_Power_Bars(const TShip& ship) {
    auto& back = Direct_X.BackSurface();
    const THUD_Settings& s = HUD_Layout();
    auto bar = [&](double current, int32_t max, int32_t x, int32_t y, uint32_t colour) {
        const int32_t value = Trunc_Int(current);
        // Nothing is drawn when the truncated value is below 1 or the maximum is below 1, which
        // also prevents a division by zero.
        if (value < 1 || max < 1) return;
        // A value above the maximum fills the bar and no more.
        const int32_t n = std::min(Bar_Segments, Trunc_Int(value * (35.0 / max) + 0.999));
        const int32_t px = Overlay_X() + x, py = Overlay_Y() + y;
        // Each segment is 3 pixels wide on a 4-pixel pitch, leaving a one-pixel gap between
        // segments.
        for (int32_t k = 0; k < n; ++k) back.FillRect({px + 4 + 4 * k, py + 4, px + 7 + 4 * k, py + 15}, colour);
    };
    bar(ship.Energy, ship.Energy_Max, s.Energy_Bar_X, s.Energy_Bar_Y, Surface_Color(64, 64, 255));
    bar(ship.Crew, ship.Crew_Max, s.Crew_Bar_X, s.Crew_Bar_Y, Surface_Color(255, 64, 255));
}

void TDisplay_Object::Draw_Speed_Bar(const TShip& ship) {
    const THUD_Settings& s = HUD_Layout();
    const int32_t px = Overlay_X() + s.Speed_Bar_X, py = Overlay_Y() + s.Speed_Bar_Y;
    if (ship.Max_Speed > 0) {
        // The current speed fills up to 143 pixels at maximum speed. Example: speed 50 of 200
        // gives 35 pixels. The fill is red while Speed_Limited is set.
        const int32_t n = Screen_Clamp(Trunc_Int(143.0 / ship.Max_Speed * ship.Speed));
        if (n > 0)
            Direct_X.BackSurface().FillRect({px + 3, py + 7, px + 3 + n, py + 12},
                                            ship.Speed_Limited ? Surface_Color(255, 0, 0) : Surface_Color(0, 255, 255));
    }
    // An AI-controlled ship shows only the speed fill: no wanted-speed markers and no bar frame.
    if (ship.AI_Controlled) return;
    // The marker scale is 142 pixels. A ship with no positive maximum speed puts the marker at the
    // bar's left end.
    const int32_t m = ship.Max_Speed > 0 ? Screen_Clamp(Trunc_Int(ship.Wanted_Speed / ship.Max_Speed * 142.0)) : 0;
    Draw_Speed_Marker_Top(px + m, py + 3);
    Draw_Speed_Marker_Bottom(px + m, py + 12);
    // The frame is drawn last, over the fill and the markers.
    Draw_Speed_Bar_Frame(px, py);
}

void TDisplay_Object::Draw_Stardate() {
    auto& back = Direct_X.BackSurface();
    const THUD_Settings& s = HUD_Layout();
    Set_Font_Type(back, Tape_Font);
    Set_Font_Color(back, Color_White());
    auto centred = [&](std::string_view text, int32_t x, int32_t y) {
        if (text.empty()) return;
        Text_Out(back, Overlay_X() + x - Text_Width(back, text) / 2, Overlay_Y() + y - Text_Height(back, text) / 2,
                 text);
    };
    centred("Stardate", s.Stardate_Title_Middle_X, s.Stardate_Title_Middle_Y);
    // Without game options, only the "Stardate" title is drawn.
    if (Game_Options) {
        centred(Game_Options->Stardate_Text(), s.Stardate_Middle_X, s.Stardate_Middle_Y);
        const uint8_t rate = Game_Options->Time_Rate;
        // Rates outside 1..7 show no time-rate text.
        if (rate >= 1 && rate <= 7) centred(Time_Rate_Texts[rate - 1], s.Time_Rate_Middle_X, s.Time_Rate_Middle_Y);
    }
}
