// The status console: heading tape, weapon banks, bars, stardate and time rate, readouts.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/device/surface_components.h"
#include "foundation/game_singletons.h"
#include "foundation/missing_files.h"
#include "hud_unit_scene.h"
#include "platform/sys/dialogs.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship_component.h"
#include "support/image_bytes.h"

using namespace hud_test;

namespace {

struct Console_Scene : Unit_Scene {
    TShip& P() { return scene.Player(); }
    int32_t X(int32_t offset) { return scene.OX() + offset; }
    int32_t Y(int32_t offset) { return scene.OY() + offset; }
    // A weapon of Group with that reload time, waiting Timer more milliseconds.
    void Add_Weapon(uint16_t group, int32_t reload_ms, int32_t timer_ms) {
        TShip_Component weapon;
        weapon.Weapon_Type = 4;
        weapon.Structure = 10;
        weapon.Reload_Ms = reload_ms;
        const uint16_t id = scene.world.components.Add(weapon);
        P().Inventory->Add_Item(id, uint16_t(P().Inventory->Count() + 1), group, timer_ms, 1, 1);
    }
    // Centres of the runs of columns in (Left..Right) x (Top..Bottom) holding other colours than
    // those given: where the labels of a row of text lie.
    std::vector<int32_t> Text_Runs(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                   std::vector<uint32_t> background) {
        std::vector<int32_t> runs;
        int32_t start = -1, last = -10;
        for (int32_t x = left; x < right; ++x) {
            bool lit = false;
            for (int32_t y = top; y < bottom && !lit; ++y)
                lit = std::find(background.begin(), background.end(), At(x, y)) == background.end();
            if (!lit) continue;
            if (x - last > 3) {
                if (start >= 0) runs.push_back((start + last) / 2);
                start = x;
            }
            last = x;
        }
        if (start >= 0) runs.push_back((start + last) / 2);
        return runs;
    }
};

bool Has_Run_Near(const std::vector<int32_t>& runs, int32_t x) {
    for (int32_t r : runs)
        if (std::abs(r - x) <= 2) return true;
    return false;
}

}  // namespace

TEST(Heading_Tape, Labels_Every_30_Degrees_One_Pixel_A_Degree) {
    Console_Scene c;
    const int32_t left = c.X(150), top = c.Y(10);
    c.D().Draw_Status_Console(false);
    EXPECT_EQ(c.At(left, top), Tape_Frame_Colour);
    EXPECT_EQ(c.At(left + 129, top + 19), Tape_Frame_Colour);
    EXPECT_EQ(c.At(left + 2, top + 18), Compass_Background);
    // Heading 0: "0" at the centre (tape x 64), "330" and "30" 30 pixels to either side.
    auto runs = c.Text_Runs(left + 1, top + 1, left + 129, top + 19, {Compass_Background});
    EXPECT_TRUE(Has_Run_Near(runs, left + 64));
    EXPECT_TRUE(Has_Run_Near(runs, left + 34));
    EXPECT_TRUE(Has_Run_Near(runs, left + 94));
    EXPECT_EQ(c.Lit(left + 1, top + 1, left + 129, top + 2, Compass_Background), 0);  // labels at row 2 on
    // Heading 10 degrees to the right of north (2 pi - 10 degrees): 10 at the centre, "0" 10 pixels
    // left of it and "30" 20 pixels right.
    c.P().Heading = 2 * std::numbers::pi - 10.5 * std::numbers::pi / 180;
    c.D().Draw_Status_Console(false);
    runs = c.Text_Runs(left + 1, top + 1, left + 129, top + 19, {Compass_Background});
    EXPECT_TRUE(Has_Run_Near(runs, left + 54));
    EXPECT_TRUE(Has_Run_Near(runs, left + 84));
    EXPECT_FALSE(Has_Run_Near(runs, left + 64));
}

