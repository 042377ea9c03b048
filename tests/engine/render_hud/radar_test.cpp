// The radar: the local radar composed on the scratch surface, the system radar, the static.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/device/surface_components.h"
#include "hud_unit_scene.h"
#include "simulation/stellar/planet.h"

using namespace hud_test;

namespace {

// An object of any class, for the classes that take more to build.
class Marker_Object final : public TSpace_Object {
public:
    explicit Marker_Object(uint8_t class_id) : class_id_(class_id) {}
    uint8_t Get_Class_ID() const override { return class_id_; }
    uint8_t Get_Space_Object_Type() const override { return 0; }

private:
    uint8_t class_id_;
};

struct Radar_Scene : Unit_Scene {
    platform::video::TMemory_Surface& Scratch() { return *D().Scratch_Surface->DDBS()->Memory(); }
    uint32_t Scratch_At(int32_t x, int32_t y) { return Scratch().Pixel(uint32_t(x), uint32_t(y)) & 0xFFFFFF; }
    // The radar box's corner on the screen.
    int32_t RX() { return scene.OX() + 10; }
    int32_t RY() { return scene.OY() + 10; }
    void Draw(uint8_t mode, bool paused = false) {
        scene.world.options.Radar_Mode = mode;
        Scratch().Fill_Rect({0, 0, 256, 256}, 0);
        D().Draw_Radar(RX(), RY(), 127, 127, paused);
    }
    // A ship Distance ahead of the player (heading 0 points along +y).
    TShip& Ahead(double distance, double heading = 0) {
        return scene.Add_Ship(500, float(500 + distance), heading);
    }
    TSpace_Object& Add(std::unique_ptr<TSpace_Object> object, float x, float y, double radius) {
        TSpace_Object& o = *object;
        o.Position = {x, y, 0};
        o.Radius = radius;
        scene.world.list.Add(std::move(object));
        return o;
    }
};

}  // namespace

TEST(Local_Radar, Considers_Objects_Within_Range_Plus_100) {
    Radar_Scene r;
    // Radar mode 2 shows 300 units; a ship 399 ahead still gets its mark (in the scratch margin,
    // cut by the final copy), one 401 ahead does not. Mark centre: 127 - Trunc(399 x 63 / 300) = 44.
    r.scene.Player().Radar_Range = 1000;  // the ships' own filter passes them all
    TShip& near = r.Ahead(399);
    r.Draw(2);
    EXPECT_EQ(r.Scratch_At(123, 38), Ship_Mark_Colour(0, 3));
    near.Position.y = 901;
    r.Draw(2);
    EXPECT_EQ(r.Scratch_At(123, 38), 0u);
    EXPECT_EQ(r.Scratch_At(123, 37), 0u);
    // Mode 4 shows 75 units: 175 is its limit.
    near.Position.y = 500 + 176;
    r.Draw(4);
    for (int32_t y = 0; y < 64; ++y) EXPECT_EQ(r.Scratch_At(123, y), 0u) << y;
}

TEST(Local_Radar, Straight_Ahead_Shows_Above_The_Centre_Whatever_The_Heading) {
    Radar_Scene r;
    for (double heading : {0.0, std::numbers::pi / 2, 4.0}) {
        r.scene.Player().Heading = heading;
        // 100 units along the heading, (-sin h, cos h); its own heading 0.3 more than the player's.
        TShip& other = r.scene.Add_Ship(float(500 - 100 * std::sin(heading)), float(500 + 100 * std::cos(heading)),
                                        heading + 0.3);
        r.Clear();
        r.Draw(2);
        // Centre (127, 127) of the scratch; the mark 21 pixels up, drawn at (X - 4, Y - 6).
        const int32_t x = r.RX() + 127 - 64 - 4, y = r.RY() + 127 - 21 - 64 - 6;
        // Heading -(0.3) wrapped: 342.8 degrees, the direction column 0; a hostile ship's row 3.
        EXPECT_EQ(r.At(x + 4, y + 5), Ship_Mark_Colour(0, 3)) << heading;
        // The followed ship itself: row 0 at the centre.
        EXPECT_EQ(r.At(r.RX() + 59, r.RY() + 57), Ship_Mark_Colour(0, 0)) << heading;
        r.scene.world.list.Remove_By_ID(other.ID);
        r.scene.world.list.Purge_Removed();
    }
}

TEST(Local_Radar, Ship_Rows_By_Hostility_And_Target) {
    Radar_Scene r;
    TShip& player = r.scene.Player();
    TShip& other = r.Ahead(100);
    r.Draw(2);
    EXPECT_EQ(r.Scratch_At(123, 100), Ship_Mark_Colour(0, 3));  // hostile
    player.Set_Target(other.ID);
    r.Draw(2);
    EXPECT_EQ(r.Scratch_At(123, 100), Ship_Mark_Colour(0, 1));  // hostile and the target
    other.Is_Fighter = true;                                    // one of the player's own fighters
    other.Carrier_ID = player.ID;
    r.Draw(2);
    EXPECT_EQ(r.Scratch_At(123, 100), Ship_Mark_Colour(0, 2));  // a target that is not hostile
}

