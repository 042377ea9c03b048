// The sound listener as the frame sets it from the camera: at the eye, facing where the camera
// looks with its up on top, so that a sound to the followed ship's starboard is on the listener's
// right (the right ear lies along top x front, as the OpenAL device shows).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/display_object.h"
#include "engine/shell/frm_main.h"
#include "engine/shell/game_objects.h"
#include "engine/sound/sound_test_support.h"
#include "foundation/game_singletons.h"
#include "shell_fixture.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/ship.h"

namespace {

TD3DVector Cross(const TD3DVector& a, const TD3DVector& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(const TD3DVector& a, const TD3DVector& b) { return double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z; }
TD3DVector Minus(const TD3DVector& a, const TD3DVector& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

class Listener_Test : public shell_test::Main_Window_Fixture {
protected:
    Listener_Test() {
        main->Sound_Device_Maker = [this] {
            auto device = std::make_unique<sound_test::Fake_Device>();
            record = device->record;
            engine::shell::TSound_Devices devices;
            devices.sound = std::move(device);
            return devices;
        };
    }
    // One frame of the main window.
    void Frame() {
        bool done = true;
        app.OnIdle(done);
    }
    std::shared_ptr<sound_test::Device_Record> record;
};

TEST_F(Listener_Test, ASoundToStarboardIsOnTheListenersRightInEveryHeading) {
    Start();
    ASSERT_NE(record, nullptr);
    auto ship = std::make_unique<TShip>();
    TShip& s = *ship;
    s.Position = {500, 500, 0};
    const Object_ID id = Space_Object_List->Add(std::move(ship));
    TDisplay_Object& display = *engine::shell::The_Display_Object();
    display.Set_Camera_Target(id);
    struct Case {
        int32_t camera_mode;
        double heading;
        TD3DVector up;     // the camera's up as the view places it
        int32_t starboard;  // 1: the right ear's side, -1: the left's
    } cases[] = {
        {7, 0.0, {0, 0, -1}, 1},  {7, 1.0, {0, 0, -1}, 1}, {7, 4.0, {0, 0, -1}, 1},  // behind the ship
        {2, 0.5, {0, 0, -1}, -1},                                                 // ahead, facing it
        {6, 0.0, {0, 1, 0}, 1},   {6, 3.0, {0, 1, 0}, -1},                          // above, north up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.camera_mode << " heading " << c.heading);
        display.Set_Camera_Mode(c.camera_mode);
        s.Heading = c.heading;
        Frame();
        const platform::audio::TListener_Params& l = record->listener;
        EXPECT_EQ(l.position, display.Camera_Position);
        // Facing the followed ship, with the camera's up on top.
        const TD3DVector look = Minus(s.Position, l.position);
        EXPECT_GT(Dot(l.front, look), 0.999 * std::sqrt(Dot(look, look)));
        EXPECT_NEAR(Dot(l.top, l.front), 0.0, 1e-4);
        EXPECT_GT(Dot(l.top, c.up), 0.5);
        // 20 units to the ship's starboard, (cos h, sin h).
        const TD3DVector starboard{float(500 + 20 * std::cos(c.heading)), float(500 + 20 * std::sin(c.heading)), 0};
        EXPECT_GT(c.starboard * Dot(Cross(l.top, l.front), Minus(starboard, l.position)), 1.0);
    }
}

}  // namespace