TEST(Weapon_Banks, Outline_When_Loaded_Fill_While_Reloading) {
    Console_Scene c;
    c.Add_Weapon(1, 1000, 0);     // loaded, no target: yellow outline, no fill
    c.Add_Weapon(2, 1000, 500);   // half way: Trunc(0.5 x 30 + 0.999) = 15 rows
    c.Add_Weapon(2, 400, 800);    // the shortest timer and the longest reload count
    c.Add_Weapon(3, 0, 5);        // a reload time of 0 with time left: full
    c.D().Draw_Status_Console(false);
    auto bank = [&](int n, int dx, int dy) { return c.At(c.X(110 + 40 * n) + dx, c.Y(40) + dy); };
    EXPECT_EQ(bank(1, 0, 0), Yellow);
    EXPECT_EQ(bank(1, 31, 31), Yellow);
    EXPECT_EQ(bank(1, 3, 3), 0u);
    EXPECT_NE(bank(2, 0, 0), Yellow);
    EXPECT_EQ(bank(2, 3, 1), Reload);
    EXPECT_EQ(bank(2, 3, 15), Reload);
    EXPECT_EQ(bank(2, 3, 16), 0u);
    EXPECT_EQ(bank(3, 3, 30), Reload);
    EXPECT_EQ(bank(3, 3, 31), 0u);
    EXPECT_EQ(bank(4, 0, 0), 0u);  // no weapons: no outline, no fill
    EXPECT_EQ(bank(4, 3, 3), 0u);
    // The numbers, centred: yellow as the outline when loaded, else white.
    EXPECT_GT(c.Lit(c.X(150) + 8, c.Y(40) + 5, c.X(150) + 24, c.Y(40) + 28, 0), 0);
    EXPECT_GT(c.Lit(c.X(270) + 8, c.Y(40) + 5, c.X(270) + 24, c.Y(40) + 28, 0), 0);
    uint32_t brightest = 0;
    for (int y = 5; y < 28; ++y)
        for (int x = 8; x < 24; ++x) brightest = std::max(brightest, bank(4, x, y));
    EXPECT_EQ(brightest, 0xFFFFFFu);
    // A reload of 0 with nothing left counts as loaded.
    Console_Scene d;
    d.Add_Weapon(1, 0, 0);
    d.D().Draw_Status_Console(false);
    EXPECT_EQ(d.At(d.X(150), d.Y(40)), Yellow);
    EXPECT_EQ(d.At(d.X(150) + 3, d.Y(40) + 3), 0u);
}

TEST(Segment_Bar, Lit_Empty_And_Direction) {
    Console_Scene c;
    struct Case {
        int32_t value, max;
        uint32_t empty;
        bool horizontal, reverse;
        int lit, grey;  // segments of each colour
    };
    const Case cases[] = {
        {0, 10, Grey, true, false, 0, 5},  {1, 10, Grey, true, false, 1, 4},   {10, 10, Grey, true, false, 5, 0},
        {50, 10, Grey, true, false, 5, 0}, {7, 0, Grey, true, false, 0, 0},    {-3, 10, Grey, true, false, 0, 5},
        {4, 10, 0, true, false, 2, 0},     {4, 10, Grey, false, false, 2, 3},  {4, 10, Grey, true, true, 2, 3},
        {4, 10, Grey, false, true, 2, 3},  {INT32_MAX, 1, 0, true, false, 5, 0},
    };
    for (const Case& k : cases) {
        c.Clear();
        c.D().Draw_Segment_Bar(500, 400, k.value, k.max, 5, 3, 4, 1, k.horizontal, k.reverse, Red,
                               k.empty == 0 ? 0 : c.D().Surface_Color(0x50, 0x50, 0x50));
        int lit = 0, grey = 0;
        for (int i = 0; i < 6; ++i) {
            const int32_t step = i * (k.horizontal ? 4 : 5);
            const int32_t x = k.horizontal ? (k.reverse ? 500 - step : 500 + step) : 500;
            const int32_t y = k.horizontal ? 400 : (k.reverse ? 400 + step : 400 - step);
            const uint32_t p = c.At(x + 1, y + 1);
            lit += p == Red;
            grey += p == Grey;
            if (p == Red) {
                EXPECT_EQ(grey, 0) << "lit segments come first";
            }
        }
        EXPECT_EQ(lit, k.lit) << k.value << "/" << k.max;
        EXPECT_EQ(grey, k.grey) << k.value << "/" << k.max;
    }
}

