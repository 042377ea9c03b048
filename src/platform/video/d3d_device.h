#pragma once
// The 3D device the game draws through: the fixed-function pipeline of its original DirectX 7
// design (transforms, render states, one texture stage, materials, lights, primitives), with no
// window system or GL in sight. The GL device implements it; tests use a recording one.
//
// Numbers (render states, blend factors, compare functions, primitive types, result codes) are the
// ones the game's data and caches hold, so a value passes through unchanged.

#include <cstdint>
#include <span>

#include "platform/math/d3d_types.h"
#include "platform/video/d3d_records.h"

namespace platform::video {

// Result of a device call: 0 is success, anything else a failure code.
using TD3DResult = int32_t;
inline constexpr TD3DResult D3D_OK = 0;
inline constexpr TD3DResult D3DERR_INVALIDPARAMS = static_cast<int32_t>(0x80070057u);
inline constexpr TD3DResult D3DERR_SCENE_NOT_IN_SCENE = static_cast<int32_t>(0x887602c4u);
inline constexpr TD3DResult D3DERR_SCENE_IN_SCENE = static_cast<int32_t>(0x887602c3u);
inline constexpr TD3DResult D3DERR_TEXTURE_BADSIZE = static_cast<int32_t>(0x887600a0u);

enum class TD3DTransformState : uint32_t {
    D3DTRANSFORMSTATE_WORLD = 1,
    D3DTRANSFORMSTATE_VIEW = 2,
    D3DTRANSFORMSTATE_PROJECTION = 3,
};

enum class TD3DRenderStateType : uint32_t {
    D3DRENDERSTATE_ANTIALIAS = 2,
    D3DRENDERSTATE_TEXTUREPERSPECTIVE = 4,
    D3DRENDERSTATE_ZENABLE = 7,
    D3DRENDERSTATE_FILLMODE = 8,
    D3DRENDERSTATE_SHADEMODE = 9,
    D3DRENDERSTATE_ZWRITEENABLE = 14,
    D3DRENDERSTATE_ALPHATESTENABLE = 15,
    D3DRENDERSTATE_SRCBLEND = 19,
    D3DRENDERSTATE_DESTBLEND = 20,
    D3DRENDERSTATE_CULLMODE = 22,
    D3DRENDERSTATE_ZFUNC = 23,
    D3DRENDERSTATE_ALPHAREF = 24,
    D3DRENDERSTATE_ALPHAFUNC = 25,
    D3DRENDERSTATE_DITHERENABLE = 26,
    D3DRENDERSTATE_ALPHABLENDENABLE = 27,
    D3DRENDERSTATE_SPECULARENABLE = 29,
    D3DRENDERSTATE_COLORKEYENABLE = 41,
    D3DRENDERSTATE_LIGHTING = 137,
    D3DRENDERSTATE_AMBIENT = 139,
};

// Values of D3DRENDERSTATE_SRCBLEND and DESTBLEND.
enum class TD3DBlend : uint32_t {
    D3DBLEND_ZERO = 1,
    D3DBLEND_ONE = 2,
    D3DBLEND_SRCCOLOR = 3,
    D3DBLEND_INVSRCCOLOR = 4,
    D3DBLEND_SRCALPHA = 5,
    D3DBLEND_INVSRCALPHA = 6,
    D3DBLEND_DESTALPHA = 7,
    D3DBLEND_INVDESTALPHA = 8,
    D3DBLEND_DESTCOLOR = 9,
    D3DBLEND_INVDESTCOLOR = 10,
    D3DBLEND_SRCALPHASAT = 11,
};

// Values of D3DRENDERSTATE_ALPHAFUNC and ZFUNC.
enum class TD3DCmpFunc : uint32_t {
    D3DCMP_NEVER = 1,
    D3DCMP_LESS = 2,
    D3DCMP_EQUAL = 3,
    D3DCMP_LESSEQUAL = 4,
    D3DCMP_GREATER = 5,
    D3DCMP_NOTEQUAL = 6,
    D3DCMP_GREATEREQUAL = 7,
    D3DCMP_ALWAYS = 8,
};

// Values of D3DRENDERSTATE_CULLMODE.
enum class TD3DCull : uint32_t { D3DCULL_NONE = 1, D3DCULL_CW = 2, D3DCULL_CCW = 3 };

// Values of SHADEMODE and FILLMODE.
enum class TD3DShadeMode : uint32_t { D3DSHADE_FLAT = 1, D3DSHADE_GOURAUD = 2 };
enum class TD3DFillMode : uint32_t { D3DFILL_POINT = 1, D3DFILL_WIREFRAME = 2, D3DFILL_SOLID = 3 };

enum class TD3DPrimitiveType : uint32_t {
    D3DPT_POINTLIST = 1,
    D3DPT_LINELIST = 2,
    D3DPT_LINESTRIP = 3,
    D3DPT_TRIANGLELIST = 4,
    D3DPT_TRIANGLESTRIP = 5,
    D3DPT_TRIANGLEFAN = 6,
};

// Vertex format numbers of the two layouts.
inline constexpr uint32_t D3DFVF_VERTEX = 0x112;   // TD3DVertex
inline constexpr uint32_t D3DFVF_LVERTEX = 0x1E2;  // TD3DLVertex

// Bits of a sphere-visibility result: the sphere lies wholly outside the named plane.
inline constexpr uint32_t D3DSTATUS_CLIPINTERSECTIONLEFT = 0x00001000;
inline constexpr uint32_t D3DSTATUS_CLIPINTERSECTIONRIGHT = 0x00002000;
inline constexpr uint32_t D3DSTATUS_CLIPINTERSECTIONTOP = 0x00004000;
inline constexpr uint32_t D3DSTATUS_CLIPINTERSECTIONBOTTOM = 0x00008000;
inline constexpr uint32_t D3DSTATUS_CLIPINTERSECTIONFRONT = 0x00010000;
inline constexpr uint32_t D3DSTATUS_CLIPINTERSECTIONBACK = 0x00020000;
inline constexpr uint32_t D3DSTATUS_CLIPINTERSECTIONALL = 0x00FFF000;
// ... and the sphere crosses the named plane (or lies outside it).
inline constexpr uint32_t D3DSTATUS_CLIPUNIONLEFT = 0x00000001;
inline constexpr uint32_t D3DSTATUS_CLIPUNIONRIGHT = 0x00000002;
inline constexpr uint32_t D3DSTATUS_CLIPUNIONTOP = 0x00000004;
inline constexpr uint32_t D3DSTATUS_CLIPUNIONBOTTOM = 0x00000008;
inline constexpr uint32_t D3DSTATUS_CLIPUNIONFRONT = 0x00000010;
inline constexpr uint32_t D3DSTATUS_CLIPUNIONBACK = 0x00000020;

// A texture the device holds: 0 is none. Textures come from surfaces; the device only binds them.
struct TTexture_Handle {
    uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const TTexture_Handle&, const TTexture_Handle&) = default;
};

