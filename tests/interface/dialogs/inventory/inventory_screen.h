#pragma once
// The inventory world drawn: the staged program folder's pictures and fonts in the world's
// program folder, a started device on a video system of the test's choosing (a display without a
// screen whose back buffer is memory, or GL), the renderer, and the art manifest with the colours
// the pictures show. Header only: the GL tests use it too.

#include <filesystem>
#include <memory>

#include "engine/device/wdirectx.h"
#include "engine/render/fonts.h"
#include "interface/widgets/dialog_seam.h"
#include "inventory_world.h"
#include "support/art_manifest.h"
#include "support/staged_game.h"
#include "support/started_renderer.h"

namespace inventory_test {

class Inventory_Screen : public Inventory_World {
public:
    explicit Inventory_Screen(platform::video::TVideo_System& video)
        : art(test_support::Art_Manifest::Read(test_support::Staged_Game_Folder() / "Images" / "manifest.txt")) {
        for (const char* part : {"Images", "Fonts"})
            std::filesystem::create_directory_symlink(test_support::Staged_Game_Folder() / part, folder.Path() / part);
        Install_Fonts();
        renderer.Start(owner, video, Exe_Directory);
        directx = renderer.dx.get();
    }
    ~Inventory_Screen() {
        renderer.Stop();
        Remove_Fonts();
    }

    // One frame of the screen as the main window draws it: the control tree's 2D pass, then the
    // report box.
    void Draw(TDisplay_Class& screen) {
        renderer.dx->ClearRecViewPort(0);
        screen.Draw_2D_Pass();
        Draw_Component_Report();
        renderer.dx->BackSurface().ReleaseDC();
    }
    // The probe colour of a picture of the manifest (0xRRGGBB); fails the test when it is missing.
    uint32_t Probe(const char* path, const std::string& name) const {
        const test_support::Art_Probe* probe = art.Probe(path, name);
        EXPECT_NE(probe, nullptr) << path << " " << name;
        return probe ? probe->colour : 0;
    }
    uint32_t Picture_Colour(int32_t picture) const {
        return Probe("Components/Components.bmp", "picture." + std::to_string(picture));
    }
    uint32_t Box_Colour(int32_t box) const { return Probe("UI/ComponentBoxes.bmp", "box." + std::to_string(box)); }

    test_support::Art_Manifest art;
    engine::device::TComponent_Owner owner;
    test_support::Started_Renderer renderer;
};

}  // namespace inventory_test