TEST(Power_And_Speed_Bars, Segments_And_Markers) {
    Console_Scene c;
    TShip& p = c.P();
    p.Energy = 1, p.Energy_Max = 100;
    p.Crew = 200, p.Crew_Max = 100;  // above the maximum: the whole bar and no more
    p.Max_Speed = 2, p.Speed = 1, p.Wanted_Speed = 2;
    c.D().Draw_Status_Console(false);
    const uint32_t energy = 0x4040FF, crew = 0xFF40FF;
    EXPECT_EQ(c.At(c.X(150) + 4, c.Y(105) + 4), energy);
    EXPECT_EQ(c.At(c.X(150) + 6, c.Y(105) + 14), energy);
    EXPECT_EQ(c.At(c.X(150) + 8, c.Y(105) + 4), 0u);
    EXPECT_EQ(c.At(c.X(150) + 4 + 4 * 34, c.Y(125) + 4), crew);
    EXPECT_EQ(c.At(c.X(150) + 4 + 4 * 35, c.Y(125) + 4), 0u);
    // Speed: Trunc(143 / 2 x 1) = 71 pixels from PX + 3; the wanted marker at Trunc(2 / 2 x 142).
    const int32_t sx = c.X(150), sy = c.Y(80);
    EXPECT_EQ(c.At(sx + 3, sy + 7), 0x00FFFFu);
    EXPECT_EQ(c.At(sx + 73, sy + 11), 0x00FFFFu);
    EXPECT_EQ(c.At(sx + 74, sy + 11), 0u);
    EXPECT_EQ(c.At(sx + 142, sy + 3), Marker_Top_Colour);
    EXPECT_EQ(c.At(sx + 142, sy + 12), Marker_Bottom_Colour);
    EXPECT_EQ(c.At(sx, sy), Speed_Frame_Colour);
    p.Speed_Limited = true;
    p.AI_Controlled = true;  // no marker or frame for a computer-driven ship
    c.Clear();
    c.D().Draw_Status_Console(false);
    EXPECT_EQ(c.At(sx + 3, sy + 7), Red);
    EXPECT_EQ(c.At(sx + 142, sy + 3), 0u);
    EXPECT_EQ(c.At(sx, sy), 0u);
}

TEST(Stardate_And_Time_Rate, Centred_Texts_And_No_Text_At_Rate_4) {
    Console_Scene c;
    auto rate_text = [&](uint8_t rate) {
        c.scene.world.options.Time_Rate = rate;
        c.Clear();
        c.D().Draw_Status_Console(false);
        return c.Lit(c.X(330), c.Y(40), c.X(430), c.Y(50), 0);
    };
    EXPECT_EQ(rate_text(4), 0);
    EXPECT_GT(rate_text(5), 0);
    EXPECT_GT(rate_text(1), 0);
    EXPECT_EQ(rate_text(0), 0);
    EXPECT_EQ(rate_text(9), 0);
    // "Stardate" and "2437.00" centred on their points.
    EXPECT_GT(c.Lit(c.X(355), c.Y(11), c.X(380), c.Y(21), 0), 0);
    EXPECT_GT(c.Lit(c.X(380), c.Y(11), c.X(405), c.Y(21), 0), 0);
    EXPECT_GT(c.Lit(c.X(360), c.Y(25), c.X(400), c.Y(35), 0), 0);
    EXPECT_EQ(c.scene.world.options.Stardate_Text(), "2437.00");
    c.scene.world.options.Game_Time = 1234567;
    EXPECT_EQ(c.scene.world.options.Stardate_Text(), "12345.70");
}

TEST(Status_Console, A_Followed_Object_That_Is_No_Ship_Gets_Nothing_But_Empty_Readouts) {
    Console_Scene c;
    TShip& other = c.scene.Add_Ship(600, 600);
    (void)other;
    c.D().Set_Camera_Target(0);
    c.D().Draw_Status_Console(false);
    EXPECT_EQ(c.Lit(0, 0, 1024, 768, 0), 0);
}

