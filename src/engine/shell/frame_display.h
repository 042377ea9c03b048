#pragma once
// What the main window's frame takes from the display object: the camera state, the switches of
// the scene passes and of the own cursor, and the cursor picture. Until the renderer's display
// object is wired in, this keeps that state itself and draws the cursor from the misc sheet; each
// member is then a forward to Display_Object.

#include <cstdint>

#include "engine/shell/camera_placement.h"

namespace engine::device {
class TWDirectX;
}

namespace engine::shell {

class TFrame_Display {
public:
    explicit TFrame_Display(engine::device::TWDirectX& directx) : directx_(directx) {}

    TCamera_State& Camera() { return camera_; }
    bool Scene_3D_Enabled() const { return scene_3d_enabled_; }
    bool Galaxy_Map_Open() const { return galaxy_map_open_; }
    bool Cursor_Shown() const { return cursor_shown_; }
    void Set_Cursor_Shown(bool shown) { cursor_shown_ = shown; }

    // Records the view of this frame (the display object derives its billboard basis from it).
    void Set_View(const TCamera_View& view) { view_ = view; }
    const TCamera_View& View() const { return view_; }

    // The render-state cache back to its defaults, and the ambient light of the campaign.
    void Reset_All_States();
    void Update_Ambient_Light();

    // The own mouse cursor with its hot spot (the top-left corner) at (X, Y).
    void Draw_Cursor(int32_t x, int32_t y);
    // The device started again with an empty surface list.
    void Forget_Surfaces() { cursor_sheet_ = -1; }

private:
    engine::device::TWDirectX& directx_;
    TCamera_State camera_;
    TCamera_View view_;
    bool scene_3d_enabled_ = true;
    bool galaxy_map_open_ = false;
    bool cursor_shown_ = false;
    static constexpr int32_t Sheet_Missing = -2;
    int32_t cursor_sheet_ = -1;  // the misc sheet in the device's surface list, once loaded
};

}  // namespace engine::shell
