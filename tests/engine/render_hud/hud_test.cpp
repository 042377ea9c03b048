// The HUD's target and waypoint indicators, item icons and fighter orders.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>

#include "engine/render/fonts.h"
#include "hud_unit_scene.h"
#include "simulation/effects/effect_types.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship_component.h"
#include "simulation/stellar/planet.h"
#include "simulation/stellar/star.h"

using namespace hud_test;

namespace {

// Builds a default T, puts it at (x, y, 0) with radius 5 and hands it to the scene's world list.
// The returned reference stays usable while the list keeps the object.
template <typename T>
T& Add_Object(Unit_Scene& u, float x, float y) {
    auto object = std::make_unique<T>();
    // The reference is taken before the move. Moving the unique_ptr empties it, but the object it
    // points to stays where it is, so o still refers to it.
    T& o = *object;
    o.Position = {x, y, 0};
    o.Radius = 5;
    u.scene.world.list.Add(std::move(object));
    return o;
}

}  // namespace

TEST(Target_Texts, Planet_Ship_And_Other_Lines) {
    Unit_Scene u;
    TTarget_Texts t;
    // The player is at (500, 500), so the planet is 1234.4 away. The distance shows as "1,234 ls"
    // with a thousands separator and no fraction. The padded name comes back trimmed.
    auto& planet = Add_Object<TPlanet>(u, 500 + 1234.4f, 500);
    planet.Displayed_Name = "  Terra ";
    planet.Description = "A blue world";
    planet.Population = "None";
    // The same t is filled for every target. Each later expectation also checks that a field left
    // over from the previous target is overwritten, such as Line3_Left going back to empty for the
    // ship.
    u.D().Get_Target_Texts(u.scene.Player(), planet, t);
    EXPECT_EQ(t.Name, "Terra");
    EXPECT_EQ(t.Distance, "1,234 ls");
    EXPECT_EQ(t.Line2_Left, "Uninhabited");
    EXPECT_EQ(t.Line2_Right, "None");
    EXPECT_EQ(t.Line3_Left, "A blue world");
    EXPECT_EQ(t.Line3_Right, "");
    // With a colony type set, it takes Line2_Left instead of "Uninhabited".
    planet.Colony_Type = "Mining colony";
    u.D().Get_Target_Texts(u.scene.Player(), planet, t);
    EXPECT_EQ(t.Line2_Left, "Mining colony");

    // 30 units straight ahead of the player at (500, 500), giving "30 ls".
    TShip& ship = u.scene.Add_Ship(500, 530);
    ship.Description = "Light freighter";
    u.D().Get_Target_Texts(u.scene.Player(), ship, t);
    EXPECT_EQ(t.Distance, "30 ls");
    EXPECT_EQ(t.Line2_Left, "Light freighter");  // no name, no captain: the description moves up
    EXPECT_EQ(t.Line3_Left, "");
    u.scene.world.options.Show_Target_IDs = true;
    u.D().Get_Target_Texts(u.scene.Player(), ship, t);
    EXPECT_EQ(t.Line2_Right, "Target ID: " + std::to_string(ship.ID));
    ship.Ship_Name = "Rex";
    ship.Captain_Name = "Vale";
    u.D().Get_Target_Texts(u.scene.Player(), ship, t);
    EXPECT_EQ(t.Line2_Left, "\"Rex\"");
    EXPECT_EQ(t.Line2_Right, "Captain: Vale");
    EXPECT_EQ(t.Line3_Left, "Light freighter");
    EXPECT_EQ(t.Line3_Right, "Target ID: " + std::to_string(ship.ID));

    // 500 + 1234567 is below 2^24, so the float holds it exactly. The distance is exactly 1234567
    // and takes two separators.
    auto& star = Add_Object<TStar>(u, 500, 500 + 1234567);
    star.Description = "Hot";
    // IDs are off again, so Line2_Right must be empty for the star.
    u.scene.world.options.Show_Target_IDs = false;
    u.D().Get_Target_Texts(u.scene.Player(), star, t);
    EXPECT_EQ(t.Distance, "1,234,567 ls");
    EXPECT_EQ(t.Line2_Left, "Hot");
    EXPECT_EQ(t.Line2_Right, "");
}

