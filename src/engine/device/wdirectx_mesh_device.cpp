/*
 * Adapts the device component to the interface that meshes work through: the 3D device, a
 * render-state cache, the logging level, textures by index or name, loading a texture from a file,
 * and the mesh folders. Nearly every call forwards to the TWDirectX it was given, which must
 * outlive it. Render states come from the cache passed in; when that is null, a private cache is
 * built on first use around the 3D device current at that moment.
 */
#include "engine/device/wdirectx_mesh_device.h"

#include <stdexcept>

#include "engine/device/wdirectx.h"

namespace engine::device {

TWDirectX_Mesh_Device::TWDirectX_Mesh_Device(TWDirectX& directx, TRender_State_Cache* states)
    : directx_(directx), states_(states) {}

TWDirectX_Mesh_Device::~TWDirectX_Mesh_Device() = default;

// Throws EDevice_Error while the component has no 3D device, before start or after stop.
platform::video::TD3DDevice& TWDirectX_Mesh_Device::D3DDevice() {
    if (!directx_.Direct3DDevice()) throw EDevice_Error("The 3D device is not started");
    return *directx_.Direct3DDevice();
}

TRender_State_Cache& TWDirectX_Mesh_Device::Render_States() {
    if (states_) return *states_;
    // Bound to the device of the first call and kept for later calls.
    if (!own_states_) own_states_ = std::make_unique<TDevice_Render_States>(D3DDevice());
    return *own_states_;
}

// The component's dxlogError maps to dxlogErrors here; a value outside the three cases gives
// dxlogNone.
TDXLogType TWDirectX_Mesh_Device::LogType() const {
    switch (directx_.LogType) {
        case TdxLogging::dxlogNone: return TDXLogType::dxlogNone;
        case TdxLogging::dxlogError: return TDXLogType::dxlogErrors;
        case TdxLogging::dxlogAll: return TDXLogType::dxlogAll;
    }
    return TDXLogType::dxlogNone;
}

void TWDirectX_Mesh_Device::Log(const std::string& text) { directx_.Log(text); }
bool TWDirectX_Mesh_Device::CanAlphaTest() const { return directx_.CanAlphaTest(); }

platform::video::TTexture_Handle TWDirectX_Mesh_Device::GetSurfaceInterface(int32_t index) {
    // Meshes count from 1 (0 is none); the surface list from 0.
    return index >= 1 ? directx_.GetTexture(index - 1) : platform::video::TTexture_Handle{};
}

platform::video::TTexture_Handle TWDirectX_Mesh_Device::GetSurfaceInterfaceByName(const std::string& name) {
    return directx_.GetTextureByName(name);
}

int32_t TWDirectX_Mesh_Device::CreateNewSurface(const std::string& file_name) {
    // Zero sizes and the sdFromFile dimension take the size from the file; no color key, no mip
    // levels, automatic memory.
    return directx_.CreateNewSurface(file_name, 0, false, 0, TdxSurfaceType::dxstTexture, TddSurfaceDimension::sdFromFile,
                                     TdxMemoryType::dxmtAuto, 0, 0, 0, 0, 0);
}

std::string TWDirectX_Mesh_Device::Path3DxFiles() const { return directx_.Path3DxFiles; }
std::string TWDirectX_Mesh_Device::AltPath3DxFiles() const { return directx_.AltPath3DxFiles; }

// Writes the component's own settings, so every reader of those paths sees the change.
void TWDirectX_Mesh_Device::Set_Alt_Paths(const std::string& images, const std::string& meshes) {
    directx_.AltImagePath = images;
    directx_.AltPath3DxFiles = meshes;
}

}  // namespace engine::device
