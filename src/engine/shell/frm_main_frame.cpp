// The main window's frame: the game tick, the camera with the sound listener, the scene passes
// over the control tree, the cursor and the flip.

#include "engine/device/wdirectx.h"
#include "engine/shell/frm_main.h"
#include "engine/sound/sound_front_end.h"
#include "foundation/game_singletons.h"
#include "simulation/objects/space_object_list.h"

namespace engine::shell {

using engine::device::TWDirectX;
using platform::video::D3D_OK;

void TFrm_Main::Render_Frame() {
    TWDirectX& dx = *device_;
    dx.FrameRate();
    if (root_) root_->TimerFired();
    Update_Camera();
    Render_Scene();
    // The " FPS: %d [%d x %d x %d]" line in font type 6 at (0, 0) when the game options ask for
    // it: drawn here once the game options and the fonts are wired.
    dx.Flip();
}

void TFrm_Main::Update_Camera() {
    if (Space_Object_List) Space_Object_List->Update_All_World_Matrices();
    const TCamera_View view = Place_Camera(frame_display_->Camera(), Space_Object_List);
    frame_display_->Set_View(view);
    device_->SetViewTransform(view.eye, view.at, view.up);
    if (TSound_Front_End* sound = Sound_Front_End()) {
        TD3DVector front, top;
        Listener_Axes(view, front, top);
        sound->Set_Listener(front.x, front.y, front.z, top.x, top.y, top.z, view.eye.x, view.eye.y, view.eye.z, 0, 0,
                            0);
    }
}

void TFrm_Main::Render_Scene() {
    TWDirectX& dx = *device_;
    dx.ClearRecViewPort(0);
    if (!frame_display_->Scene_3D_Enabled()) return;
    platform::video::TD3DDevice* device = dx.Direct3DDevice();
    const bool galaxy_map = frame_display_->Galaxy_Map_Open();
    if (root_ && !galaxy_map && device && device->BeginScene() == D3D_OK) {
        root_->Draw_3D_Before_Pass();
        device->EndScene();
    }
    if (root_) root_->Draw_2D_Pass();
    if (root_ && root_->Needs_Draw_3D_After_Pass() && !galaxy_map && device && device->BeginScene() == D3D_OK) {
        root_->Draw_3D_After_Pass();
        device->EndScene();
    }
    if (frame_display_->Cursor_Shown() && mouse_x_ >= 0 && mouse_x_ <= dx.ScreenWidth() && mouse_y_ >= 0 &&
        mouse_y_ <= dx.ScreenHeight()) {
        // A component carried by the mouse is drawn at (x - 20, y - 20) instead, once the
        // inventory's mouse hand is wired.
        frame_display_->Draw_Cursor(mouse_x_, mouse_y_);
    }
    // The component report box is drawn here once the inventory is wired.
}

}  // namespace engine::shell
