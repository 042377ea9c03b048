// The interface pictures of the staged program folder against what the game draws with them: the
// sizes and cells the dialogs, the launcher, the HUD and the 2D kit take, the pictures the demo
// data and the credits name, and the manifest the pixel checks read.
//
// The manifest "Images/manifest.txt" (tests/support/art_manifest.h) has one item a line:
//   file <path> <width> <height>
//   cells <path> <cell width> <cell height> <columns> <rows>
//   probe <path> <name> <x> <y> <RRGGBB>
//   region <path> <name> <x> <y> <width> <height>
// with paths below "Images/"; a probe is the pixel's colour, its eight neighbours alike.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content_files.h"
#include "platform/image/decoded_image.h"
#include "support/art_manifest.h"
#include "support/temp_folder.h"

namespace interface_art_test {
namespace fs = std::filesystem;
using namespace content_test;
using platform::image::TDecoded_Image;

// The colour the pictures leave undrawn. At drops the top byte, so a pixel equals this whenever
// its three colour channels match.
constexpr uint32_t Key = 0xFF00FF;

// A picture below "Images/", read by the game's own decoder; the failure is in the second field.
std::pair<TDecoded_Image, std::string> Load(const std::string& path) {
    // The image is returned even when loading fails, so callers check the string first; an empty
    // string means the picture loaded.
    auto result = platform::image::Load_Image_File((Game_Dir() / "Images" / path).string());
    return {std::move(result.image), result.ok ? "" : result.error};
}

// The coordinates are cast to unsigned without a range check, so callers keep them inside the
// picture.
uint32_t At(const TDecoded_Image& img, int x, int y) { return img.Pixel(uint32_t(x), uint32_t(y)) & 0xFFFFFF; }

// Sum of the absolute differences of the three 8-bit channels, from 0 to 765. For 0x000000 and
// 0x102030 it is 16 + 32 + 48 = 96.
int Distance(uint32_t a, uint32_t b) {
    int sum = 0;
    for (int shift : {0, 8, 16}) sum += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
    return sum;
}

// ASCII lowercase, used to compare file names without regard to case.
std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Every subfolder of Content_Dir()/Campaigns, in the order the directory iterator yields them.
std::vector<fs::path> Campaigns() {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(Content_Dir() / "Campaigns"))
        if (entry.is_directory()) out.push_back(entry.path());
    return out;
}

// Every value of a field whose name ends with Suffix, in the named file of every demo campaign.
std::vector<std::string> Campaign_Values(const std::string& file, const std::string& suffix) {
    // Suffix match on the key, so a key equal to the suffix also counts. Values are collected from
    // every record of that file in every campaign, duplicates included.
    std::vector<std::string> out;
    for (const fs::path& campaign : Campaigns())
        for (const Record& r : Read_Data_File(campaign / file).records)
            for (const auto& [key, value] : r.fields)
                if (key.size() >= suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0)
                    out.push_back(value);
    return out;
}

