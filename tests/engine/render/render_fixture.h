#pragma once
// The renderer on a device that draws nothing: a program folder with the UI sheets and a few
// pictures, a started device component on a recording 3D device, the texture list, the display
// object and the singletons they reach (paths, machine options, object list, campaign, options).

#include <memory>
#include <string>
#include <string_view>

#include "engine/device/fake_video_system.h"
#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "engine/render/texture_list.h"
#include "foundation/machine_options.h"
#include "foundation/path_settings.h"
#include "support/fakes/fake_main_window.h"
#include "support/fakes/simulation_world.h"
#include "support/started_renderer.h"
#include "support/temp_folder.h"

namespace render_test {

// A W x H 24-bit BMP of one colour (0xRRGGBB) at a path below the folder.
void Write_Picture(const test_support::Temp_Folder& folder, std::string_view file, uint32_t w, uint32_t h,
                   uint32_t colour);

class Render_Fixture {
public:
    Render_Fixture();
    ~Render_Fixture();
    Render_Fixture(const Render_Fixture&) = delete;
    Render_Fixture& operator=(const Render_Fixture&) = delete;

    test_support::Recording_D3D_Device& D3D() { return *video.device; }
    // Places the camera on the device (view and projection, as the frame does) and in the display.
    void Look(const TD3DVector& eye, const TD3DVector& at, const TD3DVector& up);
    // A file below the program folder, as a game path.
    std::string Game_Path(std::string_view relative) const { return Exe_Directory_Now + std::string(relative); }

    test_support::Temp_Folder folder;
    std::string Exe_Directory_Now;
    TPath_Settings paths;
    TMachine_Options machine;
    test_fakes::Simulation_World world;
    test_fakes::Fake_Main_Window main_window;
    engine::device::TComponent_Owner owner;
    device_test::Fake_Video_System video;
    test_support::Started_Renderer renderer;
    std::unique_ptr<engine::device::TWDirectX>& dx = renderer.dx;
    std::unique_ptr<TTexture_List>& textures = renderer.textures;
    std::unique_ptr<TDisplay_Object>& display = renderer.display;

private:
    std::string saved_exe_;
    Scoped_Singleton<TPath_Settings> paths_guard_{Path_Settings, &paths};
    Scoped_Singleton<TMachine_Options> machine_guard_{Machine_Options, &machine};
    Scoped_Singleton<TMain_Window_Services> window_guard_{Frm_Main, &main_window};
};

}  // namespace render_test
