/*
 * Checks the text X-file reader. Load_X_File reads a fixture and Parse_X_File parses text in
 * memory; both return a result whose File holds the frame tree, meshes and warnings for what was
 * repaired or left out, and whose Error names why a file was refused. The tests cover fanned
 * polygons, row-vector frame matrices, computed normals, material references resolved by name in
 * any letter case, dropped faces, and the limits that refuse malformed input.
 */
#include "platform/xfile/x_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/math/d3d_math.h"
#include "support/temp_folder.h"

namespace {

using xfile::TX_File;
using xfile::TX_Frame;
using xfile::TX_Triangle;

// A failed load is reported with its error but still returns an empty TX_File. The caller's ASSERT
// on the frame count then stops the test instead of reading a missing file.
TX_File Load(const char* name) {
    auto result = xfile::Load_X_File(test_support::Fixture_Path(std::string("xfile/") + name));
    EXPECT_TRUE(result.Ok()) << result.Error;
    return result.Ok() ? *result.File : TX_File{};
}

// A five-vertex face is fanned from its first vertex into (0,1,2), (0,2,3) and (0,3,4), and the
// two-vertex face adds nothing. Face_Count counts faces as read, not triangles, and no warning
// comes of the short face.
TEST(XFile, PentagonIsFannedAndTwoVertexFaceGivesNothing) {
    TX_File file = Load("pentagon.x");
    ASSERT_EQ(file.Frames.size(), 1u);
    const TX_Frame& node = file.Frames[0];
    EXPECT_EQ(node.Name, "Pentagon");
    ASSERT_TRUE(node.Mesh);
    EXPECT_EQ(node.Mesh->Face_Count, 2u);
    std::vector<TX_Triangle> expected{{{0, 1, 2}, 0}, {{0, 2, 3}, 0}, {{0, 3, 4}, 0}};
    EXPECT_EQ(node.Mesh->Triangles, expected);
    EXPECT_TRUE(file.Warnings.empty());
}

// The translation 1, 2, 3 sits in row 3 with column 3 zero, so the file's matrix is stored
// untransposed. The inner frame has no matrix of its own and gets the identity.
TEST(XFile, FrameMatrixKeepsTheFilesRowVectorLayout) {
    TX_File file = Load("translated_frame.x");
    ASSERT_EQ(file.Frames.size(), 1u);
    const TD3DMatrix& m = file.Frames[0].Matrix;
    EXPECT_EQ(m.m[3][0], 1.0f);
    EXPECT_EQ(m.m[3][1], 2.0f);
    EXPECT_EQ(m.m[3][2], 3.0f);
    EXPECT_EQ(m.m[3][3], 1.0f);
    EXPECT_EQ(m.m[0][3], 0.0f);
    EXPECT_EQ(m.m[2][3], 0.0f);
    ASSERT_EQ(file.Frames[0].Children.size(), 1u);
    EXPECT_EQ(file.Frames[0].Children[0].Name, "Inner");
    EXPECT_EQ(file.Frames[0].Children[0].Matrix, Identity_Matrix());
}

// lo and hi start at 0, so reaching −1 and 1 shows the cube spans the unit range.
TEST(XFile, KnownMeshInAFrame) {
    TX_File file = Load("cube_in_frame.x");
    ASSERT_EQ(file.Frames.size(), 1u);
    const TX_Frame& body = file.Frames[0];
    EXPECT_EQ(body.Name, "Body");
    EXPECT_EQ(body.Matrix.m[3][0], 10.0f);
    ASSERT_EQ(body.Children.size(), 1u);
    const auto& mesh = *body.Children[0].Mesh;
    EXPECT_EQ(body.Children[0].Name, "Cube");
    ASSERT_EQ(mesh.Vertices.size(), 8u);
    float lo = 0, hi = 0;
    for (const auto& v : mesh.Vertices)
        for (float c : {v.x, v.y, v.z}) lo = std::min(lo, c), hi = std::max(hi, c);
    EXPECT_EQ(lo, -1.0f);
    EXPECT_EQ(hi, 1.0f);
    // Each of the six quads fans into two triangles, so triangle t comes from face t/2. The check
    // below puts triangles 4, 5, 8 and 9 on material 1.
    EXPECT_EQ(mesh.Triangles.size(), 12u);
    ASSERT_EQ(mesh.Materials.size(), 2u);
    EXPECT_EQ(mesh.Materials[0].Name, "Hull");
    EXPECT_EQ(mesh.Materials[0].Texture_File_Name, "hull.bmp");
    EXPECT_EQ(mesh.Materials[0].Power, 8.0f);
    EXPECT_EQ(mesh.Materials[1].Face_Color[3], 0.5f);
    // Faces 2 and 4 use the glass; each gave two triangles.
    for (size_t t = 0; t < mesh.Triangles.size(); ++t)
        EXPECT_EQ(mesh.Triangles[t].Material, (t / 2 == 2 || t / 2 == 4) ? 1u : 0u) << t;
    // No normals in the file: computed, one unit normal per vertex pointing away from the centre.
    EXPECT_FALSE(mesh.Normals_From_File);
    ASSERT_EQ(mesh.Normals.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        const auto& n = mesh.Normals[i];
        const auto& v = mesh.Vertices[i];
        // A positive dot product with the vertex of a cube centred on the origin means the normal
        // points outward.
        EXPECT_NEAR(n.x * n.x + n.y * n.y + n.z * n.z, 1.0, 1e-5);
        EXPECT_GT(n.x * v.x + n.y * v.y + n.z * v.z, 0.0f) << "normal " << i << " points inward";
    }
}

// Blue and Red come in by name and the third material is declared inline without one, so its Name
// is empty. Materials follow the list's order, and each triangle's Material indexes it.
TEST(XFile, MaterialsReferencedByNameAndInline) {
    TX_File file = Load("materials_by_name.x");
    ASSERT_EQ(file.Frames.size(), 1u);
    const auto& mesh = *file.Frames[0].Children.at(0).Mesh;
    ASSERT_EQ(mesh.Materials.size(), 3u);
    EXPECT_EQ(mesh.Materials[0].Name, "Blue");
    EXPECT_EQ(mesh.Materials[0].Texture_File_Name, "Blue.JPG");
    EXPECT_EQ(mesh.Materials[0].Specular[2], 0.3f);
    EXPECT_EQ(mesh.Materials[1].Name, "Red");
    EXPECT_EQ(mesh.Materials[1].Face_Color[0], 1.0f);
    EXPECT_EQ(mesh.Materials[2].Name, "");
    EXPECT_EQ(mesh.Materials[2].Face_Color[1], 1.0f);
    ASSERT_EQ(mesh.Triangles.size(), 3u);
    EXPECT_EQ(mesh.Triangles[0].Material, 1u);
    EXPECT_EQ(mesh.Triangles[1].Material, 0u);
    EXPECT_EQ(mesh.Triangles[2].Material, 2u);
    ASSERT_EQ(mesh.Texture_Coords.size(), 4u);
    EXPECT_EQ(mesh.Texture_Coords[2][0], 1.0f);
    EXPECT_EQ(mesh.Texture_Coords[2][1], 1.0f);
}

// Fewer normals than vertices are discarded and recomputed with one warning. A flat triangle in
// the xy plane gets (0,0,1) at each vertex.
TEST(XFile, TooFewNormalsAreReplacedByComputedOnes) {
    TX_File file = Load("too_few_normals.x");
    const auto& mesh = *file.Frames.at(0).Mesh;
    EXPECT_FALSE(mesh.Normals_From_File);
    ASSERT_EQ(mesh.Normals.size(), 3u);
    for (const auto& n : mesh.Normals) EXPECT_EQ(n, (TD3DVector{0, 0, 1}));
    EXPECT_EQ(file.Warnings.size(), 1u);
}

// Faces indexing past the vertices are dropped and counted in one warning. The file's normals are
// still used.
TEST(XFile, FacesWithBadIndicesAreDroppedAndReported) {
    TX_File file = Load("bad_faces.x");
    const auto& mesh = *file.Frames.at(0).Mesh;
    std::vector<TX_Triangle> expected{{{0, 1, 2}, 0}, {{2, 1, 0}, 0}};
    EXPECT_EQ(mesh.Triangles, expected);
    EXPECT_TRUE(mesh.Normals_From_File);
    ASSERT_EQ(file.Warnings.size(), 1u);
    EXPECT_NE(file.Warnings[0].find("1 faces dropped"), std::string::npos) << file.Warnings[0];
}

// Template declarations, unknown objects with nested braces, # and // comments whose braces do not
// count, a GUID after a frame name, unknown data inside a frame or mesh and a bare reference in a
// frame are all skipped. A list whose only reference resolves to nothing keeps Has_Material_List
// with no materials and warns once, naming it.
TEST(XFile, UnknownObjectsCommentsAndStrayValuesAreSkipped) {
    auto result = xfile::Parse_X_File(
        "xof 0303txt 0032\r\n"
        "template Odd { <11111111-2222-3333-4444-555555555555> array DWORD v[2]; [...] }\r\n"
        "AnimationSet Spin { Animation { { Body } AnimationKey { 0; 1; 0; 4; 1, 0, 0, 0;;; } } }\r\n"
        "# a comment { with braces\r\n"
        "Frame Body <AAAAAAAA-0000-0000-0000-000000000000> { // another {\r\n"
        "  VertexColors { 0; }\r\n"
        "  { Elsewhere }\r\n"
        "  Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;;\r\n"
        "    VertexDuplicationIndices { 3; 3; 0, 1, 2; }\r\n"
        "    MeshMaterialList { 1; 1; 0;; { Missing } }\r\n"
        "  }\r\n"
        "}\r\n");
    ASSERT_TRUE(result.Ok()) << result.Error;
    const auto& body = result.File->Frames.at(0);
    EXPECT_EQ(body.Name, "Body");
    ASSERT_EQ(body.Children.size(), 1u);
    const auto& mesh = *body.Children[0].Mesh;
    EXPECT_EQ(mesh.Triangles.size(), 1u);
    EXPECT_TRUE(mesh.Has_Material_List);
    EXPECT_TRUE(mesh.Materials.empty());  // the reference names nothing in the file
    ASSERT_EQ(result.File->Warnings.size(), 1u);
    EXPECT_NE(result.File->Warnings[0].find("Missing"), std::string::npos);
}

// M's list resolves Later, defined after the mesh, and leaves out Missing with a warning; Inline
// is declared in the list. N then finds Inline by name, so a material declared inside a list is
// visible elsewhere.
TEST(XFile, ReferencesResolveForwardAndUnknownOnesAreLeftOut) {
    auto result = xfile::Parse_X_File(
        "xof 0303txt 0032\n"
        "Mesh M { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;;\n"
        "  MeshMaterialList { 3; 1; 0;; { Later } { Missing } Material Inline { 0;1;0;1;; 0; 0;0;0;; 0;0;0;; } } }\n"
        "Mesh N { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;;\n"
        "  MeshMaterialList { 1; 1; 0;; { Inline } } }\n"
        "Material Later { 1;0;0;1;; 0; 0;0;0;; 0;0;0;; }\n");
    ASSERT_TRUE(result.Ok()) << result.Error;
    const auto& m = result.File->Frames.at(0).Mesh->Materials;
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].Name, "Later");
    EXPECT_EQ(m[0].Face_Color[0], 1.0f);
    EXPECT_EQ(m[1].Name, "Inline");
    const auto& n = result.File->Frames.at(1).Mesh->Materials;
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].Face_Color[1], 1.0f);
    ASSERT_EQ(result.File->Warnings.size(), 1u);
    EXPECT_NE(result.File->Warnings[0].find("\"Missing\" not found"), std::string::npos) << result.File->Warnings[0];
}

