/*
 * Builds the galaxy map's cell grid from the campaign's systems and keeps the scroll position of
 * the screen's view over it. The constructor stamps each on-map system's 1-based index into its 2
 * x 2 block, logs and skips the others, records the current system and scrolls to it. Clamp then
 * keeps the view inside the grid after every scroll change. Centre, Point_Toward and Link_Of turn
 * system positions into view pixels for link lines and markers.
 */
#include "interface/dialogs/maps/galaxy_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/game_log.h"
#include "platform/sys/text.h"

namespace {

constexpr uint8_t Galaxy_Log = 5;

// The block of system position P (1..60) starts at cell 2 (P - 1).
int32_t Galaxy_Block_Start(int32_t p) { return 2 * (p - 1); }

}  // namespace

TGalaxy_Grid::TGalaxy_Grid(const TQuadrant_Map_System_List& map, std::string_view current_name, int32_t screen_width,
                           int32_t screen_height)
    : cells_(size_t(Grid_Size) * Grid_Size, 0) {
    // A screen narrower than one cell gives 0 visible columns; std::max also keeps negative sizes
    // at 0.
    Visible_Columns = std::max(0, screen_width / Cell_Pixels);
    Visible_Rows = std::max(0, screen_height / Cell_Pixels);
    Half_Columns = Visible_Columns / 2;
    Half_Rows = Visible_Rows / 2;
    for (int32_t i = 1; i <= map.System_Count(); ++i) {
        const TQuadrant_Map_System& s = map.Get_System(i);
        if (!On_Map(s)) {
            Write_Log(Galaxy_Log, "Galaxy map: " + s.Name + " at " + platform::Int_To_Str(s.X) + ", " +
                                   platform::Int_To_Str(s.Y) + " of colour " + platform::Int_To_Str(s.System_Type) +
                                   " is left off the map");
            continue;
        }
        // Position 1 covers cells 0 and 1, and position 60 covers cells 118 and 119; X = 3 fills
        // columns 4 and 5.
        const int32_t c = Galaxy_Block_Start(s.X), r = Galaxy_Block_Start(s.Y);
        for (int32_t dr = 0; dr < 2; ++dr)
            for (int32_t dc = 0; dc < 2; ++dc) cells_[size_t(r + dr) * Grid_Size + size_t(c + dc)] = i;
        // If several systems share the name, the last one in the list wins.
        if (s.Name == current_name) {
            Current_System = i;
            // Places the block near the middle of the view: X = 30 (column 58) on a 40-column view
            // gives 58 - 20 + 2 = 40, which Clamp then limits.
            Scroll_X = c - Half_Columns + 2;
            Scroll_Y = r - Half_Rows + 2;
        }
    }
    Clamp();
}

bool TGalaxy_Grid::On_Map(const TQuadrant_Map_System& system) {
    return system.X >= 1 && system.X <= Max_Position && system.Y >= 1 && system.Y <= Max_Position &&
           system.System_Type >= 1 && system.System_Type <= Colour_Count;
}

bool TGalaxy_Grid::Point_Toward(TGrid_Point p, TGrid_Point q, int32_t l, TGrid_Point& result) {
    const double dx = double(p.x) - q.x, dy = double(p.y) - q.y;
    // The distance is truncated to whole pixels, so points less than one pixel apart count as one
    // point.
    const auto d = static_cast<int64_t>(std::sqrt(dx * dx + dy * dy));
    if (d == 0) return false;
    const auto step = [&](int32_t from, int32_t to) {
        // Each axis moves L/d of its own difference, truncated. For example, P (0,0), Q (30,40)
        // and L 35 give d 50, moves of 21 and 28, and the result (21, 28).
        const auto move = static_cast<int32_t>(double(l) / double(d) * std::abs(double(to) - from));
        return to > from ? from + move : from - move;
    };
    result = {step(p.x, q.x), step(p.y, q.y)};
    return true;
}

int32_t TGalaxy_Grid::Cell(int32_t c, int32_t r) const {
    if (c < 0 || r < 0 || c >= Grid_Size || r >= Grid_Size) return 0;
    return cells_[size_t(r) * Grid_Size + size_t(c)];
}

TGrid_Point TGalaxy_Grid::Centre(const TQuadrant_Map_System& system) const {
    return {(Galaxy_Block_Start(system.X) + 1 - Scroll_X) * Cell_Pixels, (Galaxy_Block_Start(system.Y) + 1 - Scroll_Y) * Cell_Pixels};
}

void TGalaxy_Grid::Clamp() {
    // The largest scroll is Grid_Size - 1 - the visible count, so with 40 columns Scroll_X stays
    // within 0..80. A view wider than the grid is pinned at 0.
    Scroll_X = std::clamp(Scroll_X, 0, std::max(0, Grid_Size - 1 - Visible_Columns));
    Scroll_Y = std::clamp(Scroll_Y, 0, std::max(0, Grid_Size - 1 - Visible_Rows));
}

void TGalaxy_Grid::Scroll_By(int32_t columns, int32_t rows) {
    Scroll_X += columns;
    Scroll_Y += rows;
    Clamp();
}

void TGalaxy_Grid::Centre_On(int32_t x, int32_t y) {
    // x / Cell_Pixels is the view column under the point; adding Scroll_X makes it a grid column,
    // and the same offset as in the constructor brings it near the middle.
    Scroll_X = x / Cell_Pixels + Scroll_X - Half_Columns + 2;
    Scroll_Y = y / Cell_Pixels + Scroll_Y - Half_Rows + 2;
    Clamp();
}

bool TGalaxy_Grid::Link_Of(const TQuadrant_Map_System_List& map, int32_t s, int32_t k, TGalaxy_Link& link) const {
    const TQuadrant_Map_System& from = map.Get_System(s);
    if (k > from.Link_Types.Count()) return false;
    const uint16_t id = from.Link_System_IDs[k];
    const uint8_t type = from.Link_Types[k];
    // A link is kept only when the target ID is above the source's list position S and the colour
    // is 1..8.
    if (id <= s || type < 1 || type > Colour_Count) return false;
    const TQuadrant_Map_System* to = map.Find_System_By_ID(id);
    if (!to || !to->Visible || !On_Map(*to)) return false;
    const TGrid_Point cs = Centre(from), ct = Centre(*to);
    TGrid_Point a, b;
    // Each end is pulled Link_Gap pixels in from its centre toward the other, leaving the icons
    // clear. If the two centres coincide, the link is dropped.
    if (!Point_Toward(cs, ct, Link_Gap, a) || !Point_Toward(ct, cs, Link_Gap, b)) return false;
    const auto on_screen = [&](const TQuadrant_Map_System& system) {
        // Uses the same centre cell as Centre, checked against the view's extent, with the far
        // edge included.
        const int32_t column = Galaxy_Block_Start(system.X) + 1 - Scroll_X, row = Galaxy_Block_Start(system.Y) + 1 - Scroll_Y;
        return column >= 0 && column <= Visible_Columns && row >= 0 && row <= Visible_Rows;
    };
    link.From = s;
    link.To_ID = id;
    link.Type = type;
    link.A = a;
    link.B = b;
    link.Marker_A = on_screen(from);
    link.Marker_B = on_screen(*to);
    return true;
}