// The sizes the game draws each picture at: the dialog sizes of their Parts, the places the
// launcher windows draw at, the fixed sizes of the renderer's sheets.
struct Part_Picture {
    const char* path;
    int width, height;
    bool at_least;  // only the places it must hold are given
};
// Where only some places in a picture are known, an entry gives a lower bound. A 1 x 1 lower bound
// just requires the picture to load.
const Part_Picture Part_Pictures[] = {
    {"UI/Dlg_Startup.bmp", 295, 498, false},          // fills the launcher's 295 x 498 client area
    {"UI/Dlg_DisplaySettings.bmp", 661, 539, true},   // buttons 133 x 39 at x 528, the last row at y 500
    {"UI/Dlg_Base.bmp", 463, 367, true},              // "Cancel" 133 x 39 at (330, 328)
    {"UI/Dlg_Buttons.bmp", 240, 300, false},
    {"UI/Dlg_SelectCampaign.bmp", 696, 428, false},   {"UI/Dlg_Difficulty.bmp", 246, 309, false},
    {"UI/Dlg_GameMenu.bmp", 266, 412, false},         {"UI/Dlg_Controls.bmp", 700, 594, false},
    {"UI/Dlg_StartingShip.bmp", 700, 594, false},     {"UI/Dlg_Progress.bmp", 348, 214, false},
    {"UI/Dlg_LoadSave.bmp", 400, 542, false},         {"UI/Dlg_MissionStatus.bmp", 400, 542, false},
    {"UI/Dlg_GalaxyMap.bmp", 1024, 150, false},       {"UI/Dlg_SystemMap.bmp", 1024, 150, false},
    {"UI/Dlg_Inventory_Spacedock.bmp", 1024, 768, false}, {"UI/Dlg_Inventory_Jettison.bmp", 1024, 768, false},
    {"UI/Dlg_Inventory_Enemy.bmp", 1024, 768, false}, {"UI/Dlg_Inventory_Storage.bmp", 1024, 768, false},
    {"UI/Dlg_Inventory_DisplayOpt.bmp", 248, 350, false},
    {"UI/Dlg_Stats.bmp", 700, 594, false},            {"UI/Dlg_Highscores.bmp", 600, 542, false},
    {"UI/Dlg_GameOptions.bmp", 400, 542, false},      {"UI/Dlg_RepairOptions.bmp", 400, 542, false},
    {"UI/Dlg_Dead.bmp", 700, 594, false},             {"UI/Dlg_Commodities.bmp", 1024, 768, false},
    {"UI/Dlg_Planet.bmp", 700, 594, false},           {"UI/Dlg_Jobs.bmp", 700, 594, false},
    {"UI/Dlg_ShipPurchase.bmp", 1024, 768, false},    {"UI/Dlg_Missions.bmp", 700, 594, false},
    {"UI/Dlg_Credits.bmp", 1, 1, true},               {"UI/IntroWin.bmp", 1, 1, true},
    {"UI/MM.bmp", 1, 1, true},                        {"UI/Shrapnel.bmp", 1, 1, true},
    {"UI/ReportWin.bmp", 256, 256, false},            // the strip y 220..255 repeats below it
    {"UI/FighterControl.bmp", 153, 87, false},        // five 15-pixel rows from (7, 7), 138 wide
    {"UI/DisplayStatic.bmp", 256, 256, false},
    {"UI/ControlWin.bmp", 1, 1, true},                // see the HUD test
    {"UI/MiscBackgrounds.bmp", 255, 244, true},       // its last cells end at x 255 and y 244
};

// Button sheets: one column per picture, four state rows, and the columns the game uses.
struct Part_Sheet {
    const char* path;
    int cell_width, cell_height;
    // Zero-based column indexes the game draws from, each checked in all four state rows.
    std::vector<int> columns;
};
// ButtonsArrow rows are 30 high, so its picture must be 120 high, and using column 8 needs a width
// of at least 9 x 29 = 261.
const Part_Sheet Button_Sheets[] = {
    {"UI/ButtonsMetal.bmp", 133, 39, {0}},
    {"UI/ButtonsMetalLong.bmp", 196, 39, {0}},
    {"UI/ButtonsArrow.bmp", 29, 30, {0, 1, 2, 4, 5, 6, 7, 8}},  // up, down, ticked, empty, left, right, plus, minus
    {"UI/ButtonsBigIcon.bmp", 43, 50, {0, 1, 2, 3, 4, 5, 6, 7}},  // six main buttons, two attention looks
};

TEST(Interface_Art, every_picture_loads_at_the_size_the_game_draws_it) {
    for (const Part_Picture& p : Part_Pictures) {
        const auto [img, error] = Load(p.path);
        // ASSERT ends the test at the first picture that fails to load.
        ASSERT_EQ(error, "") << p.path;
        if (p.at_least) {
            EXPECT_GE(int(img.width), p.width) << p.path;
            EXPECT_GE(int(img.height), p.height) << p.path;
        } else {
            EXPECT_EQ(int(img.width), p.width) << p.path;
            EXPECT_EQ(int(img.height), p.height) << p.path;
        }
    }
}

TEST(Interface_Art, button_sheets_hold_four_states_of_every_column_used) {
    for (const Part_Sheet& s : Button_Sheets) {
        const auto [img, error] = Load(s.path);
        ASSERT_EQ(error, "") << s.path;
        // The width must hold whole cells.
        EXPECT_EQ(int(img.width) % s.cell_width, 0) << s.path;
        EXPECT_EQ(int(img.height), 4 * s.cell_height) << s.path;
        for (int column : s.columns) {
            // Column c must end inside the picture: column 8 of ButtonsArrow ends at 261. ASSERT
            // here also keeps At below within bounds.
            ASSERT_LE((column + 1) * s.cell_width, int(img.width)) << s.path << " has no column " << column;
            for (int state = 0; state < 4; ++state)
                EXPECT_NE(At(img, column * s.cell_width + s.cell_width / 2, state * s.cell_height + s.cell_height / 2), Key)
                    << s.path << " column " << column << " state " << state;
        }
    }
}

