#pragma once
// The component report box: the description panel of the component under the mouse in the
// inventory screen (name, description, level, damage, where it fits, size, price, weapon data with
// a range table, requirements and effects). One box for the program: the inventory screen says
// which component and where, an open store sets the price percentages, and the main window draws
// the box once per frame after the cursor (Draw_Component_Report, declared with the seam).

#include <cstdint>
#include <string>

#include "engine/render/fonts.h"

class TShip_Component;

struct TComponent_Report_State {
    uint16_t Component_ID = 0;  // 0: no box
    int32_t X = 0, Y = 0;       // the hovered cell's corner
    bool Store_Item = false;    // priced as the store's offer
    std::string Extra_Text;     // shown as the cost line when set (storage retrieval)
    bool Prices_Set = false;    // while a store is open
    int32_t Buy_Percent = 0, Sell_Percent = 0;
    bool Buys_Illegal = false;
};

const TComponent_Report_State& Component_Report_State();

void Set_Component_Report(uint16_t id, int32_t x, int32_t y);
void Set_Component_Report_Flag(uint16_t id, int32_t x, int32_t y, bool store_item);
void Set_Component_Report_Text(uint16_t id, int32_t x, int32_t y, const std::string& text);
void Clear_Component_Report();
void Set_Report_Price_Modifiers(int32_t buy_percent, int32_t sell_percent, bool buys_illegal);
void Clear_Report_Price_Modifiers();
// The price the box shows; 0 when the ID names no component.
int32_t Component_Report_Price(uint16_t id);

// The box: 256 pixels wide, at least 256 high, growing in steps of 34.
inline constexpr int32_t Report_Box_Width = 256, Report_Box_Height = 256, Report_Box_Step = 34;

// The box's rectangle for a needed text height, placed from the hovered point on a screen of
// that size: 256 wide, its height grown in 34-pixel steps from 256, below the point or, near the
// bottom, above it.
struct TReport_Box {
    int32_t X = 0, Y = 0, Height = 256;
};
TReport_Box Place_Component_Report(int32_t report_x, int32_t report_y, int32_t needed, int32_t screen_width,
                                   int32_t screen_height);

// The distance between two columns of a weapon's range table: 50 for a maximum range of at least
// 360, 40 from 270, 30 from 180, 20 from 90, else 10.
int32_t Report_Range_Step(double max_range);

// Writes the lines (or only measures them) in a box at X, Y of that width; returns the height
// used. Bar_Y becomes the row of the weapon's range table the report bars go behind, 0 for a
// component that is no weapon.
int32_t Write_Component_Report(TCanvas& canvas, int32_t x, int32_t y, int32_t& bar_y, bool measure_only,
                               const TShip_Component& component, int32_t height, int32_t width);
