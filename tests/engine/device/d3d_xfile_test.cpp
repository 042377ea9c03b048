/*
 * Tests loading and drawing of text X meshes through TWDirect3DxFile on a Fake_Mesh_Device that
 * records every device call. Loaded starts a mesh on a fixture and clears the recorded calls, so
 * each check sees only the calls made afterwards. File lookup tries the campaign folder before the
 * program folder. A missing or broken file, or a texture name that leads out of its folder, is
 * logged on every start but goes on the run's TMissing_Files list once, and Report_Missing_Files
 * shows that list as one dialog. Rendering draws opaque frames first and blended frames after,
 * groups triangles by material slot, and splits big meshes into pieces that fit 16-bit indices.
 */
#include "engine/device/d3d_xfile.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fake_mesh_device.h"
#include "foundation/game_singletons.h"
#include "foundation/missing_files.h"
#include "platform/sys/dialogs.h"
#include "platform/math/d3d_math.h"
#include "support/temp_folder.h"

namespace {

using test_support::Fake_Mesh_Device;
using Kind = test_support::Recording_D3D_Device::Kind;
using platform::video::TD3DRenderStateType;

// Copies the frame's index list into a plain vector<uint32_t>, so it can be compared with a
// literal list of numbers.
std::vector<uint32_t> Indices_Of(const TCD3DFileObject& frame) {
    auto indices = frame.GetMeshGeometry().Indices;
    return {indices.begin(), indices.end()};
}

// Ends in '/', as every device path in these tests does; the missing-file dialog below shows a
// file name placed straight after such a path.
std::string Fixture_Folder() { return test_support::Fixture_Path("xfile").string() + "/"; }

// A component started on the named fixture.
struct Loaded {
    Fake_Mesh_Device device;
    TWDirect3DxFile mesh;

    explicit Loaded(const char* name) {
        device.path = Fixture_Folder();
        mesh.SetXFile(name);
        EXPECT_TRUE(mesh.Start(device)) << name;
        // Clearing here keeps the calls made while loading out of the later render checks.
        device.d3d.Clear_Calls();
    }
};

// Position of the first call that sets the render state to the value, or calls.size().
size_t First_State_Set(const test_support::Recording_D3D_Device& d3d, TD3DRenderStateType state, uint32_t value) {
    // Scans the calls in the order they were recorded, so a later set of the same value is
    // ignored.
    for (size_t i = 0; i < d3d.calls.size(); ++i)
        if (d3d.calls[i].kind == Kind::SetRenderState && d3d.calls[i].state == state && d3d.calls[i].value == value)
            return i;
    // calls.size() stands for "never set". A caller can compare against it to ask whether the
    // value was set at all, and in an order check a missing set counts as coming after every real
    // call.
    return d3d.calls.size();
}

// tri reaches x = 1 and far reaches x = 5, so the radius tells which copy was loaded.
TEST(MeshFile, FoundInTheCampaignFolderFirstThenTheProgramFolder) {
    test_support::Temp_Folder campaign, program;
    const char* tri = "xof 0303txt 0032\nMesh Tri { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; }\n";
    const char* far = "xof 0303txt 0032\nMesh Tri { 3; 0;0;0;, 5;0;0;, 0;1;0;; 1; 3;0,1,2;; }\n";
    // Game paths: '\\' separators, names matched without regard to case.
    std::string common = program.Path().string() + "\\XFiles\\";
    // Each folder is named here in a different letter case from the folder written on disk, so the
    // lookup must ignore case in folder names as well as in file names.
    std::string own = campaign.Path().string() + "\\xfiles\\";
    program.Write("xfiles/ship.x", far);
    auto found = Find_Mesh_File("Ship.X", common, own);
    ASSERT_TRUE(found);
    // With only the program copy present, the lookup falls back to it.
    EXPECT_EQ(*found, (program.Path() / "xfiles/ship.x").string());
    campaign.Write("XFiles/SHIP.x", tri);
    // Once the campaign has its own copy, that copy wins, even though the names differ in case.
    found = Find_Mesh_File("Ship.X", common, own);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, (campaign.Path() / "XFiles/SHIP.x").string());
    // An unknown name and an empty name both give no result.
    EXPECT_FALSE(Find_Mesh_File("other.x", common, own));
    EXPECT_FALSE(Find_Mesh_File("", common, own));