TEST(Interface_Art, ticked_and_empty_boxes_differ_in_every_state) {
    const auto [img, error] = Load("UI/ButtonsArrow.bmp");
    ASSERT_EQ(error, "");
    for (int state = 0; state < 4; ++state) {
        // Column 2 (ticked) and column 4 (empty) are sampled at each state's centre; for state 1
        // that is y 45 at x 72 and x 130. Their colours must differ by at least 150 summed over
        // the channels.
        const int y = state * 30 + 15;
        EXPECT_GE(Distance(At(img, 2 * 29 + 14, y), At(img, 4 * 29 + 14, y)), 150) << "state " << state;
    }
}

// The cells of "MiscBackgrounds.bmp" the 2D kit, the HUD and the galaxy map cut out.
struct Misc_Cell {
    std::string name;
    int x, y, w, h;
    // Solid: the centre is drawn. Frame: the left edge is drawn and the centre is the key.
    // Radar_Icon: the top-left corner is black and the centre is neither black nor the key.
    // Corner: the pixel at (px, py) is drawn. None: only the bounds and the overlap tests apply.
    enum Check { Solid, Frame, Radar_Icon, Corner, None } check;
    int px = -1, py = -1;  // for Corner: the pixel that must be drawn
};

std::vector<Misc_Cell> Misc_Cells() {
    using C = Misc_Cell;
    // Fixed cells come first, then the repeated families are laid out by formula. The names label
    // failures, and the test below compares every pair for overlap.
    std::vector<Misc_Cell> cells = {
        {"fallback side arrow", 0, 0, 20, 20, C::Solid},     {"cursor", 42, 0, 28, 28, C::Corner, 42, 0},
        {"report bar", 0, 42, 121, 23, C::Solid},            {"speed marker top", 161, 121, 7, 4, C::Solid},
        {"speed marker bottom", 161, 126, 7, 4, C::Solid},   {"speed bar frame", 106, 1, 149, 19, C::Frame},
        {"heading tape frame", 121, 221, 130, 20, C::Frame}, {"inventory selector", 122, 22, 79, 21, C::Frame},
        {"edge arrow right", 190, 158, 20, 20, C::Solid},    {"edge arrow left", 230, 158, 20, 20, C::Solid},
        {"dial cover", 96, 196, 24, 24, C::None},            {"dial background", 96, 220, 24, 24, C::Solid},
        {"bracket 1", 161, 92, 14, 14, C::Corner, 161, 92},  {"bracket 2", 175, 92, 14, 14, C::Corner, 188, 92},
        {"bracket 3", 161, 106, 14, 14, C::Corner, 161, 119}, {"bracket 4", 175, 106, 14, 14, C::Corner, 188, 119},
    };
    // Four 20-pixel side arrows in a row at y 46, with x 122, 142, 162 and 182; the arrow cases
    // below lean on these same places.
    for (int k = 0; k < 4; ++k) cells.push_back({"side arrow " + std::to_string(k + 1), 122 + 20 * k, 46, 20, 20, C::Solid});
    // Four 14-pixel state rows at y 148, 162, 176 and 190.
    for (int s = 0; s < 4; ++s) cells.push_back({"button kind 5 state " + std::to_string(s), 121, 148 + 14 * s, 23, 14, C::Solid});
    for (int i = 0; i < 3; ++i) {
        cells.push_back({"radar icon small " + std::to_string(i), 190, 92 + 20 * i, 20, 20, C::Radar_Icon});
        cells.push_back({"radar icon large " + std::to_string(i), 215, 32 + 40 * i, 40, 40, C::Radar_Icon});
    }
    for (int t = 0; t < 8; ++t) {
        // Eight 40-pixel icons in two rows of four: t = 5 gives galaxy icon 6 at (40, 107).
        cells.push_back({"galaxy icon " + std::to_string(t + 1), 40 * (t % 4), 67 + 40 * (t / 4), 40, 40, C::Solid});
        // Link markers on a 12-pixel grid: t = 5 gives (173, 79).
        cells.push_back({"link marker " + std::to_string(t + 1), 161 + 12 * (t % 4), 67 + 12 * (t / 4), 12, 12, C::Solid});
    }
    for (int row = 0; row < 4; ++row)
        for (int d = 0; d < 8; ++d)
            cells.push_back({"ship mark " + std::to_string(d) + " row " + std::to_string(row), 170 + 9 * d, 180 + 10 * row, 9, 10, C::Solid});
    for (int quarter = 0; quarter < 4; ++quarter)
        for (int q = 0; q < 4; ++q)
            cells.push_back({"arc segment " + std::to_string(quarter * 4 + q), 24 * q, 148 + 24 * quarter, 24, 24, C::None});
    return cells;
}

