// The HUD's rules at their edges: the target frame while the target crosses an edge of the
// screen and the arrow once it is wholly off, the readout's damage marks by damage, and the
// radar's ranges in each mode.

#include <gtest/gtest.h>

#include "engine/device/surface_components.h"
#include "hud_unit_scene.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship_component.h"

using namespace hud_test;

namespace {

int Count_Of(const Unit_Scene& u, uint32_t colour) {
    int n = 0;
    for (int32_t y = 0; y < 768; ++y)
        for (int32_t x = 0; x < 1024; ++x) n += u.At(x, y) == colour;
    return n;
}

}  // namespace

TEST(Target_Indicator, The_Frame_Stays_While_The_Target_Crosses_An_Edge_And_The_Arrow_Takes_Over_Off_It) {
    Unit_Scene u;
    TShip& player = u.scene.Player();
    TShip& target = u.scene.Add_Ship(500, 500);
    target.Radius = 10;
    player.Set_Target(target.ID);
    // The camera 100 above the player: the view reaches about 77 units to each side and 57 up
    // and down (north up). The frame's side on a crossed edge lies on that edge.
    struct Case {
        const char* name;
        float dx, dy;
        int32_t edge_x, edge_y;  // a pixel of the frame on the crossed edge; -1 for off screen
    } cases[] = {
        {"crossing the left edge", -77, 0, 0, 384},
        {"crossing the right edge", 77, 0, 1023, 384},
        {"crossing the top", 0, 57, 512, 0},
        {"crossing the bottom", 0, -57, 512, 767},
        {"crossing a corner", -77, 57, 0, 0},
        {"wholly off to the left", -100, 0, -1, -1},
        {"wholly off to the right", 100, 0, -1, -1},
        {"wholly off the top", 0, 80, -1, -1},
        {"wholly off the bottom", 0, -80, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        target.Position = {500 + c.dx, 500 + c.dy, 0};
        u.Clear();
        u.D().Draw_Target_Indicator();
        const int arrows = Count_Of(u, Edge_First_Colour) + Count_Of(u, Edge_Second_Colour);
        if (c.edge_x >= 0) {
            EXPECT_EQ(u.At(c.edge_x, c.edge_y), Red);
            EXPECT_EQ(arrows, 0);
        } else {
            EXPECT_EQ(Count_Of(u, Red), 0);
            EXPECT_GT(arrows, 0);
        }
    }
}

TEST(Readouts, Damage_Marks_Turn_From_Yellow_To_Red_Past_Half_Damage) {
    Unit_Scene u;
    TShip& p = u.scene.Player();
    p.Slot_X.Add(100);  // the mark of mount 1 lies 14 right and 14 down of the picture's corner
    p.Slot_Y.Add(100);
    p.Slot_X.Add(200);  // mount 2, the last: 29 right
    p.Slot_Y.Add(100);
    TShip_Component part;
    part.Structure = 100;
    const uint16_t id = u.scene.world.components.Add(part);
    TShip_Component& c = *u.scene.world.components.Get(id);
    const int32_t x = u.scene.OX() + 630 + 32, y = u.scene.OY() + 10 + 16;  // the self readout's picture
    struct Case {
        double damage;
        uint16_t slot;
        uint32_t mark;  // 0: none
        int32_t mark_x;
    } cases[] = {
        {0, 1, 0, 14},     {1, 1, Yellow, 14}, {50, 1, Yellow, 14}, {50.9, 1, Yellow, 14}, {51, 1, Red, 14},
        {100, 1, Red, 14}, {60, 2, Red, 29},   {60, 3, 0, 29},  // slot 3 is the hold's first position
    };
    for (const Case& k : cases) {
        c.Damage = k.damage;
        p.Inventory->Clear();
        p.Inventory->Add_Item(id, k.slot, 0, 0, 1, 1);
        u.Clear();
        u.D().Draw_Status_Console(false);
        EXPECT_EQ(u.At(x + k.mark_x + 2, y + 16), k.mark) << k.damage << " in slot " << k.slot;
        EXPECT_EQ(u.Lit(x, y, x + 60, y + 40, 0), k.mark ? 25 : 0) << k.damage << " in slot " << k.slot;
    }
}

namespace {

struct Radar_Ranges : Unit_Scene {
    platform::video::TMemory_Surface& Scratch() { return *D().Scratch_Surface->DDBS()->Memory(); }
    uint32_t Scratch_At(int32_t x, int32_t y) { return Scratch().Pixel(uint32_t(x), uint32_t(y)) & 0xFFFFFF; }
    void Draw(uint8_t mode) {
        scene.world.options.Radar_Mode = mode;
        Scratch().Fill_Rect({0, 0, 256, 256}, 0);
        Clear();
        D().Draw_Radar(scene.OX() + 10, scene.OY() + 10, 127, 127, false);
    }
    // The row of the top of the mark of the hostile ship straight ahead, -1 when there is none.
    int32_t Mark_Top() {
        for (int32_t y = 0; y < 256; ++y)
            if (Scratch_At(123, y) == Ship_Mark_Colour(0, 3)) return y;
        return -1;
    }
};

}  // namespace

TEST(Local_Radar, Each_Mode_Scales_Its_Own_Range_To_The_Box) {
    Radar_Ranges r;
    r.scene.Player().Radar_Range = 1000;
    TShip& other = r.scene.Add_Ship(500, 600);
    // Mark centre 127 - Trunc(D x 63 / R), its top 6 rows higher: at the range, the box's top row.
    struct Case {
        uint8_t mode;
        double distance;
        int32_t top;  // -1: left out
    } cases[] = {
        {2, 300, 64 - 6},  {2, 299, 65 - 6},  {2, 150, 96 - 6},  {2, 399, 44 - 6}, {2, 401, -1},
        {3, 150, 64 - 6},  {3, 149, 65 - 6},  {3, 75, 96 - 6},   {3, 249, 23 - 6}, {3, 251, -1},
        {4, 75, 64 - 6},   {4, 74, 65 - 6},   {4, 37.5, 96 - 6}, {4, 140, 10 - 6},
    };
    for (const Case& c : cases) {
        other.Position.y = float(500 + c.distance);
        r.Draw(c.mode);
        EXPECT_EQ(r.Mark_Top(), c.top) << "mode " << int(c.mode) << " at " << c.distance;
    }
}

TEST(System_Radar, Ships_Within_The_Radar_Range_And_Bases_At_Any_Distance) {
    Radar_Ranges r;
    TShip& other = r.scene.Add_Ship(500, 799);  // 299 north of the player, whose radar reaches 300
    const int32_t x = r.scene.OX() + 10, y = r.scene.OY() + 10;
    // (500, 799 .. 801) on the 127-pixel box: left X + 62, top Y + 24.
    struct Case {
        float y;
        uint8_t type;
        bool shown;
    } cases[] = {
        {799, Space_Object_Type::Ship, true},
        {800, Space_Object_Type::Ship, true},
        {801, Space_Object_Type::Ship, false},
        {801, Space_Object_Type::Base, true},
    };
    for (const Case& c : cases) {
        other.Position.y = c.y;
        other.Target_Type = c.type;
        r.Draw(1);
        EXPECT_EQ(r.At(x + 62, y + 24), c.shown ? Red : 0u) << c.y << " type " << int(c.type);
        EXPECT_EQ(r.At(x + 63, y + 25), c.shown ? Red : 0u) << c.y << " type " << int(c.type);
    }
}
