/*
 * A video system with no screen, for testing the device's start and stop. Each step that can fail
 * goes through Step, which records its name and fails only when fail holds that exact name.
 * Release and restore steps only record themselves, so tests can compare the whole call order with
 * calls or Calls_From. The render target and 3D device exist between their create and release
 * calls, and Device() and Back_Surface() return null outside that span. Drivers, modes, 3D devices
 * and depth formats come from fixed lists that tests filter.
 */
#pragma once
// A display without a screen: every step succeeds unless told to fail, and every call is recorded.

#include <memory>
#include <string>
#include <vector>

#include "platform/video/memory_surface.h"
#include "platform/video/video_system.h"
#include "support/fakes/recording_d3d_device.h"

namespace device_test {

using namespace platform::video;

// Hands out handles from a counter and counts uploads; releasing does nothing.
class Fake_Uploader final : public TTexture_Uploader {
public:
    uint32_t next = 1;
    int uploads = 0;
    void Upload(TTexture_Handle& handle, uint32_t, uint32_t, const uint32_t*) override {
        // Only an empty handle gets a new number, so uploading to the same handle again keeps it
        // and only adds to uploads.
        if (!handle) handle = TTexture_Handle{next++};
        ++uploads;
    }
    void Release(TTexture_Handle) override {}
    // Any non-empty handle counts as current.
    bool Is_Current(TTexture_Handle handle) const override { return bool(handle); }
};

class Fake_Video_System final : public TVideo_System {
public:
    std::vector<std::string> calls;
    std::string fail;  // the name of the step to refuse
    std::vector<TDepth_Format> refused_depths;
    bool open = false;
    bool has_3d = true;
    TVideo_Mode_Info desktop{true, 1280, 1024, 32};
    // Listed in this order so callers that filter modes see both too-small and too-shallow
    // entries, along with two that match 1024 x 768.
    std::vector<TVideo_Mode_Info> modes{{false, 640, 480, 32}, {false, 1024, 768, 8}, {false, 1024, 768, 16},
                                        {false, 1024, 768, 32}, {false, 800, 1024, 32}};
    std::unique_ptr<TMemory_Surface> back;
    std::unique_ptr<test_support::Recording_D3D_Device> device;
    Fake_Uploader uploader;
    // The mouse pointer, in back-buffer pixels; none while has_cursor is false.
    bool has_cursor = false;
    int32_t cursor_x = 0, cursor_y = 0;
    bool Cursor_Position(int32_t& x, int32_t& y) override {
        x = cursor_x, y = cursor_y;
        return has_cursor;
    }

    // Every call is recorded, including the one that fails, so Calls_From(fail) always starts at
    // the failing step.
    TD3DResult Step(const std::string& name) {
        calls.push_back(name);
        return fail == name ? DDERR_GENERIC : D3D_OK;
    }

    std::vector<TDriver_Info> Enumerate_Drivers() override { return {{"Primary Display Driver", "fake", true}}; }
    bool Open_Driver(size_t) override { return open = true; }
    void Close_Driver() override { open = false; }
    bool Is_Open() const override { return open; }
    bool Has_3D() const override { return has_3d; }
    TVideo_Mode_Info Desktop_Mode() override { return desktop; }
    bool Can_Render_Windowed() override { return true; }
    std::vector<TVideo_Mode_Info> Enumerate_Modes() override { return modes; }
    std::vector<TD3D_Device_Info> Enumerate_Devices() override {
        return {{"Fake renderer", "OpenGL 2.1", true, true, true, true}};
    }
    // Index 0 is 24-bit depth with 8-bit stencil and index 1 is 16-bit with none; the depth
    // fallback test relies on this order.
    std::vector<TDepth_Format> Enumerate_Depth_Formats(size_t) override { return {{24, 8}, {16, 0}}; }

    TD3DResult Set_Cooperative_Level(bool) override { return Step("Set_Cooperative_Level"); }
    void Set_Normal_Cooperative_Level() override { calls.push_back("Set_Normal_Cooperative_Level"); }
    TD3DResult Set_Display_Mode(const TVideo_Mode_Info&) override { return Step("Set_Display_Mode"); }
    void Restore_Display_Mode() override { calls.push_back("Restore_Display_Mode"); }
    TD3DResult Create_Primary(uint32_t, uint32_t) override { return Step("Create_Primary"); }
    void Release_Primary() override { calls.push_back("Release_Primary"); }
    TD3DResult Create_Render_Target(uint32_t w, uint32_t h) override {
        const TD3DResult r = Step("Create_Render_Target");
        // The back surface is made only on success, at the size asked for, so a failed create
        // leaves Back_Surface() null.
        if (r == D3D_OK) back = std::make_unique<TMemory_Surface>(w, h);
        return r;
    }
    void Release_Render_Target() override {
        calls.push_back("Release_Render_Target");
        back.reset();
    }
    TD3DResult Create_Depth_Buffer(const TDepth_Format& format) override {
        // The depth bits are appended to the recorded name, for example "Create_Depth_Buffer 24",
        // so Step's exact match could never fire; failure is checked separately below.
        calls.push_back("Create_Depth_Buffer " + std::to_string(format.depth_bits));
        for (const auto& refused : refused_depths)
            if (refused == format) return DDERR_OUTOFMEMORY;
        // Setting fail to the bare step name fails every format, all with DDERR_OUTOFMEMORY, which
        // Error_Text turns into "Other".
        return fail == "Create_Depth_Buffer" ? DDERR_OUTOFMEMORY : D3D_OK;
    }
    TD3DResult Attach_Depth_Buffer() override { return Step("Attach_Depth_Buffer"); }
    void Release_Depth_Buffer() override { calls.push_back("Release_Depth_Buffer"); }
    TD3DResult Create_Device(size_t) override {
        const TD3DResult r = Step("Create_Device");
        if (r == D3D_OK) {
            device = std::make_unique<test_support::Recording_D3D_Device>();
            // "SetViewport" is never recorded by Step, so with that value creation succeeds, and
            // the new device's draw_result is set to D3D_OK.
            if (fail == "SetViewport") device->draw_result = D3D_OK;
        }
        return r;
    }
    void Release_Device() override {
        calls.push_back("Release_Device");
        device.reset();
    }
    TD3DDevice* Device() override { return device.get(); }
    TDD_Surface* Back_Surface() override { return back.get(); }
    TTexture_Uploader* Uploader() override { return &uploader; }
    TD3DResult Clear(const TRect&, uint32_t, bool) override { return Step("Clear"); }
    TD3DResult Flip() override { return Step("Flip"); }
    void Set_Gamma_Ramp(const TGamma_Ramp&) override {}
    TGamma_Ramp Gamma_Ramp() const override { return TGamma_Ramp::Identity(); }
    bool Read_Back_Buffer(std::vector<uint32_t>&, uint32_t&, uint32_t&) override { return false; }
    uint32_t client_width = 1024, client_height = 768;  // the window's size
    void Client_Size(uint32_t& w, uint32_t& h) override { w = client_width, h = client_height; }
    // Only DDERR_GENERIC has its own text; every other code reads "Other".
    std::string Error_Text(TD3DResult code) const override { return code == DDERR_GENERIC ? "Generic failure" : "Other"; }

    // The calls from the first one named Name on.
    std::vector<std::string> Calls_From(const std::string& name) const {
        // Returns the tail of calls starting at the first exact match, or an empty list when the
        // name never occurs.
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i] == name) return {calls.begin() + long(i), calls.end()};
        return {};
    }
};

}  // namespace device_test
