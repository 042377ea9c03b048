#pragma once
// The galaxy map's grid: 121 x 121 cells of 20 pixels, each system owning the 2 x 2 block of cells
// around the centre of its 40 x 40 icon, the part of the grid the screen shows (scrolled, clamped
// to the grid) and the geometry of the links between systems. A system whose position lies outside
// 1..60 or whose colour lies outside 1..8 is left off the map (logged once), and so are its links.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

class TQuadrant_Map_System;
class TQuadrant_Map_System_List;

struct TGrid_Point {
    int32_t x = 0, y = 0;
    friend bool operator==(const TGrid_Point&, const TGrid_Point&) = default;
};

// A link as the map draws it: its line from A to B and the markers' corners (A and B less 6, 6),
// each marker shown only while its system's centre cell is on screen.
struct TGalaxy_Link {
    int32_t From = 0;    // 1-based position in the galaxy map
    uint16_t To_ID = 0;  // the linked system's ID
    uint8_t Type = 0;          // colour 1..8
    TGrid_Point A, B;
    bool Marker_A = false, Marker_B = false;
};

class TGalaxy_Grid {
public:
    static constexpr int32_t Grid_Size = 121;  // columns and rows 0..120
    static constexpr int32_t Cell_Pixels = 20;
    static constexpr int32_t Max_Position = 60;
    static constexpr int32_t Colour_Count = 8;
    static constexpr int32_t Link_Gap = 35;  // pixels between a system's centre and its link line

    // The current system is the one named Current_Name exactly; Screen: the screen's size.
    TGalaxy_Grid(const TQuadrant_Map_System_List& map, std::string_view current_name, int32_t screen_width,
                 int32_t screen_height);

    // Position and colour within the map's limits.
    static bool On_Map(const TQuadrant_Map_System& system);
    // From P toward Q by L pixels; false (and no point) when P and Q are one point.
    static bool Point_Toward(TGrid_Point p, TGrid_Point q, int32_t l, TGrid_Point& result);

    // The system drawn in cell (C, R), 1-based; 0 for none and outside the grid.
    int32_t Cell(int32_t c, int32_t r) const;
    // The centre of the system's icon on the screen.
    TGrid_Point Centre(const TQuadrant_Map_System& system) const;

    void Scroll_By(int32_t columns, int32_t rows);
    // The cell under the screen point becomes the centre of the view.
    void Centre_On(int32_t x, int32_t y);
    void Clamp();

    // Every link to draw, each pair once (from the system whose list position is below the other's
    // ID): both ends on the map and visible, distinct centres and a colour in 1..8.
    template <typename F>
    void For_Each_Link(const TQuadrant_Map_System_List& map, F&& visit) const;

    int32_t Visible_Columns = 0, Visible_Rows = 0;
    int32_t Half_Columns = 0, Half_Rows = 0;
    int32_t Scroll_X = 0, Scroll_Y = 0;
    int32_t Current_System = 0;  // 1-based; 0 when the current system is not on the map

private:
    bool Link_Of(const TQuadrant_Map_System_List& map, int32_t s, int32_t k, TGalaxy_Link& link) const;

    std::vector<int32_t> cells_;  // column c, row r at r * Grid_Size + c
};

#include "campaign/quadrant_map.h"

template <typename F>
void TGalaxy_Grid::For_Each_Link(const TQuadrant_Map_System_List& map, F&& visit) const {
    TGalaxy_Link link;
    for (int32_t s = 1; s <= map.System_Count(); ++s) {
        const TQuadrant_Map_System& system = map.Get_System(s);
        if (!system.Visible || !On_Map(system)) continue;
        for (int32_t k = 1; k <= system.Link_Count(); ++k)
            if (Link_Of(map, s, k, link)) visit(link);
    }
}
