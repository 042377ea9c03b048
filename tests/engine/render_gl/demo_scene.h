#pragma once
// A system of the demo campaigns on the real GL display, headless at 1024 x 768: the staged
// program folder, the campaign's definitions through the game's loaders, the system built with
// meshes, the texture list and the display object with its per-system graphics, the mesh device
// on the display's render-state cache, and a light. Render_Frame draws what the game's frame
// draws before the HUD: the backdrop, then the objects.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "demo_campaign.h"
#include "demo_world.h"
#include "engine/device/device_component.h"
#include "engine/device/light.h"
#include "engine/device/wdirectx.h"
#include "engine/device/wdirectx_mesh_device.h"
#include "engine/render/display_object.h"
#include "engine/render/texture_list.h"
#include "foundation/machine_options.h"
#include "platform/video/video_system.h"
#include "support/fakes/fake_main_window.h"

namespace render_gl {

class Demo_Scene {
public:
    // Video: the display to start on (the GL one, or a wrapper of it). Map_File: the system's map
    // file name in the campaign (empty: the system with the most objects).
    Demo_Scene(platform::video::TVideo_System& video, const std::string& campaign_folder, std::string map_file);
    ~Demo_Scene();
    Demo_Scene(const Demo_Scene&) = delete;
    Demo_Scene& operator=(const Demo_Scene&) = delete;

    // Empty once the scene stands; else what went wrong.
    const std::string& Error() const { return error_; }
    const std::string& Map_File() const { return map_file_; }
    int32_t Object_Count() const;

    // The camera on the device and the display (a perspective of pi/3 to the far plane).
    void Look(const TD3DVector& eye, const TD3DVector& at, const TD3DVector& up);
    // Clear, backdrop, objects; no flip.
    void Render_Frame();
    bool Read_Pixels(std::vector<uint32_t>& pixels, uint32_t& width, uint32_t& height);

    engine::device::TWDirectX& DirectX() { return *dx_; }
    TDisplay_Object& Display() { return *display_; }
    TTexture_List& Textures() { return *textures_; }
    TSpace_Object_List& Objects() { return world_->list; }

private:
    bool Build(const std::string& campaign_folder);
    bool Build_Map(int32_t m, std::vector<std::string>& errors);

    std::string error_;
    std::string map_file_;
    TMachine_Options machine_;
    test_fakes::Fake_Main_Window main_window_;
    engine::device::TComponent_Owner owner_;
    std::unique_ptr<engine::device::TWDirectX> dx_;
    std::unique_ptr<engine::device::TWDirect3DLight> light_;
    std::unique_ptr<content_test::Demo_Loader> loader_;
    std::unique_ptr<content_test::Loaded_Campaign> loaded_;
    std::unique_ptr<content_test::Demo_World> world_;
    std::unique_ptr<TTexture_List> textures_;
    std::unique_ptr<TDisplay_Object> display_;
    std::unique_ptr<engine::device::TWDirectX_Mesh_Device> mesh_device_;
    TMachine_Options* saved_machine_ = nullptr;
    TMain_Window_Services* saved_window_ = nullptr;
    TDisplay_Services* saved_display_ = nullptr;
    TTexture_List_Services* saved_textures_ = nullptr;
};

}  // namespace render_gl
