// The landing dialogs drawn by GL at 1024 x 768 under the off-screen driver, on the staged program
// folder's art and the demo campaign "HalvardReach", read back from the back buffer. With
// KESTRUNE_DIALOG_SHOT set to a folder, each frame checked is also written there as a BMP.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../dialog_screen.h"
#include "../meridian.h"
#include "campaign/campaign.h"
#include "campaign/jobs/job_board.h"
#include "gamedata/comp_config_class.h"
#include "interface/dialogs/sites/commodities_dialog.h"
#include "interface/dialogs/sites/jobs_dialog.h"
#include "interface/dialogs/sites/mission_text_dialog.h"
#include "interface/dialogs/sites/planet_dialog.h"
#include "interface/dialogs/sites/ship_purchase_dialog.h"
#include "platform/sys/dialogs.h"
#include "platform/sys/random.h"
#include "simulation/stellar/planet.h"

namespace {

// The demo campaign "HalvardReach" live in the system "Halvard", and its planet "Meridian" (the
// site "Meridian Landing") in the object list.
class Sites_On_GL : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        if (!screen.Ready(why)) GTEST_SKIP() << why;
        // The landscape is set here, unlike in the missing-pictures test, so the planet dialog has
        // a picture to draw.
        planet_id = dialogs_gl_test::Meridian_In_Play(screen.paths, live, screen.world.list, "Land_Meridian.jpg");
        // The ship-list and slot-layout files are read by the dealer test's Setup and by the
        // layout lookup it does through Comp_Config_Classes.
        live.Purchase_Ships_Player_Filename = "PurchaseShips_Player.txt";
        live.Comp_Config_Slots_Player_Filename = "SlotLayouts_Player.txt";
        // These globals are zeroed before each test, so values left by an earlier test do not
        // carry in.
        Last_Planet_Dialog_Planet = 0;
        Last_Planet_Dialog_Section = 0;
    }
    // Clears the Job_Board_Planet that Meridian_In_Play set.
    void TearDown() override { Job_Board_Planet = 0; }

    // Places the dialog as the root does and draws it; with KESTRUNE_DIALOG_SHOT set, keeps the frame.
    void Frame(TDisplay_Class& dialog, const std::string& name, const char* shot) {
        dialog.Center_On_Screen(name, true);
        dialog.Set_Visible(true);
        screen.Frame(dialog);
        // getenv returns null when the variable is unset, and then no file is written. The frame
        // is written from screen.pixels at 1024 x 768.
        if (const char* folder = std::getenv("KESTRUNE_DIALOG_SHOT"))
            platform::video::Write_BMP_File(std::string(folder) + "/" + shot + ".bmp", screen.pixels, 1024, 768);
    }
    uint32_t At(int32_t x, int32_t y) const { return screen.At(x, y); }
    uint32_t Probe(const char* path, const char* name) const { return screen.Probe(path, name); }
    engine::device::TWDirectX* DX() const { return screen.DX(); }

    dialogs_gl_test::Dialog_Screen screen;
    TCampaign live;
    Object_ID planet_id = 0;
    platform::TRecording_Dialog_Service dialogs;

private:
    // The campaign, the random source seeded with 3 and the recording dialog service are installed
    // for the fixture's lifetime. The guards are declared last, so they are removed before the
    // objects they point to.
    Scoped_Singleton<TCampaign_Services> campaign_guard_{Campaign, &live};
    platform::Random_Source random_{3};
    platform::Scoped_Random seeded_{random_};
    platform::Scoped_Dialog_Service dialogs_guard_{dialogs};
};

}  // namespace

