#pragma once
// The root control "Main Window" on the HUD scene's display (a device without a screen, 1024 x
// 768, its back buffer read back): a real captain, game options and campaign, the camera placed
// and projected as the main window's frame does, and a mouse pointer the test moves.

#include <memory>

#include "campaign/campaign.h"
#include "campaign/character/character.h"
#include "campaign/options/game_options.h"
#include "engine/device/fake_video_system.h"
#include "engine/hud_scene/hud_scene.h"
#include "engine/shell/camera_placement.h"
#include "interface/widgets/root/tdc_main.h"
#include "standin_dialogs.h"

namespace widgets_test {

class Root_HUD_World {
public:
    Root_HUD_World() {
        Reset_Standins();
        live.System_Width = live.System_Height = 1000;
        root = std::make_unique<TDC_Main>(scene.dx.get(), nullptr);
        root->Set_Position("Main Window", 0, 0, false);  // as the main window places it
        root->Set_Visible(true);
        root->Reposition();
    }
    ~Root_HUD_World() {
        root.reset();
        Reset_Standins();
    }
    Root_HUD_World(const Root_HUD_World&) = delete;
    Root_HUD_World& operator=(const Root_HUD_World&) = delete;

    // From the start menu into play.
    void Play() {
        dynamic_cast<Standin_Dialog&>(*root->Dialog("Dlg Start Menu")).Close(0);
        root->m_Kill_Any_Dead_Controls();
        root->Set_Pause_Override(false, false);
        root->Set_Paused(false);
        root->Set_Game_Running(true);
    }
    // The frame's camera step: placed around the followed object in the display's camera mode,
    // with the projection the device is started with.
    void Frame_Camera() {
        TDisplay_Object& d = *scene.display;
        engine::shell::TCamera_State camera{d.Camera_Mode,     Object_ID(d.Camera_Target_ID),
                                            d.Camera_Follow,   d.Camera_Offset_Z,
                                            d.Camera_Pan_X,    d.Camera_Pan_Y,
                                            d.Camera_Offset_Y, d.Camera_Zoom,
                                            d.Free_Camera_Position};
        const engine::shell::TCamera_View view = engine::shell::Place_Camera(camera, &scene.world.list);
        d.Set_View(view.eye, view.at, view.up);
        scene.dx->SetViewTransform(view.eye, view.at, view.up);
        scene.dx->SetProjectionTransform(1.0471976f, 1.0f, float(scene.machine.Back_Clipping_Plane));
    }
    // A press of Button with the pointer at (X, Y), as the control tree hands it to the root.
    void Click(platform::forms::TMouse_Button button, int32_t x, int32_t y) {
        video.has_cursor = true;
        video.cursor_x = x;
        video.cursor_y = y;
        root->On_MouseDown(button, 0, x, y);
    }
    // The screen point a world point projects to (the centre of a small sphere's rectangle).
    bool Screen_Point(const TD3DVector& p, int32_t& x, int32_t& y) {
        platform::video::TRect r;
        if (!scene.display->Sphere_Screen_Rect(p, true, r, 0.5)) return false;
        x = (r.left + r.right) / 2;
        y = (r.top + r.bottom) / 2;
        return true;
    }
    uint32_t At(int32_t x, int32_t y) const { return video.back->Pixel(uint32_t(x), uint32_t(y)) & 0xFFFFFF; }
    TShip& Player() { return scene.Player(); }

    device_test::Fake_Video_System video;
    hud_test::HUD_Scene scene{video};
    TCampaign live;
    TCharacter captain;
    TGame_Options options;
    std::unique_ptr<TDC_Main> root;

private:
    Scoped_Singleton<TCampaign_Services> campaign_guard_{Campaign, &live};
    Scoped_Singleton<TCharacter_Services> captain_guard_{Character, &captain};
    Scoped_Singleton<TGame_Options_Services> options_guard_{Game_Options, &options};
};

}  // namespace widgets_test
