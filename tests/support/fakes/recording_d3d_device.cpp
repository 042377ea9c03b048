/*
 * Each method first appends a Recorded_D3D_Call through Record, or fills a reused scratch call
 * when keep_calls is false. It then updates the kept state, so the Get methods return what was
 * last set. Draws copy their vertices and indices and stamp the current texture. Scripted results
 * let a test make BeginScene, draws and sphere visibility fail. Argument checks run after
 * recording, so rejected calls still appear in calls.
 */
#include "support/fakes/recording_d3d_device.h"

namespace test_support {

namespace {

// Sets only the diagonal to 1; the other entries keep whatever TD3DMatrix's default construction
// gives them.
TD3DMatrix Identity() {
    TD3DMatrix m;
    for (int i = 0; i < 4; ++i) m.m[i][i] = 1;
    return m;
}

// An empty index list passes. Any index at or above the vertex count fails, so with 3 vertices
// index 3 is rejected.
bool Indices_In_Range(size_t vertex_count, std::span<const uint16_t> indices) {
    for (uint16_t index : indices)
        if (index >= vertex_count) return false;
    return true;
}

}  // namespace

// World, view and projection start as identity, so GetTransform can answer for them before any
// SetTransform. Any other state stays absent, and GetTransform reports invalid params for it.
Recording_D3D_Device::Recording_D3D_Device() {
    transforms[TD3DTransformState::D3DTRANSFORMSTATE_WORLD] = Identity();
    transforms[TD3DTransformState::D3DTRANSFORMSTATE_VIEW] = Identity();
    transforms[TD3DTransformState::D3DTRANSFORMSTATE_PROJECTION] = Identity();
}

// The pointers point into calls, so they stay valid only until calls grows or is cleared.
std::vector<const Recorded_D3D_Call*> Recording_D3D_Device::Calls_Of(Kind kind) const {
    std::vector<const Recorded_D3D_Call*> found;
    for (const auto& call : calls)
        if (call.kind == kind) found.push_back(&call);
    return found;
}

size_t Recording_D3D_Device::Count_Of(Kind kind) const { return Calls_Of(kind).size(); }

// With keep_calls false, every call reuses scratch_, so fields left by an earlier call of another
// kind remain in it.
Recorded_D3D_Call& Recording_D3D_Device::Record(Kind kind) {
    if (!keep_calls) {
        scratch_.kind = kind;
        return scratch_;
    }
    calls.emplace_back();
    calls.back().kind = kind;
    return calls.back();
}

TD3DResult Recording_D3D_Device::BeginScene() {
    Record(Kind::BeginScene);
    // A scripted failure is returned before the scene check and leaves in_scene unchanged.
    if (begin_scene_result != D3D_OK) return begin_scene_result;
    // A nested BeginScene is refused, and the open scene stays open.
    if (in_scene) return D3DERR_SCENE_IN_SCENE;
    in_scene = true;
    return D3D_OK;
}

TD3DResult Recording_D3D_Device::EndScene() {
    Record(Kind::EndScene);
    // EndScene without an open scene fails, but it is recorded either way.
    if (!in_scene) return D3DERR_SCENE_NOT_IN_SCENE;
    in_scene = false;
    return D3D_OK;
}

TD3DResult Recording_D3D_Device::SetTransform(TD3DTransformState state, const TD3DMatrix& matrix) {
    Recorded_D3D_Call& call = Record(Kind::SetTransform);
    call.transform = state;
    call.matrix = matrix;
    transforms[state] = matrix;
    return D3D_OK;
}

TD3DResult Recording_D3D_Device::GetTransform(TD3DTransformState state, TD3DMatrix& matrix) {
    auto found = transforms.find(state);
    if (found == transforms.end()) return D3DERR_INVALIDPARAMS;
    matrix = found->second;
    return D3D_OK;
}

TD3DResult Recording_D3D_Device::SetRenderState(TD3DRenderStateType state, uint32_t value) {
    Recorded_D3D_Call& call = Record(Kind::SetRenderState);
    call.state = state;
    call.value = value;
    render_states[state] = value;
    return D3D_OK;
}

TD3DResult Recording_D3D_Device::GetRenderState(TD3DRenderStateType state, uint32_t& value) {
    auto found = render_states.find(state);
    // A state that was never set reads as 0 with D3D_OK, not as an error.
    value = found == render_states.end() ? 0 : found->second;
    return D3D_OK;
}

TD3DResult Recording_D3D_Device::SetTexture(uint32_t stage, TTexture_Handle handle) {
    Recorded_D3D_Call& call = Record(Kind::SetTexture);
    call.value = stage;
    call.texture = handle;
    // Only stage 0 is kept. Other stages are recorded but rejected, and the current texture stays
    // as it was.
    if (stage != 0) return D3DERR_INVALIDPARAMS;
    texture = handle;
    return D3D_OK;
}

TD3DResult Recording_D3D_Device::SetMaterial(const TD3DMaterial7& value) {
    Recorded_D3D_Call& call = Record(Kind::SetMaterial);
    call.material = value;
    material = value;
    return D3D_OK;
}

TD3DResult Recording_D3D_Device::GetMaterial(TD3DMaterial7& value) {
    value = material;
    return D3D_OK;
}

TD3DResult Recording_D3D_Device::SetLight(uint32_t index, const TD3DLight7& light) {
    Recorded_D3D_Call& call = Record(Kind::SetLight);
    call.value = index;
    call.light = light;
    lights[index] = light;
    return D3D_OK;
}

TD3DResult Recording_D3D_Device::LightEnable(uint32_t index, bool enable) {
    Recorded_D3D_Call& call = Record(Kind::LightEnable);
    call.value = index;
    call.enable = enable;
    lights_enabled[index] = enable;
    return D3D_OK;
}

TD3DResult Recording_D3D_Device::SetViewport(const TD3DViewport7& value) {
    Recorded_D3D_Call& call = Record(Kind::SetViewport);
    call.viewport = value;
    viewport = value;
    return D3D_OK;
}

TD3DResult Recording_D3D_Device::GetViewport(TD3DViewport7& value) {
    value = viewport;
    return D3D_OK;
}

TD3DResult Recording_D3D_Device::DrawPrimitive(TD3DPrimitiveType type, std::span<const TD3DVertex> vertices) {
    Recorded_D3D_Call& call = Record(Kind::DrawPrimitive);
    // Stamps the texture current at draw time, so a test can tell which texture each draw used.
    call.texture = texture;
    call.primitive = type;
    call.vertex_format = D3DFVF_VERTEX;
    call.vertices.assign(vertices.begin(), vertices.end());
    return draw_result;
}

TD3DResult Recording_D3D_Device::DrawPrimitive(TD3DPrimitiveType type, std::span<const TD3DLVertex> vertices) {
    Recorded_D3D_Call& call = Record(Kind::DrawPrimitive);
    call.texture = texture;
    call.primitive = type;
    call.vertex_format = D3DFVF_LVERTEX;
    call.lit_vertices.assign(vertices.begin(), vertices.end());
    return draw_result;
}

TD3DResult Recording_D3D_Device::DrawIndexedPrimitive(TD3DPrimitiveType type, std::span<const TD3DVertex> vertices,
                                                      std::span<const uint16_t> indices) {
    Recorded_D3D_Call& call = Record(Kind::DrawIndexedPrimitive);
    call.texture = texture;
    call.primitive = type;
    call.vertex_format = D3DFVF_VERTEX;
    call.vertices.assign(vertices.begin(), vertices.end());
    call.indices.assign(indices.begin(), indices.end());
    // Checked after copying, so an out-of-range draw is recorded with its indices and returns
    // invalid params instead of draw_result.
    if (!Indices_In_Range(vertices.size(), indices)) return D3DERR_INVALIDPARAMS;
    return draw_result;
}

TD3DResult Recording_D3D_Device::DrawIndexedPrimitive(TD3DPrimitiveType type, std::span<const TD3DLVertex> vertices,
                                                      std::span<const uint16_t> indices) {
    Recorded_D3D_Call& call = Record(Kind::DrawIndexedPrimitive);
    call.texture = texture;
    call.primitive = type;
    call.vertex_format = D3DFVF_LVERTEX;
    call.lit_vertices.assign(vertices.begin(), vertices.end());
    call.indices.assign(indices.begin(), indices.end());
    if (!Indices_In_Range(vertices.size(), indices)) return D3DERR_INVALIDPARAMS;
    return draw_result;
}

TD3DResult Recording_D3D_Device::ComputeSphereVisibility(std::span<const TD3DVector> centers,
                                                         std::span<const float> radii, uint32_t flags,
                                                         std::span<uint32_t> results) {
    Recorded_D3D_Call& call = Record(Kind::ComputeSphereVisibility);
    call.value = flags;
    call.centers.assign(centers.begin(), centers.end());
    call.radii.assign(radii.begin(), radii.end());
    // Mismatched centre and radius counts, or too few result slots, fail before any result is
    // written. A scripted failure also writes none.
    if (centers.size() != radii.size() || results.size() < centers.size()) return D3DERR_INVALIDPARAMS;
    if (sphere_visibility_result != D3D_OK) return sphere_visibility_result;
    // Every sphere gets the same scripted value, and result slots beyond the centre count are left
    // untouched.
    for (size_t i = 0; i < centers.size(); ++i) results[i] = sphere_visibility;
    return D3D_OK;
}

}  // namespace test_support