// Face materials 0, 2, 1 against a list of two: the face on 2 is dropped. The remaining faces keep
// their own materials, 0 and 1.
TEST(XFile, FaceMaterialsOutsideTheListDropTheirFaces) {
    auto result = xfile::Parse_X_File(
        "xof 0303txt 0032\n"
        "Mesh M { 3; 0;0;0;, 1;0;0;, 0;1;0;; 3; 3;0,1,2;, 3;0,2,1;, 3;1,2,0;;\n"
        "  MeshMaterialList { 2; 3; 0, 2, 1;; Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; }\n"
        "                                      Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; } } }\n");
    ASSERT_TRUE(result.Ok()) << result.Error;
    std::vector<TX_Triangle> expected{{{0, 1, 2}, 0}, {{1, 2, 0}, 1}};
    EXPECT_EQ(result.File->Frames.at(0).Mesh->Triangles, expected);
}

// The list gives one face index for a mesh of two faces. Every triangle goes to material 0, but
// both materials are kept.
TEST(XFile, MaterialListNotMatchingTheFacesPutsEverythingOnTheFirstMaterial) {
    auto result = xfile::Parse_X_File(
        "xof 0303txt 0032\n"
        "Mesh M { 3; 0;0;0;, 1;0;0;, 0;1;0;; 2; 3;0,1,2;, 3;0,2,1;;\n"
        "  MeshMaterialList { 2; 1; 1;; Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; }\n"
        "                               Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; } } }\n");
    ASSERT_TRUE(result.Ok()) << result.Error;
    for (const auto& t : result.File->Frames.at(0).Mesh->Triangles) EXPECT_EQ(t.Material, 0u);
    EXPECT_EQ(result.File->Frames.at(0).Mesh->Materials.size(), 2u);
}

