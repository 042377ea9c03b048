#pragma once
// The window library's multi-line text box as a read-only viewer: lines word-wrapped to its width
// in its font, a vertical scroll bar always there, scrolled by the bar, the wheel and the keys.
// It keeps the rows and the scrolling and answers the mouse and keys; the form draws it from the
// rectangles and rows it gives. Rows are 0-based, as the window library counts them.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/scroll_bar.h"
#include "platform/forms/string_grid.h"

namespace platform::video {
class TFont;
}

namespace platform::forms {

class TMemo {
public:
    // The sunken edge inside the bounds, the bar's width, and the gap before the text.
    static constexpr int32_t Edge = 2, Scroll_Bar_Width = 16, Margin = 2;

    // The whole box; the lines are wrapped again to the new width.
    void Set_Bounds(const platform::video::TRect& bounds);
    const platform::video::TRect& Bounds() const { return bounds_; }
    // The font the rows are measured in; without one nothing is wrapped (one row per line).
    void Set_Font(platform::video::TFont* font);

    // Replaces the lines, wraps them and scrolls to the top.
    void Set_Lines(std::vector<std::string> lines);
    const std::vector<std::string>& Lines() const { return lines_; }

    // The rows the lines wrap into (at least one, empty).
    int32_t Row_Count() const { return rows_.Row_Count(); }
    const std::string& Row(int32_t row) const { return rows_.Cell(row); }
    int32_t Row_Height() const { return rows_.Row_Height(); }
    int32_t Top_Row() const { return rows_.Top_Row(); }
    // Kept within 0 .. the top row of the last page.
    void Set_Top_Row(int32_t top);
    int32_t Visible_Row_Count() const { return rows_.Visible_Row_Count(); }

    // Where the rows are written, inside the edge and left of the bar.
    const platform::video::TRect& Text_Rect() const { return rows_.Bounds(); }
    const TScroll_Bar& Scroll_Bar() const { return bar_; }

    // Up and down a row, page up and down, home and end (with Ctrl or without): true when the key
    // was one of them.
    bool Key_Down(uint16_t key);
    // Three rows a notch, away from the player upwards.
    void Mouse_Wheel(int32_t notches);
    // The scroll bar's mouse; each returns whether the memo must be drawn again.
    bool Mouse_Down(int32_t x, int32_t y);
    bool Mouse_Move(int32_t x, int32_t y);
    bool Mouse_Up();

private:
    void Wrap();
    void Sync_Bar();

    platform::video::TRect bounds_;
    platform::video::TFont* font_ = nullptr;
    std::vector<std::string> lines_;
    TString_Grid rows_;
    TScroll_Bar bar_;
};

}  // namespace platform::forms
