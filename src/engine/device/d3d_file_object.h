#pragma once
// One frame of a loaded mesh: either a transform node with children, or a mesh with its own
// vertices, triangle indices grouped by material slot, and up to 16 material slots.
//
// Indices are 32-bit, so a mesh may have any number of vertices; the device takes 16-bit indices,
// so a mesh of more than 65,536 vertices is drawn in pieces, each with its own vertices.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/math/d3d_types.h"
#include "platform/video/d3d_records.h"

class TMesh_Device;

class TCD3DFileObject {
public:
    static constexpr uint32_t Max_Materials = 16;

    struct TMaterial_Slot {
        TD3DMaterial7 Material;
        std::string TextureName;
        uint32_t IndexCount = 0;   // indices of the index array that belong to this slot
        int32_t TextureIndex = 0;  // into the device's surface list, 0 when none
    };

    TCD3DFileObject(TMesh_Device* device, std::string name);
    ~TCD3DFileObject();
    TCD3DFileObject(const TCD3DFileObject&) = delete;
    TCD3DFileObject& operator=(const TCD3DFileObject&) = delete;

    // Positions copied (normals and texture coordinates 0); room for TriangleCount triangles.
    int SetMeshGeometry(std::span<const TD3DVector> positions, size_t triangle_count);
    // Appends the triangles to the slot's index range. A slot of 16 or more adds nothing; a
    // triangle with an index outside the vertices is skipped.
    void AddFace(uint32_t slot, std::span<const std::array<uint32_t, 3>> triangles);
    // A slot below 16: stores the material and texture; a diffuse alpha below 1 makes the frame
    // transparent. The material count is not changed.
    void SetMaterial(uint32_t slot, const TD3DMaterial7& material, int32_t texture_index, const std::string& texture_name);
    // False when the slot is not below the material count.
    bool GetMaterial(uint32_t slot, TD3DMaterial7& material, int32_t& texture_index, uint32_t& index_count,
                     uint32_t& first_index, std::string& texture_name) const;
    // The vertices and the triangle list, slot after slot (slot m starts at the sum of the
    // earlier slots' index counts).
    struct TMesh_Geometry {
        std::span<const TD3DVertex> Vertices;
        std::span<const uint32_t> Indices;
    };
    TMesh_Geometry GetMeshGeometry() const { return {vertices_, indices_}; }
    // One per vertex; a list of another length is ignored.
    void SetNormals(std::span<const TD3DVector> normals);
    void SetTextureCoords(std::span<const std::array<float, 2>> coords);
    void ComputeNormals();

    void AddChild(std::unique_ptr<TCD3DFileObject> frame);
    void SetMatrix(const TD3DMatrix& matrix) { matrix_ = matrix; }
    TD3DMatrix& GetMatrix() { return matrix_; }
    const std::string& GetName() const { return name_; }
    TCD3DFileObject* GetNext() const { return next_.get(); }
    TCD3DFileObject* GetChild() const { return child_.get(); }

    bool HasGeometry() const { return has_geometry_; }
    uint32_t MaterialCount() const { return material_count_; }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on) { transparent_ = on; }
    int32_t OverrideTexture() const { return override_texture_; }
    void SetOverrideTexture(int32_t texture_index) { override_texture_ = texture_index; }

    // Draws this frame, its descendants and its following siblings for one pass.
    void Render(bool transparent_pass);

private:
    // What one DrawIndexedPrimitive call takes: a slot's indices as 16-bit, and, for meshes of
    // more than 65,536 vertices, the piece's own vertices.
    struct TDraw_Batch {
        uint32_t Slot = 0;
        std::vector<TD3DVertex> Vertices;  // empty: the frame's vertices
        std::vector<uint16_t> Indices;
    };

    void Render_Geometry();
    void Build_Batches();
    void Log_Error(const char* what, int32_t code);

    TMesh_Device* device_;
    std::unique_ptr<TCD3DFileObject> next_;
    std::unique_ptr<TCD3DFileObject> child_;
    std::string name_;
    TD3DMatrix matrix_;
    bool has_geometry_ = false;
    std::vector<TD3DVertex> vertices_;
    std::vector<uint32_t> indices_;
    size_t expected_indices_ = 0;  // three per triangle given to SetMeshGeometry
    uint32_t material_count_ = 0;
    std::array<TMaterial_Slot, Max_Materials> materials_{};
    bool transparent_ = false;
    int32_t override_texture_ = 0;

    std::vector<TDraw_Batch> batches_;
    bool batches_valid_ = false;
};