// Each vertex's x equals its index. In 16 bits, 69999 and 65536 would wrap to 4463 and 0, and the
// x check ties the index to the right vertex.
TEST(XFile, MoreThan65536VerticesKeepTheirFullIndices) {
    const uint32_t n = 70000;
    std::string text = "xof 0303txt 0032\nMesh Big {\n" + std::to_string(n) + ";\n";
    for (uint32_t i = 0; i < n; ++i) text += std::to_string(i) + ";0;0;,\n";
    text += "1;\n3;0,69999,65536;;\n}\n";
    auto result = xfile::Parse_X_File(text);
    ASSERT_TRUE(result.Ok()) << result.Error;
    const auto& mesh = *result.File->Frames.at(0).Mesh;
    EXPECT_EQ(mesh.Vertices.size(), n);
    ASSERT_EQ(mesh.Triangles.size(), 1u);
    EXPECT_EQ(mesh.Triangles[0].Index[1], 69999u);
    EXPECT_EQ(mesh.Triangles[0].Index[2], 65536u);
    EXPECT_EQ(mesh.Vertices[69999].x, 69999.0f);
}

// 100000 nested frames must fail with an error mentioning nesting.
TEST(XFile, DeeplyNestedFramesAreRefused) {
    std::string text = "xof 0303txt 0032\n";
    for (int i = 0; i < 100000; ++i) text += "Frame {";
    for (int i = 0; i < 100000; ++i) text += "}";
    auto result = xfile::Parse_X_File(text);
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.Error.find("nested"), std::string::npos) << result.Error;
}

