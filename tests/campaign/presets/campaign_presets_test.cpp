/*
 * Tests the campaign presets with meshes read from text mesh files in a temporary folder, through
 * a fake mesh device that the presets reach only as a cast pointer. The fixture writes the two
 * mesh files, points the device at the folder and installs the resolver before any preset loads a
 * mesh. The tests cover radius scaling and lookups, handing textures out to whole meshes or single
 * materials, and a record round trip, including a record cut short.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../record_streams.h"
#include "campaign/presets/campaign_presets.h"
#include "engine/device/d3d_xfile.h"
#include "engine/device/fake_mesh_device.h"
#include "foundation/typed_lists.h"
#include "gamedata/xfile_class.h"
#include "simulation/objects/device_access.h"
#include "support/temp_folder.h"

namespace {

// Two triangles in one frame, each with its own material and texture.
std::string Mesh_Text(const std::string& texture_1, const std::string& texture_2) {
    // Four vertices and two faces; the material list gives face 0 material One and face 1 material
    // Two, so equal texture names make both materials use one texture.
    return "xof 0303txt 0032\n"
           "Frame Body {\n"
           " FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1;; }\n"
           " Mesh Hull {\n"
           "  4; 0;0;0;, 3;0;0;, 0;4;0;, 0;0;1;;\n"
           "  2; 3;0,1,2;, 3;0,1,3;;\n"
           "  MeshMaterialList { 2; 2; 0, 1;;\n"
           "   Material One { 1;1;1;1;; 0.0; 0;0;0;; 0;0;0;; TextureFilename { \"" + texture_1 + "\"; } }\n"
           "   Material Two { 1;1;1;1;; 0.0; 0;0;0;; 0;0;0;; TextureFilename { \"" + texture_2 + "\"; } }\n"
           "  }\n"
           " }\n"
           "}\n";
}

// Turns the pointer DirectX() made from the fixture's device back into that device, so the two
// casts must stay paired.
TMesh_Device* Resolve_Fake(TWDirectX* directx) { return reinterpret_cast<test_support::Fake_Mesh_Device*>(directx); }

class Presets_Test : public testing::Test {
protected:
    Presets_Test() {
        folder.Write("one.x", Mesh_Text("hull.bmp", "hull.bmp"));
        folder.Write("two.x", Mesh_Text("a.bmp", "b.bmp"));
        device.path = folder.Path().string() + "/";
    }

    TClass_XFile Definition(const std::string& name, const std::string& file, double scale) {
        TClass_XFile d;
        d.Name = name;
        d.XFile = file;
        d.Starting_Scale = {scale, scale, scale};
        return d;
    }

    TWDirectX* DirectX() { return reinterpret_cast<TWDirectX*>(&device); }

    test_support::Temp_Folder folder;
    test_support::Fake_Mesh_Device device;
    Scoped_Mesh_Device_Resolver resolver{&Resolve_Fake};
};

TEST_F(Presets_Test, AScaledPresetHasItsRadiusScaled) {
    TCampaign_Presets presets(DirectX());
    // A starting scale of 0 is expected to leave the mesh unscaled: the doubled preset's radius is
    // checked against twice this one's.
    ASSERT_TRUE(presets.Add(Definition("Plain", "one.x", 0)));
    ASSERT_TRUE(presets.Add(Definition("Doubled", "one.x", 2)));
    ASSERT_GT(presets.Get_Radius(1), 0);
    EXPECT_NEAR(presets.Get_Radius(2), 2 * presets.Get_Radius(1), 1e-5);
    EXPECT_EQ(presets.Get_File_Name(2), "one.x");

    // Name lookup ignores case; an unknown name gives 0, index 0 gives no class, and indices start
    // at 1, so 3 is past the two presets and throws.
    EXPECT_EQ(presets.Find_By_Name("doubled"), 2);
    EXPECT_EQ(presets.Find_By_Name("Cargo"), 0);
    EXPECT_EQ(presets.Get_Class(0), nullptr);
    EXPECT_EQ(presets.Get_Class(1)->Name, "Plain");
    EXPECT_THROW(presets.Get_Mesh(3), platform::ERange_Error);

    // Without a device the meshes stay unloaded.
    TCampaign_Presets none;
    none.Add(Definition("Plain", "one.x", 1));
    EXPECT_EQ(none.Get_Radius(1), 0);
}

TEST_F(Presets_Test, TheTexturePassGivesASingleTextureToTheWholeMesh) {
    TCampaign_Presets presets(DirectX());
    presets.Add(Definition("Single", "one.x", 1));
    presets.Add(Definition("Pair", "two.x", 1));
    std::vector<std::string> names;
    TWordList flags;
    presets.Collect_Texture_Names(names, flags);
    // One name per material, in preset order, with repeats kept: one.x gives hull.bmp twice, then
    // two.x gives a.bmp and b.bmp, and each name gets one flag.
    EXPECT_EQ(names, (std::vector<std::string>{"hull.bmp", "hull.bmp", "a.bmp", "b.bmp"}));
    EXPECT_EQ(flags.Count(), 4);

    TLongintList handles;
    // Handles pair with the names by position: 5 and 5 for one.x, 7 and 8 for two.x.
    for (int32_t h : {5, 5, 7, 8}) handles.Add(h);
    presets.Assign_Textures(names, handles);

    // One.x's materials share handle 5, so the whole mesh takes it; two.x's differ, so its
    // override stays 0 and each material keeps its own handle.
    EXPECT_EQ(presets.Get_Mesh(1)->Root()->OverrideTexture(), 5);
    EXPECT_EQ(presets.Get_Mesh(2)->Root()->OverrideTexture(), 0);
    std::vector<int32_t> slots;
    presets.Get_Mesh(2)->EnumFrames(
        presets.Get_Mesh(2)->Root(),
        [&](TCD3DFileObject& frame, const TD3DMatrix&) {
            for (uint32_t m = 0; m < frame.MaterialCount(); ++m) {
                TD3DMaterial7 material;
                int32_t texture = 0;
                uint32_t count = 0, first = 0;
                std::string name;
                frame.GetMaterial(m, material, texture, count, first, name);
                slots.push_back(texture);
            }
            return false;
        },
        TD3DMatrix{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}});
    EXPECT_EQ(slots, (std::vector<int32_t>{7, 8}));
}

TEST_F(Presets_Test, TheRecordBringsThePresetsBackWithTheirMeshes) {
    TCampaign_Presets presets(DirectX());
    presets.Add(Definition("Cargo", "one.x", 2));
    presets.Add(Definition("Mine 1", "two.x", 1));
    TSave_Writer writer = campaign_test::Begin_Write();
    presets.Save_To_Stream(writer);

    TCampaign_Presets read(DirectX());
    // The reader already holds a different preset; a count of 2 after loading shows the load
    // replaces the list instead of adding to it.
    read.Add(Definition("Old", "two.x", 1));
    TSave_Reader reader = campaign_test::Begin_Read(writer);
    ASSERT_TRUE(read.Load_From_Stream(reader));
    ASSERT_EQ(read.Count(), 2);
    for (int32_t i = 1; i <= 2; ++i) {
        EXPECT_EQ(*read.Get_Class(i), *presets.Get_Class(i));
        EXPECT_EQ(read.Get_File_Name(i), presets.Get_File_Name(i));
        EXPECT_NEAR(read.Get_Radius(i), presets.Get_Radius(i), 1e-6);
    }

    // A record cut short leaves the presets as they were.
    const std::string bytes = writer.Bytes();
    // The last 10 bytes are dropped, and the cipher is started by hand, as Begin_Read does, before
    // the read fails.
    TSave_Reader cut = TSave_Reader::From_Bytes(bytes.substr(0, bytes.size() - 10));
    Cipher_Begin_Read(cut);
    EXPECT_ANY_THROW(read.Load_From_Stream(cut));
    EXPECT_EQ(read.Count(), 2);
}

}  // namespace