TEST(Local_Radar, Marks_Near_The_Scratch_Edge_Are_Left_Out) {
    Radar_Scene r;
    // Mode 4 (75 units): the mark centre is 127 - Trunc(D x 63 / 75).
    TShip& other = r.Ahead(145.3);  // centre 5: drawn, its top row cut
    r.Draw(4);
    EXPECT_EQ(r.Scratch_At(123, 0), Ship_Mark_Colour(0, 3));
    other.Position.y = float(500 + 146.5);  // centre 4: left out
    r.Draw(4);
    EXPECT_EQ(r.Scratch_At(123, 0), 0u);
    EXPECT_EQ(r.Scratch_At(123, 1), 0u);
}

TEST(Local_Radar, Other_Objects_By_Class_As_Pixels_Or_Icons) {
    Radar_Scene r;
    // A tiny asteroid field 100 ahead: one grey pixel at (127, 106).
    r.Add(std::make_unique<Marker_Object>(2), 500, 600, 1);
    // A planet 100 to the right with radius 30: a 12 x 12 planet icon around (148, 127).
    r.Add(std::make_unique<TPlanet>(), 600, 500, 30);
    r.Draw(2);
    EXPECT_EQ(r.Scratch_At(127, 106), 0x646464u);
    EXPECT_EQ(r.Scratch_At(148, 127), Small_Icon_Colour(1));
    EXPECT_EQ(r.At(r.RX() + 63, r.RY() + 42), 0x646464u);  // and on the screen
    // A mine reaches the radar only with "show everything", in grey.
    r.Add(std::make_unique<Marker_Object>(17), 400, 500, 1);
    r.Draw(2);
    EXPECT_EQ(r.Scratch_At(106, 127), Radar_Background);
    r.scene.world.options.Show_Everything = true;
    r.Draw(2);
    EXPECT_EQ(r.Scratch_At(106, 127), 0x969696u);
    // Explosions never.
    r.Add(std::make_unique<Marker_Object>(7), 500, 400, 1);
    r.Draw(2);
    EXPECT_EQ(r.Scratch_At(127, 148), Radar_Background);
}

TEST(System_Radar, North_Up_With_The_Followed_Ship_White_On_Top) {
    Radar_Scene r;
    TShip& other = r.scene.Add_Ship(500, 500);  // drawn after the player, red
    (void)other;
    r.Add(std::make_unique<TPlanet>(), 1000, 1000, 10);  // the map's corner
    r.Add(std::make_unique<TPlanet>(), 0, 0, 10);
    r.Draw(1);
    const int32_t x = r.RX(), y = r.RY();
    // (500, 500): X + 62.5 - 1 and Y + 127 - 63.5 - 1, truncated.
    EXPECT_EQ(r.At(x + 62, y + 62), 0xFFFFFFu);
    EXPECT_EQ(r.At(x + 63, y + 63), 0xFFFFFFu);
    EXPECT_EQ(r.At(x + 64, y + 64), 0u);
    // The corners stay inside the box.
    EXPECT_EQ(r.At(x + 125, y), 0x00FF00u);
    EXPECT_EQ(r.At(x + 126, y + 1), 0x00FF00u);
    EXPECT_EQ(r.At(x, y + 125), 0x00FF00u);
    EXPECT_EQ(r.At(x + 1, y + 126), 0x00FF00u);
    EXPECT_EQ(r.Lit(x - 5, y - 5, x, y + 132, 0), 0);
    EXPECT_EQ(r.Lit(x + 127, y - 5, x + 132, y + 132, 0), 0);
}

TEST(Radar, Static_When_Its_Displays_Are_Damaged_Still_While_Paused) {
    Radar_Scene r;
    TShip& player = r.scene.Player();
    player.Radar_Damaged = true;
    for (uint8_t mode : {1, 2}) {
        r.Clear();
        r.Draw(mode);
        const int32_t sx = r.D().Static_Offset_X, sy = r.D().Static_Offset_Y;
        EXPECT_EQ(r.At(r.RX() - 2, r.RY() - 2), Static_Colour(sx, sy));
        EXPECT_EQ(r.At(r.RX() + 128, r.RY() + 128), Static_Colour(sx + 130, sy + 130));
        EXPECT_EQ(r.At(r.RX() + 129, r.RY() + 129), 0u);
        r.Draw(mode, true);
        EXPECT_EQ(r.D().Static_Offset_X, sx);
        EXPECT_EQ(r.D().Static_Offset_Y, sy);
    }
    // Without any radar display: nothing.
    player.Has_Radar = false;
    r.Clear();
    r.Draw(2);
    EXPECT_EQ(r.Lit(0, 0, 1024, 768, 0), 0);
}