    Fake_Mesh_Device device;
    device.path = common;
    device.alt_path = own;
    TWDirect3DxFile mesh;
    int loaded = 0;
    // OnFileLoaded should fire once, and only for a start that succeeds.
    mesh.OnFileLoaded = [&](TWDirect3DxFile&) { ++loaded; };
    mesh.SetXFile("ship.x");
    EXPECT_TRUE(mesh.Start(device));
    EXPECT_TRUE(mesh.Active());
    EXPECT_EQ(loaded, 1);
    // A radius of 1 rather than 5 shows that Start took the campaign's copy of the mesh.
    EXPECT_FLOAT_EQ(mesh.GetRadius(), 1.0f);
}

TEST(MeshFile, MissingOrBrokenFileLeavesAnEmptyMeshAndIsLoggedAndNamedOnce) {
    test_support::Temp_Folder folder;
    folder.Write("broken.x", "xof 0303txt 0032\nMesh M { 3; 0;0;0;, 1;0;0;\n");
    folder.Write("binary.x", "xof 0303bin 0032\x01\x02\x03");
    folder.Write("empty.x", "");
    folder.Write("header_only.x", "xof 0303txt 00");
    struct Case {
        const char* file;
        const char* logged;
    } cases[] = {
        {"missing.x", "TDirect3DxFile.Start - Cant find xfile: missing.x"},
        {"broken.x", "unexpected end of file"},
        {"binary.x", "binary X files are not supported"},
        {"empty.x", "TDirect3DxFile.Start - Failure: "},
        {"header_only.x", "TDirect3DxFile.Start - Failure: "},
    };
    // Dialogs are recorded rather than shown, and the run's missing-file list is swapped for a
    // local one while the test runs.
    platform::TRecording_Dialog_Service dialogs;
    platform::Scoped_Dialog_Service dialog_scope(dialogs);
    TMissing_Files run_list;
    Scoped_Singleton<TMissing_Files> run(Missing_Files, &run_list);
    // Each case expects exactly one dialog holding only its own file. That only works if reporting
    // empties the list, so the cases cannot add up.
    for (const auto& c : cases) {
        // Started twice (two ships of one class), named once.
        for (int again = 0; again < 2; ++again) {
            Fake_Mesh_Device device;
            device.path = folder.Path().string() + "/";
            TWDirect3DxFile mesh;
            mesh.SetXFile(c.file);
            EXPECT_FALSE(mesh.Start(device)) << c.file;
        }
        dialogs.shown.clear();
        Report_Missing_Files();
        ASSERT_EQ(dialogs.shown.size(), 1u) << c.file;
        EXPECT_EQ(dialogs.shown[0].lines,
                  std::vector<std::string>{"Unable to load mesh \"" + folder.Path().string() + "/" + c.file + "\"."});
    }
    // A second pass over the same files. The list has already been reported, so this pass checks
    // the log and the state a failed start leaves behind.
    for (const auto& c : cases) {
        Fake_Mesh_Device device;
        device.path = folder.Path().string() + "/";
        TWDirect3DxFile mesh;
        int loaded = 0;
        mesh.OnFileLoaded = [&](TWDirect3DxFile&) { ++loaded; };
        mesh.SetXFile(c.file);
        EXPECT_FALSE(mesh.Start(device)) << c.file;
        EXPECT_FALSE(mesh.Active()) << c.file;
        EXPECT_EQ(loaded, 0);
        EXPECT_TRUE(device.Logged(c.logged)) << c.file;
        // Every failing file except the missing one also logs the general failure line.
        if (std::string(c.file) != "missing.x") {
            EXPECT_TRUE(device.Logged("TDirect3DxFile.Start - Failure: ")) << c.file;
        }
        // A failed mesh draws nothing, has radius 0, and has no root frame, so FindFrame("") gives
        // null here. On a loaded mesh the same call returns the root.
        mesh.Render();
        EXPECT_TRUE(device.d3d.calls.empty()) << c.file;
        EXPECT_EQ(mesh.GetRadius(), 0.0f);
        EXPECT_EQ(mesh.FindFrame(""), nullptr);
    }
}

