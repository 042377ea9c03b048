#pragma once
// Our reader of X-format mesh files in their text form ("xof 0302txt" / "xof 0303txt").
//
// It reads frames, frame matrices, meshes (vertices, faces, material lists, materials inline and
// referenced by name, texture file names, normals, texture coordinates) into a plain tree; every
// other object and every template is skipped. Faces of more than three vertices are fanned into
// triangles. The binary and compressed forms are refused. A malformed file gives an error, never a
// crash or a hang: every count is bounded by what the file holds. Template names and material
// references match in any letter case, as exporters write them.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/d3d_types.h"

namespace xfile {

struct TX_Material {
    std::string Name;                           // empty for an unnamed inline material
    std::array<float, 4> Face_Color{1, 1, 1, 1};  // red, green, blue, alpha
    float Power = 0;
    std::array<float, 3> Specular{};
    std::array<float, 3> Emissive{};
    std::string Texture_File_Name;  // empty when the material has none
};

// One triangle of a mesh: three vertex indices (each below the mesh's vertex count) and the
// material number the face it came from uses (an index into the mesh's materials, or 0 when the
// mesh has no usable per-face material list).
struct TX_Triangle {
    std::array<uint32_t, 3> Index{};
    uint32_t Material = 0;
    friend bool operator==(const TX_Triangle&, const TX_Triangle&) = default;
};

struct TX_Mesh {
    std::vector<TD3DVector> Vertices;
    // One normal per vertex: from the file when it gives one per vertex, else computed.
    std::vector<TD3DVector> Normals;
    bool Normals_From_File = false;
    // One (u, v) per vertex, or none when the file gives none or not one per vertex.
    std::vector<std::array<float, 2>> Texture_Coords;
    // Triangles grouped as the file orders its faces (a fanned face stays together).
    std::vector<TX_Triangle> Triangles;
    uint32_t Face_Count = 0;  // faces in the file, before fanning and dropping
    // The mesh's material list in order (inline ones and resolved references); empty when none.
    std::vector<TX_Material> Materials;
    bool Has_Material_List = false;
};

// A node of the tree: a frame (matrix and children) or, when Mesh is set, a mesh (then the matrix
// is the identity and there are no children). Nodes keep the file's order.
struct TX_Frame {
    std::string Name;
    TD3DMatrix Matrix;  // as the file writes it: row vectors, translation in the fourth row
    std::vector<TX_Frame> Children;
    std::optional<TX_Mesh> Mesh;

    TX_Frame();
};

struct TX_File {
    std::vector<TX_Frame> Frames;       // the top-level frames and meshes in file order
    std::vector<std::string> Warnings;  // what was dropped (bad faces, unresolved references ...)
};

struct TX_Parse_Result {
    std::optional<TX_File> File;  // set on success
    std::string Error;            // why the file was refused, with its line when known

    bool Ok() const { return File.has_value(); }
};

// Parses the whole text of an X file.
TX_Parse_Result Parse_X_File(std::string_view text);

// Reads and parses a file; a file that cannot be read is an error.
TX_Parse_Result Load_X_File(const std::filesystem::path& path);

// Vertex normals of a triangle list: each vertex sums the unit normals (p1 - p0) x (p2 - p1) of the
// triangles using it (degenerate triangles add nothing); a sum shorter than 0.1 becomes (0, 0, 1);
// every sum is then normalised.
std::vector<TD3DVector> Compute_Vertex_Normals(const std::vector<TD3DVector>& vertices,
                                               const std::vector<TX_Triangle>& triangles);

}  // namespace xfile
