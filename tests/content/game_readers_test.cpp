// The generated meshes and pictures read through the game's own X parser and image decoders.
// Each check is compiled only once its reader is part of the build.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content_files.h"

#if __has_include("platform/xfile/x_file.h")
#include "platform/xfile/x_file.h"
#define KESTRUNE_HAVE_XFILE 1
#endif
#if __has_include("platform/image/decoded_image.h")
#include "platform/image/decoded_image.h"
#define KESTRUNE_HAVE_IMAGE 1
#endif

namespace {
namespace fs = std::filesystem;
using namespace content_test;

#ifdef KESTRUNE_HAVE_XFILE
// Walks a frame and then its children depth first, counting each frame that holds a mesh and
// checking that mesh's geometry. It gathers the non-empty texture names of the materials into a
// set, so a texture named by several materials or meshes is checked only once.
void Collect(const xfile::TX_Frame& frame, size_t& meshes, std::set<std::string>& textures, const fs::path& path) {
    if (frame.Mesh) {
        ++meshes;
        const auto& m = *frame.Mesh;
        EXPECT_FALSE(m.Triangles.empty()) << path;
        EXPECT_TRUE(m.Normals_From_File) << path;
        EXPECT_EQ(m.Texture_Coords.size(), m.Vertices.size()) << path;
        EXPECT_FALSE(m.Materials.empty()) << path;
        for (const auto& mat : m.Materials)
            if (!mat.Texture_File_Name.empty()) textures.insert(mat.Texture_File_Name);
    }
    for (const auto& child : frame.Children) Collect(child, meshes, textures, path);
}

TEST(Game_Readers, every_mesh_parses_with_normals_uvs_and_its_textures) {
    const auto files = Files_With_Extension(Game_Dir() / "xfiles", ".x");
    ASSERT_FALSE(files.empty());
    for (const auto& path : files) {
        const auto result = xfile::Parse_X_File(Read_Text(path));
        // ASSERT stops the whole test at the first file that fails to parse, so the files after it
        // go unchecked in that run.
        ASSERT_TRUE(result.Ok()) << path << ": " << result.Error;
        EXPECT_TRUE(result.File->Warnings.empty()) << path << ": " << result.File->Warnings.front();
        size_t meshes = 0;
        std::set<std::string> textures;
        for (const auto& frame : result.File->Frames) Collect(frame, meshes, textures, path);
        // A file counts as failing here when no frame at any depth holds a mesh.
        EXPECT_GE(meshes, 1u) << path;
        // Texture names are resolved against the Images folder of the program folder.
        for (const auto& texture : textures) EXPECT_TRUE(fs::is_regular_file(Game_Dir() / "Images" / texture)) << path << ": " << texture;
    }
}
#endif

#ifdef KESTRUNE_HAVE_IMAGE
TEST(Game_Readers, every_picture_decodes) {
    size_t pictures = 0;
    for (const char* extension : {".bmp", ".tga", ".jpg"})
        for (const auto& path : Files_With_Extension(Game_Dir() / "Images", extension)) {
            const auto bytes = Read_Bytes(path);
            const auto result = platform::image::Decode_Image(path.filename().string(), bytes);
            EXPECT_TRUE(result.ok) << path << ": " << result.error;
            ++pictures;
        }
    // Every file tried is counted, whether it decoded or not, so this bound catches pictures
    // missing from the folder rather than decode failures.
    EXPECT_GE(pictures, 90u);
}
#endif

}  // namespace
