/*
 * Keeps a read-only viewer's rows in a string grid and its scroll position in a scroll bar, and
 * keeps the two in step. Each change of bounds, font or lines wraps every line again. Each scroll
 * through the grid is followed by Sync_Bar, and each scroll through the bar is copied into the
 * grid.
 */
#include "platform/forms/memo.h"

#include "platform/forms/text_wrap.h"
#include "platform/video/font.h"

namespace platform::forms {

using platform::video::TRect;

void TMemo::Set_Bounds(const TRect& bounds) {
    bounds_ = bounds;
    // Bounds 0,0,200,100 give inner 2,2,198,98, a bar from x 182 to 198 and text from x 4 to 182.
    const TRect inner{bounds.left + Edge, bounds.top + Edge, bounds.right - Edge, bounds.bottom - Edge};
    bar_.Set_Bounds({inner.right - Scroll_Bar_Width, inner.top, inner.right, inner.bottom});
    rows_.Set_Bounds({inner.left + Margin, inner.top, inner.right - Scroll_Bar_Width, inner.bottom});
    Wrap();
}

void TMemo::Set_Font(platform::video::TFont* font) {
    font_ = font;
    // Without a font the row height is 1.
    rows_.Set_Row_Height(font ? font->Height() : 1);
    Wrap();
}

void TMemo::Set_Lines(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    Wrap();
}

void TMemo::Wrap() {
    std::vector<std::string> rows;
    rows.reserve(lines_.size());
    for (const std::string& line : lines_) {
        // Wrap_Text appends this line's rows to the vector, wrapped to the current text width.
        if (font_) Wrap_Text(*font_, line, Text_Rect().Width(), rows);
        else rows.push_back(line);
    }
    rows_.Set_Rows(std::move(rows));
    Sync_Bar();
}

void TMemo::Sync_Bar() {
    // The bar's last position is the grid's last top row, and its page is the number of visible
    // rows.
    bar_.Set_Range(rows_.Max_Top_Row(), rows_.Visible_Row_Count());
    bar_.Set_Position(rows_.Top_Row());
}

void TMemo::Set_Top_Row(int32_t top) {
    rows_.Set_Top_Row(top);
    Sync_Bar();
}

bool TMemo::Key_Down(uint16_t key) {
    const int32_t top = Top_Row(), page = Visible_Row_Count();
    switch (key) {
        case VK_UP: Set_Top_Row(top - 1); return true;
        case VK_DOWN: Set_Top_Row(top + 1); return true;
        case VK_PRIOR: Set_Top_Row(top - page); return true;
        case VK_NEXT: Set_Top_Row(top + page); return true;
        case VK_HOME: Set_Top_Row(0); return true;
        // Row_Count overshoots the last page; Set_Top_Row keeps it within range, which lands on
        // the last page.
        case VK_END: Set_Top_Row(Row_Count()); return true;
        default: return false;
    }
}

void TMemo::Mouse_Wheel(int32_t notches) {
    rows_.Mouse_Wheel(notches);
    Sync_Bar();
}

bool TMemo::Mouse_Down(int32_t x, int32_t y) {
    if (!bar_.Mouse_Down(x, y)) return false;
    // The bar has already kept its position within range, and the grid follows it. This also
    // returns true for a press on a disabled bar.
    rows_.Set_Top_Row(bar_.Position());
    return true;
}

bool TMemo::Mouse_Move(int32_t x, int32_t y) {
    if (!bar_.Mouse_Move(x, y)) return false;
    // The grid only moves when the drag changed the bar's position.
    rows_.Set_Top_Row(bar_.Position());
    return true;
}

bool TMemo::Mouse_Up() { return bar_.Mouse_Up(); }

}  // namespace platform::forms