// A texture name the mesh gives is looked up only inside the folder it is joined to: one that leads
// out is named once a run, on the files' error list, and read as none; a name with two dots in it
// is an ordinary name.
TEST(MeshFile, ATextureNameLeadingOutIsNamedOnceAndReadAsNone) {
    test_support::Temp_Folder folder;
    // Only the first name is kept. It has two dots inside it but does not climb. The others climb
    // with "..", start at a root, carry a drive prefix, or end in "..".
    const char* const names[] = {"Hull..Old.bmp", "..\\..\\X\\Skin.bmp", "/X/Skin.bmp", "C:Skin.bmp", "Skin\\.."};
    std::string materials;
    for (const char* name : names)
        materials += std::string("Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; TextureFilename { \"") + name + "\"; } }\n";
    // A face of each material.
    folder.Write("outward.x", "xof 0303txt 0032\nMesh Hull { 3; 0;0;0;, 1;0;0;, 0;1;0;;\n"
                              "5; 3;0,1,2;, 3;0,1,2;, 3;0,1,2;, 3;0,1,2;, 3;0,1,2;;\n"
                              "MeshMaterialList { 5; 5; 0,1,2,3,4;;\n" + materials + "} }\n");
    platform::TRecording_Dialog_Service dialogs;
    platform::Scoped_Dialog_Service dialog_scope(dialogs);
    TMissing_Files run_list;
    Scoped_Singleton<TMissing_Files> run(Missing_Files, &run_list);
    const std::string mesh_path = folder.Path().string() + "/outward.x";

    // Started twice (two ships of one class), named once.
    for (int again = 0; again < 2; ++again) {
        Fake_Mesh_Device device;
        device.path = folder.Path().string() + "/";
        TWDirect3DxFile mesh;
        std::vector<std::string> named;
        mesh.OnTextureFilename = [&](TWDirect3DxFile&, const std::string& name) { named.push_back(name); };
        mesh.SetXFile("outward.x");
        ASSERT_TRUE(mesh.Start(device));
        // Only the kept name is loaded as a surface and passed to OnTextureFilename.
        EXPECT_EQ(device.surfaces, std::vector<std::string>{"Hull..Old.bmp"});
        EXPECT_EQ(named, std::vector<std::string>{"Hull..Old.bmp"});
        TCD3DFileObject* hull = mesh.FindFrame("Hull");
        ASSERT_NE(hull, nullptr);
        ASSERT_EQ(hull->MaterialCount(), 5u);
        for (uint32_t slot = 0; slot < 5; ++slot) {
            TD3DMaterial7 material;
            int32_t texture_index = 0;
            uint32_t count = 0, first = 0;
            std::string texture;
            hull->GetMaterial(slot, material, texture_index, count, first, texture);
            // A slot whose name was refused reads back as having no texture.
            EXPECT_EQ(texture, slot == 0 ? names[0] : "") << names[slot];
        }
        // Each refused name is logged again on the second start.
        for (const char* name : names) {
            if (name != names[0]) {
                EXPECT_TRUE(device.Logged(name)) << name;
            }
        }
    }
    // Two starts still give one dialog, with one line per refused name and no repeats.
    Report_Missing_Files();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    std::vector<std::string> lines;
    for (const char* name : names)
        if (name != names[0])
            lines.push_back(std::string("The picture file name \"") + name + "\" of the mesh \"" + mesh_path +
                            "\" leads out of its folder; read as none.");
    EXPECT_EQ(dialogs.shown[0].lines, lines);
}

