/*
 * Runs the galaxy map screen. The dialog builds a TGalaxy_Grid from the current campaign's galaxy
 * map and the screen size, and answers arrow buttons, keys and clicks by scrolling that grid. Each
 * frame, Draw_2D paints, in order: the black fill with blue grid lines and icon quarters, the link
 * lines and markers, the current-system brackets and the names. The panel background and the
 * legend go on top. The owner's scene drawing is suspended while the dialog exists and resumed by
 * its destructor.
 */
#include "interface/dialogs/maps/galaxy_map_dialog.h"

#include <algorithm>

#include "campaign/campaign.h"
#include "campaign/quadrant_map.h"
#include "engine/device/basic_surface.h"
#include "engine/render/display_object.h"
#include "engine/render/fonts.h"
#include "engine/shell/frm_main.h"
#include "foundation/path_settings.h"
#include "interface/widgets/widget_display.h"

namespace {

// The key bound to this command closes the map, as Escape does.
constexpr int32_t Display_Quadrant_Map_Command = 21;
constexpr int32_t Galaxy_Cell = TGalaxy_Grid::Cell_Pixels;

// A colour type's RGB for link lines, plus its marker and icon cells in the sheet.
struct TGalaxy_Colour {
    uint8_t red, green, blue;
    int32_t marker_x, marker_y;  // the 12 x 12 link marker
    int32_t icon_x, icon_y;      // the 40 x 40 icon
};
// Colour types 1..8 at [type - 1]; every cell is in the misc-backgrounds sheet.
constexpr TGalaxy_Colour Galaxy_Colours[] = {
    {75, 116, 236, 161, 67, 0, 67},    {116, 236, 75, 173, 67, 40, 67},  {235, 48, 74, 185, 67, 80, 67},
    {236, 234, 75, 197, 67, 120, 67},  {192, 119, 182, 161, 79, 0, 107}, {195, 151, 125, 173, 79, 40, 107},
    {238, 166, 82, 185, 79, 80, 107},  {145, 179, 141, 197, 79, 120, 107},
};
// The current system's corner pieces by quarter (c mod 2, r mod 2): the cell and its offset.
struct TCurrent_Bracket {
    int32_t cell_x, cell_y, dx, dy;
};
// Indexed [c % 2][r % 2]. Even quarters sit at offset 0 and odd quarters are shifted 6 pixels, so
// each 14 x 14 piece reaches the outer corner of the 2 x 2 block.
constexpr TCurrent_Bracket Current_Brackets[2][2] = {{{161, 92, 0, 0}, {161, 106, 0, 6}}, {{175, 92, 6, 0}, {175, 106, 6, 6}}};

// Returns null for a type outside 1..8, so the caller can skip that swatch.
const TGalaxy_Colour* Galaxy_Colour_Of(uint8_t type) {
    return type >= 1 && type <= TGalaxy_Grid::Colour_Count ? &Galaxy_Colours[type - 1] : nullptr;
}

const TQuadrant_Map_System_List* Campaign_Galaxy_Map() {
    const TCampaign* campaign = Current_Campaign();
    return campaign ? &campaign->Galaxy_Map : nullptr;
}

// Without a campaign, the grid is built from a static empty list and an empty name, so it holds no
// systems and Current_System stays 0.
TGalaxy_Grid Make_Galaxy_Grid(int32_t screen_width, int32_t screen_height) {
    static const TQuadrant_Map_System_List empty;
    const TQuadrant_Map_System_List* map = Campaign_Galaxy_Map();
    const TCampaign* campaign = Current_Campaign();
    return TGalaxy_Grid(map ? *map : empty, campaign ? std::string_view(campaign->Current_Map_Name) : std::string_view(),
                        screen_width, screen_height);
}

}  // namespace

// Suspends the owner's scene drawing while the map is open; the destructor resumes it.
TDC_Dlg_Galaxy_Map::TDC_Dlg_Galaxy_Map(TWDirectX* directx, TFrm_Main* owner)
    : TMap_Screen(directx, owner, Setting_Path(&TPath_Settings::Get_Dlg_GalaxyMap_Bmp), "Dlg Galaxy Map", 4),
      f_grid(Make_Galaxy_Grid(f_screen_width, f_screen_height)) {
    if (f_owner) f_owner->Suspend_Scene_Drawing();
}

TDC_Dlg_Galaxy_Map::~TDC_Dlg_Galaxy_Map() {
    if (f_owner) f_owner->Resume_Scene_Drawing();
}

// Arrows 1 to 4 scroll one cell left, right, up and down; any other value is ignored.
void TDC_Dlg_Galaxy_Map::Arrow_Click(int32_t arrow) {
    switch (arrow) {
        case 1: f_grid.Scroll_By(-1, 0); break;
        case 2: f_grid.Scroll_By(1, 0); break;
        case 3: f_grid.Scroll_By(0, -1); break;
        case 4: f_grid.Scroll_By(0, 1); break;
        default: break;
    }
}

