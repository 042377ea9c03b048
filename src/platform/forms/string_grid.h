#pragma once
// The window library's string grid with one column and no fixed rows: rows of text in a
// rectangle of the form, a top row scrolled to, a current row, a fixed row height. It keeps the
// state and answers the mouse and the keys; the form draws the visible rows itself. Rows are
// 0-based, as the window library counts them.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/input.h"
#include "platform/video/surface.h"

namespace platform::forms {

class TString_Grid {
public:
    // Where the grid lies on its form, and its row height.
    void Set_Bounds(const platform::video::TRect& bounds) { bounds_ = bounds; }
    const platform::video::TRect& Bounds() const { return bounds_; }
    void Set_Row_Height(int32_t height) { row_height_ = height > 0 ? height : 1; }
    int32_t Row_Height() const { return row_height_; }

    // Replaces the rows (at least one row remains, empty); the current and top rows go back to 0.
    void Set_Rows(std::vector<std::string> rows);
    int32_t Row_Count() const { return int32_t(rows_.size()); }
    const std::string& Cell(int32_t row) const;

    int32_t Row() const { return row_; }
    // Makes Row current (ignored outside the rows) and scrolls it into view.
    void Set_Row(int32_t row);
    int32_t Top_Row() const { return top_row_; }
    // Scrolls to Top (kept within 0 .. the last full page).
    void Set_Top_Row(int32_t top);
    // Rows that fit wholly into the grid's height.
    int32_t Visible_Row_Count() const;
    int32_t Max_Top_Row() const;

    // The row under a form point, or -1.
    int32_t Row_At(int32_t x, int32_t y) const;
    // A click makes the row under it current; true when it hit a row.
    bool Mouse_Down(int32_t x, int32_t y);
    // The wheel scrolls three rows a notch.
    void Mouse_Wheel(int32_t notches) { Set_Top_Row(top_row_ - 3 * notches); }
    // Up, down, page up, page down, home and end move the current row; true when the key was one of them.
    bool Key_Down(uint16_t key);

private:
    platform::video::TRect bounds_;
    int32_t row_height_ = 18;
    std::vector<std::string> rows_{std::string()};
    int32_t row_ = 0;
    int32_t top_row_ = 0;
};

}  // namespace platform::forms