TEST(MeshFile, HalfTransparentFrameIsDrawnOnlyInTheSecondPass) {
    Loaded l("opaque_and_glass.x");
    // The glass texture is loaded during Start, not when the mesh is first drawn.
    ASSERT_EQ(l.device.surfaces, std::vector<std::string>{"glass.bmp"});  // loaded with the file
    TD3DMatrix world = Identity_Matrix();
    // A translation of 5 makes the caller's world matrix visible in the draws. It is set before
    // the calls are cleared, so it counts as part of the state Render finds.
    world.m[3][0] = 5;  // the object's place, set by the caller
    l.device.d3d.SetTransform(platform::video::TD3DTransformState::D3DTRANSFORMSTATE_WORLD, world);
    l.device.d3d.Clear_Calls();
    l.mesh.Render();
    const auto& d3d = l.device.d3d;
    auto draws = d3d.Calls_Of(Kind::DrawIndexedPrimitive);
    ASSERT_EQ(draws.size(), 2u);
    // Marks the point where the blended pass begins.
    size_t blend_on = First_State_Set(d3d, TD3DRenderStateType::D3DRENDERSTATE_ALPHABLENDENABLE, 1);
    ASSERT_LT(blend_on, d3d.calls.size());
    // The hull (z = 0) before blending is switched on, the canopy (z = 1) after.
    EXPECT_LT(draws[0] - d3d.calls.data(), static_cast<ptrdiff_t>(blend_on));
    EXPECT_EQ(draws[0]->vertices.at(0).z, 0.0f);
    EXPECT_GT(draws[1] - d3d.calls.data(), static_cast<ptrdiff_t>(blend_on));
    EXPECT_EQ(draws[1]->vertices.at(0).z, 1.0f);
    EXPECT_LT(First_State_Set(d3d, TD3DRenderStateType::D3DRENDERSTATE_SRCBLEND, 5), First_State_Set(d3d, TD3DRenderStateType::D3DRENDERSTATE_DESTBLEND, 6) + 1);

    // The canopy draws with its own texture and material; the hull with slot 0's white and none.
    auto textures = d3d.Calls_Of(Kind::SetTexture);
    ASSERT_GE(textures.size(), 2u);
    // The hull's draw uses no texture. Handles 101 and 102 in these tests pair with the first and
    // second entries of device.surfaces.
    EXPECT_FALSE(textures[0]->texture);
    EXPECT_EQ(textures[1]->texture, platform::video::TTexture_Handle{101});
    auto materials = d3d.Calls_Of(Kind::SetMaterial);
    ASSERT_GE(materials.size(), 2u);
    EXPECT_EQ(materials[0]->material.diffuse, (TD3DColorValue{1, 1, 1, 1}));
    EXPECT_EQ(materials[1]->material.diffuse, (TD3DColorValue{0.5f, 0.7f, 1.0f, 0.5f}));

    // Both meshes are drawn under the frame's matrix (scale 2) times the world the caller set,
    // and the world is put back afterwards.
    for (const auto* draw : draws) {
        // For each draw, finds the last world transform set before it.
        const test_support::Recorded_D3D_Call* world = nullptr;
        for (const auto* c = d3d.calls.data(); c != draw; ++c)
            if (c->kind == Kind::SetTransform) world = c;
        ASSERT_NE(world, nullptr);
        EXPECT_EQ(world->matrix.m[0][0], 2.0f);
        // Applying the world first would have scaled the move to 10. Seeing 5 shows the frame
        // matrix comes first.
        EXPECT_EQ(world->matrix.m[3][0], 5.0f);  // scaled first, then moved: the move is not scaled
    }
    // The world matrix the caller set is put back after drawing.
    EXPECT_EQ(d3d.transforms.at(platform::video::TD3DTransformState::D3DTRANSFORMSTATE_WORLD), world);
}

TEST(MeshFile, TrianglesAreGroupedByMaterialSlot) {
    Loaded l("cube_in_frame.x");
    TCD3DFileObject* cube = l.mesh.FindFrame("Cube");
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->MaterialCount(), 2u);
    EXPECT_TRUE(cube->Transparent());  // the glass has alpha 0.5
    TD3DMaterial7 material;
    int32_t texture_index = -1;
    uint32_t count = 0, first = 0;
    std::string texture;
    ASSERT_TRUE(cube->GetMaterial(1, material, texture_index, count, first, texture));
    // count and first are counted in indices: 12 indices from 24 is the two glass faces, after the
    // hull's 24 indices for four faces of two triangles each.
    EXPECT_EQ(count, 12u);
    EXPECT_EQ(first, 24u);
    EXPECT_EQ(texture, "");
    ASSERT_TRUE(cube->GetMaterial(0, material, texture_index, count, first, texture));
    EXPECT_EQ(count, 24u);
    EXPECT_EQ(texture, "hull.bmp");
    EXPECT_EQ(texture_index, 0);
    // The cube has only slots 0 and 1, so slot 2 is refused.
    EXPECT_FALSE(cube->GetMaterial(2, material, texture_index, count, first, texture));
    // Faces 0, 1, 3, 5 (hull) then faces 2, 4 (glass), each quad fanned from its first corner.
    std::vector<uint32_t> expected{0, 3, 2, 0, 2, 1, 4, 5, 6, 4, 6, 7, 1, 2, 6, 1, 6, 5, 3, 0, 4, 3, 4, 7,
                                   0, 1, 5, 0, 5, 4, 2, 3, 7, 2, 7, 6};
    EXPECT_EQ(Indices_Of(*cube), expected);

    l.mesh.Render();
    auto draws = l.device.d3d.Calls_Of(Kind::DrawIndexedPrimitive);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0]->indices.size(), 24u);
    EXPECT_EQ(draws[1]->indices.size(), 12u);
    // The glass draw carries the face 0, 1, 5 just as it appears in the expected list, so the mesh
    // keeps its own vertex numbers here.
    EXPECT_EQ(draws[1]->indices[0], 0u);
    EXPECT_EQ(draws[1]->indices[2], 5u);
    auto materials = l.device.d3d.Calls_Of(Kind::SetMaterial);
    ASSERT_GE(materials.size(), 2u);
    // The hull is drawn with its own diffuse colour and power, and the glass keeps its alpha of
    // 0.5.
    EXPECT_EQ(materials[0]->material.diffuse.r, 0.5f);
    EXPECT_EQ(materials[0]->material.power, 8.0f);
    EXPECT_EQ(materials[1]->material.diffuse.a, 0.5f);
}

