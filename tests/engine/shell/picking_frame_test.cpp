// Picking agrees with what the frame shows: with the projection the device is started with and
// the camera a frame places, the mouse on an object's picture picks that object.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/display_object.h"
#include "engine/shell/frm_main.h"
#include "engine/shell/game_objects.h"
#include "foundation/game_singletons.h"
#include "shell_fixture.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/ship.h"

namespace {

class Picking_Frame_Test : public shell_test::Main_Window_Fixture {
protected:
    TShip& Add_Ship(float x, float y, double radius) {
        auto ship = std::make_unique<TShip>();
        TShip& s = *ship;
        s.Position = {x, y, 0};
        s.Radius = radius;
        Space_Object_List->Add(std::move(ship));
        return s;
    }
    void Frame() {
        bool done = true;
        app.OnIdle(done);
    }
};

TEST_F(Picking_Frame_Test, TheMouseOnAShipsPicturePicksIt) {
    Start();
    TShip& followed = Add_Ship(500, 500, 5);
    followed.Heading = 0.4;
    TDisplay_Object& display = *engine::shell::The_Display_Object();
    display.Set_Camera_Target(followed.ID);
    for (int32_t mode : {7, 6, 3}) {
        SCOPED_TRACE(mode);
        display.Set_Camera_Mode(mode);
        Frame();
        int shown = 0;
        // Ships around the followed one, so far ahead and to starboard, each picked where its
        // picture lies.
        const double h = followed.Heading;
        for (const auto& [ahead, right] : {std::pair{30.0, -12.0}, std::pair{25.0, 14.0}, std::pair{45.0, 3.0},
                                           std::pair{5.0, 20.0}, std::pair{-5.0, 25.0}, std::pair{0.0, 15.0}}) {
            const double dx = -ahead * std::sin(h) + right * std::cos(h), dy = ahead * std::cos(h) + right * std::sin(h);
            TShip& other = Add_Ship(float(500 + dx), float(500 + dy), 1);
            platform::video::TRect r;
            if (display.Object_Screen_Rect(other.ID, true, r)) {
                ++shown;
                video.has_cursor = true;
                video.cursor_x = (r.left + r.right) / 2;
                video.cursor_y = (r.top + r.bottom) / 2;
                EXPECT_EQ(display.Object_Under_Mouse(followed.ID), other.ID) << ahead << "," << right;
            }
            Space_Object_List->Remove_By_ID(other.ID);
            Space_Object_List->Purge_Removed();
        }
        EXPECT_GE(shown, 3);
    }
}

}  // namespace