TEST(Interface_Art, misc_sheet_cells_are_drawn_and_apart) {
    const auto [img, error] = Load("UI/MiscBackgrounds.bmp");
    ASSERT_EQ(error, "");
    const auto cells = Misc_Cells();
    for (const Misc_Cell& c : cells) {
        // These bounds must hold before any pixel is read, since At does not check them.
        ASSERT_LE(c.x + c.w, int(img.width)) << c.name;
        ASSERT_LE(c.y + c.h, int(img.height)) << c.name;
        const uint32_t centre = At(img, c.x + c.w / 2, c.y + c.h / 2);
        switch (c.check) {
            case Misc_Cell::Solid: EXPECT_NE(centre, Key) << c.name; break;
            case Misc_Cell::Frame:  // the border is drawn, what it frames shows through
                EXPECT_NE(At(img, c.x, c.y + c.h / 2), Key) << c.name;
                EXPECT_EQ(centre, Key) << c.name;
                break;
            case Misc_Cell::Radar_Icon:  // black is the key of radar icons
                EXPECT_EQ(At(img, c.x, c.y), 0u) << c.name;
                EXPECT_NE(centre, 0u) << c.name;
                EXPECT_NE(centre, Key) << c.name;
                break;
            case Misc_Cell::Corner: EXPECT_NE(At(img, c.px, c.py), Key) << c.name; break;
            case Misc_Cell::None: break;
        }
    }
    // Each pair is compared once. Two rectangles are apart when one lies wholly left, right, above
    // or below the other, so touching edges count as apart, as with the arc segment that ends
    // where the dial cover starts.
    for (size_t i = 0; i < cells.size(); ++i)
        for (size_t j = i + 1; j < cells.size(); ++j) {
            const Misc_Cell &a = cells[i], &b = cells[j];
            const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
}

// Drawn pixels from the cell's centre towards (dx, dy), less those the other way: an arrowhead
// reaches further towards its tip than towards its back.
int Reach(const TDecoded_Image& img, int x0, int y0, int w, int h, int dx, int dy) {
    // Walks from one step past the centre along (dx, dy) to the cell edge, adding 1 for each drawn
    // pixel, then walks the opposite way subtracting 1; the centre itself is not counted. For a 20
    // x 20 cell and (0, -1), it samples column x0 + 10, rows y0 + 9 up to y0, then rows y0 + 11
    // down to y0 + 19.
    int reach = 0;
    for (const int sign : {1, -1})
        for (int x = x0 + w / 2 + sign * dx, y = y0 + h / 2 + sign * dy; x >= x0 && x < x0 + w && y >= y0 && y < y0 + h;
             x += sign * dx, y += sign * dy)
            if (At(img, x, y) != Key) reach += sign;
    return reach;
}

TEST(Interface_Art, arrows_point_where_the_game_shows_them) {
    const auto [img, error] = Load("UI/MiscBackgrounds.bmp");
    ASSERT_EQ(error, "");
    struct Case {
        const char* name;
        int x, y, w, h;
        int dx, dy;  // the direction it must lean
    };
    // The first four ship-mark cells of row 0 face up, left, down and right, matching headings 0,
    // 270, 180 and 90.
    const Case cases[] = {
        {"side arrow kind 1", 122, 46, 20, 20, 0, -1},   {"side arrow kind 2 (right edge)", 142, 46, 20, 20, 1, 0},
        {"side arrow kind 3", 162, 46, 20, 20, 0, 1},    {"side arrow kind 4 (left edge)", 182, 46, 20, 20, -1, 0},
        {"edge arrow at the right edge", 190, 158, 20, 20, 1, 0}, {"edge arrow at the left edge", 230, 158, 20, 20, -1, 0},
        {"ship mark heading 0", 170, 180, 9, 10, 0, -1}, {"ship mark heading 270", 179, 180, 9, 10, -1, 0},
        {"ship mark heading 180", 188, 180, 9, 10, 0, 1}, {"ship mark heading 90", 197, 180, 9, 10, 1, 0},
    };
    // Each arrow must lean at least two drawn pixels toward its direction.
    for (const Case& c : cases) EXPECT_GE(Reach(img, c.x, c.y, c.w, c.h, c.dx, c.dy), 2) << c.name;
}

TEST(Interface_Art, every_component_picture_and_box_the_demo_uses_is_drawn) {
    const auto [pictures, error] = Load("Components/Components.bmp");
    ASSERT_EQ(error, "");
    EXPECT_EQ(pictures.width % 40, 0u);
    EXPECT_EQ(pictures.height % 40, 0u);
    // The sheet is cut into 40 x 40 pictures, so a 400 x 80 sheet holds 20.
    const int count = int(pictures.width / 40 * (pictures.height / 40));
    const auto numbers = Campaign_Values("Components.txt", "Picture Bitmap Index");
    ASSERT_FALSE(numbers.empty());
    for (const std::string& n : numbers) {
        // atoi yields 0 for a value that is not a number, so such a value fails the lower bound.
        const int picture = std::atoi(n.c_str());  // numbered from 1
        EXPECT_GE(picture, 1) << n;
        EXPECT_LE(picture, count) << n;
    }
    // Every picture is placed on a ten-column grid: picture 13 centres at (2 x 40 + 20, 1 x 40 +
    // 20), which is (100, 60).
    for (int picture = 1; picture <= count; ++picture)
        EXPECT_NE(At(pictures, (picture - 1) % 10 * 40 + 20, (picture - 1) / 10 * 40 + 20), Key) << "picture " << picture;

    const auto [boxes, box_error] = Load("UI/ComponentBoxes.bmp");
    ASSERT_EQ(box_error, "");
    // The box sheet is one 42-pixel row of 42-wide boxes, indexed from 0.
    EXPECT_EQ(boxes.height, 42u);
    EXPECT_EQ(boxes.width % 42, 0u);
    auto indexes = Campaign_Values("SlotLayouts_Player.txt", "Comp Box Color Index");
    const auto enemy = Campaign_Values("SlotLayouts_Enemy.txt", "Comp Box Color Index");
    indexes.insert(indexes.end(), enemy.begin(), enemy.end());
    ASSERT_FALSE(indexes.empty());
    for (const std::string& i : indexes) {
        const int box = std::atoi(i.c_str());
        // Requires (box + 1) x 42 to be at most the width, so box 3 needs 168 pixels. ASSERT stops
        // the test before At reads outside the sheet.
        ASSERT_LT((box + 1) * 42, int(boxes.width) + 1) << "box " << box;
        EXPECT_NE(At(boxes, box * 42 + 21, 21), Key) << "box " << box;
    }
}

// The report box grows by the strip y 220..255 of its picture, drawn again at Y + h - 2 for
// h = 256, 290, ...: the body must run on without a seam and the bottom edge come last.
TEST(Interface_Art, report_window_grows_without_a_seam) {
    const auto [img, error] = Load("UI/ReportWin.bmp");
    ASSERT_EQ(error, "");
    ASSERT_EQ(img.height, 256u);
    // Each added strip of 36 rows starts 2 rows above the previous bottom, so the box grows 34
    // rows at a time: 256, 290, 324.
    const int height = 256 + 2 * 34;  // two strips more
    std::vector<std::vector<uint32_t>> box(size_t(height), std::vector<uint32_t>(256, 0));
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) box[size_t(y)][size_t(x)] = At(img, x, y);
    int bottom = 256;
    for (int h = 256; h < height; h += 34) {
        for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 256; ++x) box[size_t(h - 2 + y)][size_t(x)] = At(img, x, 220 + y);
        // A later strip overwrites the last two rows of the one above. After h = 256 and h = 290,
        // the bottom is 290 - 2 + 36 = 324.
        bottom = h - 2 + 36;
    }
    ASSERT_EQ(bottom, height);
    // Rows 40 through bottom - 3 must all equal row 40, so the body runs on unchanged across both
    // joins; the last row must differ from it as the bottom edge.
    for (int y = 40; y < bottom - 2; ++y) EXPECT_EQ(box[size_t(y)], box[40]) << "row " << y;
    EXPECT_NE(box[size_t(bottom - 1)], box[40]);
}