TEST(MeshFile, TexturesNamedInAnotherLetterCaseAreLoaded) {
    Loaded l("letter_case.x");
    // Textures named in a letter case other than the one used on disk are still loaded.
    EXPECT_EQ(l.device.surfaces, (std::vector<std::string>{"Hull.bmp", "Deck.bmp"}));
}

TEST(MeshFile, RadiusAndFramesOfAKnownMesh) {
    Loaded l("cube_in_frame.x");
    EXPECT_FLOAT_EQ(l.mesh.GetRadius(), std::sqrt(123.0f));  // the cube's far corner (11, 1, 1)
    // An empty frame name finds the root.
    EXPECT_EQ(l.mesh.FindFrame(""), l.mesh.Root());
    EXPECT_EQ(l.mesh.Root()->GetName(), "D3DFile_Root");
    ASSERT_NE(l.mesh.FindFrame("Body"), nullptr);
    // Body's x offset of 10 added to the cube's corner at x = 1 gives 11, and 11² + 1² + 1² = 123.
    EXPECT_EQ(l.mesh.FindFrame("Body")->GetMatrix().m[3][0], 10.0f);
    // Frame names are matched with case, unlike the file names in the lookup test.
    EXPECT_EQ(l.mesh.FindFrame("body"), nullptr);
    EXPECT_EQ(l.mesh.FindFrame("Nothing"), nullptr);
}

TEST(MeshFile, FrameMatricesAreMirroredInZ) {
    Loaded l("translated_frame.x");
    TCD3DFileObject* moved = l.mesh.FindFrame("Moved");
    ASSERT_NE(moved, nullptr);
    const TD3DMatrix& m = moved->GetMatrix();
    // x and y are kept and z comes back negated.
    EXPECT_EQ(m.m[3][0], 1.0f);
    EXPECT_EQ(m.m[3][1], 2.0f);
    EXPECT_EQ(m.m[3][2], -3.0f);
}

TEST(MeshFile, PentagonAndTooFewNormals) {
    Loaded pentagon("pentagon.x");
    TCD3DFileObject* p = pentagon.mesh.FindFrame("Pentagon");
    ASSERT_NE(p, nullptr);
    // The five corners are fanned from corner 0 into three triangles.
    EXPECT_EQ(Indices_Of(*p), (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 0, 3, 4}));
    EXPECT_EQ(p->MaterialCount(), 1u);
    EXPECT_FALSE(p->Transparent());

    Loaded tri("too_few_normals.x");
    // When a mesh has too few normals, every vertex gets the normal (0, 0, 1).
    for (const auto& v : tri.mesh.FindFrame("Tri")->GetMeshGeometry().Vertices) {
        EXPECT_EQ(v.nx, 0.0f);
        EXPECT_EQ(v.ny, 0.0f);
        EXPECT_EQ(v.nz, 1.0f);
    }
}

