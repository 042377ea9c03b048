#pragma once
// Components that ask the device component for a surface: an image (or empty) surface, and a
// texture for the 3D device.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/device/device_component.h"
#include "engine/device/device_types.h"

namespace engine::device {

class TWDirectDrawBasicSurface;

using TSetting_Dimension_Event = std::function<void(int32_t& width, int32_t& height, int32_t& bits)>;

class TWDirectDrawSurface final : public TDevice_Component {
public:
    explicit TWDirectDrawSurface(TComponent_Owner* owner) : TDevice_Component(owner, TComponent_Kind::Surface) {}
    ~TWDirectDrawSurface() override { Stop(); }

    std::string Name;  // the component's name, for the logs
    int32_t Width = 0, Height = 0, Bits = 0;
    std::string Image;
    bool UseFile = false;
    TddSurfaceDimension SurfaceDimension = TddSurfaceDimension::sdFromScreen;
    bool MustUseSystemMemory = false, MustUseVideoMemory = false;
    bool AutoStart = true;
    bool IgnoreDuplicateTextures = false;
    TSetting_Dimension_Event OnSettingDimension;

    bool Auto_Start() const override { return AutoStart; }
    // Stays inactive (and logs) when the picture cannot be had.
    void Start(TWDirectX& directx) override;
    void Stop() override;
    bool Active() const { return active_; }
    int32_t SurfaceIndex() const { return index_; }
    uint32_t ColorKey() const { return color_key_; }
    void SetColorKey(uint32_t color);
    // The canvas of the live surface; null while inactive.
    TWDirectDrawBasicSurface* DDBS() const;

private:
    TWDirectX* directx_ = nullptr;
    bool active_ = false;
    int32_t index_ = -1;
    uint32_t color_key_ = 0;
};

class TWDirect3DTexture final : public TDevice_Component {
public:
    explicit TWDirect3DTexture(TComponent_Owner* owner) : TDevice_Component(owner, TComponent_Kind::Texture) {}
    ~TWDirect3DTexture() override { Stop(); }

    std::string Image;
    Td3dTextr Flags = 0;
    uint16_t Stage = 0;
    int32_t Width = 0, Height = 0, Bits = 0;
    TddSurfaceDimension SurfaceDimension = TddSurfaceDimension::sdFromFile;
    bool AutoStart = true;
    TSetting_Dimension_Event OnSettingDimension;

    // Stays inactive (and logs "TDirect3dTexture.Start (Creating)") when the picture cannot be had.
    void Start(TWDirectX& directx) override;
    void Stop() override;
    bool Active() const { return active_; }
    int32_t SurfaceIndex() const { return index_; }
    TWDirectDrawBasicSurface* GetSurface() const;

private:
    TWDirectX* directx_ = nullptr;
    bool active_ = false;
    int32_t index_ = -1;
};

}  // namespace engine::device