// Pairs a fixture under xfile/malformed with a part of the error it must give.
struct TMalformed_Case {
    const char* file;
    const char* message;  // a part of the error
};

// Each fixture must fail with an error containing its message. rfind at position 0 checks that the
// error begins with the fixture's bare name, and some messages also carry a line number.
TEST(XFile, MalformedFilesAreRefusedWithAClearError) {
    const TMalformed_Case cases[] = {
        {"binary.x", "binary X files are not supported"},
        {"compressed.x", "compressed X files are not supported"},
        {"compressed_b.x", "compressed X files are not supported"},
        {"not_x.x", "not an X file"},
        {"short_header.x", "not an X file"},
        {"old_version.x", "unsupported X file version"},
        {"truncated.x", "line 5: unexpected end of file (vertex expected)"},
        {"huge_count.x", "more than the file holds"},
        {"negative_count.x", "vertex count is not a whole number"},
        {"word_for_number.x", "vertex is not a number"},
        {"float_overflow.x", "vertex is not a number"},
        {"not_a_number.x", "vertex is not a number"},
        {"unclosed_frame.x", "unexpected end of file"},
        {"unterminated_string.x", "unterminated string"},
        {"unterminated_guid.x", "unterminated GUID"},
        {"huge_face.x", "more than the file holds"},
        {"stray_close.x", "object expected"},
        {"matrix_17.x", "frame \"Turret\": its matrix has 17 numbers, not 16"},
        {"matrix_15.x", "frame \"Turret\": its matrix has 15 numbers, not 16"},
    };
    for (const auto& c : cases) {
        auto result = xfile::Load_X_File(test_support::Fixture_Path(std::string("xfile/malformed/") + c.file));
        EXPECT_FALSE(result.Ok()) << c.file;
        EXPECT_NE(result.Error.find(c.message), std::string::npos) << c.file << ": " << result.Error;
        EXPECT_EQ(result.Error.rfind(c.file, 0), 0u) << "the error names the file: " << result.Error;
    }
}

// The reference { HULL } finds Hull, and template names match in any case, with no warnings.
TEST(XFile, TemplateAndMaterialNamesMatchInAnyLetterCase) {
    TX_File file = Load("letter_case.x");
    ASSERT_EQ(file.Frames.size(), 1u);
    const TX_Frame& ship = file.Frames[0];
    EXPECT_EQ(ship.Name, "Ship");
    EXPECT_EQ(ship.Matrix.m[3][2], 6.0f);
    ASSERT_EQ(ship.Children.size(), 1u);
    ASSERT_TRUE(ship.Children[0].Mesh);
    const auto& mesh = *ship.Children[0].Mesh;
    ASSERT_EQ(mesh.Materials.size(), 2u);
    EXPECT_EQ(mesh.Materials[0].Texture_File_Name, "Hull.bmp");  // "{ HULL }" finds "Hull"
    EXPECT_EQ(mesh.Materials[0].Power, 4.0f);
    EXPECT_EQ(mesh.Materials[1].Texture_File_Name, "Deck.bmp");
    EXPECT_EQ(mesh.Triangles, (std::vector<TX_Triangle>{{{0, 1, 2}, 1}}));
    EXPECT_EQ(mesh.Texture_Coords.size(), 3u);
    EXPECT_TRUE(file.Warnings.empty());
}

// A missing file gives "cannot open", and a folder passed as the path also fails.
TEST(XFile, MissingFileIsAnError) {
    auto result = xfile::Load_X_File(test_support::Fixture_Path("xfile/no_such_mesh.x"));
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.Error.find("cannot open"), std::string::npos);
    EXPECT_FALSE(xfile::Load_X_File(test_support::Fixture_Path("xfile")).Ok());  // a folder
}

}  // namespace
