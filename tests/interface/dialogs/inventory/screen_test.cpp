// The inventory screen drawn onto a back buffer in memory: mounts and their filters, the overlays,
// firing arcs, what the target ship's screen leaves out, the keys that change a mount under the
// mouse, and the component the report box is given.

#include <gtest/gtest.h>

#include "engine/device/fake_video_system.h"
#include "interface/dialogs/inventory/component_hand.h"
#include "interface/dialogs/inventory/component_report.h"
#include "interface/dialogs/inventory/dlg_repair_options.h"
#include "inventory_screen.h"
#include "simulation/ships/inventory_list.h"

namespace inventory_test {
namespace {

namespace inv_layout = inventory_layout;
using Mode = TDC_Dlg_Inventory;

// Each test gets a fresh Inventory_Screen whose device draws into the fake video system's memory
// back buffer, so drawn pixels can be read back with At. The video member is declared before
// screen, so it is built first and outlives the renderer started on it.
class Inventory_Screen_Test : public ::testing::Test {
protected:
    void SetUp() override {
        // The screen is built here rather than in a constructor so that the asserts below can stop
        // the test when the art manifest reports an error or the device did not start.
        screen = std::make_unique<Inventory_Screen>(video);
        ASSERT_EQ(screen->art.error, "");
        ASSERT_TRUE(screen->renderer.dx->Active());
    }
    void TearDown() override {
        // The component report state is shared and outlives each dialog, so it is cleared before
        // the screen goes; otherwise one test's report could leak into the next.
        Clear_Component_Report();
        screen.reset();
    }

    // Masks off the top byte so a pixel compares directly with the manifest's 0xRRGGBB probe
    // colours.
    uint32_t At(int32_t x, int32_t y) const { return video.back->Pixel(uint32_t(x), uint32_t(y)) & 0xFFFFFF; }
    // Pixels of the rectangle with red, green and blue all above 0xC0 (text in white).
    int Bright(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
        // Counts over a half-open rectangle: left and top are included, right and bottom are not.
        int n = 0;
        for (int32_t y = top; y < bottom; ++y)
            for (int32_t x = left; x < right; ++x) {
                const uint32_t p = At(x, y);
                // Each channel must be strictly above 0xC0: 0xFFFFFF counts, 0xC0C0C0 does not.
                // The comparison result adds 0 or 1.
                n += (p >> 16 & 0xFF) > 0xC0 && (p >> 8 & 0xFF) > 0xC0 && (p & 0xFF) > 0xC0;
            }
        return n;
    }
    void Mouse_At(int32_t x, int32_t y) {
        // The tests rely on the screen reading this cursor when it draws (for the report box) and
        // when it handles keys.
        video.has_cursor = true;
        video.cursor_x = x;
        video.cursor_y = y;
    }
    // The centre of the picture in mount M's box.
    static int32_t Mount_Centre_X(const TShip& ship, int32_t m) { return inv_layout::Mount_Of(ship, m).X + 21; }
    // Offset 21 from the mount box's top-left corner, used as the point where a picture or an
    // empty box colour is sampled.
    static int32_t Mount_Centre_Y(const TShip& ship, int32_t m) { return inv_layout::Mount_Of(ship, m).Y + 21; }
    // A press and release on the option toggle (on the display-options page).
    static void Click_Toggle(TDC_Dlg_Inventory& d, int32_t i) {
        // The +5 puts the press inside the toggle's cell rather than on its edge.
        const int32_t x = inv_layout::Option_Toggle_X + 5, y = inv_layout::Option_Toggle_Y(i) + 5;
        d.MouseDown(TMouse_Button::mbLeft, platform::forms::ssLeft, x, y);
        // Both a press and a release are sent, so the click completes the same way it would from
        // the mouse.
        d.MouseUp(TMouse_Button::mbLeft, 0, x, y, false);
    }

