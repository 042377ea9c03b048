/*
 * Checks the recording fake device the rendering tests draw through. It keeps state, so
 * GetTransform returns what SetTransform stored. It logs each call in order with what a draw used,
 * and refuses calls that break the draw or scene rules.
 */
#include <gtest/gtest.h>

#include "support/fakes/recording_d3d_device.h"

using namespace test_support;

// Six calls are recorded, BeginScene through EndScene; the later GetTransform adds none. The
// draw's record keeps the lit vertex format, the four vertices, the six indices and the texture
// bound when it drew.
TEST(Recording_D3D_Device, Keeps_State_And_Records_Calls_In_Order) {
    Recording_D3D_Device device;
    TD3DMatrix world;
    world.m[3][0] = 5;
    ASSERT_EQ(device.BeginScene(), D3D_OK);
    device.SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, world);
    device.SetRenderState(TD3DRenderStateType::D3DRENDERSTATE_LIGHTING, 1);
    device.SetTexture(0, TTexture_Handle{7});
    TD3DLVertex quad[4];
    const uint16_t indices[] = {0, 1, 2, 0, 2, 3};
    EXPECT_EQ(device.DrawIndexedPrimitive(TD3DPrimitiveType::D3DPT_TRIANGLELIST, quad, indices), D3D_OK);
    EXPECT_EQ(device.EndScene(), D3D_OK);

    TD3DMatrix read;
    device.GetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, read);
    EXPECT_EQ(read, world);
    ASSERT_EQ(device.calls.size(), 6u);
    const auto draws = device.Calls_Of(Recording_D3D_Device::Kind::DrawIndexedPrimitive);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]->vertex_format, D3DFVF_LVERTEX);
    EXPECT_EQ(draws[0]->lit_vertices.size(), 4u);
    EXPECT_EQ(draws[0]->indices.size(), 6u);
    EXPECT_EQ(draws[0]->texture, TTexture_Handle{7});
}

// Index 3 points past three vertices, and EndScene comes without a BeginScene. begin_scene_result
// lets a test force the code BeginScene returns.
TEST(Recording_D3D_Device, Refuses_Indices_Past_The_Vertices_And_Unbalanced_Scenes) {
    Recording_D3D_Device device;
    TD3DVertex three[3];
    const uint16_t bad[] = {0, 1, 3};
    EXPECT_NE(device.DrawIndexedPrimitive(TD3DPrimitiveType::D3DPT_TRIANGLELIST, three, bad), D3D_OK);
    EXPECT_NE(device.EndScene(), D3D_OK);
    device.begin_scene_result = D3DERR_SCENE_IN_SCENE;
    EXPECT_NE(device.BeginScene(), D3D_OK);
}
