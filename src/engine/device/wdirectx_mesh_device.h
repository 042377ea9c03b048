#pragma once
// The device component as the mesh-file component sees it.

#include <memory>

#include "engine/device/mesh_device.h"

namespace engine::device {

class TWDirectX;

class TWDirectX_Mesh_Device final : public TMesh_Device {
public:
    // States: the render-state cache to go through (the display object's); none: the device's own.
    explicit TWDirectX_Mesh_Device(TWDirectX& directx, TRender_State_Cache* states = nullptr);
    ~TWDirectX_Mesh_Device() override;

    platform::video::TD3DDevice& D3DDevice() override;
    TRender_State_Cache& Render_States() override;
    TDXLogType LogType() const override;
    void Log(const std::string& text) override;
    bool CanAlphaTest() const override;
    // Index: the surface list's index + 1, as the meshes hold it (0 none), so the first surface
    // ever made is 1.
    platform::video::TTexture_Handle GetSurfaceInterface(int32_t index) override;
    platform::video::TTexture_Handle GetSurfaceInterfaceByName(const std::string& name) override;
    // The index of the texture in the surface list (from 0), -1 when the file cannot be had.
    int32_t CreateNewSurface(const std::string& file_name) override;
    std::string Path3DxFiles() const override;
    std::string AltPath3DxFiles() const override;
    void Set_Alt_Paths(const std::string& images, const std::string& meshes) override;

private:
    TWDirectX& directx_;
    TRender_State_Cache* states_;
    std::unique_ptr<TDevice_Render_States> own_states_;
};

}  // namespace engine::device
