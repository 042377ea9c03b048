/*
 * Builds the HUD test scene: writes made-up interface sheets and a copied font into a temporary
 * folder, points Exe_Directory there, starts the renderer and places a player ship under a camera
 * looking straight down. Each sheet cell is filled with its own colour from a helper, so a sampled
 * screen pixel shows which cell was drawn; magenta Key fills everything else. The constructor must
 * write the sheets and fonts before Exe_Directory is switched and the renderer started, and it
 * saves Exe_Directory and Player_Ship_ID, which the destructor restores after stopping the
 * renderer and removing the fonts.
 */
#include "hud_scene.h"

#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <vector>

#include "engine/render/fonts.h"
#include "foundation/program_strings.h"
#include "platform/math/d3d_math.h"
#include "support/image_bytes.h"

namespace hud_test {

namespace {

// Magenta, the transparent colour that fills every sheet area outside its cells.
constexpr uint32_t Key = 0xFF00FF;
constexpr const char* System_Font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// An image to paint cells on, then written as a 24-bit BMP.
struct Sheet {
    // Pixels are stored row by row from the top, with (x, y) at y * w + x.
    uint32_t w, h;
    std::vector<uint32_t> pixels;
    Sheet(uint32_t width, uint32_t height, uint32_t fill) : w(width), h(height), pixels(size_t(width) * height, fill) {}
    // Covers x0 to x1 - 1 and y0 to y1 - 1; callers must keep the rectangle inside the sheet.
    void Fill(int x0, int y0, int x1, int y1, uint32_t colour) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) pixels[size_t(y) * w + size_t(x)] = colour;
    }
    // Paints a one-pixel border inside the rectangle: Frame(106, 1, 255, 20) paints rows 1 and 19
    // and columns 106 and 254.
    void Frame(int x0, int y0, int x1, int y1, uint32_t colour) {
        Fill(x0, y0, x1, y0 + 1, colour);
        Fill(x0, y1 - 1, x1, y1, colour);
        Fill(x0, y0, x0 + 1, y1, colour);
        Fill(x1 - 1, y0, x1, y1, colour);
    }
    void Write(const test_support::Temp_Folder& folder, const std::string& file) const {
        const std::vector<uint8_t> bmp = image_bytes::Bmp24(w, h, pixels);
        folder.Write(file, std::string(bmp.begin(), bmp.end()));
    }
};

Sheet Misc_Sheet() {
    Sheet s(256, 320, Key);
    s.Fill(42, 0, 70, 28, Cursor_Colour);
    s.Fill(0, 42, 121, 65, Report_Bar_Colour);
    s.Fill(161, 121, 168, 125, Marker_Top_Colour);
    s.Fill(161, 126, 168, 130, Marker_Bottom_Colour);
    s.Frame(106, 1, 255, 20, Speed_Frame_Colour);
    s.Frame(121, 221, 251, 241, Tape_Frame_Colour);
    s.Fill(122, 22, 201, 43, Selector_Colour);
    s.Fill(230, 158, 250, 178, Edge_First_Colour);
    s.Fill(190, 158, 210, 178, Edge_Second_Colour);
    s.Fill(0, 0, 20, 20, Side_Fallback_Colour);
    // Four 20 x 20 side arrows at x = 122, 142, 162 and 182, rows 46 to 65.
    for (int k = 1; k <= 4; ++k) s.Fill(122 + 20 * (k - 1), 46, 142 + 20 * (k - 1), 66, Side_Arrow_Colour(k));
    // Kind 5 buttons in 23 x 14 cells, two images across and four states down: image 1, state 2
    // covers x 144 to 166 and y 176 to 189.
    for (int image = 0; image < 2; ++image)
        for (int state = 0; state < 4; ++state)
            s.Fill(121 + 23 * image, 148 + 14 * state, 144 + 23 * image, 162 + 14 * state,
                   Button_Colour(5, image, state));
    for (int row = 0; row < 4; ++row)
        for (int d = 0; d < 8; ++d)
            s.Fill(170 + 9 * d, 180 + 10 * row, 179 + 9 * d, 190 + 10 * row, Ship_Mark_Colour(d, row));
    // Radar icons: a black rim (their key) around the colour.
    for (int icon = 0; icon < 3; ++icon) {
        // A small icon is 20 x 20 with a 16 x 16 colour inside a 2-pixel black rim, stepping 20
        // down; a large icon is 40 x 40 with 32 x 32 inside a 4-pixel rim, stepping 40 down.
        s.Fill(190, 92 + 20 * icon, 210, 112 + 20 * icon, 0x000000);
        s.Fill(192, 94 + 20 * icon, 208, 110 + 20 * icon, Small_Icon_Colour(icon));
        s.Fill(215, 32 + 40 * icon, 255, 72 + 40 * icon, 0x000000);
        s.Fill(219, 36 + 40 * icon, 251, 68 + 40 * icon, Large_Icon_Colour(icon));
    }
    for (int j = 0; j < 16; ++j) {
        // Each dial segment is one pixel: j = 5 gives x0 = 24 and y0 = 172, so the pixel is at
        // (29, 172).
        const int x0 = 24 * (j % 4), y0 = 148 + 24 * (j / 4);
        s.Fill(x0 + j, y0, x0 + j + 1, y0 + 1, Dial_Segment_Colour(j));
    }
    s.Fill(96, 220, 120, 244, Dial_Background);
    // A single pixel at (119, 219).
    s.Fill(96 + 23, 196 + 23, 96 + 24, 196 + 24, Dial_Cover);
    return s;
}

