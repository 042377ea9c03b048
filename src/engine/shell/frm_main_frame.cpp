// The main window's frame: the game tick, the camera with the sound listener, the scene passes
// over the control tree, the cursor and the flip.

#include <algorithm>
#include <cstdio>

#include "engine/device/wdirectx.h"
#include "engine/render/fonts.h"
#include "campaign/options/game_options.h"
#include "engine/render/display_object.h"
#include "engine/shell/camera_placement.h"
#include "engine/shell/frm_main.h"
#include "engine/sound/sound_front_end.h"
#include "foundation/game_singletons.h"
#include "foundation/missing_files.h"
#include "simulation/objects/space_object_list.h"

namespace engine::shell {

using engine::device::TWDirectX;
using platform::video::D3D_OK;

// The frame-rate count, the root's tick and the camera run on every frame; with frames_drawn_ off,
// the frame returns before the cursor update, the scene, the FPS line and the flip.
void TFrm_Main::Render_Frame() {
    TWDirectX& dx = *device_;
    dx.FrameRate();
    if (root_) root_->TimerFired();
    Update_Camera();
    if (!frames_drawn_) return;
    Update_System_Cursor();
    Render_Scene();
    Draw_Frame_Rate();
    dx.Flip();
    // Under the screen just shown: the files it goes without.
    Report_Missing_Files();
}

void TFrm_Main::Draw_Frame_Rate() {
    // When the options are missing or of another type, no line is drawn.
    const auto* options = dynamic_cast<const TGame_Options*>(Game_Options);
    if (!options || !options->Show_Frames_Per_Second) return;
    TWDirectX& dx = *device_;
    const platform::video::TRect& client = dx.ClientRect();
    const auto mode = dx.GetVideoModeInfo();
    char line[96];
    // Uses 32 bits when there is no mode info; a negative snprintf result gives an empty line.
    const int n = std::snprintf(line, sizeof line, " FPS: %d [%d x %d x %d]", int(dx.FramesPerSecond()),
                                int(client.right - client.left), int(client.bottom - client.top),
                                int(mode ? mode->bits : 32));
    auto& back = dx.BackSurface();
    Set_Font_Type(back, 6);
    Text_Out(back, 0, 0, std::string_view(line, size_t(std::max(n, 0))));
}

void TFrm_Main::Update_Camera() {
    if (Space_Object_List) Space_Object_List->Update_All_World_Matrices();
    TDisplay_Object& d = *The_Display_Object();
    const int32_t target = d.Camera_Target_ID;
    // Target IDs outside 1 to 65535 become 0; for example, 70000 becomes 0.
    TCamera_State camera{d.Camera_Mode,     Object_ID(target >= 1 && target <= 65535 ? target : 0),
                         d.Camera_Follow,   d.Camera_Offset_Z,
                         d.Camera_Pan_X,    d.Camera_Pan_Y,
                         d.Camera_Offset_Y, d.Camera_Zoom,
                         d.Free_Camera_Position};
    // Place_Camera may change the pan, so the pan is written back to the display object.
    const TCamera_View view = Place_Camera(camera, Space_Object_List);
    d.Camera_Pan_X = camera.Camera_Pan_X;
    d.Camera_Pan_Y = camera.Camera_Pan_Y;
    d.Set_View(view.eye, view.at, view.up);
    device_->SetViewTransform(view.eye, view.at, view.up);
    if (TSound_Front_End* sound = Sound_Front_End()) {
        // Facing along the view: against the back axis, with the up axis on top.
        const TD3DVector& back = d.Camera_Back_Axis;
        const TD3DVector& up = d.Camera_Up_Axis;
        sound->Set_Listener(-back.x, -back.y, -back.z, up.x, up.y, up.z, view.eye.x, view.eye.y, view.eye.z, 0, 0, 0);
    }
}

void TFrm_Main::Render_Scene() {
    TWDirectX& dx = *device_;
    TDisplay_Object& d = *The_Display_Object();
    // The viewport is cleared even when 3D is switched off, and then nothing else is drawn.
    dx.ClearRecViewPort(0);
    if (!d.Scene_3D_Enabled) return;
    platform::video::TD3DDevice* device = dx.Direct3DDevice();
    // The first 3D pass is skipped with the galaxy map open, without a device, or when BeginScene
    // fails; the 2D pass still runs whenever a root exists.
    if (root_ && !d.Galaxy_Map_Open && device && device->BeginScene() == D3D_OK) {
        root_->Draw_3D_Before_Pass();
        device->EndScene();
    }
    if (root_) root_->Draw_2D_Pass();
    if (root_ && root_->Needs_Draw_3D_After_Pass() && !d.Galaxy_Map_Open && device &&
        device->BeginScene() == D3D_OK) {
        root_->Draw_3D_After_Pass();
        device->EndScene();
    }
    if (d.Cursor_Shown) {
        int32_t x = 0, y = 0;
        d.Get_Mouse_Pos(x, y);
        // Draws a pointer only inside the screen; when the root's Draw_Pointer returns true, the
        // root has drawn its own and the display cursor is skipped.
        if (x >= 0 && x <= dx.ScreenWidth() && y >= 0 && y <= dx.ScreenHeight())
            if (!root_ || !root_->Draw_Pointer(x, y)) d.Draw_Cursor(x, y);
    }
    // Runs after the pointer, so what it draws goes over it.
    if (root_) root_->Draw_Over_Pointer();
}

}  // namespace engine::shell