// The HUD elements at the places the demo's "HUDSettings.txt" gives, as offsets into the overlay.
TEST(Interface_Art, the_overlay_holds_every_hud_place_of_the_demo) {
    const auto [overlay, error] = Load("UI/ControlWin.bmp");
    ASSERT_EQ(error, "");
    const Data_File settings = Read_Data_File(Game_Dir() / "Data" / "HUDSettings.txt");
    // The settings file must hold exactly one record.
    ASSERT_EQ(settings.records.size(), 1u);
    const Record& r = settings.records[0];
    // A missing key records a failure and yields 0. A value that is not a number also yields 0.
    auto value = [&](const std::string& key) {
        const std::string* v = r.Find(key);
        EXPECT_TRUE(v) << key;
        return v ? std::atoi(v->c_str()) : 0;
    };
    struct Place {
        std::string name;
        int x, y, w, h;
    };
    // Fixed sizes match the pictures drawn there: the shuttle button is a 196 x 39
    // ButtonsMetalLong cell, the main buttons are 43 x 50 ButtonsBigIcon cells, and the fighter
    // panel is the 153 x 87 FighterControl picture. The readouts take their sizes from the
    // settings.
    std::vector<Place> places = {
        {"radar", value("Radar Map X"), value("Radar Map Y"), 127, 127},
        {"compass", value("Compass X"), value("Compass Y"), 130, 20},
        {"speed bar", value("Speed Bar X"), value("Speed Bar Y"), 149, 19},
        {"energy bar", value("Energy Bar X"), value("Energy Bar Y"), 147, 19},
        {"crew bar", value("Crew Bar X"), value("Crew Bar Y"), 147, 19},
        {"items", value("Comps For Use Start X"), value("Comps For Use Start Y"), 410, 40},
        {"shuttle", value("Shuttle Over Button X"), value("Shuttle Over Button Y"), 196, 39},
        {"fighter panel", value("Fighter Control X"), value("Fighter Control Y"), 153, 87},
        {"self readout", value("Self Readout Display X"), value("Self Readout Display Y"), value("Self Readout Display Width"),
         value("Self Readout Display Height")},
        {"target readout", value("Target Readout Display X"), value("Target Readout Display Y"),
         value("Target Readout Display Width"), value("Target Readout Display Height")},
    };
    for (int n = 1; n <= 6; ++n) {
        const std::string b = "Main Button " + std::to_string(n);
        places.push_back({b, value(b + " X"), value(b + " Y"), 43, 50});
    }
    for (int n = 1; n <= 4; ++n) {
        const std::string b = "Weapon Bank " + std::to_string(n);
        places.push_back({b, value(b + " X"), value(b + " Y"), 32, 32});
        // A click at x in [318, 449], y in [61, 90] fires bank (x - 318) div 34 + 1.
        EXPECT_EQ(value(b + " X"), 318 + 34 * (n - 1)) << b;
        EXPECT_LE(value(b + " Y"), 61) << b;
        // The 32-pixel icon spans y to y + 31, so together with the previous check it must cover
        // the whole click band from 61 to 90.
        EXPECT_GE(value(b + " Y") + 31, 90) << b;
    }
    for (const Place& p : places) {
        EXPECT_GE(p.x, 0) << p.name;
        EXPECT_GE(p.y, 0) << p.name;
        EXPECT_LE(p.x + p.w, int(overlay.width)) << p.name;
        EXPECT_LE(p.y + p.h, int(overlay.height)) << p.name;
        // The pixel is read only when the place fits, since At does not check its bounds; the
        // failed checks above already report a place that does not fit.
        if (p.x + p.w <= int(overlay.width) && p.y + p.h <= int(overlay.height)) {
            EXPECT_NE(At(overlay, p.x + p.w / 2, p.y + p.h / 2), Key) << p.name << " has no panel behind it";
        }
    }
    // Pairs are compared with the same rule as the misc cells, so touching places count as apart.
    for (size_t i = 0; i < places.size(); ++i)
        for (size_t j = i + 1; j < places.size(); ++j) {
            const Place &a = places[i], &b = places[j];
            const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
}

TEST(Interface_Art, every_portrait_and_landscape_the_demo_names_is_there) {
    struct Named {
        std::string file, suffix;
    };
    const Named keys[] = {
        {"PurchaseShips_Player.txt", "Portrait Bitmap Filename"},
        {"PurchaseShips_Enemy.txt", "Portrait Bitmap Filename"},
        {"StartingShips.txt", "Portrait Bitmap Filename"},
        {"PurchaseShips_Player.txt", "Shield Layout Bitmap Filename"},
        {"PurchaseShips_Enemy.txt", "Shield Layout Bitmap Filename"},
        {"StartingShips.txt", "Shield Layout Bitmap Filename"},
        {"PurchaseShips_Player.txt", "Side View Portrait Filename"},
        {"PurchaseShips_Enemy.txt", "Side View Portrait Filename"},
        {"StartingShips.txt", "Side View Portrait Filename"},
        {"DisplayTexts.txt", "Bitmap Filename"},  // mission pages
    };
    std::set<std::string> staged_portraits, staged_landscapes;
    // The staged names are lowercased so names in the campaign data match regardless of case.
    for (const auto& e : fs::directory_iterator(Game_Dir() / "Images" / "Portraits")) staged_portraits.insert(Lower(e.path().filename()));
    for (const auto& e : fs::directory_iterator(Game_Dir() / "Images" / "Landscapes")) staged_landscapes.insert(Lower(e.path().filename()));
    size_t named = 0;
    for (const Named& k : keys)
        for (const std::string& name : Campaign_Values(k.file, k.suffix)) {
            // An empty value or "none" in any case means no picture and is skipped. Every other
            // value under these keys, including the shield layouts, side views and mission pages,
            // must be a file in Portraits.
            if (name.empty() || Lower(name) == "none") continue;
            ++named;
            EXPECT_TRUE(staged_portraits.count(Lower(name))) << k.file << ": " << k.suffix << " := " << name;
        }
    for (const fs::path& campaign : Campaigns())
        for (const auto& map : fs::directory_iterator(campaign)) {
            const std::string file = map.path().filename().string();
            // Only files whose names start with Map_ are read for job portraits and landscapes.
            if (file.rfind("Map_", 0) != 0) continue;
            for (const Record& r : Read_Data_File(map.path()).records)
                for (const auto& [key, value] : r.fields) {
                    if (key == "Job System Portrait Filename") {
                        EXPECT_TRUE(staged_portraits.count(Lower(value))) << file << ": " << value;
                    }
                    if (key == "Landscape Bitmap Filename") {
                        EXPECT_TRUE(staged_landscapes.count(Lower(value))) << file << ": " << value;
                    }
                    // Each job portrait or landscape key adds 1 to the count.
                    named += key == "Job System Portrait Filename" || key == "Landscape Bitmap Filename";
                }
        }
    // At least 40 names across all the keys, so the test cannot pass on data that names almost
    // nothing.
    EXPECT_GE(named, 40u);
}

TEST(Interface_Art, the_credits_find_all_54_ship_profiles_in_pick_order) {
    const std::pair<const char*, std::vector<const char*>> races[] = {
        {"Ostravel", {"Battleship", "Carrier", "Cruiser", "Cruiser2", "Destroyer", "Fighter", "Freighter", "Frigate", "Satellite", "Starbase"}},
        {"Thessik", {"Cruiser", "Destroyer", "Freighter", "Starbase"}},
        {"Ulmarin", {"Cruiser", "Destroyer", "Fighter", "Freighter", "Satellite", "Starbase"}},
        {"Neutral", {"Freighter"}},
        {"Pirate", {"Cruiser", "Destroyer", "Fighter", "Freighter", "Starbase"}},
        {"Qorveth", {"Battleship", "Cruiser", "Destroyer", "Dreadnought", "Fighter", "Portal", "Starbase"}},
        {"Terran", {"Battlecruiser", "Battleship", "Carrier", "Cruiser", "Cruiser2", "Destroyer", "Fighter", "Freighter", "Frigate",
                    "Frigate2", "Satellite", "Starbase"}},
        {"Brennol", {"Battleship", "Carrier", "Cruiser", "Cruiser2", "Destroyer", "Fighter", "Freighter", "Satellite", "Starbase"}},
    };
    // The files are tried in the listed order, race by race, and a failure reports its 1-based
    // pick number. The races have 10, 4, 6, 1, 5, 7, 12 and 9 hulls, which add up to 54.
    int picks = 0;
    for (const auto& [race, hulls] : races)
        for (const char* hull : hulls) {
            ++picks;
            const std::string file = std::string("Portraits/ShipPortraitProfile_") + race + "_" + hull + ".bmp";
            EXPECT_EQ(Load(file).second, "") << "pick " << picks;
        }
    EXPECT_EQ(picks, 54);
}

TEST(Interface_Art, every_manifest_probe_and_region_matches_its_picture) {
    const auto manifest = test_support::Art_Manifest::Read(Game_Dir() / "Images" / "manifest.txt");
    // Read reports a malformed manifest through error, and the test stops there.
    ASSERT_EQ(manifest.error, "");
    // Every sized picture must have a file line in the manifest. Each button sheet's line must
    // also carry the same cell width and four rows.
    for (const Part_Picture& p : Part_Pictures) EXPECT_TRUE(manifest.File(p.path)) << p.path << " is not in the manifest";
    for (const Part_Sheet& s : Button_Sheets) {
        const auto* f = manifest.File(s.path);
        ASSERT_TRUE(f) << s.path;
        EXPECT_EQ(f->cell_width, s.cell_width) << s.path;
        EXPECT_EQ(f->rows, 4) << s.path;
    }
    for (const char* probe : {"ticked", "empty"}) EXPECT_TRUE(manifest.Probe("UI/ButtonsArrow.bmp", probe)) << probe;
    std::map<std::string, TDecoded_Image> pictures;
    // Each file line's picture is decoded once and kept by path for the probes and regions. A
    // probe or region on a path with no file line fails.
    for (const auto& f : manifest.files) {
        auto [img, error] = Load(f.path);
        ASSERT_EQ(error, "") << f.path;
        EXPECT_EQ(int(img.width), f.width) << f.path;
        EXPECT_EQ(int(img.height), f.height) << f.path;
        pictures.emplace(f.path, std::move(img));
    }
    for (const auto& p : manifest.probes) {
        const auto found = pictures.find(p.path);
        ASSERT_NE(found, pictures.end()) << p.path << " of probe " << p.name << " has no file line";
        const TDecoded_Image& img = found->second;
        // A probe needs its full ring of eight neighbours inside the picture, so x runs from 1 to
        // width - 2; on a 10-wide picture, x 9 fails.
        ASSERT_TRUE(p.x >= 1 && p.y >= 1 && p.x + 1 < int(img.width) && p.y + 1 < int(img.height)) << p.path << " " << p.name;
        // A probe on the key colour would only confirm an undrawn pixel.
        EXPECT_NE(p.colour, Key) << p.path << " " << p.name;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) EXPECT_EQ(At(img, p.x + dx, p.y + dy), p.colour) << p.path << " " << p.name;
    }
    for (const auto& r : manifest.regions) {
        const auto found = pictures.find(r.path);
        ASSERT_NE(found, pictures.end()) << r.path;
        // Regions are checked only to fit inside their picture.
        EXPECT_LE(r.x + r.width, int(found->second.width)) << r.path << " " << r.name;
        EXPECT_LE(r.y + r.height, int(found->second.height)) << r.path << " " << r.name;
    }
    // At least 200 probes, so the pixel checks cover a real part of the art.
    EXPECT_GE(manifest.probes.size(), 200u);
}

