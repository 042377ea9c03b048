// The HUD's own buttons and texts, each in the state that shows it and the state that hides it:
// the "Shuttle" and long-range scan buttons, the main buttons' attention frames, and the warning
// texts over the control overlay.

#include <gtest/gtest.h>

#include "../root_hud_world.h"
#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "simulation/stellar/planet.h"

namespace {

// Every test starts in play, because the constructor calls Play() before any test body runs.
class HUD_Buttons_Test : public widgets_test::Root_HUD_World, public ::testing::Test {
protected:
    HUD_Buttons_Test() { Play(); }
    // A planet with a landing site, landing distance 100, at (X, 500).
    TPlanet& Add_Site(float x) {
        // The list takes ownership of the planet, and the returned reference points at the object
        // the list now holds. That lets the tests move the site and read its ID after adding it.
        auto planet = std::make_unique<TPlanet>();
        TPlanet& p = *planet;
        p.Position = {x, 500, 0};
        p.Landing_Site_Name = "Tessa Port";
        p.Landing_Distance = 100;
        scene.world.list.Add(std::move(planet));
        return p;
    }
    // Red pixels of the rectangle.
    int Red_In(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
        int n = 0;
        for (int32_t y = top; y < bottom; ++y)
            for (int32_t x = left; x < right; ++x) n += At(x, y) == 0xFF0000;
        return n;
    }
};

TEST_F(HUD_Buttons_Test, TheShuttleButtonShowsForALandingSiteAndWorksWithinItsLandingDistance) {
    // With the default landing distance of 100, a site at 600 is exactly in reach and is enabled.
    // At 600.5 the distance is 100.5, so the button stays shown but is disabled.
    TPlanet& site = Add_Site(600);  // exactly 100 from the player at (500, 500)
    // This ship is the target that has no landing site.
    TShip& ship = scene.Add_Ship(520, 500);
    struct Case {
        const char* name;
        Object_ID target;
        float site_x;
        bool dying, menu_open, suspended;
        bool shown, enabled;
    } cases[] = {
        {"no target", 0, 600, false, false, false, false, false},
        {"a target without a landing site", ship.ID, 600, false, false, false, false, false},
        {"at the landing distance", site.ID, 600, false, false, false, true, true},
        {"just beyond it", site.ID, 600.5f, false, false, false, true, false},
        {"the player's ship dying", site.ID, 600, true, false, false, false, false},
        {"under the game menu", site.ID, 600, false, true, false, false, true},
        {"under a full-screen dialog", site.ID, 600, false, false, true, false, true},
    };
    // Each case sets every input afresh, and it closes the dialogs it opened at the end of its
    // pass. That keeps the cases independent, so they can run in any order.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player().Set_Target(c.target);
        site.Position.x = c.site_x;
        Player().Dying = c.dying;
        if (c.menu_open) root->Launch_Game_Menu();
        // The flag is set directly instead of through Suspend_Scene_Drawing, which changes nothing
        // on screens other than 1024 x 768.
        root->f_scene_suspended = c.suspended;
        root->Update_Main_Buttons();
        EXPECT_EQ(root->Shuttle_Button().f_visible, c.shown);
        EXPECT_EQ(root->Shuttle_Button().f_enabled, c.enabled);
        if (c.shown) {
            EXPECT_EQ(root->Shuttle_Button().f_caption, "Shuttle Over");
        }
        // "Shuttle Over" lands only while the button can be clicked.
        widgets_test::Opened().clear();
        // The command is issued in every case. The planet dialog must appear only when the button
        // was both shown and enabled.
        root->Execute_Command(39);
        EXPECT_EQ(root->Dialog("Dlg Planet") != nullptr, c.shown && c.enabled);
        for (const char* name : {"Dlg Planet", "Dlg Game Menu"})
            if (TDisplay_Class* open = root->Dialog(name)) {
                // A reference dynamic_cast throws std::bad_cast if the dialog is not a
                // Standin_Dialog. Killing dead controls removes the closed dialog, so Dialog(name)
                // is null in the next case.
                dynamic_cast<widgets_test::Standin_Dialog&>(*open).Close(0);
                root->m_Kill_Any_Dead_Controls();
            }
        // These calls restore the unpaused state that Play leaves.
        root->Set_Pause_Override(false, false);
        root->Set_Paused(false);
    }
}