// Escape or the bound key closes the map through the first button, and arrow keys scroll one cell.
// Any other key returns false as unhandled.
bool TDC_Dlg_Galaxy_Map::On_KeyDown(uint16_t& key, TShift_State shift) {
    if (key == Key_Escape || Key_Is_Bound_To(key, shift, Display_Quadrant_Map_Command)) {
        Close_Click("Button 1");
        return true;
    }
    switch (key) {
        case Key_Left: f_grid.Scroll_By(-1, 0); return true;
        case Key_Up: f_grid.Scroll_By(0, -1); return true;
        case Key_Right: f_grid.Scroll_By(1, 0); return true;
        case Key_Down: f_grid.Scroll_By(0, 1); return true;
        default: return false;
    }
}

// Clicks outside the map area are ignored. The point is made relative to the map before centring.
void TDC_Dlg_Galaxy_Map::On_MouseDown(TMouse_Button, TShift_State, int32_t x, int32_t y) {
    if (!On_Map(x, y)) return;
    f_grid.Centre_On(x - f_left, y - f_top);
}

void TDC_Dlg_Galaxy_Map::Draw_2D() {
    // The drawing helpers below dereference Canvas() and the galaxy map without checks, so this
    // guard has to come first.
    if (!Canvas() || !Campaign_Galaxy_Map()) {
        f_background.Draw(Panel_X(), Panel_Y());
        return;
    }
    Draw_Grid_And_Icons();
    Draw_Links();
    Draw_Brackets();
    Draw_Names();
    f_background.Draw(Panel_X(), Panel_Y());
    Draw_Legend();
}

void TDC_Dlg_Galaxy_Map::Draw_Grid_And_Icons() {
    TCanvas& canvas = *Canvas();
    TDisplay_Object* display = Widget_Display();
    const TQuadrant_Map_System_List& map = *Campaign_Galaxy_Map();
    // Colours come from the display when there is one; otherwise the canvas converts them.
    const uint32_t blue = display ? display->Surface_Color(0, 0, 255) : canvas.RGBToPixel(0, 0, 255);
    // The map covers what the root drew below it (its HUD buttons).
    canvas.FillRect({f_left, f_top, f_left + f_screen_width, f_top + f_screen_height},
                    display ? display->Surface_Color(0, 0, 0) : canvas.RGBToPixel(0, 0, 0));
    // The cells shown that lie on the grid.
    const int32_t columns = std::min(f_grid.Visible_Columns, TGalaxy_Grid::Grid_Size - f_grid.Scroll_X);
    const int32_t rows = std::min(f_grid.Visible_Rows, TGalaxy_Grid::Grid_Size - f_grid.Scroll_Y);
    // A line down each even column and across each even row, each in one fill.
    for (int32_t i = 0; i < columns; ++i)
        if ((f_grid.Scroll_X + i) % 2 == 0)
            canvas.FillRect({f_left + Galaxy_Cell * i, f_top, f_left + Galaxy_Cell * i + 1, f_top + Galaxy_Cell * rows}, blue);
    for (int32_t j = 0; j < rows; ++j)
        if ((f_grid.Scroll_Y + j) % 2 == 0)
            canvas.FillRect({f_left, f_top + Galaxy_Cell * j, f_left + Galaxy_Cell * columns, f_top + Galaxy_Cell * j + 1}, blue);
    // Icons need the display; without one, only the fill and the lines appear.
    if (!display) return;
    for (int32_t j = 0; j < rows; ++j) {
        for (int32_t i = 0; i < columns; ++i) {
            const int32_t c = f_grid.Scroll_X + i, r = f_grid.Scroll_Y + j;
            const int32_t x = f_left + Galaxy_Cell * i, y = f_top + Galaxy_Cell * j;
            const int32_t s = f_grid.Cell(c, r);
            if (s == 0) continue;
            const TQuadrant_Map_System& system = map.Get_System(s);
            if (!system.Visible) continue;
            // Only on-map systems are stamped into the grid, so System_Type is in 1..8 here.
            const TGalaxy_Colour& colour = Galaxy_Colours[system.System_Type - 1];
            // Each cell shows its quarter of the 40 x 40 icon; odd columns and rows take the right
            // and lower 20 pixels.
            display->Draw_Misc_Region(x, y, colour.icon_x + Galaxy_Cell * (c % 2), colour.icon_y + Galaxy_Cell * (r % 2), Galaxy_Cell, Galaxy_Cell);
        }
    }
}

