/*
 * Wraps a GL video system so a test can set the mouse pointer and, optionally, the surface handed
 * out as the back buffer. Cursor_Position returns the pointer fields the test sets instead of
 * asking gl. Back_Surface returns back_override only while gl itself has a back surface. Every
 * other call is passed unchanged to the gl member, so drivers, modes, surfaces, the device and
 * gamma all live there. The test sets the pointer fields whenever it likes, but back_override must
 * be in place before the device asks for its back buffer.
 */
#pragma once
// The GL display with a mouse pointer the test places (the real one reads the desktop's), and
// optionally a surface of the test's standing in front of its back buffer.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/video/gl_video_system.h"

namespace hud_test {

class Pointer_Video final : public platform::video::TVideo_System {
public:
    using TRect = platform::video::TRect;
    using TD3DResult = platform::video::TD3DResult;

    // When false, Cursor_Position reports no pointer, though it still copies pointer_x and
    // pointer_y into its outputs.
    bool has_pointer = false;
    int32_t pointer_x = 0, pointer_y = 0;
    // The one real video system behind this class: every forwarded call below reaches it, and it
    // lives exactly as long as this object.
    platform::video::TGL_Video_System gl{"Kestrune HUD"};
    // Handed out as the back buffer when set (before the device starts).
    platform::video::TDD_Surface* back_override = nullptr;

    // The outputs are written in both cases, so callers must check the result. With has_pointer
    // false and the pointer at (10, 20), x and y become 10 and 20 and the call returns false.
    bool Cursor_Position(int32_t& x, int32_t& y) override {
        x = pointer_x, y = pointer_y;
        return has_pointer;
    }

    // From here on, each override hands its arguments and result straight to gl, with no state of
    // its own.
    std::vector<platform::video::TDriver_Info> Enumerate_Drivers() override { return gl.Enumerate_Drivers(); }
    bool Open_Driver(size_t index) override { return gl.Open_Driver(index); }
    void Close_Driver() override { gl.Close_Driver(); }
    bool Is_Open() const override { return gl.Is_Open(); }
    bool Has_3D() const override { return gl.Has_3D(); }
    platform::video::TVideo_Mode_Info Desktop_Mode() override { return gl.Desktop_Mode(); }
    bool Can_Render_Windowed() override { return gl.Can_Render_Windowed(); }
    std::vector<platform::video::TVideo_Mode_Info> Enumerate_Modes() override { return gl.Enumerate_Modes(); }
    std::vector<platform::video::TD3D_Device_Info> Enumerate_Devices() override { return gl.Enumerate_Devices(); }
    std::vector<platform::video::TDepth_Format> Enumerate_Depth_Formats(size_t device) override {
        return gl.Enumerate_Depth_Formats(device);
    }
    TD3DResult Set_Cooperative_Level(bool exclusive) override { return gl.Set_Cooperative_Level(exclusive); }
    void Set_Normal_Cooperative_Level() override { gl.Set_Normal_Cooperative_Level(); }
    TD3DResult Set_Display_Mode(const platform::video::TVideo_Mode_Info& mode) override {
        return gl.Set_Display_Mode(mode);
    }
    void Restore_Display_Mode() override { gl.Restore_Display_Mode(); }
    TD3DResult Create_Primary(uint32_t w, uint32_t h) override { return gl.Create_Primary(w, h); }
    void Release_Primary() override { gl.Release_Primary(); }
    TD3DResult Create_Render_Target(uint32_t w, uint32_t h) override { return gl.Create_Render_Target(w, h); }
    void Release_Render_Target() override { gl.Release_Render_Target(); }
    TD3DResult Create_Depth_Buffer(const platform::video::TDepth_Format& f) override {
        return gl.Create_Depth_Buffer(f);
    }
    TD3DResult Attach_Depth_Buffer() override { return gl.Attach_Depth_Buffer(); }
    void Release_Depth_Buffer() override { gl.Release_Depth_Buffer(); }
    TD3DResult Create_Device(size_t device) override { return gl.Create_Device(device); }
    void Release_Device() override { gl.Release_Device(); }
    platform::video::TD3DDevice* Device() override { return gl.Device(); }
    // gl.Back_Surface is asked first. When it is null, the ternary returns gl's null, so the
    // override never hides a missing surface; otherwise back_override wins if it is set.
    platform::video::TDD_Surface* Back_Surface() override {
        return back_override && gl.Back_Surface() ? back_override : gl.Back_Surface();
    }
    platform::video::TTexture_Uploader* Uploader() override { return gl.Uploader(); }
    TD3DResult Clear(const TRect& rect, uint32_t color, bool depth) override { return gl.Clear(rect, color, depth); }
    TD3DResult Flip() override { return gl.Flip(); }
    void Set_Gamma_Ramp(const platform::video::TGamma_Ramp& ramp) override { gl.Set_Gamma_Ramp(ramp); }
    platform::video::TGamma_Ramp Gamma_Ramp() const override { return gl.Gamma_Ramp(); }
    // Reads through gl directly, whatever back_override is set to.
    bool Read_Back_Buffer(std::vector<uint32_t>& pixels, uint32_t& w, uint32_t& h) override {
        return gl.Read_Back_Buffer(pixels, w, h);
    }
    void Client_Size(uint32_t& w, uint32_t& h) override { gl.Client_Size(w, h); }
    std::string Error_Text(TD3DResult code) const override { return gl.Error_Text(code); }
};

}  // namespace hud_test