TEST(Target_Indicator, Off_Screen_Targets_Get_An_Edge_Arrow_In_Camera_Mode_7) {
    Unit_Scene u;
    TShip& player = u.scene.Player();
    // The player stays at (500, 500), and every target is added relative to it.
    u.scene.Look_Down_At(100, 100);  // nothing near the player is on screen
    struct Case {
        float dx, dy;  // from the player, whose heading 0 points along +y
        int32_t arrow_x, arrow_y;
        uint32_t colour;
    };
    const Case cases[] = {
        {0, -400, 5, 100, Edge_First_Colour},            // straight behind: bearing exactly pi, left edge
        {-300, 0, 5, 100, Edge_First_Colour},            // to the left
        {300, 0, 1024 - 25, 100, Edge_Second_Colour},    // to the right
        {20, 30, 1024 - 25, 384 - 130, Edge_Second_Colour},  // 36 away: Trunc(36.06 x 1000 / 384) = 93
    };
    for (const Case& c : cases) {
        TShip& target = u.scene.Add_Ship(500 + c.dx, 500 + c.dy);
        target.Displayed_Name = "Bandit";
        player.Set_Target(target.ID);
        // Only the (20, 30) case is checked at 384 - 93. Its distance sqrt(20² + 30²) = 36.06
        // gives the 93 in the comment above. The other cases use their table row.
        const int32_t want_y = c.dy == 30 ? 384 - 93 : c.arrow_y;
        u.Clear();
        u.D().Draw_Target_Indicator();
        // The arrow cell is 20 x 20. Its first and last pixels carry the colour, and the row just
        // above is empty, so the cell starts exactly at want_y.
        EXPECT_EQ(u.At(c.arrow_x, want_y), c.colour) << c.dx << "," << c.dy;
        EXPECT_EQ(u.At(c.arrow_x + 19, want_y + 19), c.colour);
        EXPECT_EQ(u.At(c.arrow_x, want_y - 1), 0u);
        // The name at Y - 4, the distance 12 pixels lower, from x 35 or ending at W - 35.
        const bool left = c.arrow_x == 5;
        EXPECT_GT(u.Lit(left ? 35 : 900, want_y - 4, left ? 120 : 989, want_y + 8, 0), 0);
        EXPECT_GT(u.Lit(left ? 35 : 900, want_y + 8, left ? 120 : 989, want_y + 20, 0), 0);
        // The band between the arrow cell and the texts stays empty. That band is 25 to 34 at the
        // left edge, after an arrow spanning 5 to 24. At the right edge it is 990 to 998, before
        // an arrow starting at 999.
        EXPECT_EQ(u.Lit(left ? 25 : 990, want_y - 10, left ? 34 : 999, want_y + 30, 0), 0);
    }
    // In other camera modes an off-screen target shows nothing.
    u.Clear();
    // The last case's target is still selected, and it is off screen.
    u.D().Set_Camera_Mode(3);
    u.D().Draw_Target_Indicator();
    EXPECT_EQ(u.Lit(0, 0, 1024, 768, 0), 0);
    // Without a target, or with one that is gone, nothing either.
    u.D().Set_Camera_Mode(7);
    player.Set_Target(0);
    u.D().Draw_Target_Indicator();
    // No object has ID 999.
    player.Set_Target(999);
    u.D().Draw_Target_Indicator();
    EXPECT_EQ(u.Lit(0, 0, 1024, 768, 0), 0);
}

