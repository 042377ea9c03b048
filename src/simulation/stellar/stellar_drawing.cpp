/*
 * Provides the drawing helpers the stellar objects share. Time_Scaled and Brightened fall back to
 * the unchanged value when their option objects are missing. The ambient setters route every
 * colour through Brightened. The quad helpers build 2 x 2 sheet quads, bind a texture-list slot to
 * stage 0, and draw a quad with the display's index list, either under the current world transform
 * or as a billboard that restores it afterwards.
 */
#include "simulation/stellar/stellar_drawing.h"

#include <span>

#include "engine/device/mesh_device.h"
#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"
#include "foundation/services/display_services.h"
#include "foundation/services/game_options_services.h"
#include "foundation/services/texture_list_services.h"
#include "platform/math/d3d_math.h"
#include "platform/video/d3d_device.h"
#include "simulation/objects/device_access.h"

using platform::video::TD3DPrimitiveType;
using platform::video::TD3DTransformState;
using platform::video::TTexture_Handle;

namespace stellar {

double Time_Scaled(double value) { return Game_Options != nullptr ? Game_Options->Scale_By_Time_Rate(value) : value; }

uint32_t Brightened(uint32_t colour) {
    return Machine_Options != nullptr ? Machine_Options->Apply_Brightness(colour) : colour;
}

void Set_Ambient(uint32_t colour) {
    if (Display_Object != nullptr) Display_Object->Set_Ambient_Color(Brightened(colour));
}

void Set_Planet_Ambient() {
    if (Display_Object == nullptr) return;
    // With the system map open the light is a fixed grey so planets stay visible. Otherwise the
    // display recomputes its own ambient light.
    if (Display_Object->System_Map_Open) {
        Set_Ambient(D3D_RGB(0.5, 0.5, 0.5));
    } else {
        Display_Object->Update_Ambient_Light();
    }
}

std::array<TD3DLVertex, 4> Sheet_Quad(int32_t frame, float half_width) {
    // Frames run left to right, then top to bottom, in quarters. Frame 3 gives col = (2 % 2) / 2 =
    // 0 and row = (2 / 2) / 2 = 0.5, so it samples u 0..0.5 and v 0.5..1.
    const float col = static_cast<float>((frame - 1) % 2) / 2.0f;
    const float row = static_cast<float>((frame - 1) / 2) / 2.0f;
    const float s = half_width;
    const TD3DColor white = D3D_RGB(1.0, 1.0, 1.0);
    return {Make_D3DLVertex(-s, -s, 0, white, 0, col, row + 0.5f), Make_D3DLVertex(-s, s, 0, white, 0, col, row),
            Make_D3DLVertex(s, s, 0, white, 0, col + 0.5f, row),
            Make_D3DLVertex(s, -s, 0, white, 0, col + 0.5f, row + 0.5f)};
}

void Set_Slot_Texture(TWDirectX* directx, uint16_t slot) {
    TMesh_Device* device = Mesh_Device_Of(directx);
    if (device == nullptr) return;
    // With no texture list the key stays 0 and stage 0 is given that key.
    TTexture_Key key = 0;
    if (Texture_List != nullptr) Texture_List->Get_Texture_Key(slot, key);
    device->D3DDevice().SetTexture(0, TTexture_Handle{key});
}

void Draw_Quad(TWDirectX* directx, const std::array<TD3DLVertex, 4>& quad) {
    TMesh_Device* device = Mesh_Device_Of(directx);
    if (device == nullptr || Display_Object == nullptr) return;
    // The index list comes from the display, so the quad's vertex order must match the corner
    // order Sheet_Quad and the star glow use.
    device->D3DDevice().DrawIndexedPrimitive(TD3DPrimitiveType::D3DPT_TRIANGLELIST, std::span<const TD3DLVertex>(quad),
                                             std::span<const uint16_t>(Display_Object->Quad_Index_List));
}

void Draw_Billboard(TWDirectX* directx, const std::array<TD3DLVertex, 4>& quad, const TD3DVector& p) {
    TMesh_Device* device = Mesh_Device_Of(directx);
    if (device == nullptr || Display_Object == nullptr) return;
    platform::video::TD3DDevice& d3d = device->D3DDevice();
    TD3DMatrix kept;
    // The current world transform is saved first and restored after drawing, so the caller's mesh
    // transforms are not disturbed.
    d3d.GetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, kept);
    TD3DMatrix world = Display_Object->Billboard_Matrix;
    // Row 3 of the matrix holds the translation, so the camera-facing rotation of the billboard
    // matrix is kept and only its position moves to P.
    world.m[3][0] = p.x;
    world.m[3][1] = p.y;
    world.m[3][2] = p.z;
    d3d.SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, world);
    Draw_Quad(directx, quad);
    d3d.SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, kept);
}

}  // namespace stellar
