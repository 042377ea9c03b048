// The inventory screen on the GL back buffer under the off-screen driver: a component fitted by
// the hand shows its picture in its mount's box, in the colours of the staged interface art; the
// store's title stays in its panel, where the demo campaigns' space docks fit their names whole.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/fonts.h"
#include "gamedata/site_class.h"
#include "interface/dialogs/inventory/component_hand.h"
#include "interface/dialogs/inventory/inventory_screen.h"
#include "platform/video/gl_video_system.h"
#include "interface/dialogs/inventory/inventory_layout.h"
#include "support/gl_driver.h"
#include "support/staged_game.h"

namespace inventory_test {
namespace {

TEST(Inventory_On_GL, A_Fitted_Component_Shows_Its_Picture_In_Its_Mount_Box) {
    test_support::Keep_GL_Driver_Loaded();
    platform::video::TGL_Video_System video("Kestrune Inventory");
    Inventory_Screen screen(video);
    ASSERT_EQ(screen.art.error, "");
    ASSERT_TRUE(screen.renderer.dx->Active()) << screen.renderer.dx->LastError();
    // The hand is emptied before the plate is put in it and again at the end, so no component is
    // left in it from another test or passed on to the next one.
    DisplayInv_Empty_Hand();

    const uint16_t plate = screen.Make("Armor Plate");
    auto d = screen.Open(TDC_Dlg_Inventory::Mode_Own_Ship, true);
    DisplayInv_Add_Comp_To_Hand(&screen.Get(plate));
    // A left click on the armour mount while the plate is in the hand fits it there. The two
    // checks below show it landed in that slot and left the hand empty.
    screen.Left_Slot(*d, Armor_Mount);
    ASSERT_EQ(screen.In_Slot(Armor_Mount), &screen.Get(plate));
    ASSERT_FALSE(DisplayInv_Comp_In_Hand());

    screen.Draw(*d);
    std::vector<uint32_t> pixels;
    uint32_t w = 0, h = 0;
    ASSERT_TRUE(video.Read_Back_Buffer(pixels, w, h));
    ASSERT_EQ(w, 1024u);
    // Pixels are read row by row at y * w + x; with w 1024, (3, 2) is index 2051. The mask drops
    // the top byte, so the result compares as 0xRRGGBB.
    auto at = [&](int32_t x, int32_t y) { return pixels[size_t(y) * w + size_t(x)] & 0xFFFFFF; };
    const inventory_layout::TMount armor = inventory_layout::Mount_Of(screen.Ship(), Armor_Mount);
    const inventory_layout::TMount weapon = inventory_layout::Mount_Of(screen.Ship(), Weapon_Mount);
    // Each probe lies 21 pixels into a mount's box. The armour box shows the fitted plate's
    // picture, and the empty weapon box shows only its box colour.
    EXPECT_EQ(at(armor.X + 21, armor.Y + 21), screen.Picture_Colour(4));
    EXPECT_EQ(at(weapon.X + 21, weapon.Y + 21), screen.Box_Colour(2));
    EXPECT_EQ(at(8, 384), screen.Probe("UI/Dlg_Inventory_Jettison.bmp", "body"));
    DisplayInv_Empty_Hand();
}

TEST(Inventory_On_GL, A_Long_Store_Title_Is_Cut_Before_The_Ship_Panel) {
    test_support::Keep_GL_Driver_Loaded();
    platform::video::TGL_Video_System video("Kestrune Inventory");
    Inventory_Screen screen(video);
    ASSERT_EQ(screen.art.error, "");
    ASSERT_TRUE(screen.renderer.dx->Active()) << screen.renderer.dx->LastError();
    auto d = screen.Open_Store();

    // The title's rows, from its start to past the ship panel's edge.
    auto title_rows = [&](const std::string& title) {
        // Each call sets the store's section name as the title and redraws. Two captures therefore
        // differ only in the pixels the title itself draws.
        screen.store.Visit.Site_Section = title;
        screen.Draw(*d);
        std::vector<uint32_t> pixels;
        uint32_t w = 0, h = 0;
        EXPECT_TRUE(video.Read_Back_Buffer(pixels, w, h));
        std::vector<uint32_t> rows;
        // The capture holds 20 rows from Panel_Title_Y, each running from Panel_Title_X to 80
        // pixels past Mount_Origin_X, so it is row-major with width pixels per row.
        for (int32_t y = inventory_layout::Panel_Title_Y; y < inventory_layout::Panel_Title_Y + 20; ++y)
            for (int32_t x = inventory_layout::Panel_Title_X; x < inventory_layout::Mount_Origin_X + 80; ++x)
                rows.push_back(pixels[size_t(y) * w + size_t(x)] & 0xFFFFFF);
        return rows;
    };
    const std::vector<uint32_t> bare = title_rows(""), long_title = title_rows("Meridian Spacedock Outfitters");
    ASSERT_EQ(bare.size(), long_title.size());
    const size_t width = size_t(inventory_layout::Mount_Origin_X + 80 - inventory_layout::Panel_Title_X);
    const size_t panel_edge = size_t(inventory_layout::Mount_Origin_X - inventory_layout::Panel_Title_X);
    int32_t drawn = 0, beyond = 0;
    // Here i % width is the column within its row. For example, with Panel_Title_X 10 and
    // Mount_Origin_X 300, width is 370 and panel_edge is 290, so i = 500 falls at column 130 and
    // is counted as drawn.
    for (size_t i = 0; i < bare.size(); ++i) {
        if (bare[i] == long_title[i]) continue;
        (i % width < panel_edge ? drawn : beyond) += 1;
    }
    // More than 50 changed pixels left of the edge show that the title was drawn at all. A single
    // changed pixel past the edge fails the test.
    EXPECT_GT(drawn, 50) << "the title is not drawn";
    EXPECT_EQ(beyond, 0) << "the title runs into the ship panel";
    d->Close_Inventory();
}

TEST(Inventory_On_GL, The_Demo_Space_Docks_Names_Fit_The_Store_Title_Whole) {
    test_support::Keep_GL_Driver_Loaded();
    platform::video::TGL_Video_System video("Kestrune Inventory");
    Inventory_Screen screen(video);
    ASSERT_TRUE(screen.renderer.dx->Active()) << screen.renderer.dx->LastError();
    auto d = screen.Open_Store();
    // Fitting_Start measures on the back surface once font type 2 is set. A name that comes back
    // unchanged fits Panel_Title_Width whole.
    TCanvas& canvas = screen.renderer.dx->BackSurface();
    Set_Font_Type(canvas, 2);
    int docks = 0;
    for (const auto& campaign : std::filesystem::directory_iterator(test_support::Staged_Game_Folder() / "Campaigns")) {
        if (!campaign.is_directory()) continue;
        ASSERT_TRUE(Load_Site_Classes((campaign.path() / "Sites.txt").string())) << campaign.path();
        // Site_Classes runs from 1 to Count inclusive. Section_Types is indexed from one too,
        // hence k + 1 against the zero-based Section_Names.
        for (int32_t i = 1; i <= Site_Classes.Count(); ++i) {
            const TSite_Class& site = Site_Classes[i];
            for (size_t k = 0; k < site.Section_Names.size(); ++k)
                if (site.Section_Types[int32_t(k) + 1] == 2) {  // "Spacedock"
                    ++docks;
                    EXPECT_EQ(Fitting_Start(canvas, site.Section_Names[k], inventory_layout::Panel_Title_Width),
                              site.Section_Names[k])
                        << campaign.path().filename();
                }
        }
    }
    Free_Site_Classes();
    // Requiring at least ten docks keeps the loops from passing when no campaign has any.
    EXPECT_GE(docks, 10);
    d->Close_Inventory();
}

}  // namespace
}  // namespace inventory_test