TEST_F(HUD_Buttons_Test, TheLongRangeScanButtonShowsForAShipTargetWithinTheScannersRange) {
    // The other ship is at (600, 500), exactly 100 from the player. This matches a Scan_Distance
    // of 100 for the in-range case.
    TShip& other = scene.Add_Ship(600, 500);  // 100 from the player
    // This planet only serves as a target that is not a ship. Its position plays no part in the
    // range checks.
    TPlanet& planet = Add_Site(500);
    struct Case {
        const char* name;
        double scan_distance;
        Object_ID target;
        float x;
        bool scan_always, menu_open;
        bool shown;
    } cases[] = {
        {"a ship at the scanner's range", 100, other.ID, 600, false, false, true},
        {"just beyond it", 100, other.ID, 600.5f, false, false, false},
        {"without a scanner", 0, other.ID, 600, false, false, false},
        {"a target that is no ship", 500, planet.ID, 600, false, false, false},
        {"no target", 500, 0, 600, false, false, false},
        {"always on, out of range", 0, other.ID, 900, true, false, true},
        {"always on, a planet", 0, planet.ID, 600, true, false, true},
        {"under the game menu", 100, other.ID, 600, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player().Scan_Distance = c.scan_distance;
        Player().Set_Target(c.target);
        // Only the other ship moves. In the planet and no-target cases the x value has no effect.
        other.Position.x = c.x;
        // With Scan_Always set, the button shows even with no scanner, out of range, or for a
        // planet target. The game menu still hides the button.
        options.Scan_Always = c.scan_always;
        if (c.menu_open) root->Launch_Game_Menu();
        root->Update_Main_Buttons();
        EXPECT_EQ(root->LRS_Button().f_visible, c.shown);
        if (TDisplay_Class* menu = root->Dialog("Dlg Game Menu")) {
            dynamic_cast<widgets_test::Standin_Dialog&>(*menu).Close(0);
            root->m_Kill_Any_Dead_Controls();
        }
    }
    // A click on it opens the target's inventory only for a ship target of a ship with a scanner.
    Player().Scan_Distance = 100;
    // The last case left Scan_Always false and the other ship at 600, in range. The click checks
    // below therefore depend only on the target type and the scanner.
    Player().Set_Target(planet.ID);
    root->LRS_Button_Click("LRS Button");
    EXPECT_EQ(root->Dialog("Dlg Inventory"), nullptr);
    Player().Set_Target(other.ID);
    Player().Scan_Distance = 0;
    root->LRS_Button_Click("LRS Button");
    EXPECT_EQ(root->Dialog("Dlg Inventory"), nullptr);
    Player().Scan_Distance = 100;
    root->LRS_Button_Click("LRS Button");
    EXPECT_NE(root->Dialog("Dlg Inventory"), nullptr);
}

TEST_F(HUD_Buttons_Test, MissionsAndShipStatusButtonsAskForAttention) {
    struct Case {
        bool notice;
        uint16_t command_points;
        bool ship;
        int32_t frame_4, frame_6;
    } cases[] = {
        {false, 0, true, 3, 5}, {true, 0, true, 6, 5}, {false, 1, true, 3, 7},
        {true, 2, true, 6, 7},  {true, 2, false, 3, 5},
    };
    for (const Case& c : cases) {
        captain.New_Mission_Notice = c.notice;
        captain.Command_Points = c.command_points;
        // An ID of 0 means there is no player ship. The last case shows that without a ship, both
        // buttons keep their rest frames, 3 and 5.
        Player_Ship_ID = c.ship ? Player().ID : 0;
        root->Update_Main_Buttons();
        EXPECT_EQ(root->Main_Button(4).f_frame, c.frame_4) << c.notice << " " << c.command_points << " " << c.ship;
        EXPECT_EQ(root->Main_Button(6).f_frame, c.frame_6) << c.notice << " " << c.command_points << " " << c.ship;
    }
    // This restores the player's ship so later code in the fixture finds it again.
    Player_Ship_ID = Player().ID;
}

TEST_F(HUD_Buttons_Test, TheWarningTextsShowOnlyInTheirStates) {
    const int32_t base = scene.OY();  // the overlay is taller than 150: the warnings end at its top
    struct Case {
        const char* name;
        float x, y;
        bool illegal;
        int lines;
    } cases[] = {
        {"inside", 500, 500, false, 0},
        {"on the western edge", 0, 500, false, 0},
        {"on the northern edge", 500, 1000, false, 0},
        {"west of it", -0.5f, 500, false, 1},
        {"east of it", 1000.5f, 500, false, 1},
        {"south of it", 500, -0.5f, false, 1},
        {"north of it", 500, 1000.5f, false, 1},
        {"carrying illegal cargo", 500, 500, true, 1},
        {"both", 1000.5f, 500, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player().Position = {c.x, c.y, 0};
        Player().Carries_Illegal_Cargo = c.illegal;
        // The back buffer is cleared to black so that any red pixel comes from this draw alone.
        video.back->Fill_Rect({0, 0, 1024, 768}, 0);
        root->Draw_2D_Pass();
        // One line a row of 12 to 16 pixels above the overlay's top.
        EXPECT_EQ(Red_In(0, base - 16, 450, base) > 0, c.lines >= 1);
        EXPECT_EQ(Red_In(0, base - 40, 450, base - 18) > 0, c.lines >= 2);
    }
    // "PAUSED" while the player has paused and the blink is on; "Invulnerable" below it.
    struct Top {
        bool paused, blink_on, invulnerable;
    } tops[] = {{false, true, false}, {true, true, false}, {true, false, false}, {false, true, true}};
    for (const Top& t : tops) {
        root->f_user_paused = t.paused;
        root->f_blink_on = t.blink_on;
        options.Player_Invulnerable = t.invulnerable;
        video.back->Fill_Rect({0, 0, 1024, 768}, 0);
        root->Draw_2D_Pass();
        // This checks the top-right band. PAUSED is looked for in rows 0 to 17, and Invulnerable
        // in rows 20 to 39.
        EXPECT_EQ(Red_In(800, 0, 1024, 18) > 0, t.paused && t.blink_on) << t.paused << t.blink_on;
        EXPECT_EQ(Red_In(800, 20, 1024, 40) > 0, t.invulnerable);
    }
}

TEST_F(HUD_Buttons_Test, FullScreenDialogsSuspendTheSceneOnlyOnAScreenOf1024By768) {
    root->Suspend_Scene_Drawing();
    EXPECT_TRUE(root->Scene_Suspended());
    root->Resume_Scene_Drawing();
    EXPECT_FALSE(root->Scene_Suspended());
    // The device again, full screen at 1280 x 1024: the HUD stays drawn around those dialogs.
    video.modes.push_back({false, 1280, 1024, 32});
    engine::device::TWDirectX& dx = *scene.dx;
    // The device is stopped, re-enumerated, switched and restarted, in that order. Selecting
    // before GetVideoModes would not see the mode just added.
    dx.StopAll();
    dx.GetVideoModes();
    dx.SelectVideoMode(dx.VideoModeCount() - 1);
    dx.StartAll();
    // If the switch did not take, the checks below would test the 1024 x 768 behaviour, so the
    // test stops here.
    ASSERT_EQ(scene.display->Screen_Width(), 1280);
    root->Suspend_Scene_Drawing();
    EXPECT_FALSE(root->Scene_Suspended());
    // Setting the flag directly checks that Resume_Scene_Drawing also leaves it untouched at 1280
    // x 1024.
    root->f_scene_suspended = true;
    root->Resume_Scene_Drawing();
    EXPECT_TRUE(root->Scene_Suspended()) << "nor resumed there";
}

}  // namespace