TEST(Target_Indicator, On_Screen_Target_Gets_A_Red_Frame_With_Its_Texts_Below) {
    Unit_Scene u;
    TShip& player = u.scene.Player();
    TShip& target = u.scene.Add_Ship(520, 500);
    target.Radius = 20;
    target.Displayed_Name = "Bandit";
    player.Set_Target(target.ID);
    TDisplay_Object::TRect r;
    // The rectangle is fetched the same way the indicator is placed, so the probes below follow it
    // wherever it lands.
    ASSERT_TRUE(u.D().Object_Screen_Rect(target.ID, false, r));
    u.D().Draw_Target_Indicator();
    EXPECT_EQ(u.At(r.left, r.top), Red);
    // Right and bottom are exclusive: the last lit pixel is at right - 1, bottom - 1, and (right,
    // bottom) must stay dark.
    EXPECT_EQ(u.At(r.right - 1, r.bottom - 1), Red);
    EXPECT_EQ(u.At(r.left + (r.right - r.left) / 2, r.top), Red);
    // Two pixels inside the corner is not red, so the frame is an outline, not a filled box.
    EXPECT_NE(u.At(r.left + 2, r.top + 2), Red);
    EXPECT_EQ(u.At(r.right, r.bottom), 0u);
    // Wide enough for two columns: name at the left, distance ending at the right, on one row.
    EXPECT_GT(u.Lit(r.left, r.bottom, r.left + 20, r.bottom + 12, 0), 0);
    EXPECT_GT(u.Lit(r.right - 20, r.bottom, r.right, r.bottom + 12, 0), 0);
    // Nothing below the first text row, so name and distance share that one row.
    EXPECT_EQ(u.Lit(0, r.bottom + 12, 1024, 768, 0), 0);

    // Too narrow: each text centred on a row of its own.
    target.Radius = 3;
    // The rectangle is fetched again because the radius changed its size.
    ASSERT_TRUE(u.D().Object_Screen_Rect(target.ID, false, r));
    u.Clear();
    u.D().Draw_Target_Indicator();
    const int32_t centre = r.left + (r.right - r.left) / 2;
    EXPECT_GT(u.Lit(centre - 30, r.bottom, centre + 30, r.bottom + 12, 0), 0);
    EXPECT_GT(u.Lit(centre - 30, r.bottom + 12, centre + 30, r.bottom + 24, 0), 0);

    // A degenerate rectangle counts as off screen: the edge arrow instead.
    target.Radius = 0;
    u.Clear();
    u.D().Draw_Target_Indicator();
    // The target is 20 units right of the player. That gives 384 - 52 = 332 on the right edge, the
    // same rule as the off-screen cases.
    EXPECT_EQ(u.At(1024 - 25, 384 - 52), Edge_Second_Colour);  // 20 units to the right: Trunc(20 x 1000 / 384)
}

TEST(Target_Indicator, Centred_Texts_Of_A_Target_At_A_Screen_Side_Stay_Whole_On_The_Screen) {
    Unit_Scene u;
    TShip& player = u.scene.Player();
    TShip& target = u.scene.Add_Ship(500, 500);
    target.Radius = 3;
    target.Displayed_Name = "Kelvoid Drone";
    player.Set_Target(target.ID);
    // The lit pixels of the name's row, the target first in the middle of the screen.
    auto name_pixels = [&](TDisplay_Object::TRect& r) {
        u.Clear();
        u.D().Draw_Target_Indicator();
        return u.Lit(0, r.bottom, 1024, r.bottom + 12, 0);
    };
    TDisplay_Object::TRect r;
    target.Position = {520, 500, 0};
    ASSERT_TRUE(u.D().Object_Screen_Rect(target.ID, false, r));
    // The reference count is taken near the centre, where the whole name fits.
    const int32_t whole = name_pixels(r);
    ASSERT_GT(whole, 0);
    for (const float step : {-1.0f, 1.0f}) {
        // Out to the side until the frame touches the screen's edge.
        float x = 520;
        // The 5000-step cap ends the search even if the frame never reaches the edge.
        for (int32_t i = 0; i < 5000; ++i, x += step) {
            target.Position = {x, 500, 0};
            ASSERT_TRUE(u.D().Object_Screen_Rect(target.ID, false, r)) << x;
            if (step < 0 ? r.left <= 2 : r.right >= 1022) break;
        }
        // The same count at the edge means the centred name was shifted inward whole, not clipped.
        EXPECT_EQ(name_pixels(r), whole) << "side " << step;
    }
}