class TD3DDevice {
public:
    virtual ~TD3DDevice() = default;

    virtual TD3DResult BeginScene() = 0;
    virtual TD3DResult EndScene() = 0;

    virtual TD3DResult SetTransform(TD3DTransformState state, const TD3DMatrix& matrix) = 0;
    virtual TD3DResult GetTransform(TD3DTransformState state, TD3DMatrix& matrix) = 0;

    virtual TD3DResult SetRenderState(TD3DRenderStateType state, uint32_t value) = 0;
    virtual TD3DResult GetRenderState(TD3DRenderStateType state, uint32_t& value) = 0;

    // Stage 0 only: texture x diffuse. A null handle draws untextured.
    virtual TD3DResult SetTexture(uint32_t stage, TTexture_Handle texture) = 0;

    virtual TD3DResult SetMaterial(const TD3DMaterial7& material) = 0;
    virtual TD3DResult GetMaterial(TD3DMaterial7& material) = 0;
    virtual TD3DResult SetLight(uint32_t index, const TD3DLight7& light) = 0;
    virtual TD3DResult LightEnable(uint32_t index, bool enable) = 0;

    virtual TD3DResult SetViewport(const TD3DViewport7& viewport) = 0;
    virtual TD3DResult GetViewport(TD3DViewport7& viewport) = 0;

    virtual TD3DResult DrawPrimitive(TD3DPrimitiveType type, std::span<const TD3DVertex> vertices) = 0;
    virtual TD3DResult DrawPrimitive(TD3DPrimitiveType type, std::span<const TD3DLVertex> vertices) = 0;
    virtual TD3DResult DrawIndexedPrimitive(TD3DPrimitiveType type, std::span<const TD3DVertex> vertices,
                                            std::span<const uint16_t> indices) = 0;
    virtual TD3DResult DrawIndexedPrimitive(TD3DPrimitiveType type, std::span<const TD3DLVertex> vertices,
                                            std::span<const uint16_t> indices) = 0;

    // Tests each sphere against the current world, view and projection; results[i] gets the
    // D3DSTATUS_CLIP* bits of sphere i. The spans must be of equal length.
    virtual TD3DResult ComputeSphereVisibility(std::span<const TD3DVector> centers, std::span<const float> radii,
                                               uint32_t flags, std::span<uint32_t> results) = 0;
};

}  // namespace platform::video
