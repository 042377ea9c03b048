/*
 * Keeps the scroll and selection state of a one-column grid. Set_Row moves the current row and
 * shifts the top row just enough to show it. Set_Top_Row clamps scrolling to the last full page.
 * The mouse and key handlers go through these two methods, so those limits always hold.
 */
#include "platform/forms/string_grid.h"

#include <algorithm>

namespace platform::forms {

void TString_Grid::Set_Rows(std::vector<std::string> rows) {
    rows_ = std::move(rows);
    // At least one row is kept, so row 0 always exists.
    if (rows_.empty()) rows_.emplace_back();
    row_ = top_row_ = 0;
}

const std::string& TString_Grid::Cell(int32_t row) const {
    static const std::string none;
    return row >= 0 && row < Row_Count() ? rows_[size_t(row)] : none;
}

// Never below 1. For example, height 50 with row height 18 gives 2 rows.
int32_t TString_Grid::Visible_Row_Count() const { return std::max(1, bounds_.Height() / row_height_); }

// For example, 10 rows with 4 visible gives a maximum top row of 6.
int32_t TString_Grid::Max_Top_Row() const { return std::max(0, Row_Count() - Visible_Row_Count()); }

void TString_Grid::Set_Top_Row(int32_t top) { top_row_ = std::clamp(top, 0, Max_Top_Row()); }

void TString_Grid::Set_Row(int32_t row) {
    if (row < 0 || row >= Row_Count()) return;
    row_ = row;
    if (row_ < top_row_) Set_Top_Row(row_);
    else if (row_ >= top_row_ + Visible_Row_Count()) Set_Top_Row(row_ - Visible_Row_Count() + 1);
}

int32_t TString_Grid::Row_At(int32_t x, int32_t y) const {
    if (x < bounds_.left || x >= bounds_.right || y < bounds_.top || y >= bounds_.bottom) return -1;
    const int32_t row = top_row_ + (y - bounds_.top) / row_height_;
    // A point below the last row gives -1.
    return row < Row_Count() ? row : -1;
}

bool TString_Grid::Mouse_Down(int32_t x, int32_t y) {
    const int32_t row = Row_At(x, y);
    if (row < 0) return false;
    Set_Row(row);
    return true;
}

bool TString_Grid::Key_Down(uint16_t key) {
    const int32_t page = Visible_Row_Count();
    switch (key) {
        // Each key clamps its target into the rows, so Set_Row never ignores it.
        case VK_UP: Set_Row(std::max(0, row_ - 1)); return true;
        case VK_DOWN: Set_Row(std::min(Row_Count() - 1, row_ + 1)); return true;
        case VK_PRIOR: Set_Row(std::max(0, row_ - page)); return true;
        case VK_NEXT: Set_Row(std::min(Row_Count() - 1, row_ + page)); return true;
        case VK_HOME: Set_Row(0); return true;
        case VK_END: Set_Row(Row_Count() - 1); return true;
        default: return false;
    }
}

}  // namespace platform::forms
