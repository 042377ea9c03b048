/*
 * Tests two device components against Fake_Video_System. TWDirect3DLight picks its own index,
 * converts colours, and keeps its on/off switch stored until TWDirectX starts, then applies it to
 * the fake device, and later changes go straight through. TWDirectObject builds a cube, an ellipse
 * and an XY plane, plain or indexed; it clamps bad settings, can hold off rebuilding, and refuses
 * to build a mesh too big for 16-bit indices.
 */
#include <gtest/gtest.h>

#include "engine/device/direct_object.h"
#include "engine/device/light.h"
#include "engine/device/wdirectx.h"
#include "fake_video_system.h"
#include "support/temp_folder.h"

using namespace engine::device;
using namespace device_test;

TEST(TWDirect3DLight, Indexes_Colours_And_The_Switch) {
    TComponent_Owner owner;
    TWDirect3DLight a(&owner), b(&owner);
    EXPECT_EQ(a.LightIndex(), 0);
    EXPECT_EQ(b.LightIndex(), 1);
    b.SetLightIndex(2);
    TWDirect3DLight c(&owner);
    // A new light takes the lowest index no other light holds. a has 0 and b has been moved to 2,
    // so c gets 1.
    EXPECT_EQ(c.LightIndex(), 1);

    a.SetDiffuseColor(0x0000FF);
    // A channel byte is divided by 256: 0xFF gives 255/256. The low byte is red.
    EXPECT_FLOAT_EQ(a.Record().diffuse.r, 255.0f / 256.0f);
    EXPECT_EQ(a.Record().diffuse.g, 0.0f);
    a.SetDiffuseColor(0xFFFFFF);
    // Going back, 255/256 times 255 is about 254.004, which returns as 0xFE in each channel.
    EXPECT_EQ(a.DiffuseColor(), 0xFEFEFEu);
    EXPECT_EQ(a.Record().type, TD3DLightType::D3DLIGHT_DIRECTIONAL);

    // Switched on before the device starts: only stored, applied by the start.
    a.SetLightOn(true);
    Fake_Video_System video;
    test_support::Temp_Folder folder;
    TWDirectX dx(&owner, video);
    dx.Program_Folder = folder.Path().string() + "/";
    dx.DisableDirect3D = false;
    dx.Loaded();
    dx.StartAll();
    const auto& device = *video.device;
    // Starting the device applies a's stored switch. Index 1, which is c's, stays off.
    EXPECT_TRUE(device.lights_enabled.at(0));
    EXPECT_FALSE(device.lights_enabled.at(1));
    EXPECT_EQ(device.lights.at(0).diffuse, a.Record().diffuse);
    // Once the device is running, switching off reaches the device at once.
    a.SetLightOn(false);
    EXPECT_FALSE(device.lights_enabled.at(0));
}

TEST(TWDirectObject, Counts_By_Type_And_Segments) {
    TComponent_Owner owner;
    Fake_Video_System video;
    test_support::Temp_Folder folder;
    TWDirectX dx(&owner, video);
    dx.Program_Folder = folder.Path().string() + "/";

    TWDirectObject cube(&owner);
    cube.Build(&dx);
    EXPECT_EQ(cube.NumTriangles(), 12);
    // Not indexed: 6 faces × 2 triangles × 3 corners = 36 vertices.
    EXPECT_EQ(cube.Vertices().size(), 36u);
    cube.SetIndexed(true);
    // Indexed: 4 corners per face, because each face has its own normal, giving 24 vertices and 36
    // indices.
    EXPECT_EQ(cube.NumVertices(), 24);
    EXPECT_EQ(cube.Indices().size(), 36u);
    for (uint16_t i : cube.Indices()) EXPECT_LT(i, 24);

    TWDirectObject ellipse(&owner);
    ellipse.SetIndexed(true);
    ellipse.SetObjectType(TWDirectObjectType::dxotEllipse);
    ellipse.SetSegmentsX(4);
    ellipse.Build(&dx);
    EXPECT_EQ(ellipse.NumTriangles(), 16);
    EXPECT_EQ(ellipse.NumVertices(), 12);
    EXPECT_EQ(ellipse.Vertices().front().z, 1.0f);  // the top pole
    EXPECT_EQ(ellipse.Vertices().back().z, -1.0f);
    for (uint16_t i : ellipse.Indices()) EXPECT_LT(i, 12);

    TWDirectObject plane(&owner);
    plane.SetObjectType(TWDirectObjectType::dxotPlaneXY);
    plane.SetSegmentsX(0);
    plane.SetSizeY(-2);
    // Segments below 1 and negative sizes are clamped when set.
    EXPECT_EQ(plane.SegmentsX(), 1);
    EXPECT_EQ(plane.SizeY(), 0.0f);
    plane.Build(&dx);
    ASSERT_EQ(plane.Vertices().size(), 6u);
    EXPECT_EQ(plane.Vertices()[0].nz, -1.0f);
    EXPECT_EQ(plane.Vertices()[0].tu, 1.0f);  // tu runs backwards on XY

    // With AutoRebuild off, a change is kept until Rebuild() is called: 6 vertices for one
    // segment, then 12 for two.
    plane.AutoRebuild = false;
    plane.SetSegmentsX(2);
    EXPECT_EQ(plane.Vertices().size(), 6u);
    plane.Rebuild();
    EXPECT_EQ(plane.Vertices().size(), 12u);

    TWDirectObject huge(&owner);
    huge.SetIndexed(true);
    huge.SetObjectType(TWDirectObjectType::dxotPlaneXY);
    huge.SetSegmentsX(300);
    huge.SetSegmentsY(300);
    huge.Build(&dx);
    // 301 × 301 = 90601 vertices, more than 65536.
    EXPECT_FALSE(huge.Built());  // 90601 vertices do not fit 16-bit indices
}
