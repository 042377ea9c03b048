#pragma once
// A 3D device that draws nothing: it keeps the state it is given (so Get* answers what Set* set)
// and records every call in order, with copies of the vertices and indices drawn.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/video/d3d_device.h"

namespace test_support {

using namespace platform::video;

struct Recorded_D3D_Call {
    enum class Kind {
        BeginScene, EndScene, SetTransform, SetRenderState, SetTexture, SetMaterial, SetLight,
        LightEnable, SetViewport, DrawPrimitive, DrawIndexedPrimitive, ComputeSphereVisibility,
    };
    Kind kind{};
    TD3DTransformState transform{};
    TD3DMatrix matrix{};
    TD3DRenderStateType state{};
    uint32_t value = 0;              // render-state value, texture stage or light index
    bool enable = false;             // LightEnable
    TTexture_Handle texture{};
    TD3DMaterial7 material{};
    TD3DLight7 light{};
    TD3DViewport7 viewport{};
    TD3DPrimitiveType primitive{};
    uint32_t vertex_format = 0;      // D3DFVF_VERTEX or D3DFVF_LVERTEX
    std::vector<TD3DVertex> vertices;
    std::vector<TD3DLVertex> lit_vertices;
    std::vector<uint16_t> indices;
    std::vector<TD3DVector> centers;
    std::vector<float> radii;
};

class Recording_D3D_Device : public TD3DDevice {
public:
    using Kind = Recorded_D3D_Call::Kind;

    std::vector<Recorded_D3D_Call> calls;
    // False: calls are not kept (the state still is), so a warm frame makes no allocation here.
    bool keep_calls = true;

    // Scripted answers.
    TD3DResult begin_scene_result = D3D_OK;
    uint32_t sphere_visibility = 0;                  // written to every result of ComputeSphereVisibility
    TD3DResult sphere_visibility_result = D3D_OK;
    TD3DResult draw_result = D3D_OK;

    // The state as set.
    std::map<TD3DTransformState, TD3DMatrix> transforms;
    std::map<TD3DRenderStateType, uint32_t> render_states;
    TTexture_Handle texture{};
    TD3DMaterial7 material{};
    std::map<uint32_t, TD3DLight7> lights;
    std::map<uint32_t, bool> lights_enabled;
    TD3DViewport7 viewport{};
    bool in_scene = false;

    Recording_D3D_Device();

    // The calls of one kind, in order.
    std::vector<const Recorded_D3D_Call*> Calls_Of(Kind kind) const;
    size_t Count_Of(Kind kind) const;
    void Clear_Calls() { calls.clear(); }

    TD3DResult BeginScene() override;
    TD3DResult EndScene() override;
    TD3DResult SetTransform(TD3DTransformState state, const TD3DMatrix& matrix) override;
    TD3DResult GetTransform(TD3DTransformState state, TD3DMatrix& matrix) override;
    TD3DResult SetRenderState(TD3DRenderStateType state, uint32_t value) override;
    TD3DResult GetRenderState(TD3DRenderStateType state, uint32_t& value) override;
    TD3DResult SetTexture(uint32_t stage, TTexture_Handle handle) override;
    TD3DResult SetMaterial(const TD3DMaterial7& value) override;
    TD3DResult GetMaterial(TD3DMaterial7& value) override;
    TD3DResult SetLight(uint32_t index, const TD3DLight7& light) override;
    TD3DResult LightEnable(uint32_t index, bool enable) override;
    TD3DResult SetViewport(const TD3DViewport7& value) override;
    TD3DResult GetViewport(TD3DViewport7& value) override;
    TD3DResult DrawPrimitive(TD3DPrimitiveType type, std::span<const TD3DVertex> vertices) override;
    TD3DResult DrawPrimitive(TD3DPrimitiveType type, std::span<const TD3DLVertex> vertices) override;
    TD3DResult DrawIndexedPrimitive(TD3DPrimitiveType type, std::span<const TD3DVertex> vertices,
                                    std::span<const uint16_t> indices) override;
    TD3DResult DrawIndexedPrimitive(TD3DPrimitiveType type, std::span<const TD3DLVertex> vertices,
                                    std::span<const uint16_t> indices) override;
    TD3DResult ComputeSphereVisibility(std::span<const TD3DVector> centers, std::span<const float> radii,
                                       uint32_t flags, std::span<uint32_t> results) override;

private:
    Recorded_D3D_Call& Record(Kind kind);
    Recorded_D3D_Call scratch_;  // the call being made while calls are not kept
};

}  // namespace test_support