TEST(Interface_Art, the_manifest_reader_refuses_a_malformed_line) {
    test_support::Temp_Folder folder;
    // A file line for a 10 x 12 picture, a 2 x 2 grid of 5 x 6 cells on it, and one probe.
    folder.Write("m.txt", "file UI/A.bmp 10 12\ncells UI/A.bmp 5 6 2 2\nprobe UI/A.bmp p 1 1 00FF00\n");
    const auto good = test_support::Art_Manifest::Read(folder.Path() / "m.txt");
    EXPECT_EQ(good.error, "");
    ASSERT_TRUE(good.Probe("UI/A.bmp", "p"));
    EXPECT_EQ(good.Probe("UI/A.bmp", "p")->colour, 0x00FF00u);
    EXPECT_EQ(good.File("UI/A.bmp")->columns, 2);
    // The bad manifests are a file line missing its height, a colour of five hex digits, cells for
    // a path that has no file line, and a file line with an extra number.
    for (const char* bad : {"file UI/A.bmp 10\n", "probe UI/A.bmp p 1 1 00ff0\n", "cells UI/B.bmp 5 6 2 2\n", "file UI/A.bmp 1 2 3\n"}) {
        folder.Write("bad.txt", bad);
        EXPECT_NE(test_support::Art_Manifest::Read(folder.Path() / "bad.txt").error, "") << bad;
    }
}

// Every file the generator writes comes out byte for byte the same when it runs again.
TEST(Interface_Art, the_generator_writes_the_same_bytes_every_time) {
    test_support::Temp_Folder folder;
    // Each path is wrapped in single quotes for the shell so that one with spaces stays a single
    // argument. The test requires a zero status from std::system.
    const std::string command = "'" + test_support::Generator_Program().string() + "' '" + folder.Path().string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    size_t compared = 0;
    // Each regular file the fresh run writes is compared with the file at the same relative path
    // in the staged program folder; files only in the staged folder are not visited.
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), folder.Path());
        EXPECT_TRUE(Read_Bytes(entry.path()) == Read_Bytes(Game_Dir() / relative)) << relative;
        ++compared;
    }
    // At least 200 files compared, so an almost empty run cannot pass.
    EXPECT_GE(compared, 200u);
}

}  // namespace interface_art_test
