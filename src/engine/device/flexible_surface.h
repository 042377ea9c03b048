#pragma once
// A component that asks the device component for several surfaces at once: one per name of its
// image list, the one image the list's index picks, or a chain of mip levels. Nothing in the game
// uses it; it rounds off the surface components.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/device/device_component.h"
#include "engine/device/device_types.h"

namespace engine::device {

class TWDirectDrawBasicSurface;

class TWDirectDrawFlexibleSurface final : public TDevice_Component {
public:
    explicit TWDirectDrawFlexibleSurface(TComponent_Owner* owner)
        : TDevice_Component(owner, TComponent_Kind::Flexible_Surface) {}
    ~TWDirectDrawFlexibleSurface() override { Stop(); }

    bool AutoStart = true;
    uint32_t ColorKey = 0;
    Td3dTextr Flags = 0;
    std::vector<std::string> Images;
    TdxMemoryType MemoryType = TdxMemoryType::dxmtAuto;
    int32_t SpecifiedBits = 0, SpecifiedHeight = 0, SpecifiedWidth = 0;
    uint16_t Stage = 0;
    TddSurfaceDimension SurfaceDimension = TddSurfaceDimension::sdFromFile;
    TdxSurfaceType SurfaceType = TdxSurfaceType::dxstImage;

    bool Auto_Start() const override { return AutoStart; }
    // By SurfaceType: an empty surface or texture per name of Images; the image or texture of
    // Images[ImageIndex]; an image or texture per name (the list types); or a mip-map chain, the
    // first name the top level and each further name the level below. Surfaces that cannot be
    // made undo the whole start: it stays inactive and logs why.
    void Start(TWDirectX& directx) override;
    // Destroys its surfaces, the last first.
    void Stop() override;
    bool Active() const { return active_; }

    int32_t ImageIndex() const { return image_index_; }
    // For a single image or texture, an active component starts again with the new image.
    void SetImageIndex(int32_t index);

    // Its surfaces in the order made (0-based); null out of range.
    int32_t Surface_Count() const { return static_cast<int32_t>(indexes_.size()); }
    TSurfaceInfo* GetSurfaceInfo(int32_t n) const;
    TWDirectDrawBasicSurface* GetDDBS(int32_t n) const;

private:
    // Asks for one surface and keeps it; false when the device refused it.
    bool Create(const std::string& name, TdxSurfaceType type, int32_t mip_levels, TWDirectDrawBasicSurface* parent);
    void Destroy_All();

    TWDirectX* directx_ = nullptr;
    bool active_ = false;
    int32_t image_index_ = 0;
    std::vector<int32_t> indexes_;  // into the device component's surface list
};

}  // namespace engine::device
