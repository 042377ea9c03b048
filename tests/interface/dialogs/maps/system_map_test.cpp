// The system map: its starting view, the view's limits, keys and arrows, the toggles and the game
// options, and the click that moves the view or sets the waypoint (on a renderer that draws
// nothing).

#include <gtest/gtest.h>

#include <cmath>

#include "../dialog_world.h"
#include "engine/device/fake_video_system.h"
#include "engine/render/display_object.h"
#include "interface/dialogs/maps/system_map_dialog.h"
#include "support/started_renderer.h"

namespace {

using dialogs_test::Dialog_World;
using dialogs_test::Press;

// The returned pointer is the map's only owner, so resetting it destroys the map, which is when
// its closing effects show.
std::unique_ptr<TDC_Dlg_System_Map> Open_Map() {
    auto map = std::make_unique<TDC_Dlg_System_Map>(nullptr, nullptr);
    dialogs_test::Show(*map, "Dlg System Map", 0, 0);
    return map;
}

TEST(System_Map, The_First_View_Is_The_Default_Then_The_One_Last_Left) {
    Dialog_World w;
    {
        auto map = Open_Map();
        // 1024 / 100 = 10 and 768 / 100 = 7 pixels per square.
        EXPECT_EQ(map->View_Column, 47);
        EXPECT_EQ(map->View_Row, 49);
        EXPECT_EQ(map->View_Height, -1000);
        EXPECT_EQ(w.game_options.System_Map_View, (std::array<int32_t, 3>{47, 49, -1000}));
        // Key 107 moves 50 closer, to -950, and key 39 one column right; leaving the scope
        // destroys the map, which saves that view.
        Press(*map, 107);
        Press(*map, 39);
    }
    EXPECT_EQ(w.game_options.System_Map_View, (std::array<int32_t, 3>{48, 49, -950}));
    auto map = Open_Map();
    EXPECT_EQ(map->View_Column, 48);
    EXPECT_EQ(map->View_Height, -950);
}

TEST(System_Map, The_Map_Opens_Over_The_Players_Ship) {
    struct Case {
        double x, y;
        int32_t column, row;
    };
    // 255 and 331 give column 25 and row 33; -15 clamps to 0, 2000 to the last column, 100, and
    // 9.9 gives row 0; the saved height is kept, and the viewer takes the ship's position and
    // radar range.
    const Case cases[] = {{255, 331, 25, 33}, {-15, 40, 0, 4}, {2000, 9.9, 100, 0}};
    for (const Case& c : cases) {
        Dialog_World w;
        w.game_options.System_Map_View = {10, 10, -300};
        TShip& ship = w.Player_Ship(c.x, c.y);
        ship.Radar_Range = 750;
        auto map = Open_Map();
        EXPECT_EQ(map->View_Column, c.column) << c.x;
        EXPECT_EQ(map->View_Row, c.row) << c.y;
        EXPECT_EQ(map->View_Height, -300);
        EXPECT_EQ(map->Viewer_Position.x, float(c.x));
        EXPECT_EQ(map->Viewer_Range, 750);
    }
}

TEST(System_Map, The_View_Keeps_Within_The_System_And_The_Heights) {
    Dialog_World w;
    // Starts at the last column, row 0 and the closest height, so the first three keys meet a
    // limit and change nothing.
    w.game_options.System_Map_View = {100, 0, -50};
    auto map = Open_Map();
    // Keys move the view but are not handled.
    const std::pair<uint16_t, std::array<int32_t, 3>> keys[] = {
        {39, {100, 0, -50}},  // right at the last column
        {40, {100, 0, -50}},  // down at row 0
        {107, {100, 0, -50}}, // closer at -50
        {38, {100, 1, -50}},  {37, {99, 1, -50}}, {109, {99, 1, -100}},
    };
    for (const auto& [key, view] : keys) {
        // Press returns false: the keys move the view but leave the key unhandled.
        EXPECT_FALSE(Press(*map, key)) << key;
        EXPECT_EQ((std::array<int32_t, 3>{map->View_Column, map->View_Row, map->View_Height}), view) << key;
    }
    map->View_Height = -4000;
    // -4000 is the farthest height, so arrow 6 holds there while arrow 5 brings the view 50
    // closer.
    map->Arrow_Click(6);
    EXPECT_EQ(map->View_Height, -4000);
    map->Arrow_Click(5);
    EXPECT_EQ(map->View_Height, -3950);
    map->Arrow_Click(3);
    EXPECT_EQ(map->View_Row, 2);
    map->Arrow_Click(4);
    EXPECT_EQ(map->View_Row, 1);
    // f_arrows counts from 0, so index 4 is "Arrow 5".
    EXPECT_EQ(map->f_arrows[4]->f_name, "Arrow 5");
}

TEST(System_Map, Toggle_Five_Is_Written_At_Once_The_Others_On_Closing) {
    Dialog_World w;
    auto map = Open_Map();
    const bool defaults[] = {true, false, false, true, false};
    for (int32_t k = 1; k <= 5; ++k) {
        EXPECT_EQ(map->Option(k).Is_On(), defaults[k - 1]) << k;
        EXPECT_EQ(map->Option(k).f_name, "Option " + std::to_string(k));
    }
    EXPECT_EQ(map->Option(4).f_left, 415);  // on the panel, which keeps its place without a picture
    // Toggle 5 reaches Show_And_Set_Waypoint at once.
    dialogs_test::Click(map->Option(5));
    EXPECT_TRUE(w.game_options.Show_And_Set_Waypoint);
    dialogs_test::Click(map->Option(1));
    // Toggle 1 starts on and the click turns it off, yet the saved switch stays true until the map
    // is destroyed.
    EXPECT_TRUE(w.game_options.System_Map_Switches[0]);
    // The map's key closes it, handled.
    w.machine.Key_Bindings[22] = 'C';
    EXPECT_TRUE(Press(*map, 'C'));
    EXPECT_TRUE(map->f_kill);
    EXPECT_EQ(map->Get_Result(), 1);
    map.reset();
    // Destroying the map wrote the toggle, so the next map opens with toggle 1 off and toggle 5
    // on.
    EXPECT_FALSE(w.game_options.System_Map_Switches[0]);
    auto again = Open_Map();
    EXPECT_FALSE(again->Option(1).Is_On());
    EXPECT_TRUE(again->Option(5).Is_On());
}

// Zero squares and a square size of 0 count as one square spanning all 1024 pixels, and the view
// sits at 0, 0.
TEST(System_Map, A_Campaign_Without_Squares_Counts_One) {
    Dialog_World w;
    w.live.Squares_Across = 0;
    w.live.Squares_Down = 0;
    w.live.Map_Square_Size = 0;
    auto map = Open_Map();
    EXPECT_EQ(map->f_pixels_across, 1024);
    EXPECT_EQ(map->View_Column, 0);
    EXPECT_EQ(map->View_Row, 0);
}

// Class 1 is labelled with toggle 1 on, unless its name holds "moon" in any case, which also needs
// toggle 2; classes 2 and 3 stay unlabelled with both on, while 4, 11, 13 and 14 are labelled
// regardless.
TEST(System_Map, Which_Objects_Are_Labelled_By_The_Toggles) {
    struct Case {
        uint8_t class_id;
        const char* name;
        bool planets, moons, labelled;
    };
    const Case cases[] = {
        {1, "Verrin", true, false, true},   {1, "Verrin", false, true, false},
        {1, "Verrin Moon", true, false, false},  // a moon needs toggle 2
        {1, "MOON of Corra", true, true, true},  {1, "Corra mOOn", false, true, false},  // toggle 1 off: no moon either
        {2, "Belt", true, true, false},     {3, "Veil", true, true, false},
        {4, "Moonrunner", false, false, true},  // only planets count as moons
        {13, "Gate", false, false, true},   {14, "Sun", false, false, true},  {11, "Pod", false, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(System_Map_Labelled(c.class_id, c.name, c.planets, c.moons), c.labelled)
            << int(c.class_id) << " " << c.name << " " << c.planets << c.moons;
}

// The map over a started renderer looking straight down on (500, 500) from 1000 above.
class System_Map_Screen : public ::testing::Test {
protected:
    // Camera mode 3 is set before the map opens so its return can be checked on closing; the view
    // transform is set afterwards, putting the camera 1000 above (500, 500) for the clicks.
    System_Map_Screen() {
        renderer.Start(owner, video, Exe_Directory);
        renderer.display->Camera_Mode = 3;
        map = Open_Map();
        renderer.dx->SetViewTransform({500, 500, -1000}, {500, 500, 0}, {0, 1, 0});
    }
    // The map is destroyed before the renderer stops, so it gives the camera back while the
    // display still exists.
    ~System_Map_Screen() override {
        map.reset();
        renderer.Stop();
    }
    TDisplay_Object& Display() { return *renderer.display; }

    Dialog_World w;
    engine::device::TComponent_Owner owner;
    device_test::Fake_Video_System video;
    test_support::Started_Renderer renderer;
    std::unique_ptr<TDC_Dlg_System_Map> map;
};

TEST_F(System_Map_Screen, Ctrl_Click_Sets_The_Waypoint_With_Any_Button) {
    // Opening the map switched the camera to mode 9.
    EXPECT_EQ(Display().Camera_Mode, 9);
    ASSERT_FALSE(w.game_options.Show_And_Set_Waypoint);
    // Control with the right button sets the waypoint at the world point under the screen centre,
    // about (500, 500).
    map->On_MouseDown(TMouse_Button::mbRight, platform::forms::ssCtrl, 512, 384);
    EXPECT_NEAR(Display().Waypoint.x, 500, 2);
    EXPECT_NEAR(Display().Waypoint.y, 500, 2);
    EXPECT_EQ(map->View_Column, 47);  // the view does not move

    // A plain click moves the view to the square under it.
    map->On_MouseDown(TMouse_Button::mbLeft, 0, 512, 384);
    // The plain click takes the view to about square 50, 50, the point (500, 500) at 10 units a
    // square; the free camera follows at 10 × column across and at the view height.
    EXPECT_NEAR(map->View_Column, 50, 1);
    EXPECT_NEAR(map->View_Row, 50, 1);
    EXPECT_EQ(Display().Free_Camera_Position.x, float(10 * map->View_Column));
    EXPECT_EQ(Display().Free_Camera_Position.z, float(map->View_Height));

    map.reset();
    EXPECT_EQ(Display().Camera_Mode, 3);  // given back
}

}  // namespace