TEST(MeshFile, RenderRestoresTheStatesItFound) {
    struct Case {
        bool alpha_test_before;
        bool can_alpha_test;
    } cases[] = {{false, true}, {true, true}, {false, false}};
    for (const auto& c : cases) {
        Loaded l("opaque_and_glass.x");
        l.device.can_alpha_test = c.can_alpha_test;
        l.device.cache.Set_Alpha_Test(c.alpha_test_before);
        l.device.cache.Set_Src_Blend(2);
        l.device.d3d.Clear_Calls();
        TD3DMaterial7 before;
        Init_Material(before, 0.25f, 0.5f, 0.75f, 1);
        l.device.d3d.SetMaterial(before);
        // A uniform scale of 3 differs from identity, so a world matrix that was not restored
        // would show.
        TD3DMatrix world{};
        world.m[0][0] = world.m[1][1] = world.m[2][2] = world.m[3][3] = 3;
        l.device.d3d.SetTransform(platform::video::TD3DTransformState::D3DTRANSFORMSTATE_WORLD, world);

        l.mesh.Render();

        const auto& states = l.device.d3d.render_states;
        // Afterwards alpha testing is on only if it was on before and the device can do it.
        EXPECT_EQ(l.device.cache.alpha_test, c.alpha_test_before && c.can_alpha_test);
        if (states.count(TD3DRenderStateType::D3DRENDERSTATE_ALPHATESTENABLE)) {
            EXPECT_EQ(states.at(TD3DRenderStateType::D3DRENDERSTATE_ALPHATESTENABLE), l.device.cache.alpha_test ? 1u : 0u);
        }
        // The blend states are left at blending off, source 2 as set before, and destination 1.
        EXPECT_EQ(states.at(TD3DRenderStateType::D3DRENDERSTATE_ALPHABLENDENABLE), 0u);
        EXPECT_EQ(states.at(TD3DRenderStateType::D3DRENDERSTATE_SRCBLEND), 2u);
        EXPECT_EQ(states.at(TD3DRenderStateType::D3DRENDERSTATE_DESTBLEND), 1u);
        // The cache agrees with the device for every state the drawing touched.
        EXPECT_EQ(states.at(TD3DRenderStateType::D3DRENDERSTATE_ALPHAREF), l.device.cache.alpha_ref);
        EXPECT_EQ(states.at(TD3DRenderStateType::D3DRENDERSTATE_ALPHAFUNC), l.device.cache.alpha_func);
        // The alpha reference Render leaves is 8, and the device matches the cache for it.
        EXPECT_EQ(l.device.cache.alpha_ref, 8u);
        // The caller's material and world matrix are both restored.
        EXPECT_EQ(l.device.d3d.material, before);
        EXPECT_EQ(l.device.d3d.transforms.at(platform::video::TD3DTransformState::D3DTRANSFORMSTATE_WORLD), world);
        // Alpha testing was on in the transparent pass only when the device can do it.
        size_t test_on = First_State_Set(l.device.d3d, TD3DRenderStateType::D3DRENDERSTATE_ALPHATESTENABLE, 1);
        // Render switches alpha testing on only when the device can do it and it was not already
        // on.
        EXPECT_EQ(test_on < l.device.d3d.calls.size(), c.can_alpha_test && !c.alpha_test_before);
    }
}