    device_test::Fake_Video_System video;
    std::unique_ptr<Inventory_Screen> screen;
};

TEST_F(Inventory_Screen_Test, Filters_Hide_Mounts_That_Still_Take_Clicks) {
    Inventory_Screen& w = *screen;
    const uint16_t plate = w.Make("Armor Plate");
    w.Put(plate, Armor_Mount);
    auto d = w.Open(Mode::Mode_Own_Ship, true);
    const TShip& ship = w.Ship();
    w.Draw(*d);
    // The plate's picture fills the armour mount, while the empty weapon mount shows box kind 2's
    // colour.
    EXPECT_EQ(At(Mount_Centre_X(ship, Armor_Mount), Mount_Centre_Y(ship, Armor_Mount)), w.Picture_Colour(4));
    EXPECT_EQ(At(Mount_Centre_X(ship, Weapon_Mount), Mount_Centre_Y(ship, Weapon_Mount)), w.Box_Colour(2));

    // Toggles 1 to 4 are the mount filters; turning all of them off hides every mount.
    for (int32_t t = 1; t <= 4; ++t) d->Option_Toggle(t).Set_On(false);
    w.Draw(*d);
    EXPECT_NE(At(Mount_Centre_X(ship, Armor_Mount), Mount_Centre_Y(ship, Armor_Mount)), w.Picture_Colour(4));
    EXPECT_NE(At(Mount_Centre_X(ship, Weapon_Mount), Mount_Centre_Y(ship, Weapon_Mount)), w.Box_Colour(2));
    // Hidden mounts still take clicks: pressing the armour mount lifts the plate into the hand.
    w.Left_Slot(*d, Armor_Mount);
    EXPECT_EQ(DisplayInv_Ptr_Comp_In_Hand(), &w.Get(plate));

    // Toggle 2 (engines) alone shows the engine mount only.
    d->Option_Toggle(2).Set_On(true);
    w.Draw(*d);
    EXPECT_EQ(At(Mount_Centre_X(ship, Engine_Mount), Mount_Centre_Y(ship, Engine_Mount)), w.Box_Colour(3));
    EXPECT_NE(At(Mount_Centre_X(ship, Weapon_Mount), Mount_Centre_Y(ship, Weapon_Mount)), w.Box_Colour(2));
}

TEST_F(Inventory_Screen_Test, A_Weapon_Group_Shows_Unless_An_Overlay_Text_Does_And_No_Picture_Below_1) {
    Inventory_Screen& w = *screen;
    const uint16_t laser = w.Make("Light Laser"), nameless = w.Make("Armor Plate");
    w.Put(laser, Weapon_Mount);
    w.Ship().Inventory->Set_Weapon_Group_By_Slot(Weapon_Mount, 1);
    w.Get(nameless).Picture_Index = 0;
    w.Put(nameless, Armor_Mount);
    auto d = w.Open(Mode::Mode_Own_Ship, false);
    const inv_layout::TMount m = inv_layout::Mount_Of(w.Ship(), Weapon_Mount);
    // The top-right band spans m.X+20 to m.X+41 across rows m.Y to m.Y+12. The bottom-right band
    // starts at row m.Y+26.
    const int32_t top_right = m.X + 20, bottom = m.Y + 26;
    w.Draw(*d);
    EXPECT_GT(Bright(top_right, bottom, m.X + 41, m.Y + 41), 0);  // "1" at the bottom right
    EXPECT_EQ(Bright(top_right, m.Y, m.X + 41, m.Y + 12), 0);
    // The plate's Picture_Index was set to 0, so no picture is drawn and the empty box colour of
    // kind 1 shows.
    EXPECT_EQ(At(Mount_Centre_X(w.Ship(), Armor_Mount), Mount_Centre_Y(w.Ship(), Armor_Mount)), w.Box_Colour(1));

    // Overlay 5 takes the group number's place, and the top-right text appears instead.
    d->Option_Toggle(5).Set_On(true);  // tonnage at the top right instead
    w.Draw(*d);
    EXPECT_EQ(Bright(top_right, bottom, m.X + 41, m.Y + 41), 0);
    EXPECT_GT(Bright(top_right, m.Y, m.X + 41, m.Y + 12), 0);
}

TEST_F(Inventory_Screen_Test, A_Repair_Line_That_Costs_Nothing_Is_Grey_And_Cannot_Be_Ticked) {
    Inventory_Screen& w = *screen;
    TDC_Dlg_Repair_Options r(w.directx, nullptr);
    r.Set_Position("Repair Options", 300, 100, true);
    r.Set_Visible(true);
    r.Set_Line(1, 1234, false);
    r.Set_Line(2, 0, true);
    w.Draw(r);
    const TDC_Button_Toggle& first = r.Toggle(1);
    const TDC_Button_Toggle& second = r.Toggle(2);
    // The enabled line's text is white, so the band to the right of its toggle has bright pixels.
    // The zero-cost line has none.
    EXPECT_GT(Bright(first.f_left + 40, first.f_top + 6, first.f_left + 300, first.f_top + 20), 0);
    EXPECT_EQ(Bright(second.f_left + 40, second.f_top + 6, second.f_left + 300, second.f_top + 20), 0);
    int grey = 0;
    for (int32_t y = second.f_top + 6; y < second.f_top + 20; ++y)
        for (int32_t x = second.f_left + 40; x < second.f_left + 300; ++x) {
            // grey text, its edges blended toward the black behind it
            const uint32_t c = At(x, y) & 0xFFFFFF, r = c >> 16;
            // Counts grey pixels whose three channels are equal with a level in (0x20, 0x80]. For
            // example, 0x606060 counts (0x60 * 0x010101 = 0x606060), while 0x606061 does not.
            // Inside this loop r is the red channel, not the dialog.
            grey += r > 0x20 && r <= 0x80 && c == r * 0x010101u;
        }
    EXPECT_GT(grey, 0);
    const int32_t x = second.f_left + 5, y = second.f_top + 5;
    r.MouseDown(TMouse_Button::mbLeft, platform::forms::ssLeft, x, y);
    r.MouseUp(TMouse_Button::mbLeft, 0, x, y, false);
    // A click on the zero-cost line leaves its toggle off.
    EXPECT_FALSE(r.Toggle(2).Is_On());
    const int32_t x1 = first.f_left + 5, y1 = first.f_top + 5;
    r.MouseDown(TMouse_Button::mbLeft, platform::forms::ssLeft, x1, y1);
    r.MouseUp(TMouse_Button::mbLeft, 0, x1, y1, false);
    EXPECT_FALSE(r.Toggle(1).Is_On());  // an enabled line switches
}

TEST_F(Inventory_Screen_Test, The_Overlays_Switch_Each_Other_Off_And_The_Filters_Do_Not) {
    auto d = screen->Open(Mode::Mode_Own_Ship, false);
    // The overlay toggles stay hidden until the options tab opens right page 1.
    EXPECT_FALSE(d->Option_Toggle(5).f_visible);
    Inventory_World::Left(*d, inv_layout::Options_Tab_Left + 5, inv_layout::Right_Tab_Top + 5);
    ASSERT_EQ(d->f_right_page, 1);
    ASSERT_TRUE(d->Option_Toggle(5).f_visible);
    // Builds one character per option, in order 1..Option_Count. The nine-character strings below
    // show there are nine options.
    auto on = [&] {
        std::string states;
        for (int32_t i = 1; i <= Mode::Option_Count; ++i) states += d->Option_On(i) ? '1' : '0';
        return states;
    };
    // At the start only the four filters are on.
    ASSERT_EQ(on(), "111100000");
    Click_Toggle(*d, 5);
    EXPECT_EQ(on(), "111110000");
    Click_Toggle(*d, 6);
    // Overlays 5 and 6 are exclusive: turning 6 on turns 5 off.
    EXPECT_EQ(on(), "111101000");
    Click_Toggle(*d, 6);
    EXPECT_EQ(on(), "111100000");
    Click_Toggle(*d, 9);
    Click_Toggle(*d, 1);
    Click_Toggle(*d, 3);
    // Turning overlay 9 on leaves filters 2 and 4 as they were, while the clicks on 1 and 3 turn
    // those two off.
    EXPECT_EQ(on(), "010100001");
    Inventory_World::Left(*d, inv_layout::Statistics_Tab_Left + 5, inv_layout::Right_Tab_Top + 5);
    // Leaving for the statistics tab hides the option toggles again.
    EXPECT_FALSE(d->Option_Toggle(5).f_visible);
}

TEST_F(Inventory_Screen_Test, Firing_Arcs_Replace_The_Icons_Also_For_An_Arc_Ending_At_3599) {
    Inventory_Screen& w = *screen;
    w.Put(w.Make("Light Laser"), Weapon_Mount);
    // Adds firing point 2 with the bounds 0 and 3599, and the next line points the weapon mount at
    // it.
    w.Ship().Add_Firing_Point({0, 0, 0}, 0, 3599);
    w.Ship().Slot_Firing_Points.Put(Weapon_Mount, 2);
    auto d = w.Open(Mode::Mode_Own_Ship, false);
    d->Option_Toggle(7).Set_On(true);
    w.Draw(*d);
    const TShip& ship = w.Ship();
    const inv_layout::TMount m = inv_layout::Mount_Of(ship, Weapon_Mount);
    EXPECT_NE(At(Mount_Centre_X(ship, Weapon_Mount), Mount_Centre_Y(ship, Weapon_Mount)), w.Picture_Colour(7));
    int dial = 0;
    for (int32_t y = m.Y + 8; y < m.Y + 32; ++y)
        for (int32_t x = m.X + 8; x < m.X + 32; ++x) dial += At(x, y) != w.Box_Colour(2);
    EXPECT_GT(dial, 0);
}

TEST_F(Inventory_Screen_Test, The_Target_Ship_Shows_No_Hull_Tonnage_Credits_Or_Cargo) {
    Inventory_Screen& w = *screen;
    auto target = std::make_unique<TShip>();
    target->Base_Hull_Tonnage = 40;
    target->Recalculate_Statistics();
    // The target is only 40 tonnes of hull and has no components. Its display is checked against
    // the fixed text areas below.
    w.Ship().Set_Target(w.list.Add(std::move(target)));
    const struct {
        const char* name;
        int32_t left, top, right, bottom;
        bool in_target;
    } lines[] = {{"armour tonnage", 888, 91, 960, 103, true},
                 {"hull tonnage", 888, 163, 1000, 175, false},
                 {"credits", 888, 372, 1000, 384, false},
                 {"cargo tonnage", 840, 396, 940, 408, false}};
    for (const int32_t mode : {Mode::Mode_Own_Ship, Mode::Mode_Target_Ship}) {
        auto d = w.Open(mode, false);
        w.Draw(*d);
        for (const auto& line : lines) {
            SCOPED_TRACE(std::string(line.name) + " in mode " + std::to_string(mode));
            const int bright = Bright(line.left, line.top, line.right, line.bottom);
            // The own ship's screen shows all four lines, while the target's screen shows only
            // armour tonnage.
            if (mode == Mode::Mode_Own_Ship || line.in_target)
                EXPECT_GT(bright, 0);
            else
                EXPECT_EQ(bright, 0);
        }
    }
}

TEST_F(Inventory_Screen_Test, Keys_Change_The_Mount_Under_The_Mouse) {
    Inventory_Screen& w = *screen;
    const uint16_t plate = w.Make("Armor Plate"), laser = w.Make("Light Laser");
    w.Put(plate, Armor_Mount);
    w.Put(laser, Weapon_Mount);
    // Binding index 2 takes the plain key 'X'. Index 24 holds 1000 + 'I', which the next line's
    // comment pairs with Ctrl.
    w.machine.Key_Bindings[2] = 'X';          // "Fire Weapon Bank 2"
    w.machine.Key_Bindings[24] = 1000 + 'I';  // "Display Inventory" with Ctrl
    auto d = w.Open(Mode::Mode_Own_Ship, false);
    const TShip& ship = w.Ship();
    // KeyDown's return value reports whether the screen used the key.
    auto key = [&](uint16_t code, TShift_State shift = 0) { return d->KeyDown(code, shift); };

    Mouse_At(Mount_Centre_X(ship, Armor_Mount), Mount_Centre_Y(ship, Armor_Mount));
    // With overlay 9 off, a digit over a mount is not taken.
    EXPECT_FALSE(key('3'));  // priorities only with overlay 9 on
    d->Option_Toggle(9).Set_On(true);
    EXPECT_TRUE(key('3'));
    EXPECT_EQ(w.Get(plate).Repair_Priority, 3);
    Mouse_At(5, 5);  // outside the mounts' area
    key('7');
    // With the cursor outside every mount, '7' changes nothing, so the priority stays 3.
    EXPECT_EQ(w.Get(plate).Repair_Priority, 3);

    d->Option_Toggle(9).Set_On(false);
    Mouse_At(Mount_Centre_X(ship, Weapon_Mount), Mount_Centre_Y(ship, Weapon_Mount));
    EXPECT_TRUE(key('X'));
    // The 'X' binding for bank 2 puts the weapon under the mouse into weapon group 2.
    EXPECT_EQ(ship.Inventory->Get_Weapon_Group_By_Slot(Weapon_Mount), 2);
    Mouse_At(Mount_Centre_X(ship, Armor_Mount), Mount_Centre_Y(ship, Armor_Mount));
    key('X');  // not a weapon
    // The armour mount's group stays 0 because the component there is not a weapon.
    EXPECT_EQ(ship.Inventory->Get_Weapon_Group_By_Slot(Armor_Mount), 0);

    EXPECT_FALSE(d->f_kill);
    EXPECT_FALSE(key('I'));
    EXPECT_FALSE(d->f_kill);
    // Only the Ctrl form of the binding sets f_kill, which closes the screen.
    key('I', platform::forms::ssCtrl);
    EXPECT_TRUE(d->f_kill);
}

TEST_F(Inventory_Screen_Test, The_Report_Box_Describes_The_Component_Under_An_Empty_Hand) {
    Inventory_Screen& w = *screen;
    const uint16_t ore = w.Make("Ore");
    w.Put(ore, First_Cargo);
    // Cell 0 of the cargo grid is where First_Cargo is drawn on cargo page 1.
    const int32_t cell_x = inv_layout::Cargo_Cell_X(0), cell_y = inv_layout::Cargo_Cell_Y(0);
    auto d = w.Open(Mode::Mode_Own_Ship, false);
    Mouse_At(cell_x + 10, cell_y + 10);
    w.Draw(*d);
    // This is a reference to the shared report state, so the checks below see each later Draw and
    // close.
    const TComponent_Report_State& report = Component_Report_State();
    EXPECT_EQ(report.Component_ID, ore);
    EXPECT_EQ(report.X, cell_x);
    // For a hold item the report is anchored at the cell's top-left corner.
    EXPECT_EQ(report.Y, cell_y);
    EXPECT_FALSE(report.Store_Item);
    EXPECT_EQ(At(cell_x + 20, cell_y + 20), w.Picture_Colour(21));

    DisplayInv_Add_Comp_To_Hand(&w.Get(w.Make("Armor Plate")));
    w.Draw(*d);
    // With a component in the hand, drawing leaves the report empty.
    EXPECT_EQ(report.Component_ID, 0);
    // The hand is emptied again so the storage and store steps start with an empty hand.
    DisplayInv_Empty_Hand();

    d.reset();  // closing the screen clears the box
    EXPECT_EQ(report.Component_ID, 0);

    // In storage the cell's cost text goes with it; on a store's shelf it is priced as an offer.
    TWordList stored;
    TLongintList days;
    stored.Add(w.Make("Ore"));
    // Stamping the item two days before Game_Time produces the cost text checked below: 2 days at
    // 5 credits per day is 10.
    days.Add(w.game_options.Game_Time - 2);
    w.live.Set_Stored_Items("Alpha", "Tessa", 5, stored, days);
    d = w.Open_Storage();
    Mouse_At(inv_layout::Panel_Cell_X(1) + 10, inv_layout::Side_Cell_Y(1) + 10);
    w.Draw(*d);
    // Stored item lists are read from index 1, so stored[1] is the ore just added.
    EXPECT_EQ(report.Component_ID, stored[1]);
    EXPECT_EQ(report.Extra_Text, "10 (2 days at 5 credits/day)");
    d.reset();
    d = w.Open_Store();
    Mouse_At(inv_layout::Panel_Cell_X(1) + 10, inv_layout::Shelf_Cell_Y(1) + 10);
    w.Draw(*d);
    EXPECT_EQ(report.Component_ID, w.store.Shelf(1, 1).Item_ID);
    // A shelf item's report sits one pixel right of its cell, unlike the hold cell above, and it
    // is marked as a store item.
    EXPECT_EQ(report.X, inv_layout::Panel_Cell_X(1) + 1);
    EXPECT_TRUE(report.Store_Item);
}

TEST_F(Inventory_Screen_Test, The_Report_Has_A_Price_Line_Only_With_A_Store_Or_A_Cost) {
    Inventory_Screen& w = *screen;
    TCanvas& canvas = w.renderer.dx->BackSurface();
    const TShip_Component& plate = w.Get(w.Make("Armor Plate"));
    const TShip_Component& laser = w.Get(w.Make("Light Laser"));
    // The -1 start value only shows that the first call writes bar.
    int32_t bar = -1;
    Set_Component_Report(plate.ID, 0, 0);
    // The plate's report with no store prices and no extra text gives the base value for the
    // comparisons below.
    const int32_t plain = Write_Component_Report(canvas, 0, 0, bar, true, plate, 256, 256);
    EXPECT_EQ(bar, 0);
    Set_Report_Price_Modifiers(120, 70, false);
    // With store price modifiers set, the report adds one 12-unit price line.
    EXPECT_EQ(Write_Component_Report(canvas, 0, 0, bar, true, plate, 256, 256), plain + 12);
    Clear_Report_Price_Modifiers();
    Set_Component_Report_Text(plate.ID, 0, 0, "10 (2 days at 5 credits/day)");
    // With the modifiers cleared, a cost text alone adds that same line.
    EXPECT_EQ(Write_Component_Report(canvas, 0, 0, bar, true, plate, 256, 256), plain + 12);

    Write_Component_Report(canvas, 0, 100, bar, true, laser, 256, 256);
    // For the laser, written from y = 100, bar ends past 100, whereas it was 0 for the plate.
    EXPECT_GT(bar, 100);
}

}  // namespace
}  // namespace inventory_test