namespace {

// The player with both readouts, a shield-layout picture and a damaged mounted component.
struct Readout_Scene : Console_Scene {
    static constexpr uint32_t Picture = 0x506070;
    Readout_Scene() {
        Write_Portrait("Layout.bmp", Picture);
        TShip& p = P();
        p.Shield_Layout_Bitmap = "Layout.bmp";
        p.Slot_X.Add(100);
        p.Slot_Y.Add(100);
        TShip_Component hit;
        hit.Structure = 10;
        hit.Damage = 6;  // 60 per cent: red
        p.Inventory->Add_Item(scene.world.components.Add(hit), 1, 0, 0, 1, 1);
        for (int32_t f = 1; f <= 4; ++f) p.Shields_Max[f] = 100, p.Armor_Max[f] = 100;
        p.Hull_Max = 100;
    }
    void Write_Portrait(const std::string& file, uint32_t colour) {
        const std::vector<uint8_t> bmp = image_bytes::Bmp24(80, 80, std::vector<uint32_t>(80 * 80, colour));
        scene.folder.Write("Images/Portraits/" + file, std::string(bmp.begin(), bmp.end()));
    }
    int32_t SX(int32_t dx) { return X(630) + dx; }
    int32_t SY(int32_t dy) { return Y(10) + dy; }
    int32_t TX(int32_t dx) { return X(810) + dx; }
};

}  // namespace

TEST(Readouts, Picture_Damage_Marks_And_Bars) {
    Readout_Scene r;
    TShip& p = r.P();
    p.Shields[4] = 100;  // reduced: Trunc(100 - 0.12) of Trunc(100 - 0.12): all eleven
    p.Shields[2] = 1;    // reduced to 0: none lit
    p.Hull = 50;
    r.D().Draw_Status_Console(false);
    EXPECT_EQ(r.At(r.SX(32), r.SY(16)), Readout_Scene::Picture);
    EXPECT_EQ(r.At(r.SX(32 + 14), r.SY(16 + 14)), Red);
    EXPECT_EQ(r.At(r.SX(32 + 18), r.SY(16 + 18)), Red);
    EXPECT_EQ(r.At(r.SX(32 + 19), r.SY(16 + 19)), Readout_Scene::Picture);
    // Facing 4's upper half grows up from (2, 47), 7 x 2 segments 3 apart; facing 2 stays grey.
    EXPECT_EQ(r.At(r.SX(2), r.SY(47)), Green);
    EXPECT_EQ(r.At(r.SX(2), r.SY(47 - 30)), Green);
    EXPECT_EQ(r.At(r.SX(135), r.SY(47)), Grey);
    EXPECT_EQ(r.At(r.SX(135), r.SY(85 + 30)), Grey);
    // Vertical hull bar (orientation 1): 21 segments up from (117, 77), half of them red.
    EXPECT_EQ(r.At(r.SX(117), r.SY(77)), Red);
    EXPECT_EQ(r.At(r.SX(117), r.SY(77 - 3 * 10)), Red);
    EXPECT_EQ(r.At(r.SX(117), r.SY(77 - 3 * 11)), Grey);
    // No target: its readout shows nothing.
    EXPECT_EQ(r.Lit(r.TX(0), r.SY(-8), r.TX(150), r.SY(150), 0), 0);
}

TEST(Readouts, Pictures_Load_Once_And_Share_A_File) {
    Readout_Scene r;
    TShip& p = r.P();
    TShip& target = r.scene.Add_Ship(520, 500);
    target.Shield_Layout_Bitmap = "Layout.bmp";
    p.Set_Target(target.ID);
    r.D().Draw_Status_Console(false);
    auto* self_surface = r.D().Ship_Portrait_Surface.get();
    EXPECT_EQ(r.At(r.TX(32), r.SY(16)), Readout_Scene::Picture);
    r.D().Draw_Status_Console(false);
    EXPECT_EQ(r.D().Ship_Portrait_Surface.get(), self_surface);  // not loaded again
    // The target changes to another picture: the self readout keeps the shared one.
    r.Write_Portrait("Other.bmp", 0x112233);
    target.Shield_Layout_Bitmap = "Other.bmp";
    r.Clear();
    r.D().Draw_Status_Console(false);
    EXPECT_EQ(r.At(r.TX(32), r.SY(16)), 0x112233u);
    EXPECT_EQ(r.At(r.SX(32), r.SY(16)), Readout_Scene::Picture);
    // A picture that cannot be loaded is skipped; the damage marks still show.
    p.Shield_Layout_Bitmap = "Missing.bmp";
    r.Clear();
    r.D().Draw_Status_Console(false);
    EXPECT_EQ(r.At(r.SX(32), r.SY(16)), 0u);
    EXPECT_EQ(r.At(r.SX(32 + 14), r.SY(16 + 14)), Red);
}

