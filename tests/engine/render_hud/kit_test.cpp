// The 2D kit's cells, against sheets whose every cell has its own flat colour.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/device/surface_components.h"
#include "hud_unit_scene.h"
#include "platform/sys/random.h"

using namespace hud_test;

TEST(Draw_Button, Picks_The_Cell_Of_Kind_Image_And_First_Set_Flag) {
    Unit_Scene u;
    struct Case {
        uint8_t kind;
        int32_t image;
        bool hover, pressed, disabled;
        int state;
    };
    const Case cases[] = {
        {1, 0, false, false, false, 0}, {1, 2, true, false, false, 1}, {2, 1, true, true, false, 2},
        {3, 0, true, true, true, 3},    {4, 2, false, false, true, 3}, {5, 0, false, false, false, 0},
        {5, 1, true, false, false, 1},
    };
    for (const Case& c : cases) {
        u.Clear();
        // w and h start at -1, so the probes below rely on Button_Size writing both for these
        // kinds.
        int32_t w = -1, h = -1;
        u.D().Button_Size(c.kind, w, h);
        u.D().Draw_Button(100, 100, c.image, c.kind, c.hover, c.pressed, c.disabled);
        // The cases show the precedence: disabled wins over pressed and hover (state 3), and
        // pressed wins over hover (state 2). Hover alone gives 1, and no flag gives 0.
        const uint32_t want = Button_Colour(c.kind, c.image, c.state);
        EXPECT_EQ(u.At(100, 100), want) << int(c.kind) << " " << c.image;
        EXPECT_EQ(u.At(100 + w - 1, 100 + h - 1), want) << int(c.kind);
        // The cell ends exactly at w x h: the pixel diagonally past its last corner stays dark.
        EXPECT_EQ(u.At(100 + w, 100 + h), 0u) << int(c.kind);
    }
    // Kind 5, image 0, state 0 is (121, 148)-(144, 162) of the misc sheet: 23 x 14.
    int32_t w = 0, h = 0;
    u.D().Button_Size(5, w, h);
    EXPECT_EQ(w, 23);
    EXPECT_EQ(h, 14);
    // Kinds without a sheet draw nothing and leave the size alone; an image past the sheet too.
    u.Clear();
    // Sizes preset to 7 reveal whether Button_Size wrote them.
    w = h = 7;
    u.D().Button_Size(6, w, h);
    EXPECT_EQ(w, 7);
    // These four calls cover kind 0, kind 6, image 3 of kind 1 and image -1 of kind 1.
    u.D().Draw_Button(100, 100, 0, 0, false, false, false);
    u.D().Draw_Button(100, 100, 0, 6, false, false, false);
    u.D().Draw_Button(100, 100, 3, 1, false, false, false);
    u.D().Draw_Button(100, 100, -1, 1, false, false, false);
    EXPECT_EQ(u.Lit(0, 0, 1024, 768, 0), 0);
}

TEST(Draw_Component_Picture, Numbers_From_One_Left_To_Right_Ten_A_Row) {
    Unit_Scene u;
    struct Case {
        int32_t picture;
        bool drawn;
    };
    // Pictures 1 to 20 are drawn. 0, negatives, 21 and INT32_MAX draw nothing.
    for (const Case c : {Case{1, true}, Case{10, true}, Case{11, true}, Case{20, true}, Case{0, false},
                         Case{-5, false}, Case{21, false}, Case{INT32_MAX, false}}) {
        u.Clear();
        u.D().Draw_Component_Picture(c.picture, 50, 60, false, 0);
        if (c.drawn) {
            EXPECT_EQ(u.At(51, 61), Picture_Colour(c.picture)) << c.picture;
            EXPECT_EQ(u.At(90, 100), Picture_Colour(c.picture)) << c.picture;
            // The picture covers (51, 61) to (90, 100), 40 x 40 one pixel in from (50, 60). (91,
            // 101) stays dark.
            EXPECT_EQ(u.At(91, 101), 0u) << c.picture;
        } else {
            EXPECT_EQ(u.Lit(0, 0, 200, 200, 0), 0) << c.picture;
        }
    }
    // In its box: the box at (X, Y), the picture one pixel in; picture 0 leaves the box alone.
    u.Clear();
    u.D().Draw_Component_Picture(11, 50, 60, true, 2);
    EXPECT_EQ(u.At(50, 60), Box_Colour(2));
    EXPECT_EQ(u.At(51, 61), Picture_Colour(11));
    // The box spans (50, 60) to (91, 101), a one-pixel rim around the 40 x 40 picture.
    EXPECT_EQ(u.At(91, 101), Box_Colour(2));
    u.Clear();
    u.D().Draw_Component_Picture(0, 50, 60, true, 3);
    // With picture 0 the box's inside keeps the box colour.
    EXPECT_EQ(u.At(51, 61), Box_Colour(3));
    // Through the services, as a component's icon does.
    u.Clear();
    // The one-argument form takes the flag and the box index in one value, here Picture_In_Box
    // with box 1.
    u.D().Draw_Component_Picture(2, 50, 60, TDisplay_Services::Picture_In_Box | 1);
    EXPECT_EQ(u.At(50, 60), Box_Colour(1));
    EXPECT_EQ(u.At(51, 61), Picture_Colour(2));
}