TEST(MeshFile, TextureHelpers) {
    Loaded l("opaque_and_glass.x");
    std::string last;
    int32_t count = 0;
    // Walks the frames from the root, counting texture names and keeping the last one found:
    // glass.bmp, the mesh's only texture.
    l.mesh.CountTextureNames(l.mesh.Root(), last, count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(last, "glass.bmp");

    TCD3DFileObject* hull = l.mesh.FindFrame("Hull");
    ASSERT_NE(hull, nullptr);
    EXPECT_FALSE(hull->Transparent());
    // An empty name marks no frame. "GLASS.BMP" marks only the canopy, so the match ignores case.
    l.mesh.MarkTransparentFrames(l.mesh.Root(), "");
    EXPECT_FALSE(hull->Transparent());
    l.mesh.MarkTransparentFrames(l.mesh.Root(), "GLASS.BMP");
    EXPECT_FALSE(hull->Transparent());
    EXPECT_TRUE(l.mesh.FindFrame("Canopy")->Transparent());

    // An override texture replaces every slot's texture, set once per frame.
    l.device.surfaces = {"a.bmp", "b.bmp"};
    // Setting an override on the root reaches every frame below it.
    l.mesh.SetOverrideTexture(l.mesh.Root(), 2);
    EXPECT_EQ(hull->OverrideTexture(), 2);
    EXPECT_EQ(l.mesh.FindFrame("Canopy")->OverrideTexture(), 2);
    l.mesh.Render();
    auto textures = l.device.d3d.Calls_Of(Kind::SetTexture);
    // Both frames draw with the second surface, handle 102, and the last call sets no texture.
    ASSERT_EQ(textures.size(), 3u);  // hull, canopy, and clearing it at the end
    EXPECT_EQ(textures[0]->texture, platform::video::TTexture_Handle{102});
    EXPECT_EQ(textures[1]->texture, platform::video::TTexture_Handle{102});
    EXPECT_FALSE(textures[2]->texture);

    // The transparent texture index is only stored and read back.
    l.mesh.SetTransparentTexture(7);
    EXPECT_EQ(l.mesh.TransparentTexture(), 7);
}

TEST(MeshFile, MoreThan65536VerticesAreDrawnInPiecesOf16BitIndices) {
    Fake_Mesh_Device device;
    const uint32_t n = 70000;
    std::vector<TD3DVector> positions(n);
    for (uint32_t i = 0; i < n; ++i) positions[i] = {float(i), float(i % 7), 0};
    std::vector<std::array<uint32_t, 3>> triangles;
    // Triangles of three consecutive vertices: i runs 0, 3, … 69996, giving 23333 triangles.
    for (uint32_t i = 0; i + 2 < n; i += 3) triangles.push_back({i, i + 1, i + 2});
    // One more triangle joins vertices on both sides of the 65536 boundary, so it cannot share a
    // piece with only the vertices near it.
    triangles.push_back({0, 69999, 65536});
    TCD3DFileObject frame(&device, "Big");
    frame.SetMeshGeometry(positions, triangles.size());
    frame.AddFace(0, triangles);
    frame.Render(false);

    std::vector<std::array<float, 3>> drawn;
    // Each piece must hold at most 65536 vertices, and its indices must stay inside that piece.
    for (const auto* call : device.d3d.Calls_Of(Kind::DrawIndexedPrimitive)) {
        EXPECT_LE(call->vertices.size(), 65536u);
        for (uint16_t i : call->indices) ASSERT_LT(i, call->vertices.size());
        for (uint16_t i : call->indices) drawn.push_back({call->vertices[i].x, call->vertices[i].y, call->vertices[i].z});
    }
    // 23334 triangles give 70002 drawn corners. All triangles are drawn in their original order,
    // with their original positions.
    ASSERT_EQ(drawn.size(), triangles.size() * 3);
    for (size_t t = 0; t < triangles.size(); ++t)
        for (size_t k = 0; k < 3; ++k) {
            const auto& p = positions[triangles[t][k]];
            ASSERT_EQ(drawn[3 * t + k], (std::array<float, 3>{p.x, p.y, p.z})) << t;
        }
}

TEST(MeshFile, SlotsBeyondSixteenAndBadIndicesAddNothing) {
    Fake_Mesh_Device device;
    std::vector<TD3DVector> positions(3);
    TCD3DFileObject frame(&device, "F");
    frame.SetMeshGeometry(positions, 3);
    std::vector<std::array<uint32_t, 3>> good{{0, 1, 2}}, bad{{0, 1, 3}};
    // Slot 16 is past the last slot and the index 3 is past the three vertices, so neither call
    // adds a face.
    frame.AddFace(16, good);
    frame.AddFace(0, bad);
    EXPECT_TRUE(frame.GetMeshGeometry().Indices.empty());
    frame.AddFace(1, good);
    // Slot 0 filled after slot 1 is still placed first, so slot 1 starts at index 3.
    frame.AddFace(0, good);  // filled late: still before slot 1
    EXPECT_EQ(frame.MaterialCount(), 2u);
    TD3DMaterial7 m;
    int32_t ti;
    uint32_t count, first;
    std::string name;
    ASSERT_TRUE(frame.GetMaterial(1, m, ti, count, first, name));
    EXPECT_EQ(first, 3u);
    EXPECT_EQ(count, 3u);
}

}  // namespace