// The target switched back and forth between two ships whose pictures are missing: each file is
// named in one error list, the first time only.
TEST(Readouts, A_Missing_Target_Picture_Is_Named_Once_However_Often_The_Target_Changes) {
    Readout_Scene r;
    platform::TRecording_Dialog_Service dialogs;
    platform::Scoped_Dialog_Service dialogs_guard(dialogs);
    TMissing_Files run_list;
    Scoped_Singleton<TMissing_Files> run(Missing_Files, &run_list);
    TShip& first = r.scene.Add_Ship(520, 500);
    TShip& second = r.scene.Add_Ship(540, 500);
    first.Shield_Layout_Bitmap = "Gone.bmp";
    second.Shield_Layout_Bitmap = "Lost.bmp";
    for (TShip* target : {&first, &second, &first, &second, &first}) {
        r.P().Set_Target(target->ID);
        r.D().Draw_Status_Console(false);
        Report_Missing_Files();  // as the main window does after each frame
    }
    std::vector<std::string> named;
    for (const auto& shown : dialogs.shown) {
        ASSERT_TRUE(shown.error_list);
        ASSERT_EQ(shown.lines.size(), 1u);
        named.push_back(shown.lines[0]);
    }
    ASSERT_EQ(named.size(), 2u);
    EXPECT_NE(named[0].find("Gone.bmp"), std::string::npos) << named[0];
    EXPECT_NE(named[1].find("Lost.bmp"), std::string::npos) << named[1];
}

TEST(Readouts, Out_Of_Order_Shows_Static_Instead) {
    Readout_Scene r;
    TShip& p = r.P();
    p.Self_Readout_Damaged = true;
    p.Shields[4] = 100;
    r.D().Draw_Status_Console(false);
    const int32_t ox = r.D().Static_Offset_X, oy = r.D().Static_Offset_Y;
    EXPECT_EQ(r.At(r.SX(2), r.SY(2)), Static_Colour(ox, oy));
    EXPECT_EQ(r.At(r.SX(2 + 155), r.SY(2 + 145)), Static_Colour(ox + 155, oy + 145));
    EXPECT_EQ(r.At(r.SX(2 + 156), r.SY(2)), 0u);  // Width - 4 wide
    // No picture, bars or numbers over it: the static is all there is.
    EXPECT_EQ(r.At(r.SX(32), r.SY(16)), Static_Colour(ox + 30, oy + 14));
    EXPECT_EQ(r.At(r.SX(2), r.SY(47)), Static_Colour(ox, oy + 45));
    r.D().Draw_Status_Console(true);  // paused: it stands still
    EXPECT_EQ(r.D().Static_Offset_X, ox);
    EXPECT_EQ(r.D().Static_Offset_Y, oy);
}

TEST(Readouts, Numbers_By_Orientation) {
    Readout_Scene r;
    TShip& p = r.P();
    p.Hull = 0;
    p.Shields[1] = 0;
    p.Shields[3] = 57;
    // Orientation 1: the hull of 0 shows "0" in its column at (118, 77); facing 1's shield of 0
    // shows nothing at (71 - 3, -2); facing 3's two digits start 6 left of (71, 122).
    r.D().Draw_Status_Console(false);
    EXPECT_GT(r.Lit(r.SX(118), r.SY(77), r.SX(126), r.SY(86), Grey), 0);
    EXPECT_EQ(r.Lit(r.SX(60), r.SY(-2), r.SX(80), r.SY(1), 0), 0);
    EXPECT_GT(r.Lit(r.SX(65), r.SY(122), r.SX(77), r.SY(132), Grey), 0);
    // Orientation 2: nothing for the hull of 0; 57 centred on (71, 122).
    r.scene.world.options.Readout_Orientation = 2;
    r.Clear();
    r.D().Draw_Status_Console(false);
    EXPECT_EQ(r.Lit(r.SX(118), r.SY(69), r.SX(143), r.SY(80), 0), 0);
    EXPECT_GT(r.Lit(r.SX(64), r.SY(122), r.SX(78), r.SY(132), Grey), 0);
    p.Hull = 75;
    r.Clear();
    r.D().Draw_Status_Console(false);
    EXPECT_GT(r.Lit(r.SX(125), r.SY(69), r.SX(143), r.SY(80), 0), 0);
    EXPECT_EQ(r.Lit(r.SX(143), r.SY(69), r.SX(150), r.SY(80), 0), 0);  // it ends at 143
}
