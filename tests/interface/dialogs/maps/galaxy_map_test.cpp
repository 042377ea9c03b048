// The galaxy map: its grid and view at 1024 x 768, clicks, scrolling, keys and which links it
// draws.

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "../dialog_world.h"
#include "campaign/quadrant_map.h"
#include "interface/dialogs/maps/galaxy_grid.h"
#include "interface/dialogs/maps/galaxy_map_dialog.h"

namespace {

using dialogs_test::Dialog_World;

// A system of the galaxy map: ID, name, place, colour, visibility and links (ID, colour).
TQuadrant_Map_System System(uint16_t id, int x, int y, uint8_t type = 1, bool visible = true,
                            std::initializer_list<std::pair<uint16_t, uint8_t>> links = {}) {
    // Name is "S" plus the ID, coordinates are narrowed to uint16_t, and each link adds its target
    // ID and colour at the same index of two parallel lists.
    TQuadrant_Map_System s;
    s.System_ID = id;
    s.Name = "S" + std::to_string(id);
    s.X = uint16_t(x);
    s.Y = uint16_t(y);
    s.System_Type = type;
    s.Visible = visible;
    for (const auto& [to, colour] : links) {
        s.Link_System_IDs.Add(to);
        s.Link_Types.Add(colour);
    }
    return s;
}

// Gathers every link For_Each_Link reports, in the order reported.
std::vector<TGalaxy_Link> Links(const TGalaxy_Grid& grid, const TQuadrant_Map_System_List& map) {
    std::vector<TGalaxy_Link> links;
    grid.For_Each_Link(map, [&](const TGalaxy_Link& link) { links.push_back(link); });
    return links;
}

TEST(Galaxy_Grid, The_View_At_1024_By_768) {
    TQuadrant_Map_System_List map;
    map.Add_System(System(1, 1, 1));
    map.Add_System(System(2, 30, 30));
    map.Add_System(System(3, 60, 60));
    TGalaxy_Grid grid(map, "S1", 1024, 768);
    // With 20-pixel cells, 1024 / 20 = 51 columns and 768 / 20 = 38 rows; the halves truncate to
    // 25 and 19.
    EXPECT_EQ(grid.Visible_Columns, 51);
    EXPECT_EQ(grid.Visible_Rows, 38);
    EXPECT_EQ(grid.Half_Columns, 25);
    EXPECT_EQ(grid.Half_Rows, 19);
    // (1, 1): 2 - 25 and 2 - 19, clamped.
    EXPECT_EQ(grid.Current_System, 1);
    EXPECT_EQ(grid.Scroll_X, 0);
    EXPECT_EQ(grid.Scroll_Y, 0);
    // Scrolling stops where the view meets the grid's edge: 69 + 51 and 82 + 38 both make 120.
    grid.Scroll_By(1000, 1000);
    EXPECT_EQ(grid.Scroll_X, 69);
    EXPECT_EQ(grid.Scroll_Y, 82);
    // -1000 columns clamps at 0, while -1 row moves from 82 to 81.
    grid.Scroll_By(-1000, -1);
    EXPECT_EQ(grid.Scroll_X, 0);
    EXPECT_EQ(grid.Scroll_Y, 81);

    TGalaxy_Grid middle(map, "S2", 1024, 768);
    // S2 at (30, 30) owns cells 58 and 59 (2 × 30 - 2 and the next); the scroll puts 58 at 25 - 2
    // columns in, 58 - 25 + 2 = 35, and 41 rows the same way.
    EXPECT_EQ(middle.Scroll_X, 58 - 25 + 2);
    EXPECT_EQ(middle.Scroll_Y, 58 - 19 + 2);
    // Each system owns the 2 x 2 cells round its icon's centre.
    EXPECT_EQ(middle.Cell(58, 58), 2);
    EXPECT_EQ(middle.Cell(59, 59), 2);
    EXPECT_EQ(middle.Cell(57, 58), 0);
    EXPECT_EQ(middle.Cell(118, 119), 3);
    // Column 121 lies outside the grid and reads as 0.
    EXPECT_EQ(middle.Cell(121, 0), 0);
    // The centre is the start of cell 59 relative to the scroll: (59 - 35) × 20 = 480 and (59 -
    // 41) × 20 = 360.
    EXPECT_EQ(middle.Centre(map.Get_System(2)), (TGrid_Point{(59 - 35) * 20, (59 - 41) * 20}));

    // The current system matches its name exactly; none leaves the view at the corner.
    TGalaxy_Grid none(map, "s2", 1024, 768);
    // "s2" differs from "S2" only in case, which is enough for no match.
    EXPECT_EQ(none.Current_System, 0);
    EXPECT_EQ(none.Scroll_X, 0);
}

TEST(Galaxy_Grid, A_Click_Centres_The_View_On_Its_Cell) {
    TQuadrant_Map_System_List map;
    TGalaxy_Grid grid(map, "", 1024, 768);
    grid.Scroll_X = grid.Scroll_Y = 10;
    // Centre_On takes pixels: 0 / 20 = cell 0, plus the scroll 10, less 25, plus 2, is negative
    // and clamps to 0.
    grid.Centre_On(0, 0);
    EXPECT_EQ(grid.Scroll_X, 0);  // 10 - 25 + 2, clamped
    EXPECT_EQ(grid.Scroll_Y, 0);
    grid.Scroll_X = grid.Scroll_Y = 20;
    grid.Centre_On(500, 300);
    // 500 / 20 = 25 and 300 / 20 = 15 are added to the scroll of 20 before the same shift.
    EXPECT_EQ(grid.Scroll_X, 25 + 20 - 25 + 2);
    EXPECT_EQ(grid.Scroll_Y, 15 + 20 - 19 + 2);
}

TEST(Galaxy_Grid, Links_Are_Drawn_Once_Between_Visible_Systems_On_The_Map) {
    TQuadrant_Map_System_List map;
    map.Add_System(System(1, 5, 5, 1, true, {{2, 3}}));   // 2 is hidden
    map.Add_System(System(2, 9, 5, 1, false, {{1, 3}}));
    map.Add_System(System(3, 5, 9, 2, true, {{7, 4}}));
    map.Add_System(System(4, 61, 5, 1, true, {{3, 1}}));  // off the map
    map.Add_System(System(5, 10, 10, 9, true, {{6, 1}}));  // colour off the table
    map.Add_System(System(6, 12, 12, 1, true, {{7, 9}}));  // a link colour off the table
    map.Add_System(System(7, 9, 9, 5, true, {{3, 4}, {4, 1}, {6, 9}, {8, 2}}));
    map.Add_System(System(8, 9, 9, 1, true, {{7, 2}}));    // at 7's place: no line
    TGalaxy_Grid grid(map, "S3", 1024, 768);
    const std::vector<TGalaxy_Link> links = Links(grid, map);
    // 3 and 7 list each other, and systems 5 and 6 each carry a colour off the table, yet the
    // whole map yields this single link.
    ASSERT_EQ(links.size(), 1u);
    const TGalaxy_Link& link = links[0];
    // From is 3, the system the link is reported from, with 7 as target and the link's own colour
    // 4.
    EXPECT_EQ(link.From, 3);
    EXPECT_EQ(link.To_ID, 7);
    EXPECT_EQ(link.Type, 4);
    // From 3's centre toward 7's, 35 pixels in from each end.
    const TGrid_Point c3 = grid.Centre(map.Get_System(3)), c7 = grid.Centre(map.Get_System(7));
    // Both centres share a row, so moving 35 pixels along the line shifts only x.
    EXPECT_EQ(link.A, (TGrid_Point{c3.x + 35, c3.y}));
    EXPECT_EQ(link.B, (TGrid_Point{c7.x - 35, c7.y}));
    EXPECT_TRUE(link.Marker_A && link.Marker_B);
    // The system off the map owns no cells.
    for (int32_t c = 0; c < TGalaxy_Grid::Grid_Size; ++c)
        for (int32_t r = 0; r < TGalaxy_Grid::Grid_Size; ++r) {
            // Neither 4, off the map, nor 5, whose type is off the table, owns any cell.
            EXPECT_NE(grid.Cell(c, r), 4);
            EXPECT_NE(grid.Cell(c, r), 5);
        }
}

TEST(Galaxy_Grid, Markers_Show_Only_While_Their_Systems_Centre_Is_On_Screen) {
    TQuadrant_Map_System_List map;
    map.Add_System(System(1, 2, 2, 1, true, {{2, 1}}));
    map.Add_System(System(2, 50, 2, 1, true, {{1, 1}}));
    TGalaxy_Grid grid(map, "S1", 1024, 768);
    std::vector<TGalaxy_Link> links = Links(grid, map);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_TRUE(links[0].Marker_A);
    EXPECT_FALSE(links[0].Marker_B);  // column 99 lies beyond the 51 shown
    // Scrolling 60 columns takes S1's centre out of view and brings S2's in, so the markers trade
    // places.
    grid.Scroll_By(60, 0);
    links = Links(grid, map);
    EXPECT_FALSE(links[0].Marker_A);
    EXPECT_TRUE(links[0].Marker_B);
}

TEST(Galaxy_Grid, Point_Toward) {
    TGrid_Point p;
    ASSERT_TRUE(TGalaxy_Grid::Point_Toward({0, 0}, {100, 0}, 35, p));
    EXPECT_EQ(p, (TGrid_Point{35, 0}));
    ASSERT_TRUE(TGalaxy_Grid::Point_Toward({100, 100}, {0, 0}, 35, p));
    EXPECT_EQ(p, (TGrid_Point{76, 76}));  // distance 141: 100 - Trunc(35 / 141 x 100)
    ASSERT_TRUE(TGalaxy_Grid::Point_Toward({0, 100}, {0, 60}, 35, p));
    EXPECT_EQ(p, (TGrid_Point{0, 65}));
    // Equal points give no direction, so the call reports false.
    EXPECT_FALSE(TGalaxy_Grid::Point_Toward({7, 7}, {7, 7}, 35, p));
}

// Keys 37 to 40 are the arrow key codes; the expected offsets are cumulative, so left then right
// returns to the start column and up then down to the start row.
TEST(Galaxy_Map_Dialog, Keys_Arrows_And_Closing) {
    Dialog_World w;
    w.live.Galaxy_Map.Add_System(System(1, 30, 30));
    w.live.Galaxy_Map.Find_System("S1")->Name = "Alpha";
    w.machine.Key_Bindings[21] = 'X';
    TDC_Dlg_Galaxy_Map map(nullptr, nullptr);
    map.Set_Return_Dialog("Dlg Jobs");
    dialogs_test::Show(map, "Dlg Galaxy Map", 0, 0);
    EXPECT_EQ(map.Get_Width(), 1024);
    EXPECT_EQ(map.f_grid.Current_System, 1);
    const int32_t x = map.f_grid.Scroll_X, y = map.f_grid.Scroll_Y;
    const std::pair<uint16_t, std::pair<int32_t, int32_t>> keys[] = {
        {37, {-1, 0}}, {39, {0, 0}}, {38, {0, -1}}, {40, {0, 0}}};
    for (const auto& [key, at] : keys) {
        EXPECT_TRUE(dialogs_test::Press(map, key));
        EXPECT_EQ(map.f_grid.Scroll_X, x + at.first) << key;
        EXPECT_EQ(map.f_grid.Scroll_Y, y + at.second) << key;
    }
    for (int32_t n = 1; n <= 4; ++n) EXPECT_EQ(map.f_arrows[size_t(n - 1)]->f_name, "Arrow " + std::to_string(n));
    // f_arrows counts from 0: f_arrows[1] is "Arrow 2", one column right, and f_arrows[3] one row
    // down.
    dialogs_test::Click(*map.f_arrows[1]);
    EXPECT_EQ(map.f_grid.Scroll_X, x + 1);
    dialogs_test::Click(*map.f_arrows[3]);
    EXPECT_EQ(map.f_grid.Scroll_Y, y + 1);
    // A right click at (0, 0) centres the view as Centre_On does, moving it 25 - 2 = 23 columns
    // left.
    map.On_MouseDown(TMouse_Button::mbRight, 0, 0, 0);
    EXPECT_EQ(map.f_grid.Scroll_X, x + 1 - 23);

    // Binding 21 is set to 'X'; pressing it closes the map with result 1 and keeps the return
    // dialog.
    EXPECT_TRUE(dialogs_test::Press(map, 'X'));  // the galaxy-map key
    EXPECT_TRUE(map.f_kill);
    EXPECT_EQ(map.Get_Result(), 1);
    EXPECT_EQ(map.Return_Dialog(), "Dlg Jobs");

    TDC_Dlg_Galaxy_Map second(nullptr, nullptr);
    // Escape, 27, closes a map that was never shown, with the same result.
    EXPECT_TRUE(dialogs_test::Press(second, 27));
    EXPECT_EQ(second.Get_Result(), 1);
}

}  // namespace