TEST(Draw_Arc_Dial, Lights_The_Segments_From_From_To_To) {
    Unit_Scene u;
    struct Case {
        uint16_t from, to;
        std::vector<int> lit;  // segment numbers 0..15
    };
    // Angles are in tenths of a degree, so 3600 is a full circle and each of the 16 segments
    // covers 225. For example, 100 to 300 touches segments 0 and 1. A To of 3375, the start of
    // segment 15, stops after segment 14.
    const Case cases[] = {
        {0, 0, {0}},
        {0, 3375, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {100, 300, {0, 1}},
        {2700, 900, {12, 13, 14, 15, 0, 1, 2, 3}},
        // A full circle from a data file ends at the wrap; a From past 360 degrees is taken round.
        {0, 3600, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {3700, 900, {0, 1, 2, 3}},
        {1000, 65535, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    };
    for (const Case& c : cases) {
        u.Clear();
        u.D().Draw_Arc_Dial(200, 300, c.from, c.to);
        for (int j = 0; j < 16; ++j) {
            const bool want = std::find(c.lit.begin(), c.lit.end(), j) != c.lit.end();
            // Segment j is probed at column 200 + j. A pixel in its own colour means lit; anything
            // else means unlit.
            EXPECT_EQ(u.At(200 + j, 300) == Dial_Segment_Colour(j), want) << c.from << "-" << c.to << " segment " << j;
        }
        // The background and the cover are drawn whatever the range.
        EXPECT_EQ(u.At(210, 310), Dial_Background);
        EXPECT_EQ(u.At(223, 323), Dial_Cover);  // the cover goes on top
    }
}

TEST(Draw_Radar_Icon, Stretches_With_Black_As_Key_And_Gives_The_Sheet_Its_Pink_Key_Back) {
    Unit_Scene u;
    auto& scratch = *u.D().Scratch_Surface->DDBS()->Memory();
    // The scratch surface is filled with a colour no cell uses, so pixels the icon leaves out keep
    // it.
    scratch.Fill_Rect({0, 0, 256, 256}, 0x123456);
    u.D().Draw_Radar_Icon(10, 10, 20, 20, 1);  // the small cell, black rim left out
    EXPECT_EQ(scratch.Pixel(10, 10) & 0xFFFFFF, 0x123456u);
    EXPECT_EQ(scratch.Pixel(20, 20) & 0xFFFFFF, Small_Icon_Colour(1));
    u.D().Draw_Radar_Icon(100, 100, 20, 21, 2);  // taller than 20: the large cell
    EXPECT_EQ(scratch.Pixel(110, 110) & 0xFFFFFF, Large_Icon_Colour(2));
    // After drawing, the misc sheet's colour key is back to pink (0xFF00FF).
    EXPECT_EQ(u.D().f_srf_misc_backgrounds->ColorKey(), 0xFF00FFu);
    // The sheet is keyed pink again: a cell with pink around it leaves the pink out.
    u.Clear(0x010203);
    // The screen is cleared to a colour that is neither black nor pink, so a keyed-out pixel shows
    // as 0x010203.
    u.D().Draw_Side_Arrow(0, 300, 300);
    EXPECT_EQ(u.At(300, 300), Side_Fallback_Colour);
    u.D().Draw_Cursor(400, 400);
    u.D().Draw_Misc_Region(500, 500, 40, 0, 4, 4);  // pink then cursor
    EXPECT_EQ(u.At(500, 500), 0x010203u);
    EXPECT_EQ(u.At(502, 500), Cursor_Colour);
}

TEST(Kit_Cells, Single_Cells_Go_To_Their_Place) {
    Unit_Scene u;
    struct Case {
        const char* name;
        std::function<void(TDisplay_Object&)> draw;
        int32_t x, y;
        uint32_t colour;
    };
    // Every cell is drawn at (10, 10). Probes at the far end, such as (29, 29), check the cell's
    // size as well as its place.
    const Case cases[] = {
        {"cursor", [](TDisplay_Object& d) { d.Draw_Cursor(10, 10); }, 10, 10, Cursor_Colour},
        {"report bar", [](TDisplay_Object& d) { d.Draw_Report_Bar(10, 10); }, 130, 32, Report_Bar_Colour},
        {"marker top", [](TDisplay_Object& d) { d.Draw_Speed_Marker_Top(10, 10); }, 16, 13, Marker_Top_Colour},
        {"marker bottom", [](TDisplay_Object& d) { d.Draw_Speed_Marker_Bottom(10, 10); }, 10, 10, Marker_Bottom_Colour},
        {"speed frame", [](TDisplay_Object& d) { d.Draw_Speed_Bar_Frame(10, 10); }, 158, 28, Speed_Frame_Colour},
        {"selector", [](TDisplay_Object& d) { d.Draw_Inventory_Selector(10, 10); }, 88, 30, Selector_Colour},
        {"edge first", [](TDisplay_Object& d) { d.Draw_Edge_Arrow(true, true, 10, 10); }, 29, 29, Edge_First_Colour},
        {"edge second", [](TDisplay_Object& d) { d.Draw_Edge_Arrow(false, true, 10, 10); }, 10, 10, Edge_Second_Colour},
        {"side 4", [](TDisplay_Object& d) { d.Draw_Side_Arrow(4, 10, 10); }, 29, 29, Side_Arrow_Colour(4)},
        {"side 5", [](TDisplay_Object& d) { d.Draw_Side_Arrow(5, 10, 10); }, 10, 10, Side_Fallback_Colour},
        {"panel", [](TDisplay_Object& d) { d.Draw_Fighter_Control_Panel(10, 10); }, 159, 89, Fighter_Panel_Colour},
        {"report", [](TDisplay_Object& d) { d.Draw_Report_Window(10, 10); }, 69, 49, Report_Window_Colour},
        {"box 3", [](TDisplay_Object& d) { d.Draw_Comp_Inv_Box(10, 10, 3); }, 51, 51, Box_Colour(3)},
    };
    for (const Case& c : cases) {
        u.Clear();
        c.draw(u.D());
        EXPECT_EQ(u.At(c.x, c.y), c.colour) << c.name;
    }
    u.Clear();
    // Each of these three calls, including the edge arrow with its second flag false, draws
    // nothing.
    u.D().Draw_Edge_Arrow(false, false, 10, 10);
    u.D().Draw_Comp_Inv_Box(10, 10, 4);  // past the sheet's row
    u.D().Draw_Misc_Region(10, 10, 250, 310, 10, 20);
    EXPECT_EQ(u.Lit(0, 0, 300, 300, 0), 0);
}

TEST(Draw_Static, Takes_A_Random_Window_Once_And_Keeps_It) {
    Unit_Scene u;
    // A fixed seed makes the random window the same on every run.
    platform::Randomize(7);
    // A window 256 wide leaves no room to move across the sheet, so the X offset must be 0.
    u.D().Draw_Static(0, 0, 256, 40, true);  // as wide as the sheet: from its left edge
    EXPECT_EQ(u.D().Static_Offset_X, 0);
    EXPECT_EQ(u.At(0, 0), Static_Colour(0, u.D().Static_Offset_Y));
    u.D().Draw_Static(300, 300, 50, 50, true);
    const int32_t sx = u.D().Static_Offset_X, sy = u.D().Static_Offset_Y;
    EXPECT_EQ(u.At(300, 300), Static_Colour(sx, sy));
    // Passing false reuses the offsets the previous call chose.
    u.D().Draw_Static(400, 400, 20, 20, false);  // the same window, not a new one
    EXPECT_EQ(u.At(400, 400), Static_Colour(sx, sy));
    // A window larger than the sheet draws nothing.
    u.Clear();
    // 300 is wider than the 256-wide sheet, so no window fits.
    u.D().Draw_Static(0, 0, 300, 40, true);
    EXPECT_EQ(u.Lit(0, 0, 300, 40, 0), 0);
}

TEST(Colours, Values_And_Pixels) {
    Unit_Scene u;
    // Make_RGB puts red in the low byte. Surface_Color, below, gives the back buffer's order with
    // red high, so (1, 2, 3) comes out as 0x030201 and 0x010203 respectively.
    EXPECT_EQ(TDisplay_Object::Make_RGB(1, 2, 3), 0x030201u);
    EXPECT_EQ(TDisplay_Object::Color_White(), 0xFFFFFFu);
    EXPECT_EQ(TDisplay_Object::Color_Green(), 0x00FF00u);
    EXPECT_EQ(u.D().Surface_Color(1, 2, 3), 0x010203u);
    EXPECT_EQ(u.D().Surface_Color_Blue(), 0x0000FFu);
    EXPECT_EQ(u.D().Surface_Color_Black(), 0u);
}
