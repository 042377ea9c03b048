#pragma once
// Where things lie on the inventory screen, relative to its top-left corner (the screen is the
// whole 1024 x 768 back buffer). A box or cell is 41 x 41 pixels, both edges included: a point
// hits it from its corner to the corner + 40. Cells and pages are numbered from 1.

#include <cstdint>
#include <string_view>

class TShip;

namespace inventory_layout {

inline constexpr int32_t Cell_Size = 41;  // pitch of every grid of boxes and cells
inline constexpr int32_t Cell_Span = 40;  // from a corner to the last pixel of its box

inline constexpr int32_t Ship_Picture_X = 173, Ship_Picture_Y = 35;
inline constexpr int32_t Mount_Origin_X = 172, Mount_Origin_Y = 34;

inline constexpr int32_t Cargo_X = 722, Cargo_Y = 440, Cargo_Columns = 6, Cargo_Rows = 6;
inline constexpr int32_t Cargo_Pages = 3, Cargo_Cells_Per_Page = Cargo_Columns * Cargo_Rows;
// Page tab P spans Tab_X(P)..Tab_X(P) + 81 and 416..439; its mark is drawn at (Tab_X(P) + 1, 417).
inline constexpr int32_t Page_Tab_Top = 416, Page_Tab_Bottom = 439, Page_Tab_Width = 82;
inline constexpr int32_t Page_Tab_X(int32_t page) { return 722 + Page_Tab_Width * (page - 1); }
// Right page tabs: 0 statistics, 1 display options.
inline constexpr int32_t Right_Tab_Top = 52, Right_Tab_Bottom = 75;
inline constexpr int32_t Statistics_Tab_Left = 722, Statistics_Tab_Right = 844;
inline constexpr int32_t Options_Tab_Left = 845, Options_Tab_Right = 967;
inline constexpr int32_t Options_Picture_X = 721, Options_Picture_Y = 51;

inline constexpr int32_t Option_Toggle_X = 934;
// Toggle 1..9; the overlays (5..9) sit 8 pixels lower.
inline constexpr int32_t Option_Toggle_Y(int32_t i) { return 94 + 32 * (i - 1) + (i >= 5 ? 8 : 0); }

inline constexpr int32_t Close_Button_X = 833, Close_Button_Y = 694;
inline constexpr int32_t Repair_Button_X = 48, Repair_Button_Y = 696;
inline constexpr int32_t Category_List_X = 49, Category_List_Y = 76, Category_List_Width = 122,
                         Category_List_Height = 216, Category_Row_Height = 12, Category_Rows_With_Scroll = 18;

// Shelf cell K (1..27) of the store, side cell K (1..45) of the jettison and storage panels.
inline constexpr int32_t Panel_Cell_X(int32_t k) { return 48 + Cell_Size * ((k - 1) % 3); }
inline constexpr int32_t Shelf_Cell_Y(int32_t k) { return 316 + Cell_Size * ((k - 1) / 3); }
inline constexpr int32_t Side_Cell_Y(int32_t k) { return 70 + Cell_Size * ((k - 1) / 3); }

inline constexpr int32_t Panel_Title_X = 49, Panel_Title_Y = 31;
// The title ends before the ship's panel.
inline constexpr int32_t Panel_Title_Width = Mount_Origin_X - Panel_Title_X - 1;
inline constexpr int32_t Message_Centre_X = 445, Message_Y = 726;
// The keys that change a mount look at the mouse only within this area.
inline constexpr int32_t Mount_Keys_Left = 172, Mount_Keys_Right = 720, Mount_Keys_Top = 34, Mount_Keys_Bottom = 734;

// Whether (X, Y) lies in the box whose corner is (Left, Top).
inline constexpr bool In_Box(int32_t x, int32_t y, int32_t left, int32_t top) {
    return x >= left && x <= left + Cell_Span && y >= top && y <= top + Cell_Span;
}

// The mount table of a ship as the screen reads it; entries beyond a table give 0 or empty.
struct TMount {
    int32_t X = 0, Y = 0;           // the box's corner on the screen, from the screen's corner
    uint8_t Box_Kind = 0;           // cell of the box sheet
    uint16_t Firing_Point = 0;      // 0: none
    std::string_view Type;          // "armor", "weapon (light)" ...
    std::string_view Label;         // drawn in an empty mount
};
TMount Mount_Of(const TShip& ship, int32_t mount);

// Cargo cell (Row, Column) of a page and the slot it shows.
inline constexpr int32_t Cargo_Cell_X(int32_t column) { return Cargo_X + Cell_Size * column; }
inline constexpr int32_t Cargo_Cell_Y(int32_t row) { return Cargo_Y + Cell_Size * row; }
inline constexpr int32_t Cargo_Slot(int32_t mounts, int32_t page, int32_t row, int32_t column) {
    return mounts + Cargo_Columns * row + column + 1 + Cargo_Cells_Per_Page * (page - 1);
}

}  // namespace inventory_layout