void TDC_Dlg_Galaxy_Map::Draw_Links() {
    TCanvas& canvas = *Canvas();
    TDisplay_Object* display = Widget_Display();
    const TQuadrant_Map_System_List& map = *Campaign_Galaxy_Map();
    // Lines are drawn in a first pass and markers in a second, so every marker lies above every
    // line.
    f_grid.For_Each_Link(map, [&](const TGalaxy_Link& link) {
        const TGalaxy_Colour& colour = Galaxy_Colours[link.Type - 1];
        canvas.Line(f_left + link.A.x, f_top + link.A.y, f_left + link.B.x, f_top + link.B.y,
                    display ? display->Surface_Color(colour.red, colour.green, colour.blue)
                            : canvas.RGBToPixel(colour.red, colour.green, colour.blue));
    });
    if (!display) return;
    f_grid.For_Each_Link(map, [&](const TGalaxy_Link& link) {
        const TGalaxy_Colour& colour = Galaxy_Colours[link.Type - 1];
        if (link.Marker_A)
            display->Draw_Misc_Region(f_left + link.A.x - 6, f_top + link.A.y - 6, colour.marker_x, colour.marker_y, 12, 12);
        if (link.Marker_B)
            display->Draw_Misc_Region(f_left + link.B.x - 6, f_top + link.B.y - 6, colour.marker_x, colour.marker_y, 12, 12);
    });
}

void TDC_Dlg_Galaxy_Map::Draw_Brackets() {
    TDisplay_Object* display = Widget_Display();
    // Nothing is bracketed when the current system is off the map or was not found.
    if (!display || f_grid.Current_System == 0) return;
    // Cell returns 0 past the grid's edge, so this loop needs no clipping.
    for (int32_t j = 0; j < f_grid.Visible_Rows; ++j)
        for (int32_t i = 0; i < f_grid.Visible_Columns; ++i) {
            const int32_t c = f_grid.Scroll_X + i, r = f_grid.Scroll_Y + j;
            if (f_grid.Cell(c, r) != f_grid.Current_System) continue;
            // Each cell of the current system's block gets the corner piece for its quarter.
            const TCurrent_Bracket& b = Current_Brackets[c % 2][r % 2];
            display->Draw_Misc_Region(f_left + Galaxy_Cell * i + b.dx, f_top + Galaxy_Cell * j + b.dy, b.cell_x, b.cell_y, 14, 14);
        }
}

void TDC_Dlg_Galaxy_Map::Draw_Names() {
    TCanvas& canvas = *Canvas();
    const TQuadrant_Map_System_List& map = *Campaign_Galaxy_Map();
    const auto shadowed = [&](int32_t font_type, int32_t x, int32_t y, std::string_view text) {
        Set_Font_Type(canvas, font_type);
        // Centred on X but kept inside the map, the shadow one pixel right of the text included.
        const int32_t left = f_left + 1 + Centred_Text_Left(x - f_left - 1, Text_Width(canvas, text), f_screen_width - 1);
        // The black shadow is drawn first at Left, then the white text one pixel up and to the
        // left over it.
        Set_Font_Color(canvas, 0);
        Text_Out(canvas, left, y, text);
        Set_Font_Color(canvas, TDisplay_Object::Color_White());
        Text_Out(canvas, left - 1, y - 1, text);
    };
    for (int32_t j = 0; j < f_grid.Visible_Rows; ++j)
        for (int32_t i = 0; i < f_grid.Visible_Columns; ++i) {
            const int32_t c = f_grid.Scroll_X + i, r = f_grid.Scroll_Y + j;
            const int32_t s = f_grid.Cell(c, r);
            // The lower-right quarter, whose corner is the icon's centre.
            if (s == 0 || c % 2 == 0 || r % 2 == 0) continue;
            const TQuadrant_Map_System& system = map.Get_System(s);
            if (!system.Visible) continue;
            // This odd cell's top-left corner is the icon's centre. The name goes 14 pixels below
            // it, and the text lines are indented 14 pixels and spaced 12 pixels apart, starting
            // at 28.
            const int32_t x = f_left + Galaxy_Cell * i, y = f_top + Galaxy_Cell * j;
            shadowed(7, x, y + 14, system.Name);
            for (size_t n = 0; n < system.Text_Lines.size(); ++n)
                shadowed(6, x + 14, y + 28 + 12 * int32_t(n), system.Text_Lines[n]);
        }
}

void TDC_Dlg_Galaxy_Map::Draw_Legend() {
    TCanvas& canvas = *Canvas();
    TDisplay_Object* display = Widget_Display();
    const TQuadrant_Map_System_List& map = *Campaign_Galaxy_Map();
    const int32_t bx = Panel_X(), by = Panel_Y();
    // The legend is laid out in rows of four: item k goes in column (k-1) % 4, 218 pixels apart,
    // and row (k-1) / 4, 42 pixels apart. Item 6 lands at column 1, row 1.
    for (int32_t k = 1; k <= map.Legend_Item_Count(); ++k) {
        const TQuadrant_Map_Legend_Item& item = map.Legend[size_t(k - 1)];
        const int32_t x = bx + 17 + 218 * ((k - 1) % 4), y = by + 47 + 42 * ((k - 1) / 4);
        // The swatch is skipped for a type outside 1..8 or when there is no display, but the
        // description is still written.
        if (const TGalaxy_Colour* colour = Galaxy_Colour_Of(item.System_Type); colour && display)
            display->Draw_Misc_Region(x, y, colour->icon_x, colour->icon_y, 40, 40);
        Write_Text(canvas, 1, x + 50, y + 4, item.Description);
    }
}
