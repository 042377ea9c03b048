#pragma once
// The 3D device on fixed-function OpenGL (2.1 compatibility), drawing into whatever framebuffer
// is bound. Needs the GL context current on the calling thread.
//
// A draw costs mostly the GL calls it makes, so the device keeps what it last gave GL (the client
// arrays switched on, the model-view matrix, the current colour and normal) and changes only what
// differs. It assumes nobody else changes that GL state, or that whoever does restores it (the 2D
// drawing pushes and pops it) or calls Restore_GL_State. GL errors are checked after every call in
// debug builds and once per frame, at EndScene, otherwise.

#include <map>
#include <vector>

#include "platform/video/d3d_device.h"

namespace platform::video {

class TGL_D3D_Device final : public TD3DDevice {
public:
    // Target_Height: the height of the render target, for turning top-down viewports into GL's.
    explicit TGL_D3D_Device(uint32_t target_height);

    TD3DResult BeginScene() override;
    TD3DResult EndScene() override;
    TD3DResult SetTransform(TD3DTransformState state, const TD3DMatrix& matrix) override;
    TD3DResult GetTransform(TD3DTransformState state, TD3DMatrix& matrix) override;
    TD3DResult SetRenderState(TD3DRenderStateType state, uint32_t value) override;
    TD3DResult GetRenderState(TD3DRenderStateType state, uint32_t& value) override;
    TD3DResult SetTexture(uint32_t stage, TTexture_Handle texture) override;
    TD3DResult SetMaterial(const TD3DMaterial7& material) override;
    TD3DResult GetMaterial(TD3DMaterial7& material) override;
    TD3DResult SetLight(uint32_t index, const TD3DLight7& light) override;
    TD3DResult LightEnable(uint32_t index, bool enable) override;
    TD3DResult SetViewport(const TD3DViewport7& viewport) override;
    TD3DResult GetViewport(TD3DViewport7& viewport) override;
    TD3DResult DrawPrimitive(TD3DPrimitiveType type, std::span<const TD3DVertex> vertices) override;
    TD3DResult DrawPrimitive(TD3DPrimitiveType type, std::span<const TD3DLVertex> vertices) override;
    TD3DResult DrawIndexedPrimitive(TD3DPrimitiveType type, std::span<const TD3DVertex> vertices,
                                    std::span<const uint16_t> indices) override;
    TD3DResult DrawIndexedPrimitive(TD3DPrimitiveType type, std::span<const TD3DLVertex> vertices,
                                    std::span<const uint16_t> indices) override;
    TD3DResult ComputeSphereVisibility(std::span<const TD3DVector> centers, std::span<const float> radii,
                                       uint32_t flags, std::span<uint32_t> results) override;

    // Puts the GL state back to this device's after other drawing changed it, and forgets what the
    // device kept of it.
    void Restore_GL_State();

private:
    struct Light_Slot {
        TD3DLight7 light;
        bool enabled = false;
    };

    // The client arrays a draw uses, as switched on in GL.
    struct Client_Arrays {
        bool vertex = false, texture_coord = false, normal = false, color = false;
    };

    void Apply_Render_State(TD3DRenderStateType state, uint32_t value);
    void Apply_Material();
    void Prepare_Draw();
    void Use_Arrays(const Client_Arrays& wanted);
    TD3DResult Draw(TD3DPrimitiveType type, const void* vertices, size_t count, bool lit_vertices,
                    std::span<const uint16_t> indices, bool indexed);

    uint32_t target_height_;
    bool in_scene_ = false;
    TD3DMatrix world_, view_, projection_;
    std::map<TD3DRenderStateType, uint32_t> states_;
    TTexture_Handle texture_{};
    TD3DMaterial7 material_{};
    std::map<uint32_t, Light_Slot> lights_;
    TD3DViewport7 viewport_{};
    bool lights_dirty_ = true;
    bool lighting_ = true;               // D3DRENDERSTATE_LIGHTING
    bool model_view_loaded_ = false;     // GL's model-view is world x view
    Client_Arrays arrays_;               // as GL has them
    // Where GL's vertex and texture-coordinate arrays start, and of which vertices the normal and
    // colour arrays were last given (null: not given). A draw of vertices that follow on from the
    // start in the same memory names its first vertex instead of giving the arrays again.
    const uint8_t* array_base_ = nullptr;
    const uint8_t* normal_base_ = nullptr;
    const uint8_t* color_base_ = nullptr;
    bool color_white_ = false;           // GL's current colour is known to be white
    bool normal_zero_ = false;           // GL's current normal is known to be (0, 0, 0)
    bool bgra_colors_ = false;           // GL takes D3D's colour bytes as they are (vertex_array_bgra)
    std::vector<uint8_t> colors_;        // RGBA bytes of pre-lit vertices without it, reused
};

}  // namespace platform::video
