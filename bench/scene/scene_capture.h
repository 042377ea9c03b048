/*
 * TCapturing_Video_System forwards every TVideo_System call to the wrapped system. The exception
 * is the device: Create_Device, Release_Device and Device go through a private TCapturing_Device
 * that records what is drawn. Callers set Capturing, render, then clear the flag and read Draws,
 * Device_Calls and Light. The class itself only appends to Draws and only adds to Device_Calls.
 * Capturing twice therefore accumulates both frames unless the caller clears them.
 */
#pragma once
// A display that passes everything to the GL one and, while capturing, keeps a copy of every draw
// of the 3D device with the transforms, texture and states it was drawn with, for a bare GL loop to
// draw the same geometry.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/video/video_system.h"

namespace scene_bench {

using namespace platform::video;

// One draw's geometry, plus a snapshot of the state current when it was issued. A default here
// survives only if no matching SetRenderState or SetTransform reached the wrapper before the draw.
struct TCaptured_Draw {
    TD3DPrimitiveType Type{};
    bool Pre_Lit = false;
    // Positions holds 3 × Vertex_Count floats and Tex_Coords 2 × Vertex_Count. Normals is empty
    // for pre-lit draws.
    std::vector<float> Positions, Normals, Tex_Coords;  // 3, 3 and 2 per vertex
    // Reordered from the vertex's packed colour, 4 bytes per vertex. Empty when the draw is not
    // pre-lit.
    std::vector<uint8_t> Colours;                       // RGBA per pre-lit vertex
    std::vector<uint16_t> Indices;                      // empty: drawn as an array
    // Equals the size of the vertex span passed in, even for indexed draws that use only some of
    // it.
    uint32_t Vertex_Count = 0;
    TD3DMatrix World, View, Projection;
    uint32_t Texture = 0;  // the GL texture name, 0 none
    bool Lighting = true, Blend = false, Alpha_Test = false, Z_Write = true, Z_Enable = true;
    uint32_t Src_Blend = 2, Dest_Blend = 1, Alpha_Ref = 0, Alpha_Func = 8;
    TD3DMaterial7 Material;
    uint32_t Ambient = 0;
};

class TCapturing_Video_System final : public TVideo_System {
public:
    explicit TCapturing_Video_System(TVideo_System& inner);
    ~TCapturing_Video_System() override;

    // Gates counting and copying only. The state the draws snapshot is tracked whether this is set
    // or not.
    bool Capturing = false;
    std::vector<TCaptured_Draw> Draws;
    // The device calls made while capturing, and the last light set.
    uint64_t Device_Calls = 0;
    // Stays default-constructed until the first SetLight, and is updated even while not capturing.
    TD3DLight7 Light;
    // Gives direct access to the wrapped system, bypassing the capturing device.
    TVideo_System& Inner() { return inner_; }

    std::vector<TDriver_Info> Enumerate_Drivers() override { return inner_.Enumerate_Drivers(); }
    bool Open_Driver(size_t index) override { return inner_.Open_Driver(index); }
    void Close_Driver() override { inner_.Close_Driver(); }
    bool Is_Open() const override { return inner_.Is_Open(); }
    bool Has_3D() const override { return inner_.Has_3D(); }
    TVideo_Mode_Info Desktop_Mode() override { return inner_.Desktop_Mode(); }
    bool Can_Render_Windowed() override { return inner_.Can_Render_Windowed(); }
    std::vector<TVideo_Mode_Info> Enumerate_Modes() override { return inner_.Enumerate_Modes(); }
    std::vector<TD3D_Device_Info> Enumerate_Devices() override { return inner_.Enumerate_Devices(); }
    std::vector<TDepth_Format> Enumerate_Depth_Formats(size_t d) override { return inner_.Enumerate_Depth_Formats(d); }
    TD3DResult Set_Cooperative_Level(bool exclusive) override { return inner_.Set_Cooperative_Level(exclusive); }
    void Set_Normal_Cooperative_Level() override { inner_.Set_Normal_Cooperative_Level(); }
    TD3DResult Set_Display_Mode(const TVideo_Mode_Info& mode) override { return inner_.Set_Display_Mode(mode); }
    void Restore_Display_Mode() override { inner_.Restore_Display_Mode(); }
    TD3DResult Create_Primary(uint32_t w, uint32_t h) override { return inner_.Create_Primary(w, h); }
    void Release_Primary() override { inner_.Release_Primary(); }
    TD3DResult Create_Render_Target(uint32_t w, uint32_t h) override { return inner_.Create_Render_Target(w, h); }
    void Release_Render_Target() override { inner_.Release_Render_Target(); }
    TD3DResult Create_Depth_Buffer(const TDepth_Format& f) override { return inner_.Create_Depth_Buffer(f); }
    TD3DResult Attach_Depth_Buffer() override { return inner_.Attach_Depth_Buffer(); }
    void Release_Depth_Buffer() override { inner_.Release_Depth_Buffer(); }
    // Defined in scene_capture.cpp, where the wrapper device is built.
    TD3DResult Create_Device(size_t device) override;
    void Release_Device() override;
    TD3DDevice* Device() override;
    TDD_Surface* Back_Surface() override { return inner_.Back_Surface(); }
    TTexture_Uploader* Uploader() override { return inner_.Uploader(); }
    TD3DResult Clear(const TRect& r, uint32_t c, bool depth) override { return inner_.Clear(r, c, depth); }
    TD3DResult Flip() override { return inner_.Flip(); }
    void Set_Gamma_Ramp(const TGamma_Ramp& ramp) override { inner_.Set_Gamma_Ramp(ramp); }
    TGamma_Ramp Gamma_Ramp() const override { return inner_.Gamma_Ramp(); }
    bool Read_Back_Buffer(std::vector<uint32_t>& p, uint32_t& w, uint32_t& h) override {
        return inner_.Read_Back_Buffer(p, w, h);
    }
    void Client_Size(uint32_t& w, uint32_t& h) override { inner_.Client_Size(w, h); }
    std::string Error_Text(TD3DResult code) const override { return inner_.Error_Text(code); }

private:
    // Only declared here, which is why the destructor is defined out of line.
    class TCapturing_Device;
    TVideo_System& inner_;
    std::unique_ptr<TCapturing_Device> device_;
};

}  // namespace scene_bench