TEST_F(Sites_On_GL, The_Planet_Dialog_Shows_The_Selected_Section_Ticked) {
    TDC_Dlg_Planet d(DX(), nullptr);
    d.Setup(planet_id, false);
    // Section 2 is selected before the frame, so the second toggle should be drawn ticked and the
    // others empty.
    d.Section_Click(2);
    Frame(d, "Dlg Planet", "planet");
    // The place given by Center_On_Screen. The pixel offsets below are built on it.
    EXPECT_EQ(d.f_left, 162);
    EXPECT_EQ(d.f_top, 87);
    EXPECT_EQ(d.Section_Count(), 6);
    // Toggle 1 at (l + 54, t + 369), toggle 2 thirty pixels lower: the face's centre.
    EXPECT_EQ(At(162 + 54 + 14, 87 + 369 + 15), Probe("UI/ButtonsArrow.bmp", "empty"));
    EXPECT_EQ(At(162 + 54 + 14, 87 + 399 + 15), Probe("UI/ButtonsArrow.bmp", "ticked"));
    EXPECT_EQ(At(162 + 8, 87 + 297), Probe("UI/Dlg_Planet.bmp", "body"));
    // Toggle 6 shares toggle 2's row at x = 162 + 345 + 14 = 521, and it is empty because only
    // section 2 is selected.
    EXPECT_EQ(At(162 + 345 + 14, 87 + 399 + 15), Probe("UI/ButtonsArrow.bmp", "empty"));  // toggle 6
}

TEST_F(Sites_On_GL, Job_Rows_Draw_Every_Portrait_Kind_And_The_Tick_Boxes) {
    // Ship jobs get no cargo text, a caption and a 180-pixel row. Every other kind gets "4
    // crates", no caption and a 120-pixel row.
    auto offer = [&](const std::string& title, uint8_t kind, const std::string& parameter) {
        auto job = std::make_unique<TSpecific_Job>();
        job->Planet_ID = planet_id;
        job->Section_Name = "Union Job Board";
        job->Title = title;
        job->Body = "Carry the sealed crates to the Brink relay before the convoy leaves.";
        job->Employer = "Union Logistics";
        job->Payment = 12500;
        job->Time_Limit = 12;
        job->Cargo_Text = kind == Job_Portrait_Kind::Ship ? "" : "4 crates";
        job->Portrait_Kind = kind;
        job->Portrait_Parameter = parameter;
        job->Portrait_Caption = kind == Job_Portrait_Kind::Ship ? "Freighter" : "";
        job->List_Row_Height = kind == Job_Portrait_Kind::Ship ? 180 : 120;
        live.Available_Jobs.push_back(std::move(job));
    };
    offer("Ship portrait", Job_Portrait_Kind::Ship, "ShipPortraitProfile_Neutral_Freighter.bmp");
    offer("Picture 3", Job_Portrait_Kind::Component_Picture, "3");
    // The rows with "0", "crate" and "2000000000" get no pixel check. They are only drawn, so the
    // test requires that the frame completes with them.
    offer("Picture zero", Job_Portrait_Kind::Component_Picture, "0");
    offer("Not a number", Job_Portrait_Kind::Component_Picture, "crate");
    offer("Far past the sheet", Job_Portrait_Kind::Component_Picture, "2000000000");
    TDC_Dlg_Jobs d(DX(), nullptr);
    d.Setup({planet_id, "Union Job Board", 3, "halvard jobs"});
    d.Set_Position("Dlg Jobs", 162, 87, true);
    d.Set_Visible(true);
    // f_rows counts from 0, so this ticks the second row, "Picture 3". Get_Row_Rect counts from 1,
    // so row 2 below is that same job.
    d.f_rows[1].Ticked = true;
    Frame(d, "Dlg Jobs", "jobs");
    EXPECT_TRUE(d.f_rows[0].Portrait.Picture().Loaded());
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    ASSERT_TRUE(d.Job_List().Get_Row_Rect(1, left, top, right, bottom));
    // Row 1, the ship job, keeps an empty tick box at (left + 534, top + 25).
    EXPECT_EQ(At(left + 520 + 14, top + 10 + 15), Probe("UI/ButtonsArrow.bmp", "empty"));
    ASSERT_TRUE(d.Job_List().Get_Row_Rect(2, left, top, right, bottom));
    EXPECT_EQ(At(left + 520 + 14, top + 10 + 15), Probe("UI/ButtonsArrow.bmp", "ticked"));
    // A point inside row 2's portrait, which must show component picture 3.
    EXPECT_EQ(At(left + 5 + 1 + 20, top + 5 + 1 + 20), Probe("Components/Components.bmp", "picture.3"));
}

