// The UI sheets: built at creation, re-skinned for a campaign, and the overlay metrics.

#include <gtest/gtest.h>

#include "engine/device/surface_components.h"
#include "render_fixture.h"

namespace {

using render_test::Render_Fixture;
using render_test::Write_Picture;

TEST(Display_Sheets, Every_Sheet_And_The_Scratch_Surface_Is_Built) {
    Render_Fixture f;
    TDisplay_Object& d = *f.display;
    // These eleven sheets must each exist, be active and use the magenta key 0xFF00FF.
    for (const auto* sheet : {&d.f_src_ui_overlay, &d.f_srf_display_static, &d.f_srf_report_win, &d.f_srf_buttons_metal,
                              &d.f_srf_buttons_metal_long, &d.f_srf_buttons_metal_arrows, &d.f_srf_buttons_metal_icons,
                              &d.f_srf_misc_backgrounds, &d.f_srf_components, &d.f_srf_comp_inv_boxes,
                              &d.f_srf_fighter_control}) {
        ASSERT_TRUE(*sheet);
        EXPECT_TRUE((*sheet)->Active()) << (*sheet)->Name;
        EXPECT_EQ((*sheet)->ColorKey(), 0xFF00FFu);
    }
    EXPECT_EQ(d.f_srf_components->Name, "f_srf_components");
    ASSERT_TRUE(d.Scratch_Surface && d.Scratch_Surface->Active());
    EXPECT_EQ(d.Scratch_Surface->Width, 256);
    EXPECT_EQ(d.Scratch_Surface->Height, 256);
    // With the fixture's 600 x 150 overlay, x is 512 - 300 = 212 and y is 768 - 150 = 618.
    EXPECT_EQ(d.Overlay_X(), 1024 / 2 - 600 / 2);
    EXPECT_EQ(d.Overlay_Y(), 768 - 150);
    // Without an overlay sheet, all four metrics come back as 0.
    d.f_src_ui_overlay.reset();
    EXPECT_EQ(d.Overlay_Width(), 0);
    EXPECT_EQ(d.Overlay_Height(), 0);
    EXPECT_EQ(d.Overlay_X(), 0);
    EXPECT_EQ(d.Overlay_Y(), 0);
}

TEST(Display_Sheets, A_Campaign_Skin_Comes_And_Goes_With_Its_Campaign) {
    Render_Fixture f;
    TDisplay_Object& d = *f.display;
    // The campaign's ButtonsMetal is 133 x 156, so its width shows which file was loaded.
    Write_Picture(f.folder, "Campaigns/A/Images/UI/ButtonsMetal.bmp", 133, 156, 0x00FF00);
    const auto* report = d.f_srf_report_win.get();

    f.paths.Set_Campaign_Directory("A");
    d.Reload_Bitmaps_For_Campaign();
    EXPECT_EQ(d.f_srf_buttons_metal->Width, 133);
    // Loaded image paths use backslashes below the campaign folder.
    EXPECT_NE(d.f_srf_buttons_metal->Image.find("Campaigns\\A\\"), std::string::npos);
    EXPECT_EQ(d.f_srf_report_win.get(), report);  // no copy of its own: untouched

    f.paths.Set_Campaign_Directory("B");  // without a skin of its own
    d.Reload_Bitmaps_For_Campaign();
    // 32 is the width of the fixture's base placeholder, so campaign B falls back to the shared
    // sheet.
    EXPECT_EQ(d.f_srf_buttons_metal->Width, 32);
    EXPECT_EQ(d.f_srf_buttons_metal->Image.find("Campaigns"), std::string::npos);
    EXPECT_TRUE(d.f_srf_buttons_metal->Active());
    EXPECT_EQ(d.f_srf_report_win.get(), report);
}

TEST(Display_Sheets, A_Missing_Sheet_Stays_Inactive_And_The_Rest_Load) {
    Render_Fixture f;
    f.paths.Set_Campaign_Directory("C");
    // A campaign file that cannot be decoded takes the place of ReportWin, which leaves that sheet
    // inactive without stopping the other sheets.
    f.folder.Write("Campaigns/C/Images/UI/ReportWin.bmp", "not a picture");
    f.display->Reload_Bitmaps_For_Campaign();
    EXPECT_FALSE(f.display->f_srf_report_win->Active());
    EXPECT_TRUE(f.display->f_srf_buttons_metal->Active());
}

}  // namespace