Sheet Button_Sheet(int kind, int w, int h) {
    // Three images across and four states down, each w x h.
    Sheet s(uint32_t(w * 3), uint32_t(h * 4), Key);
    for (int image = 0; image < 3; ++image)
        for (int state = 0; state < 4; ++state)
            s.Fill(w * image, h * state, w * (image + 1), h * (state + 1), Button_Colour(kind, image, state));
    return s;
}

void Write_Sheets(const test_support::Temp_Folder& folder, const THUD_Settings& layout) {
    Sheet overlay(Overlay_W, Overlay_H, Overlay_Colour);
    // The top four rows are keyed.
    overlay.Fill(0, 0, Overlay_W, 4, Key);
    // A 127 x 127 radar area and a 130 x 20 compass placed at the layout's positions.
    overlay.Fill(layout.Radar_Map_X, layout.Radar_Map_Y, layout.Radar_Map_X + 127, layout.Radar_Map_Y + 127,
                 Radar_Background);
    overlay.Fill(layout.Compass_X, layout.Compass_Y, layout.Compass_X + 130, layout.Compass_Y + 20, Compass_Background);
    overlay.Write(folder, "Images/UI/ControlWin.bmp");
    Misc_Sheet().Write(folder, "Images/UI/MiscBackgrounds.bmp");
    Button_Sheet(1, 133, 39).Write(folder, "Images/UI/ButtonsMetal.bmp");
    Button_Sheet(2, 196, 39).Write(folder, "Images/UI/ButtonsMetalLong.bmp");
    Button_Sheet(3, 29, 30).Write(folder, "Images/UI/ButtonsArrow.bmp");
    Button_Sheet(4, 43, 50).Write(folder, "Images/UI/ButtonsBigIcon.bmp");
    Sheet pictures(400, 80, Key);
    for (int p = 1; p <= 20; ++p) {
        // Twenty 40 x 40 pictures, ten to a row: p = 13 sits at x 80, y 40.
        const int x = (p - 1) % 10 * 40, y = (p - 1) / 10 * 40;
        pictures.Fill(x, y, x + 40, y + 40, Picture_Colour(p));
    }
    pictures.Write(folder, "Images/Components/Components.bmp");
    Sheet boxes(42 * 4, 42, Key);
    for (int b = 0; b < 4; ++b) boxes.Fill(42 * b, 0, 42 * b + 42, 42, Box_Colour(b));
    boxes.Write(folder, "Images/UI/ComponentBoxes.bmp");
    Sheet noise(256, 256, 0);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) noise.pixels[size_t(y) * 256 + size_t(x)] = Static_Colour(x, y);
    noise.Write(folder, "Images/UI/DisplayStatic.bmp");
    Sheet(150, 80, Fighter_Panel_Colour).Write(folder, "Images/UI/FighterControl.bmp");
    Sheet(60, 40, Report_Window_Colour).Write(folder, "Images/UI/ReportWin.bmp");
}

