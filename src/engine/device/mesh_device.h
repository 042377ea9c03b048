#pragma once
// What a mesh-file component needs of the device component: the 3D device, the render-state
// cache, the device log, the surface list and the two mesh folders. The device component
// implements it; tests give a fake.

#include <cstdint>
#include <string>

#include "platform/video/d3d_device.h"

// Levels of the device log.
enum class TDXLogType { dxlogNone, dxlogErrors, dxlogAll };

// The cached render states the mesh drawing changes. Setters reach the device only on a change,
// so every change of these states must go through here for the cache to stay true.
class TRender_State_Cache {
public:
    virtual ~TRender_State_Cache() = default;

    virtual bool Get_Alpha_Test() const = 0;
    virtual bool Get_Alpha_Blend() const = 0;
    virtual uint32_t Get_Src_Blend() const = 0;
    virtual uint32_t Get_Dest_Blend() const = 0;
    virtual uint32_t Get_Alpha_Ref() const = 0;
    virtual uint32_t Get_Alpha_Func() const = 0;

    virtual void Set_Alpha_Test(bool on) = 0;
    virtual void Set_Alpha_Blend(bool on) = 0;
    virtual void Set_Src_Blend(uint32_t blend) = 0;
    virtual void Set_Dest_Blend(uint32_t blend) = 0;
    virtual void Set_Alpha_Ref(uint32_t ref) = 0;
    virtual void Set_Alpha_Func(uint32_t func) = 0;
};

// No cache: reads and writes the device's own states.
class TDevice_Render_States final : public TRender_State_Cache {
public:
    explicit TDevice_Render_States(platform::video::TD3DDevice& device) : device_(device) {}

    bool Get_Alpha_Test() const override;
    bool Get_Alpha_Blend() const override;
    uint32_t Get_Src_Blend() const override;
    uint32_t Get_Dest_Blend() const override;
    uint32_t Get_Alpha_Ref() const override;
    uint32_t Get_Alpha_Func() const override;

    void Set_Alpha_Test(bool on) override;
    void Set_Alpha_Blend(bool on) override;
    void Set_Src_Blend(uint32_t blend) override;
    void Set_Dest_Blend(uint32_t blend) override;
    void Set_Alpha_Ref(uint32_t ref) override;
    void Set_Alpha_Func(uint32_t func) override;

private:
    uint32_t Get(platform::video::TD3DRenderStateType state) const;
    void Set(platform::video::TD3DRenderStateType state, uint32_t value);

    platform::video::TD3DDevice& device_;
};

class TMesh_Device {
public:
    virtual ~TMesh_Device() = default;

    virtual platform::video::TD3DDevice& D3DDevice() = 0;
    virtual TRender_State_Cache& Render_States() = 0;

    virtual TDXLogType LogType() const = 0;
    // One line of the device log.
    virtual void Log(const std::string& text) = 0;

    virtual bool CanAlphaTest() const = 0;

    // The texture of a surface of the surface list (1-based), or none.
    virtual platform::video::TTexture_Handle GetSurfaceInterface(int32_t index) = 0;
    // The texture of the surface loaded from that file name, or none.
    virtual platform::video::TTexture_Handle GetSurfaceInterfaceByName(const std::string& name) = 0;
    // Loads a texture file into the surface list (an already loaded one is reused): its index in
    // the surface list (0-based), -1 when the file cannot be had.
    virtual int32_t CreateNewSurface(const std::string& file_name) = 0;

    // The mesh folders as game paths ending in a separator: the common one of the program, and
    // the alternative one (the current campaign's), which is searched first.
    virtual std::string Path3DxFiles() const = 0;
    virtual std::string AltPath3DxFiles() const = 0;
    // Points the alternative image and mesh folders (game paths ending in a separator) at a
    // campaign's own; a device without them ignores it.
    virtual void Set_Alt_Paths(const std::string& images, const std::string& meshes) {}
};
