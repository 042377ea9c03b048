#pragma once
// The small types of the device component: its settings, the kinds of surface it makes, and the
// record of each surface in its list.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine::device {

enum class TdxLogging : uint8_t { dxlogNone, dxlogError, dxlogAll };
enum class TdxCoopLevel : uint8_t { dxclAlwaysExclusive, dxclNeverExclusive, dxclAuto };
enum class TdxVideoMode : uint8_t { dxvmOnlyWindowed, dxvmOnlyFullScreen, dxvmAuto };

enum class TdxSurfaceType : uint8_t {
    dxstEmptyImage, dxstEmptyTexture, dxstImage, dxstImageList, dxstTexture, dxstTextureList, dxstMipMaps,
};
enum class TddSurfaceDimension : uint8_t { sdFromFile, sdFromScreen, sdExact, sdFromWindow };
enum class TdxMemoryType : uint8_t { dxmtAuto, dxmtSystemMemory, dxmtVideoMemory };

// A set of texture flags (bits 0..4).
enum Td3dTextr_Flag : uint8_t {
    d3dTRANSPARENTWHITE = 1 << 0,
    d3dTRANSPARENTBLACK = 1 << 1,
    d3d16BITSPERPIXEL = 1 << 2,
    d3d32BITSPERPIXEL = 1 << 3,
    d3dCREATEWITHALPHA = 1 << 4,
};
using Td3dTextr = uint8_t;

// Which platform's error text follows a device error message.
enum class TdxError_Kind : uint8_t { None, DirectDraw, DirectSound, DirectInput, Direct3D };

// A fault of the device layer; its text is also the device's LastError.
class EDevice_Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TWDirectDrawBasicSurface;

// One entry of the surface list. Users counts the requests sharing it by name.
struct TSurfaceInfo {
    std::unique_ptr<TWDirectDrawBasicSurface> wrapper;
    std::string name;
    bool has_alpha = false;
    bool owns_surface = true;                    // false only for a mip level taken from a parent
    TWDirectDrawBasicSurface* parent = nullptr;  // the surface this one is a mip level of
    int32_t mip_levels = 1;                      // the levels of its chain from this one down
    int32_t index = -1;
    int32_t users = 1;
    bool live = false;  // false for an emptied slot

    TSurfaceInfo();
    ~TSurfaceInfo();
    TSurfaceInfo(TSurfaceInfo&&) noexcept;
    TSurfaceInfo& operator=(TSurfaceInfo&&) noexcept;
};

}  // namespace engine::device
