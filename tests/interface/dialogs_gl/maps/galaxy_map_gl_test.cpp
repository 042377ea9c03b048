// The galaxy map drawn by GL over the generated art: its grid lines, a system's icon in its
// colour, a link and the panel at the bottom.

#include <algorithm>

#include "../dialog_screen.h"
#include "campaign/campaign.h"
#include "interface/dialogs/maps/galaxy_map_dialog.h"

namespace {

class Galaxy_Map_On_GL : public ::testing::Test {
protected:
    void SetUp() override {
        if (!screen.Ready(why)) GTEST_SKIP() << why;
    }
    // A visible system "S" + ID at grid position (X, Y), of colour Type.
    static TQuadrant_Map_System System(uint16_t id, uint16_t x, uint16_t y, uint8_t type) {
        TQuadrant_Map_System s;
        s.System_ID = id;
        s.Name = "S" + std::to_string(id);
        s.X = x, s.Y = y, s.System_Type = type, s.Visible = true;
        return s;
    }
    // The map full screen at the corner, shown.
    static void Show(TDC_Dlg_Galaxy_Map& map) {
        map.Set_Position("Dlg Galaxy Map", 0, 0, true);
        map.Set_Visible(true);
    }

    std::string why;
    dialogs_gl_test::Dialog_Screen screen;
    TCampaign campaign;
    Scoped_Singleton<TCampaign_Services> campaign_guard{Campaign, &campaign};
};

TEST_F(Galaxy_Map_On_GL, Grid_Icons_Links_And_Panel_At_Their_Pixels) {
    const auto add = [&](uint16_t id, uint16_t x, uint16_t y, uint8_t type, uint16_t link) {
        TQuadrant_Map_System s = System(id, x, y, type);
        s.Link_System_IDs.Add(link);
        s.Link_Types.Add(2);
        campaign.Galaxy_Map.Add_System(s);
    };
    add(1, 2, 2, 1, 2);  // blue, at cells 2..3
    add(2, 8, 2, 3, 1);  // red, linked in green
    campaign.Current_Map_Name = "S1";

    TDC_Dlg_Galaxy_Map map(screen.DX(), nullptr);
    Show(map);
    ASSERT_EQ(map.f_grid.Scroll_X, 0);
    screen.Frame(map);

    // A blue line runs down every even column and across every even row.
    EXPECT_EQ(screen.At(40, 10), 0x0000FFu);
    EXPECT_EQ(screen.At(10, 80), 0x0000FFu);
    EXPECT_EQ(screen.At(30, 30), 0x000000u);  // inside a cell off the systems: black
    // System 1's icon (blue) is centred on the corner of cells 2 and 3: at (60, 60).
    const auto* icon = screen.Probe_Of("UI/MiscBackgrounds.bmp", "galaxy_icon.1");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(screen.At(60 - 20 + (icon->x - 0), 60 - 20 + (icon->y - 67)), icon->colour);
    const auto* red = screen.Probe_Of("UI/MiscBackgrounds.bmp", "galaxy_icon.3");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(screen.At(300 - 20 + (red->x - 80), 60 - 20 + (red->y - 67)), red->colour);
    // The green link between them, 35 pixels from each centre.
    EXPECT_EQ(screen.At(180, 60), 0x74EC4Bu);
    // Scrolled by one cell each way the lines move with the grid, and end with its last cell shown.
    map.Arrow_Click(2);
    map.Arrow_Click(4);
    screen.Frame(map);
    EXPECT_EQ(screen.At(20, 10), 0x0000FFu);
    EXPECT_EQ(screen.At(10, 20), 0x0000FFu);
    EXPECT_EQ(screen.At(0, 10), 0x000000u);
    EXPECT_EQ(screen.At(10, 0), 0x000000u);
    EXPECT_EQ(screen.At(51 * 20 - 1, 20), 0x0000FFu);
    EXPECT_EQ(screen.At(51 * 20 + 2, 20), 0x000000u);  // right of the 51 columns shown
    // The panel at the bottom, centred.
    const auto* panel = screen.manifest.File("UI/Dlg_GalaxyMap.bmp");
    const auto* title = screen.Probe_Of("UI/Dlg_GalaxyMap.bmp", "title");
    ASSERT_TRUE(panel && title);
    EXPECT_EQ(screen.At((1024 - panel->width) / 2 + title->x, 768 - panel->height + title->y), title->colour);
}

// A system's text line near either edge of the map is shown whole, moved in from the edge, as the
// same line far from the edges shows it.
TEST_F(Galaxy_Map_On_GL, Text_Lines_Near_The_Edges_Stay_Inside_The_Map) {
    constexpr const char* Line = "The gate at the edge of the Reach, far past the last chart.";
    struct Case {
        const char* where;
        uint16_t x, y;  // the system's position; its icon is centred at (40 x - 20, 40 y - 20)
    };
    const Case cases[] = {{"middle", 13, 4}, {"right edge", 25, 8}, {"left edge", 1, 12}};
    uint16_t id = 0;
    for (const Case& c : cases) {
        TQuadrant_Map_System s = System(++id, c.x, c.y, 1);
        s.Text_Lines.push_back(Line);
        campaign.Galaxy_Map.Add_System(s);
    }

    TDC_Dlg_Galaxy_Map map(screen.DX(), nullptr);  // no current system: the view is not scrolled
    Show(map);
    ASSERT_EQ(map.f_grid.Scroll_X, 0);
    ASSERT_EQ(map.f_grid.Scroll_Y, 0);
    screen.Frame(map);

    // Lit pixels of the line's band under a system's icon, and the band's leftmost and rightmost.
    struct Band {
        int32_t lit = 0, first = -1, last = -1;
    };
    const auto band = [&](const Case& c) {
        Band b;
        const int32_t top = 40 * c.y - 20 + 28;
        for (int32_t y = top; y < top + 12; ++y)
            for (int32_t x = 0; x < 1024; ++x) {
                const uint32_t p = screen.At(x, y);
                if ((p >> 16 & 0xFF) > 0xC0 && (p >> 8 & 0xFF) > 0xC0 && (p & 0xFF) > 0xC0) {
                    ++b.lit;
                    if (b.first < 0 || x < b.first) b.first = x;
                    b.last = std::max(b.last, x);
                }
            }
        return b;
    };
    const Band whole = band(cases[0]);
    ASSERT_GT(whole.lit, 100) << "the line far from the edges shows no text";
    ASSERT_GT(whole.last - whole.first, 120) << "the line is too short to reach an edge";
    for (const Case& c : cases) {
        const Band b = band(c);
        EXPECT_EQ(b.lit, whole.lit) << c.where;
        EXPECT_EQ(b.last - b.first, whole.last - whole.first) << c.where;
    }
}

}  // namespace
