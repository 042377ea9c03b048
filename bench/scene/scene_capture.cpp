/*
 * Wraps the inner system's 3D device in a recording decorator. Every device call is forwarded
 * unchanged and its result returned. The wrapper keeps the latest transforms, render states,
 * texture and material in state_ at all times, whether or not capturing is on. While the owner's
 * Capturing flag is set, it counts each call into Device_Calls and copies each draw, with a
 * snapshot of state_, into Draws. A capture that starts mid-frame therefore still carries the
 * states set before it began. The owner creates the wrapper only after the inner Create_Device
 * succeeds, and destroys it before the inner device is released.
 */
#include "scene_capture.h"

#include <type_traits>

#include "platform/video/gl_names.h"

namespace scene_bench {

// Passes every call on; while capturing, counts them and copies every draw with its state.
class TCapturing_Video_System::TCapturing_Device final : public TD3DDevice {
public:
    TCapturing_Device(TCapturing_Video_System& owner, TD3DDevice& inner) : owner_(owner), inner_(inner) {}

    // The comma operator runs Count() first and then returns the inner device's result untouched.
    // Each one-line override below follows this pattern.
    TD3DResult BeginScene() override { return Count(), inner_.BeginScene(); }
    TD3DResult EndScene() override { return Count(), inner_.EndScene(); }
    // The three matrices are recorded even while not capturing, so a draw captured later still
    // sees matrices set in an earlier frame. Other transform kinds are forwarded but not kept.
    TD3DResult SetTransform(TD3DTransformState s, const TD3DMatrix& m) override {
        Count();
        if (s == TD3DTransformState::D3DTRANSFORMSTATE_WORLD) state_.World = m;
        if (s == TD3DTransformState::D3DTRANSFORMSTATE_VIEW) state_.View = m;
        if (s == TD3DTransformState::D3DTRANSFORMSTATE_PROJECTION) state_.Projection = m;
        return inner_.SetTransform(s, m);
    }
    TD3DResult GetTransform(TD3DTransformState s, TD3DMatrix& m) override { return Count(), inner_.GetTransform(s, m); }
    TD3DResult SetRenderState(TD3DRenderStateType s, uint32_t v) override {
        Count();
        using RS = TD3DRenderStateType;
        // Only these ten states are mirrored; any other state reaches the inner device but not the
        // captured draws. For the flags, any nonzero value counts as on.
        switch (s) {
            case RS::D3DRENDERSTATE_LIGHTING: state_.Lighting = v != 0; break;
            case RS::D3DRENDERSTATE_ALPHABLENDENABLE: state_.Blend = v != 0; break;
            case RS::D3DRENDERSTATE_ALPHATESTENABLE: state_.Alpha_Test = v != 0; break;
            case RS::D3DRENDERSTATE_ZWRITEENABLE: state_.Z_Write = v != 0; break;
            case RS::D3DRENDERSTATE_ZENABLE: state_.Z_Enable = v != 0; break;
            case RS::D3DRENDERSTATE_SRCBLEND: state_.Src_Blend = v; break;
            case RS::D3DRENDERSTATE_DESTBLEND: state_.Dest_Blend = v; break;
            case RS::D3DRENDERSTATE_ALPHAREF: state_.Alpha_Ref = v; break;
            case RS::D3DRENDERSTATE_ALPHAFUNC: state_.Alpha_Func = v; break;
            case RS::D3DRENDERSTATE_AMBIENT: state_.Ambient = v; break;
            default: break;
        }
        return inner_.SetRenderState(s, v);
    }
    TD3DResult GetRenderState(TD3DRenderStateType s, uint32_t& v) override { return Count(), inner_.GetRenderState(s, v); }
    TD3DResult SetTexture(uint32_t stage, TTexture_Handle t) override {
        Count();
        // The stage is ignored, so a texture set on any stage replaces the one recorded.
        state_.Texture = GL_Texture_Name(t);
        return inner_.SetTexture(stage, t);
    }
    TD3DResult SetMaterial(const TD3DMaterial7& m) override {
        Count();
        state_.Material = m;
        return inner_.SetMaterial(m);
    }
    TD3DResult GetMaterial(TD3DMaterial7& m) override { return Count(), inner_.GetMaterial(m); }
    TD3DResult SetLight(uint32_t i, const TD3DLight7& l) override {
        Count();
        // The light is kept on the owner rather than in the per-draw state. The index is ignored
        // and LightEnable is not tracked, so the last SetLight wins, whatever its index.
        owner_.Light = l;
        return inner_.SetLight(i, l);
    }
    TD3DResult LightEnable(uint32_t i, bool on) override { return Count(), inner_.LightEnable(i, on); }
    TD3DResult SetViewport(const TD3DViewport7& v) override { return Count(), inner_.SetViewport(v); }
    TD3DResult GetViewport(TD3DViewport7& v) override { return Count(), inner_.GetViewport(v); }
    TD3DResult DrawPrimitive(TD3DPrimitiveType t, std::span<const TD3DVertex> v) override {
        // Draws are counted inside Capture, not here, so each draw still adds one to Device_Calls.
        Capture(t, v, {});
        return inner_.DrawPrimitive(t, v);
    }
    TD3DResult DrawPrimitive(TD3DPrimitiveType t, std::span<const TD3DLVertex> v) override {
        Capture(t, v, {});
        return inner_.DrawPrimitive(t, v);
    }
    TD3DResult DrawIndexedPrimitive(TD3DPrimitiveType t, std::span<const TD3DVertex> v,
                                    std::span<const uint16_t> i) override {
        Capture(t, v, i);
        return inner_.DrawIndexedPrimitive(t, v, i);
    }
    TD3DResult DrawIndexedPrimitive(TD3DPrimitiveType t, std::span<const TD3DLVertex> v,
                                    std::span<const uint16_t> i) override {
        Capture(t, v, i);
        return inner_.DrawIndexedPrimitive(t, v, i);
    }
    TD3DResult ComputeSphereVisibility(std::span<const TD3DVector> c, std::span<const float> r, uint32_t f,
                                       std::span<uint32_t> results) override {
        // Counted, but nothing is captured for it.
        return Count(), inner_.ComputeSphereVisibility(c, r, f, results);
    }

private:
    // Counting happens only while the owner is capturing, so calls made before and after leave
    // Device_Calls unchanged.
    void Count() {
        if (owner_.Capturing) ++owner_.Device_Calls;
    }
    template <class Vertex>
    void Capture(TD3DPrimitiveType type, std::span<const Vertex> vertices, std::span<const uint16_t> indices) {
        Count();
        if (!owner_.Capturing) return;
        // The copy starts from the accumulated state. state_'s own vertex vectors are never
        // filled, so the arrays below begin empty.
        TCaptured_Draw draw = state_;
        draw.Type = type;
        draw.Vertex_Count = uint32_t(vertices.size());
        // An empty index span leaves Indices empty, which marks the draw as an unindexed array.
        draw.Indices.assign(indices.begin(), indices.end());
        for (const Vertex& v : vertices) {
            // Four vertices give 12 position floats and 8 texture-coordinate floats.
            draw.Positions.insert(draw.Positions.end(), {v.x, v.y, v.z});
            draw.Tex_Coords.insert(draw.Tex_Coords.end(), {v.tu, v.tv});
            if constexpr (std::is_same_v<Vertex, TD3DLVertex>) {
                // With zero vertices the loop never runs, so Pre_Lit stays false even for
                // lit-vertex draws.
                draw.Pre_Lit = true;
                const uint32_t c = v.color;
                // The packed colour is reordered to RGBA bytes: 0x80FF4020 becomes FF, 40, 20, 80.
                draw.Colours.insert(draw.Colours.end(),
                                    {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), uint8_t(c >> 24)});
            } else {
                // Only unlit vertices get normals, so Normals and Colours are never both filled.
                draw.Normals.insert(draw.Normals.end(), {v.nx, v.ny, v.nz});
            }
        }
        // Moving the draw avoids copying its vectors a second time.
        owner_.Draws.push_back(std::move(draw));
    }

    TCapturing_Video_System& owner_;
    TD3DDevice& inner_;
    // Holds the running state that each captured draw copies.
    TCaptured_Draw state_;
};

TCapturing_Video_System::TCapturing_Video_System(TVideo_System& inner) : inner_(inner) {}
// Defined here, where TCapturing_Device is complete, so that unique_ptr can destroy it.
TCapturing_Video_System::~TCapturing_Video_System() = default;

TD3DResult TCapturing_Video_System::Create_Device(size_t device) {
    const TD3DResult result = inner_.Create_Device(device);
    // On failure, or if the inner system has no device, no new wrapper is made.
    if (result == D3D_OK && inner_.Device()) device_ = std::make_unique<TCapturing_Device>(*this, *inner_.Device());
    return result;
}

void TCapturing_Video_System::Release_Device() {
    // The wrapper goes first because it holds a reference to the inner device.
    device_.reset();
    inner_.Release_Device();
}

TD3DDevice* TCapturing_Video_System::Device() { return device_ ? device_.get() : nullptr; }

}  // namespace scene_bench
