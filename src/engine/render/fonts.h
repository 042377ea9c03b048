#pragma once
// The game's two faces and its text drawing: thirteen numbered font types that every caller
// selects a style by, thin wrappers for text width, height and output on a canvas (the canvas of a
// surface), and two layouts: a word-wrapped block and a scrolled page with paragraph breaks.
//
// Fonts are resolved when text is measured or drawn: a face that is not installed falls back on
// the other game face, then on the system's face; the height of any text, the empty one too, is
// the font's line height and never below 1.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::device {
class TWDirectDrawBasicSurface;
}  // namespace engine::device
namespace platform::video {
class TFont;
}  // namespace platform::video

using TCanvas = engine::device::TWDirectDrawBasicSurface;

inline constexpr std::string_view Game_Sans_Face = "Game Sans";
inline constexpr std::string_view Game_Display_Face = "Game Display";

// Adds "GameSans.ttf" and then "GameDisplay.ttf" of the fonts folder to the process's fonts; a
// file that cannot be opened is logged and its face falls back when used.
void Install_Fonts();
// Removes the two faces again, in the same order.
void Remove_Fonts();

// Applies font type 1..13 to the canvas; any other number changes nothing.
void Set_Font_Type(TCanvas& canvas, int32_t font_type);
// Colour: a window colour, red in the low byte.
void Set_Font_Color(TCanvas& canvas, uint32_t color);

// The font the canvas's selection resolves to; null only when no face at all can be opened.
platform::video::TFont* Canvas_Font(const TCanvas& canvas);
int32_t Text_Width(TCanvas& canvas, std::string_view text);
int32_t Text_Height(TCanvas& canvas, std::string_view text);
// The longest start of Text, in whole characters, no wider than Width in the canvas font.
std::string_view Fitting_Start(TCanvas& canvas, std::string_view text, int32_t width);
// Draws Text with its cell's top-left corner at (X, Y) in the canvas font and colour; returns 0.
int32_t Text_Out(TCanvas& canvas, int32_t x, int32_t y, std::string_view text);
// The left edge of a text Width wide centred on Centre, moved inside a screen Screen_Width wide
// when it would run off a side (a text wider than the screen starts at 0).
int32_t Centred_Text_Left(int32_t centre, int32_t width, int32_t screen_width);

// Lays Text out word by word in the box (X, Y, Width, Height), breaking a first word wider than
// the box; Line_Height > 0 replaces the text's own. Measure_Only draws nothing. Returns the height
// used, up to the top of the last line.
int32_t Draw_Text_Wrapped(TCanvas& canvas, int32_t x, int32_t y, int32_t width, int32_t height, std::string_view text,
                          int32_t line_height, bool measure_only);
// Lays the lines out as indented paragraphs one empty line apart, the page shifted up by Scroll
// pixels; true when the end of the text lies inside the window (no further scrolling).
bool Draw_Text_Page(TCanvas& canvas, int32_t x, int32_t y, int32_t width, int32_t height,
                    const std::vector<std::string>& lines, int32_t scroll);
