/*
 * Checks a grid of text rows with 18-pixel rows in a 262-pixel-high box. Only whole rows are
 * shown: 262 / 18 gives 14. The top row is clamped to 0 through row count minus 14. Changing the
 * current row by mouse or keys scrolls it into view. A grid with no rows still keeps one empty
 * row.
 */
#include <gtest/gtest.h>

#include "platform/forms/string_grid.h"

namespace {

using namespace platform::forms;

// Builds a grid 386 by 262 at (33, 61) with rows named "row 0" upward.
TString_Grid Grid_Of(int rows) {
    TString_Grid grid;
    grid.Set_Bounds({33, 61, 33 + 386, 61 + 262});
    grid.Set_Row_Height(18);
    std::vector<std::string> texts;
    for (int i = 0; i < rows; ++i) texts.push_back("row " + std::to_string(i));
    grid.Set_Rows(texts);
    return grid;
}

TEST(String_Grid, Shows_Whole_Rows_And_Scrolls_Within_Its_Rows) {
    TString_Grid grid = Grid_Of(30);
    // 262 / 18 is 14.5, and the partly shown row is not counted. With 30 rows the furthest top row
    // is 30 - 14 = 16.
    EXPECT_EQ(grid.Visible_Row_Count(), 14);
    EXPECT_EQ(grid.Max_Top_Row(), 16);
    grid.Set_Top_Row(40);
    EXPECT_EQ(grid.Top_Row(), 16);
    grid.Set_Top_Row(-3);
    EXPECT_EQ(grid.Top_Row(), 0);
    grid.Set_Row(20);  // scrolled into view at the bottom
    // Row 20 becomes the bottom visible row, so the top row is 20 - 14 + 1 = 7.
    EXPECT_EQ(grid.Top_Row(), 7);
    grid.Set_Row(30);  // no such row
    EXPECT_EQ(grid.Row(), 20);
}

TEST(String_Grid, Mouse_And_Keys_Move_The_Current_Row) {
    TString_Grid grid = Grid_Of(30);
    // y = 61 + 54 + 5 falls inside the fourth row, which is index 3.
    EXPECT_TRUE(grid.Mouse_Down(40, 61 + 18 * 3 + 5));
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_FALSE(grid.Mouse_Down(20, 70));  // left of the grid
    EXPECT_TRUE(grid.Key_Down(VK_END));
    EXPECT_EQ(grid.Row(), 29);
    EXPECT_EQ(grid.Top_Row(), 16);
    // Page up from row 29 moves back a page of 14, to 15.
    EXPECT_TRUE(grid.Key_Down(VK_PRIOR));
    EXPECT_EQ(grid.Row(), 15);
    EXPECT_TRUE(grid.Key_Down(VK_HOME));
    EXPECT_EQ(grid.Row(), 0);
    // Up at row 0 stays at 0 but is still reported as handled.
    EXPECT_TRUE(grid.Key_Down(VK_UP));
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_FALSE(grid.Key_Down(VK_RETURN));
    // From top row 0, two notches toward the user scroll down 3 rows each, to 6.
    grid.Mouse_Wheel(-2);
    EXPECT_EQ(grid.Top_Row(), 6);
}

TEST(String_Grid, Without_Rows_Keeps_One_Empty_Row) {
    TString_Grid grid = Grid_Of(0);
    EXPECT_EQ(grid.Row_Count(), 1);
    EXPECT_EQ(grid.Cell(0), "");
    // Cells past the last row read as empty.
    EXPECT_EQ(grid.Cell(5), "");
    // y at 61 + 36 would be the third row's top, but only one row exists, so no row is found
    // there.
    EXPECT_EQ(grid.Row_At(40, 61 + 18 * 2), -1);
}

}  // namespace
