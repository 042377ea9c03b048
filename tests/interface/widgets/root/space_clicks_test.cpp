// Clicks into space through the camera the frame places behind the player's ship: a right click
// targets the ship under the pointer (or clears the target it already is), a left click steers
// toward the clicked point or drops the component the hand carries, and the fighter panel's rows
// give their orders.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "../root_hud_world.h"
#include "engine/render/display_object.h"
#include "simulation/effects/cargo.h"
#include "simulation/ships/ship_component.h"
#include "simulation/test_objects.h"

namespace {

using platform::forms::TMouse_Button;
constexpr double Pi = std::numbers::pi;

class Space_Clicks_Test : public widgets_test::Root_HUD_World, public ::testing::Test {
protected:
    // The player at (500, 500) with heading 0.6 (not along an axis, so that a swapped axis shows),
    // the camera in its default mode 7: behind and above the ship, looking along its heading.
    Space_Clicks_Test() {
        Play();
        Player().Heading = Player().Wanted_Heading = Heading;
        Frame_Camera();
    }
    // The point Ahead units along the heading and Right units to starboard of the player.
    static TD3DVector Around(double ahead, double right, double z = 0) {
        const double fx = -std::sin(Heading), fy = std::cos(Heading);  // forward
        const double rx = std::cos(Heading), ry = std::sin(Heading);   // starboard
        return {float(500 + ahead * fx + right * rx), float(500 + ahead * fy + right * ry), float(z)};
    }
    static double Wrapped(double a) {
        while (a < 0) a += 2 * Pi;
        while (a >= 2 * Pi) a -= 2 * Pi;
        return a;
    }
    static constexpr double Heading = 0.6;
};

TEST_F(Space_Clicks_Test, ARightClickTargetsTheShipWhereverItShowsAndAgainClearsIt) {
    struct Case {
        const char* where;
        double ahead, right, z;
        int32_t side_x, side_y;  // on which side of the screen's middle it shows: -1, 0, 1
    } cases[] = {
        {"far ahead: above the middle", 40, 0, 0, 0, -1},
        {"just under the ship: below the middle", 0, 0, 1, 0, 1},
        {"to port: left", 25, -12, 0, -1, 0},
        {"to starboard: right", 25, 12, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        TShip& other = scene.Add_Ship(0, 0);
        other.Position = Around(c.ahead, c.right, c.z);
        other.Radius = 1.5;
        int32_t x = 0, y = 0;
        ASSERT_TRUE(Screen_Point(other.Position, x, y));
        if (c.side_x) {
            EXPECT_GT(c.side_x * (x - 512), 60) << x;
        }
        if (c.side_y) {
            EXPECT_GT(c.side_y * (y - 384), 20) << y;
        }
        ASSERT_LT(y, scene.OY()) << "above the control overlay";
        Player().Set_Target(0);
        Click(TMouse_Button::mbRight, x, y);
        EXPECT_EQ(Player().Get_Target_ID(), other.ID);
        Click(TMouse_Button::mbRight, x, y);
        EXPECT_EQ(Player().Get_Target_ID(), 0u) << "a second click on the target clears it";
        Click(TMouse_Button::mbRight, x, y);
        EXPECT_EQ(Player().Get_Target_ID(), other.ID);
        // Empty space beside it changes nothing; neither does the left button.
        Click(TMouse_Button::mbRight, x + (c.side_x ? 0 : 150), y + (c.side_x ? 150 : 0));
        Click(TMouse_Button::mbMiddle, x, y);
        EXPECT_EQ(Player().Get_Target_ID(), other.ID);
        scene.world.list.Remove_By_ID(other.ID);
        scene.world.list.Purge_Removed();
    }
}

TEST_F(Space_Clicks_Test, ARightClickTargetsOnlyObjectsOfThePickedClassesAndNeverTheShipItself) {
    TShip& other = scene.Add_Ship(0, 0);
    other.Position = Around(30, -15);  // off every ray below
    other.Radius = 1;
    Player().Set_Target(other.ID);
    Click(TMouse_Button::mbRight, 512, 384);  // the player's own ship fills the middle
    EXPECT_EQ(Player().Get_Target_ID(), other.ID);
    Player().Radius = 0.1f;
    struct Case {
        uint8_t class_id;
        bool targeted;
    } cases[] = {{1, true},  {2, true},  {3, false}, {7, false},  {10, false}, {11, true},
                 {12, false}, {13, true}, {14, true}, {17, false}};
    int32_t x = 0, y = 0;
    ASSERT_TRUE(Screen_Point(Around(20, 0), x, y));
    for (const Case& c : cases) {
        auto object = std::make_unique<test_objects::Test_Object>(c.class_id, 0);
        object->Position = Around(20, 0);
        object->Radius = 2;
        const Object_ID id = scene.world.list.Add(std::move(object));
        Player().Set_Target(other.ID);
        Click(TMouse_Button::mbRight, x, y);
        EXPECT_EQ(Player().Get_Target_ID(), c.targeted ? id : other.ID) << int(c.class_id);
        scene.world.list.Remove_By_ID(id);
        scene.world.list.Purge_Removed();
    }
}

TEST_F(Space_Clicks_Test, ALeftClickInSpaceSteersTowardThePointClicked) {
    struct Case {
        const char* where;
        double ahead, right;
    } cases[] = {
        {"ahead", 40, 0}, {"ahead to port", 30, -15}, {"ahead to starboard", 30, 15}, {"near, to starboard", 12, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        int32_t x = 0, y = 0;
        ASSERT_TRUE(Screen_Point(Around(c.ahead, c.right), x, y));
        Player().Wanted_Heading = Heading;
        Click(TMouse_Button::mbLeft, x, y);
        // Heading grows turning to port.
        const double expected = Wrapped(Heading - std::atan2(c.right, c.ahead));
        const double error = std::remainder(Player().Wanted_Heading - expected, 2 * Pi);
        EXPECT_LT(std::fabs(error), 0.03) << Player().Wanted_Heading << " for " << expected;
    }
    // While the player has paused, a click steers nothing.
    root->Execute_Command(35);
    Player().Wanted_Heading = Heading;
    int32_t x = 0, y = 0;
    ASSERT_TRUE(Screen_Point(Around(30, 15), x, y));
    Click(TMouse_Button::mbLeft, x, y);
    EXPECT_EQ(Player().Wanted_Heading, Heading);
}

TEST_F(Space_Clicks_Test, ALeftClickWithAComponentInTheHandDropsItAsAPodBehindTheShip) {
    TShip_Component crate;
    crate.Name = "Ore";
    TShip_Component& carried = *scene.world.components.Get(scene.world.components.Add(crate));
    widgets_test::Standin_Hand() = &carried;
    const int32_t objects = scene.world.list.Count();
    int32_t x = 0, y = 0;
    ASSERT_TRUE(Screen_Point(Around(30, 15), x, y));
    Click(TMouse_Button::mbLeft, x, y);
    EXPECT_EQ(widgets_test::Standin_Hand(), nullptr);
    EXPECT_EQ(Player().Wanted_Heading, Heading) << "the drop steers nothing";
    ASSERT_EQ(scene.world.list.Count(), objects + 1);
    const auto* pod = dynamic_cast<const TCargo*>(scene.world.list.Get_By_Index(objects + 1));
    ASSERT_NE(pod, nullptr);
    EXPECT_EQ(pod->Component_ID, carried.ID);
    const TD3DVector stern = Around(-Player().Radius, 0);
    EXPECT_NEAR(pod->Position.x, stern.x, 1e-3);
    EXPECT_NEAR(pod->Position.y, stern.y, 1e-3);
    // With an empty hand the next click steers again.
    Click(TMouse_Button::mbLeft, x, y);
    EXPECT_NE(Player().Wanted_Heading, Heading);
    EXPECT_EQ(scene.world.list.Count(), objects + 1);
}

TEST_F(Space_Clicks_Test, TheFighterPanelsRowsGiveTheirOrders) {
    TShip& player = Player();
    TShip& fighter = scene.Add_Ship(520, 520);
    fighter.Is_Fighter = true;
    fighter.Carrier_ID = player.ID;
    fighter.Displayed_Name = "Fighter 1";
    player.Launched_Fighters.Add(fighter.ID);
    TShip& enemy = scene.Add_Ship(600, 600);
    player.Set_Target(enemy.ID);
    root->Draw_2D_Pass();  // the HUD shows the panel
    ASSERT_TRUE(scene.display->Fighter_Panel_Shown);
    const int32_t fx = scene.hud.Fighter_Control_X + scene.OX(), fy = scene.hud.Fighter_Control_Y + scene.OY();
    struct Case {
        const char* name;
        int32_t x, y;  // from the panel's corner
        uint16_t order;  // 9: unchanged
        Object_ID order_target;
    } cases[] = {
        {"row 0 recovers all", 6, 6, 1, 0},
        {"row 2 attacks the carrier's target", 143, 6 + 30 + 7, 2, enemy.ID},
        {"row 3 forms up", 70, 6 + 45 + 7, 3, 0},
        {"row 4, to its bottom edge, breaks and attacks", 70, 6 + 60 + 15, 0, 0},
        {"row 1 recovers the targeted fighter only: not targeted", 70, 6 + 15 + 7, 9, 0},
        {"the shared edge of rows 1 and 2 goes to row 2", 70, 6 + 30, 2, enemy.ID},
        {"left of the rows", 5, 6 + 30 + 7, 9, 0},
        {"right of the rows", 144, 6 + 30 + 7, 9, 0},
        {"below the rows, inside the panel", 70, 6 + 75 + 1, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fighter.Fighter_Order = 9;
        fighter.Fighter_Order_Target = 0;
        player.Wanted_Heading = Heading;
        Click(TMouse_Button::mbLeft, fx + c.x, fy + c.y);
        EXPECT_EQ(fighter.Fighter_Order, c.order);
        EXPECT_EQ(fighter.Fighter_Order_Target, c.order_target);
        EXPECT_EQ(player.Wanted_Heading, Heading) << "a click on the panel steers nothing";
    }
    player.Set_Target(fighter.ID);
    fighter.Fighter_Order = 9;
    Click(TMouse_Button::mbLeft, fx + 70, fy + 6 + 15 + 7);
    EXPECT_EQ(fighter.Fighter_Order, 1);
    EXPECT_EQ(root->Message_Line(root->Message_Count()), "Fighter 1 is returning to its bay");
    // Without launched fighters the panel is gone and its place is plain overlay.
    player.Launched_Fighters.Clear();
    root->Draw_2D_Pass();
    fighter.Fighter_Order = 9;
    Click(TMouse_Button::mbLeft, fx + 70, fy + 6 + 7);
    EXPECT_EQ(fighter.Fighter_Order, 9);
}

}  // namespace
