#pragma once
// The HUD on a device of the test's choosing: a program folder with UI sheets of flat distinct
// colours (every cell the HUD and the kit cut has its own), the two game fonts, HUD settings that
// place the control overlay's parts, the started device component, the display object, a player
// ship and the singletons they reach. Colours below are 0xRRGGBB.

#include <memory>
#include <string>

#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "engine/render/texture_list.h"
#include "foundation/hud_settings.h"
#include "foundation/machine_options.h"
#include "foundation/path_settings.h"
#include "simulation/ships/ship.h"
#include "support/fakes/fake_main_window.h"
#include "support/fakes/simulation_world.h"
#include "support/started_renderer.h"
#include "support/temp_folder.h"

namespace hud_test {

// The overlay ("ControlWin.bmp", 1000 x 300): its top 4 rows are the key colour.
inline constexpr int32_t Overlay_W = 1000, Overlay_H = 300;
inline constexpr uint32_t Overlay_Colour = 0x303030, Radar_Background = 0x003000, Compass_Background = 0x000050;

// "MiscBackgrounds.bmp" cells.
inline constexpr uint32_t Cursor_Colour = 0xC0C0C1, Report_Bar_Colour = 0x602061, Marker_Top_Colour = 0xE0E001,
                          Marker_Bottom_Colour = 0xE0E002, Speed_Frame_Colour = 0xA0A0A3, Tape_Frame_Colour = 0xA0A0A4,
                          Selector_Colour = 0x20E020, Edge_First_Colour = 0xE02001, Edge_Second_Colour = 0xE02002,
                          Side_Fallback_Colour = 0x20A0A0, Dial_Background = 0x111111, Dial_Cover = 0xEEEEEE;
inline constexpr uint32_t Side_Arrow_Colour(int kind) { return 0x00A000 + uint32_t(kind); }
inline constexpr uint32_t Ship_Mark_Colour(int direction, int row) {
    return 0x800000 | uint32_t(direction) << 8 | uint32_t(row);
}
inline constexpr uint32_t Small_Icon_Colour(int icon) { return 0x00F000 | uint32_t(icon); }
inline constexpr uint32_t Large_Icon_Colour(int icon) { return 0x00F080 | uint32_t(icon); }
// Segment J (0..15) of the arc dial lights the one pixel (J, 0) of its 24 x 24 cell.
inline constexpr uint32_t Dial_Segment_Colour(int j) { return 0xA0A000 + uint32_t(j); }
// Buttons: kind 1..5, image, state row.
inline constexpr uint32_t Button_Colour(int kind, int image, int state) {
    return uint32_t(kind) << 16 | uint32_t(image) << 8 | uint32_t(state);
}
inline constexpr uint32_t Picture_Colour(int picture) { return 0x200000 | uint32_t(picture); }
inline constexpr uint32_t Box_Colour(int box) { return 0x300000 | uint32_t(box); }
inline constexpr uint32_t Fighter_Panel_Colour = 0x202060, Report_Window_Colour = 0x602020;
// "DisplayStatic.bmp": the pixel at (X, Y) tells where it came from.
inline constexpr uint32_t Static_Colour(int x, int y) { return 0x400000 | uint32_t(x) << 8 | uint32_t(y); }

// Where the HUD settings put the parts, from the overlay's corner.
THUD_Settings Fixture_Layout();

class HUD_Scene {
public:
    // Starts the device on Video at 1024 x 768 with the fixture's program folder.
    explicit HUD_Scene(platform::video::TVideo_System& video);
    ~HUD_Scene();
    HUD_Scene(const HUD_Scene&) = delete;
    HUD_Scene& operator=(const HUD_Scene&) = delete;

    // A ship at (X, Y) with heading H, added to the object list.
    TShip& Add_Ship(float x, float y, double heading = 0);
    // The player's ship: radar, both readouts, camera target.
    TShip& Player() { return *player_; }
    // The camera straight above (X, Y), looking down with +y up the screen, so that a world point
    // near it shows near the screen's middle.
    void Look_Down_At(float x, float y, float height = 100);
    // The overlay's corner on the screen.
    int32_t OX() const { return display->Overlay_X(); }
    int32_t OY() const { return display->Overlay_Y(); }

    test_support::Temp_Folder folder;
    TPath_Settings paths;
    TMachine_Options machine;
    THUD_Settings hud = Fixture_Layout();
    test_fakes::Simulation_World world;
    test_fakes::Fake_Main_Window main_window;
    engine::device::TComponent_Owner owner;
    test_support::Started_Renderer renderer;
    std::unique_ptr<engine::device::TWDirectX>& dx = renderer.dx;
    std::unique_ptr<TTexture_List>& textures = renderer.textures;
    std::unique_ptr<TDisplay_Object>& display = renderer.display;

private:
    std::string saved_exe_;
    Object_ID saved_player_ = 0;
    TShip* player_ = nullptr;
    Scoped_Singleton<TPath_Settings> paths_guard_{Path_Settings, &paths};
    Scoped_Singleton<TMachine_Options> machine_guard_{Machine_Options, &machine};
    Scoped_Singleton<TMain_Window_Services> window_guard_{Frm_Main, &main_window};
    Scoped_Singleton<THUD_Settings> hud_guard_{HUD_Settings, &hud};
};

}  // namespace hud_test