TEST(Waypoint_Indicator, Frame_On_Screen_Side_Arrow_Off_Screen) {
    Unit_Scene u;
    u.scene.world.options.Show_And_Set_Waypoint = true;
    u.D().Waypoint = {510, 505, 0};
    TDisplay_Object::TRect r;
    // The waypoint lies near the player, so it has an on-screen rectangle to frame.
    ASSERT_TRUE(u.D().Waypoint_Screen_Rect(false, r));
    u.D().Draw_Waypoint_Indicator();
    EXPECT_EQ(u.At(r.left, r.top), White);
    EXPECT_EQ(u.At(r.right - 1, r.bottom - 1), White);
    // The band below the frame is 24 rows high and 40 pixels wider on each side. It holds the
    // waypoint's two text rows, however they are centred.
    EXPECT_GT(u.Lit(r.left - 40, r.bottom, r.right + 40, r.bottom + 24, 0), 0);

    // Far away and behind: pinned 75 pixels from the top, kind 4 at the left edge.
    u.D().Waypoint = {500, 100, 0};
    u.Clear();
    u.D().Draw_Waypoint_Indicator();
    EXPECT_EQ(u.At(5, 75), Side_Arrow_Colour(4));
    EXPECT_GT(u.Lit(35, 71, 120, 95, 0), 0);
    // 400 units right of the player: the right edge, with kind 2 at the same pinned height.
    u.D().Waypoint = {900, 500, 0};
    u.Clear();
    u.D().Draw_Waypoint_Indicator();
    EXPECT_EQ(u.At(1024 - 25, 75), Side_Arrow_Colour(2));
    u.D().Waypoint = {};  // none
    u.Clear();
    // The whole HUD is drawn here. The top 200 rows, where the pinned arrow would appear at y 75,
    // must stay empty.
    u.D().Draw_HUD(false);
    EXPECT_EQ(u.Lit(0, 0, 1024, 200, 0), 0);
}

TEST(Usable_Items, The_First_Ten_Icons_41_Pixels_Apart) {
    Unit_Scene u;
    TShip& player = u.scene.Player();
    // Mine-laying is switched on so the mines count as usable items.
    player.Lays_Mines = true;
    for (uint16_t k = 1; k <= 12; ++k) {
        TShip_Component mine;
        mine.Weapon_Type = Weapon_Kind::Mine;
        mine.Picture_Index = k;
        const uint16_t id = u.scene.world.components.Add(mine);
        // Each of the 12 mines is its own component with its own picture 1 to 12. Each probe can
        // therefore tell which item landed in which slot.
        player.Inventory->Add_Item(id, uint16_t(100 + k), 0, 0, 0, Location_Kind::Cargo);
    }
    u.D().Draw_Usable_Item_Icons();
    const int32_t x = u.scene.OX() + 150, y = u.scene.OY() + 160;
    // The +1 offsets probe the picture, which is drawn one pixel inside its box.
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(u.At(x + 41 * (k - 1) + 1, y + 1), Picture_Colour(k)) << k;
    // Nothing is drawn right of the tenth slot, so items 11 and 12 are left out.
    EXPECT_EQ(u.Lit(x + 41 * 10, y, 1024, y + 42, 0), 0);
}

