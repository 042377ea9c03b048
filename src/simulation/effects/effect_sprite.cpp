/*
 * Shared sprite drawing: setting the blend states on Display_Object, building four-vertex quads,
 * and drawing them with the effect's texture and the display's quad index list.
 * Draw_Billboard_Sprite combines these by moving the display's billboard matrix to a position for
 * one draw. Stretched_Quad_Corners gives world-space corners for quads lying along a direction.
 * Every drawing path does nothing when Display_Object or the mesh device is missing.
 */
#include "simulation/effects/effect_sprite.h"

#include "engine/device/mesh_device.h"
#include "foundation/game_singletons.h"
#include "foundation/services/display_services.h"
#include "foundation/services/texture_list_services.h"
#include "gamedata/bitmap_effects.h"
#include "platform/math/d3d_math.h"
#include "platform/video/d3d_device.h"
#include "simulation/objects/device_access.h"

using platform::video::TD3DPrimitiveType;
using platform::video::TD3DTransformState;

namespace {

// Both source and destination blend use this factor, so each sprite adds to the colour already
// behind it.
constexpr uint32_t Sprite_Blend_One = 2;
constexpr uint32_t Sprite_Alpha_Reference = 8;
constexpr uint32_t Sprite_Compare_Greater_Equal = 7;
constexpr TD3DColor Sprite_White = 0xFFFFFFFFu;

// V divided by its length when that is above 0.
TD3DVector Sprite_Unit_Or_Zero(const TD3DVector& v) {
    const float length = Vector_Length(v);
    // A zero vector is returned unchanged rather than divided by zero.
    return length > 0.0f ? v / length : v;
}

}  // namespace

const TBitmap_Effect_Frame* Sprite_Frame(const TBitmap_Effect* effect, int32_t frame) {
    return effect != nullptr ? effect->Frame(frame) : nullptr;
}

void Set_Sprite_Render_States(bool lighting) {
    if (Display_Object == nullptr) return;
    Display_Object->Set_Lighting(lighting);
    // Z writes are off, so sprites drawn here leave the depth buffer unchanged.
    Display_Object->Set_ZWrite(false);
    Display_Object->Set_Texture_Perspective(false);
    Display_Object->Set_Alpha_Blend(true);
    Display_Object->Set_Src_Blend(Sprite_Blend_One);
    Display_Object->Set_Dest_Blend(Sprite_Blend_One);
    Display_Object->Set_Alpha_Test(true);
    Display_Object->Set_Alpha_Ref(Sprite_Alpha_Reference);
    Display_Object->Set_Alpha_Func(Sprite_Compare_Greater_Equal);
}

void Build_Sprite_Quad(TSprite_Quad& quad, const std::array<TD3DVector, 4>& corners, const TBitmap_Effect_Frame& f) {
    const float tu1 = static_cast<float>(f.Tex_Start_X), tv1 = static_cast<float>(f.Tex_Start_Y);
    const float tu2 = static_cast<float>(f.Tex_End_X), tv2 = static_cast<float>(f.Tex_End_Y);
    const float tu[4] = {tu1, tu1, tu2, tu2};
    // Corner 0 takes the end y and corner 1 the start y. With the billboard's corner order (-w,
    // -h), (-w, h), (w, h), (w, -h), the texture's start y therefore sits at +h.
    const float tv[4] = {tv2, tv1, tv1, tv2};
    for (int i = 0; i < 4; ++i)
        quad[i] = Make_D3DLVertex(corners[i].x, corners[i].y, corners[i].z, Sprite_White, 0, tu[i], tv[i]);
}

void Draw_Sprite_Quad(TWDirectX* directx, const TBitmap_Effect& effect, const TSprite_Quad& quad) {
    TMesh_Device* mesh_device = Mesh_Device_Of(directx);
    if (mesh_device == nullptr || Display_Object == nullptr) return;
    auto& device = mesh_device->D3DDevice();
    TTexture_Key key = 0;
    // The key stays 0 when there is no texture list or the lookup does not fill it in.
    if (Texture_List != nullptr) Texture_List->Get_Texture_Key(effect.Texture_Slot, key);
    device.SetTexture(0, platform::video::TTexture_Handle{key});
    device.DrawIndexedPrimitive(TD3DPrimitiveType::D3DPT_TRIANGLELIST, std::span<const TD3DLVertex>(quad),
                                std::span<const uint16_t>(Display_Object->Quad_Index_List));
}

bool Draw_Billboard_Sprite(TWDirectX* directx, const TBitmap_Effect* effect, int32_t frame, const TD3DVector& position,
                           float half_w, float half_h, bool sphere_test, float radius, bool lighting,
                           TSprite_Quad& quad) {
    const TBitmap_Effect_Frame* f = Sprite_Frame(effect, frame);
    TMesh_Device* mesh_device = Mesh_Device_Of(directx);
    if (f == nullptr || mesh_device == nullptr || Display_Object == nullptr) return false;
    auto& device = mesh_device->D3DDevice();
    TD3DMatrix saved;
    // The saved world transform is put back at the end whether or not the sphere test lets the
    // quad be drawn.
    device.GetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, saved);
    Set_Sprite_Render_States(lighting);
    // A copy of the billboard rotation with only its translation row replaced, so the quad faces
    // the camera at Position.
    TD3DMatrix world = Display_Object->Billboard_Matrix;
    world.m[3][0] = position.x;
    world.m[3][1] = position.y;
    world.m[3][2] = position.z;
    device.SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, world);
    bool drawn = false;
    if (!sphere_test || Display_Object->Is_Sphere_Visible(TD3DVector{}, radius)) {
        Build_Sprite_Quad(quad,
                          {TD3DVector{-half_w, -half_h, 0}, TD3DVector{-half_w, half_h, 0},
                           TD3DVector{half_w, half_h, 0}, TD3DVector{half_w, -half_h, 0}},
                          *f);
        Draw_Sprite_Quad(directx, *effect, quad);
        drawn = true;
    }
    device.SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, saved);
    return drawn;
}

std::array<TD3DVector, 4> Stretched_Quad_Corners(const TD3DVector& p, const TD3DVector& dir, float half_along,
                                                 float half_across) {
    const TD3DVector to_camera = Display_Object != nullptr ? Display_Object->Camera_Position - p : TD3DVector{};
    // Side is perpendicular to both Dir and the line to the camera. When Dir is zero or points at
    // the camera, it becomes zero and the quad collapses to a line.
    const TD3DVector side = Sprite_Unit_Or_Zero(Vector_Cross(dir, to_camera)) * half_across;
    const TD3DVector along = Sprite_Unit_Or_Zero(dir) * half_along;
    const TD3DVector front = p + along;
    const TD3DVector back = p - along;
    // Example: p at the origin, dir (1, 0, 0), half_along 5, half_across 1, camera at (0, 0, 10).
    // Side is (0, -1, 0), so the corners are (5, -1, 0), (5, 1, 0), (-5, 1, 0), (-5, -1, 0).
    return {front + side, front - side, back - side, back + side};
}