void Copy_Fonts(const test_support::Temp_Folder& folder) {
    std::ifstream in(System_Font, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // The same font bytes are written under both names.
    for (const char* file : {"Fonts/GameSans.ttf", "Fonts/GameDisplay.ttf"}) folder.Write(file, bytes.str());
}

}  // namespace

THUD_Settings Fixture_Layout() {
    THUD_Settings s;
    s.Radar_Map_X = 10, s.Radar_Map_Y = 10;
    s.Compass_X = 150, s.Compass_Y = 10;
    // Banks 1 to 4 sit at x 150, 190, 230 and 270, all at y 40; index 0 is left as it was.
    for (int n = 1; n <= 4; ++n) s.Weapon_Bank_X[n] = uint16_t(110 + 40 * n), s.Weapon_Bank_Y[n] = 40;
    s.Speed_Bar_X = 150, s.Speed_Bar_Y = 80;
    s.Energy_Bar_X = 150, s.Energy_Bar_Y = 105;
    s.Crew_Bar_X = 150, s.Crew_Bar_Y = 125;
    s.Stardate_Title_Middle_X = 380, s.Stardate_Title_Middle_Y = 16;
    s.Stardate_Middle_X = 380, s.Stardate_Middle_Y = 30;
    s.Time_Rate_Middle_X = 380, s.Time_Rate_Middle_Y = 44;
    s.Comps_For_Use_Start_X = 150, s.Comps_For_Use_Start_Y = 160;
    s.Fighter_Control_X = 450, s.Fighter_Control_Y = 10;
    s.Self_Readout_X = 630, s.Self_Readout_Y = 10, s.Self_Readout_Width = 160, s.Self_Readout_Height = 150;
    s.Target_Readout_X = 810, s.Target_Readout_Y = 10, s.Target_Readout_Width = 160, s.Target_Readout_Height = 150;
    return s;
}

// The globals are saved in the initialiser list, before the body changes them.
HUD_Scene::HUD_Scene(platform::video::TVideo_System& video) : saved_exe_(Exe_Directory), saved_player_(Player_Ship_ID) {
    Write_Sheets(folder, hud);
    Copy_Fonts(folder);
    // The trailing separator lets file names be appended directly.
    Exe_Directory = folder.Path().string() + "/";
    Install_Fonts();
    renderer.Start(owner, video, Exe_Directory);
    world.list.Init_Grid(nullptr, 1000, 1000);
    // The player sits at the centre of the 1000 x 1000 grid.
    player_ = &Add_Ship(500, 500);
    player_->Has_Radar = player_->Has_Self_Readout = player_->Has_Target_Readout = true;
    player_->Radar_Range = 300;
    Player_Ship_ID = player_->ID;
    display->Set_Camera_Target(player_->ID);
    Look_Down_At(500, 500);
}

HUD_Scene::~HUD_Scene() {
    // Teardown runs in the reverse order of construction: renderer, fonts, then globals.
    renderer.Stop();
    Remove_Fonts();
    Player_Ship_ID = saved_player_;
    Exe_Directory = saved_exe_;
}

TShip& HUD_Scene::Add_Ship(float x, float y, double heading) {
    // The reference is taken before the move; the ship stays on the heap, owned by the list, so it
    // remains valid while the list holds it.
    auto ship = std::make_unique<TShip>();
    TShip& s = *ship;
    s.Position = {x, y, 0};
    s.Heading = heading;
    s.Radius = 5;
    world.list.Add(std::move(ship));
    return s;
}

void HUD_Scene::Look_Down_At(float x, float y, float height) {
    // The eye sits height units up the negative z axis above (x, y), looking at the z = 0 plane
    // with +y as up.
    const TD3DVector eye{x, y, -height}, at{x, y, 0}, up{0, 1, 0};
    dx->SetWorldTransform(Identity_Matrix());
    dx->SetViewTransform(eye, at, up);
    dx->SetProjectionTransform(float(std::numbers::pi / 3), 1.0f, 1000.0f);
    // The display gets the same eye, target and up as the device, so its screen placement matches
    // what the device draws.
    display->Set_View(eye, at, up);
}

}  // namespace hud_test
