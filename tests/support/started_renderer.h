#pragma once
// The renderer as the start-up code makes it, for the render tests: the device component started on
// a video system with a program folder (pictures under "Images\"), the texture list and the display
// object on it, set as the singletons Texture_List and Display_Object until it stops. Hold it after
// the owner and the video system, so that it goes first.

#include <memory>
#include <string>

#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "engine/render/texture_list.h"
#include "foundation/game_singletons.h"

namespace test_support {

class Started_Renderer {
public:
    Started_Renderer() = default;
    ~Started_Renderer() { Stop(); }
    Started_Renderer(const Started_Renderer&) = delete;
    Started_Renderer& operator=(const Started_Renderer&) = delete;

    void Start(engine::device::TComponent_Owner& owner, platform::video::TVideo_System& video,
               const std::string& program_folder) {
        dx = std::make_unique<engine::device::TWDirectX>(&owner, video);
        dx->Program_Folder = program_folder;
        dx->PathImages = dx->AltImagePath = "Images\\";
        dx->DisableDirect3D = false;
        dx->Loaded();
        dx->StartAll();
        textures = std::make_unique<TTexture_List>(*dx, &owner);
        display = std::make_unique<TDisplay_Object>(*dx, *textures, &owner);
        display_guard_ = std::make_unique<Scoped_Singleton<TDisplay_Services>>(Display_Object, display.get());
        textures_guard_ = std::make_unique<Scoped_Singleton<TTexture_List_Services>>(Texture_List, textures.get());
    }
    void Stop() {
        display_guard_.reset();
        textures_guard_.reset();
        display.reset();
        textures.reset();
        dx.reset();
    }

    std::unique_ptr<engine::device::TWDirectX> dx;
    std::unique_ptr<TTexture_List> textures;
    std::unique_ptr<TDisplay_Object> display;

private:
    std::unique_ptr<Scoped_Singleton<TDisplay_Services>> display_guard_;
    std::unique_ptr<Scoped_Singleton<TTexture_List_Services>> textures_guard_;
};

}  // namespace test_support