TEST_F(Sites_On_GL, The_Dealer_Draws_Its_Layout_And_Arcs) {
    TDC_Dlg_Ship_Purchase d(DX(), nullptr);
    d.Setup({planet_id, "Shipwrights' Hall", 1, "halvard shipwrights"});
    ASSERT_GT(d.Class_List().Count(), 0);
    for (int n = 1; n <= 2; ++n) {
        // Each toggle is followed by Toggle_Click, so the dialog handles toggles 1 and 2 being on
        // before the layout is checked.
        d.Toggle(n).Set_On(true);
        d.Toggle_Click();
    }
    ASSERT_GT(d.f_layout, 0);
    // A weapon slot whose arc ends at 359.9 degrees: its dial is drawn, and the drawing returns.
    const TComp_Config_Class& layout = *Comp_Config_Classes.Get(d.f_layout);
    int32_t full = 0;
    for (int32_t s = 1; s <= layout.Weapon_Arc_Ends.Count(); ++s)
        if (layout.Weapon_Firing_Points[s] != 0 && layout.Weapon_Arc_Ends[s] == 3599) full = s;
    ASSERT_GT(full, 0);
    // The 24 x 24 block sampled below starts 8 pixels into the slot's place, measured from (256,
    // 34).
    const int32_t dial_x = 256 + layout.X_Positions[full] + 8, dial_y = 34 + layout.Y_Positions[full] + 8;
    Frame(d, "Dlg Ship Purchase", "ship_purchase");
    EXPECT_EQ(At(8, 384), Probe("UI/Dlg_ShipPurchase.bmp", "body"));
    screen.Expect_Row_Texts_In_Their_Rows(d.Class_List());
    EXPECT_TRUE(d.f_portrait.Picture().Loaded());
    std::vector<uint32_t> with_arcs;
    for (int32_t y = 0; y < 24; ++y)
        for (int32_t x = 0; x < 24; ++x) with_arcs.push_back(At(dial_x + x, dial_y + y));

    // No Toggle_Click follows, so the second frame can differ only if drawing reads the toggle
    // itself.
    d.Toggle(2).Set_On(false);
    Frame(d, "Dlg Ship Purchase", "ship_purchase_no_arcs");
    int32_t changed = 0;
    for (int32_t y = 0; y < 24; ++y)
        for (int32_t x = 0; x < 24; ++x) changed += At(dial_x + x, dial_y + y) != with_arcs[size_t(y * 24 + x)];
    EXPECT_GT(changed, 0);
}

TEST_F(Sites_On_GL, Mission_Text_And_Commodity_Lists_Draw) {
    {
        TDC_Dlg_Mission_Text d(DX(), nullptr);
        d.Setup("Halvard Reach", "Intro Halvard");
        Frame(d, "Dlg Mission Text", "mission_text");
        EXPECT_TRUE(d.f_picture.Loaded());
        EXPECT_EQ(d.f_page_number, 1);
        EXPECT_EQ(At(162 + 8, 87 + 297), Probe("UI/Dlg_Missions.bmp", "body"));
    }
    // The two prices are added before the commodity dialog is built, since its row count is
    // checked right after the first frame.
    live.Add_Commodity_Price("Halvard", "Ore", "Iron Ore", 1250, 1200);
    live.Add_Commodity_Price("Halvard", "Gems", "Gems", 800, 800);
    TDC_Dlg_Commodities_Lists d(DX(), nullptr);
    Frame(d, "Dlg Commodity Lists", "commodities");
    EXPECT_EQ(d.f_rows.Count(), 6u);
    EXPECT_EQ(At(8, 384), Probe("UI/Dlg_Commodities.bmp", "body"));
}