TEST(Fighter_Panel, Shown_With_Launched_Fighters_Hover_Only_While_Running) {
    Unit_Scene u;
    TShip& player = u.scene.Player();
    // No fighters are launched yet, so the panel stays hidden and draws nothing.
    u.D().Draw_Fighter_Panel(false);
    EXPECT_FALSE(u.D().Fighter_Panel_Shown);
    EXPECT_EQ(u.Lit(0, 0, 1024, 768, 0), 0);

    player.Launched_Fighters.Add(77);
    const int32_t px = u.scene.OX() + 450, py = u.scene.OY() + 10;
    u.video.has_cursor = true;
    u.video.cursor_x = px + 100;
    // Rows are 15 pixels high, starting at py + 7. py + 7 + 30 + 3 = py + 40 falls inside row 2.
    u.video.cursor_y = py + 7 + 15 * 2 + 3;  // over row 2
    const uint32_t hover = 0x432C88;
    u.D().Draw_Fighter_Panel(false);
    EXPECT_TRUE(u.D().Fighter_Panel_Shown);
    // Row 2's highlight starts at py + 38, just below a row in panel colour. Row 1 at py + 23 is
    // not highlighted.
    EXPECT_EQ(u.At(px + 143, py + 8 + 30), hover);
    EXPECT_EQ(u.At(px + 143, py + 8 + 30 - 1), Fighter_Panel_Colour);
    EXPECT_EQ(u.At(px + 143, py + 8 + 15), Fighter_Panel_Colour);
    EXPECT_GT(u.Lit(px + 11, py + 7, px + 140, py + 22, Fighter_Panel_Colour), 0);  // "Recover All Fighters"
    u.Clear();
    // Passing true leaves the row under the cursor in panel colour, so the highlight is drawn only
    // when false is passed.
    u.D().Draw_Fighter_Panel(true);
    EXPECT_TRUE(u.D().Fighter_Panel_Shown);
    EXPECT_EQ(u.At(px + 143, py + 8 + 30), Fighter_Panel_Colour);
}

TEST(HUD, Extreme_Values_From_Data_Files_Draw_Without_Fault) {
    Unit_Scene u;
    u.scene.hud.Fighter_Control_X = INT32_MAX;
    u.scene.hud.Fighter_Control_Y = INT32_MIN;
    TShip& player = u.scene.Player();
    player.Launched_Fighters.Add(5);
    // Speed far beyond its maximum, negative hull and energy far above its maximum push every
    // gauge past its range.
    player.Max_Speed = 1e-300, player.Speed = 1e300, player.Wanted_Speed = -1e300;
    player.Energy = 1e300, player.Energy_Max = 1;
    player.Hull = -1e300, player.Hull_Max = INT32_MAX;
    player.Radar_Range = 1e300;
    auto& planet = Add_Object<TPlanet>(u, 510, 510);
    planet.Radius = 1e300;
    // One planet sits at the far edge of the float range and one has a NaN x. Both feed distance
    // and screen-position arithmetic.
    Add_Object<TPlanet>(u, 3e38f, -3e38f);
    Add_Object<TPlanet>(u, std::nanf(""), 500);
    TShip& target = u.scene.Add_Ship(1e30f, 500);
    target.Shield_Layout_Bitmap = "..\\..\\nowhere\\x.bmp";
    player.Set_Target(target.ID);
    u.D().Waypoint = {1e30f, -1e30f, 0};
    u.scene.world.options.Show_And_Set_Waypoint = true;
    u.scene.world.options.Time_Rate = 200;
    // All 6 radar modes times 4 readout orientations, 24 draws. The test fails only if one of them
    // faults.
    for (uint8_t mode : {0, 1, 2, 3, 4, 5}) {
        u.scene.world.options.Radar_Mode = mode;
        for (uint8_t orientation : {0, 1, 2, 3}) {
            u.scene.world.options.Readout_Orientation = orientation;
            u.D().Draw_HUD(false);
        }
    }
    u.D().Set_Camera_Target(70000);  // no such object: nothing followed
    u.D().Draw_HUD(true);
    // The panel is expected to report not shown, even though a fighter is launched.
    EXPECT_FALSE(u.D().Fighter_Panel_Shown);
}
