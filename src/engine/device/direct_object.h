/*
 * Declares the generated-mesh component. Its settings go through Change, which rebuilds from the
 * last device when AutoRebuild is on; Start builds with the device and Stop empties the vertices.
 * The callbacks let the user reshape each vertex, fill a user-defined object or react around a
 * build.
 */
#pragma once
// Generated meshes: a box, six kinds of axis-aligned rectangle, an ellipsoid and a tube, or an
// object whose vertices the user supplies; a vertex array and, when indexed, 16-bit indices.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/device/device_component.h"
#include "platform/math/d3d_types.h"

namespace engine::device {

// The "2" planes sit at +size on their fixed axis with a positive normal; the others sit at -size
// with a negative one. The order of the six plane kinds is relied on by the range test in the
// source file.
enum class TWDirectObjectType : uint8_t {
    dxotCube, dxotPlaneXY, dxotPlaneXZ, dxotPlaneZY, dxotPlaneXY2, dxotPlaneXZ2, dxotPlaneZY2, dxotEllipse, dxotTube,
    dxotUserDefined,
};

class TWDirectObject final : public TDevice_Component {
public:
    explicit TWDirectObject(TComponent_Owner* owner);

    void Start(TWDirectX& directx) override { Build(&directx); }
    void Stop() override { Clear(); }
    // Without a device only the counts are computed.
    void Build(TWDirectX* directx);
    void Clear();
    // Uses the device of the last Build; before any Start it is null, so only the counts are
    // refreshed.
    void Rebuild() {
        Clear();
        Build(directx_);
    }

    bool Built() const { return built_; }
    const std::vector<TD3DVertex>& Vertices() const { return vertices_; }
    const std::vector<uint16_t>& Indices() const { return indices_; }
    // Writable arrays for OnSetData of a user-defined object. Indices stay empty when the object
    // is not indexed.
    std::vector<TD3DVertex>& Vertices_For_Filling() { return vertices_; }
    std::vector<uint16_t>& Indices_For_Filling() { return indices_; }
    int32_t NumTriangles() const { return num_triangles_; }
    int32_t NumVertices() const { return num_vertices_; }
    int32_t NumIndices() const { return num_indices_; }

    TWDirectObjectType ObjectType() const { return type_; }
    void SetObjectType(TWDirectObjectType t) { Change(type_, t); }
    bool Indexed() const { return indexed_; }
    void SetIndexed(bool on) { Change(indexed_, on); }
    void SetPosition(float x, float y, float z);
    // Segment counts are clamped to at least 1 so the grid step divisions are defined.
    void SetSegmentsX(int32_t n) { Change(segments_[0], n < 1 ? 1 : n); }
    void SetSegmentsY(int32_t n) { Change(segments_[1], n < 1 ? 1 : n); }
    void SetSegmentsZ(int32_t n) { Change(segments_[2], n < 1 ? 1 : n); }
    // Sizes are half extents: geometry spans position ± size, and negatives are clamped to 0.
    void SetSizeX(float s) { Change(size_[0], s < 0 ? 0.0f : s); }
    void SetSizeY(float s) { Change(size_[1], s < 0 ? 0.0f : s); }
    void SetSizeZ(float s) { Change(size_[2], s < 0 ? 0.0f : s); }
    void SetTextureFactor(float f) { Change(texture_factor_, f); }
    int32_t SegmentsX() const { return segments_[0]; }
    int32_t SegmentsY() const { return segments_[1]; }
    int32_t SegmentsZ() const { return segments_[2]; }
    float SizeX() const { return size_[0]; }
    float SizeY() const { return size_[1]; }
    float SizeZ() const { return size_[2]; }
    void SetNumTriangles(int32_t n);
    void SetNumVertices(int32_t n);

    // With it off, setters only store values; call Rebuild once after a batch of changes.
    bool AutoRebuild = true;
    bool NegativeNormal = false;
    std::function<void(TD3DVertex&)> OnCalcPoint;
    // OnBeforeConstruct runs before counts are computed; OnSetData runs only for a user-defined
    // object, after the arrays are sized; OnAfterConstruct runs only after a successful build.
    std::function<void()> OnBeforeConstruct, OnSetData, OnAfterConstruct;

private:
    template <typename T>
    void Change(T& field, T value) {
        // An unchanged value causes no rebuild.
        if (field == value) return;
        field = value;
        if (AutoRebuild) Rebuild();
    }
    void Compute_Counts();
    bool Plane(TWDirectObjectType type);
    bool Body(bool tube);
    bool Emit(const std::vector<TD3DVertex>& grid, const std::vector<uint32_t>& triangles);

    TWDirectX* directx_ = nullptr;
    bool built_ = false;
    TWDirectObjectType type_ = TWDirectObjectType::dxotCube;
    std::vector<TD3DVertex> vertices_;
    std::vector<uint16_t> indices_;
    int32_t num_triangles_ = 0, num_vertices_ = 0, num_indices_ = 0;
    float position_[3] = {0, 0, 0};
    int32_t segments_[3] = {1, 1, 1};
    float size_[3] = {1, 1, 1};
    float texture_factor_ = 1.0f;
    bool indexed_ = false;
    // Emit's write positions, kept across calls so successive faces append rather than overwrite.
    size_t vertex_pos_ = 0, index_pos_ = 0;
};

}  // namespace engine::device
