/*
 * Builds and draws one node of a mesh frame tree. A loader calls SetMeshGeometry first, then
 * AddFace for each slot, SetMaterial, and the normals and texture coordinates. SetMeshGeometry,
 * AddFace, SetNormals and SetTextureCoords each mark the cached draw batches stale. Render walks
 * the sibling chain: it composes a frame's matrix onto the device world transform for its
 * children, and draws mesh frames whose transparency matches the pass. Render_Geometry rebuilds
 * stale batches, cutting slots of meshes above 65,536 vertices into 16-bit pieces, and sets
 * texture and material once per slot before drawing.
 */
#include "engine/device/d3d_file_object.h"

#include <unordered_map>

#include "engine/device/mesh_device.h"
#include "platform/math/d3d_math.h"
#include "platform/xfile/x_file.h"

using platform::video::D3D_OK;
using platform::video::TD3DPrimitiveType;
using platform::video::TD3DTransformState;
using platform::video::TTexture_Handle;

namespace {

// The number of vertices that 16-bit indices 0..65535 can address.
constexpr size_t Max_16_Bit_Vertices = 65536;

}  // namespace

TCD3DFileObject::TCD3DFileObject(TMesh_Device* device, std::string name)
    : device_(device), name_(std::move(name)), matrix_(Identity_Matrix()) {
    // Slot 0 starts with an opaque white diffuse colour, which is kept when the file gives no
    // material for it.
    materials_[0].Material.diffuse = {1, 1, 1, 1};
}

// Siblings are freed one after another rather than each by the one before, so a long chain does
// not recurse.
TCD3DFileObject::~TCD3DFileObject() {
    // Each step detaches the next sibling before the current one dies, so every destructor runs
    // with an empty next_; children are still freed through the chain's depth.
    std::unique_ptr<TCD3DFileObject> next = std::move(next_);
    while (next) next = std::move(next->next_);
}

int TCD3DFileObject::SetMeshGeometry(std::span<const TD3DVector> positions, size_t triangle_count) {
    // New geometry also throws away every slot's index range, so AddFace must follow.
    vertices_.assign(positions.size(), TD3DVertex{});
    for (size_t i = 0; i < positions.size(); ++i) {
        vertices_[i].x = positions[i].x;
        vertices_[i].y = positions[i].y;
        vertices_[i].z = positions[i].z;
    }
    indices_.clear();
    indices_.reserve(triangle_count * 3);
    // Used only to log a mismatch in AddFace.
    expected_indices_ = triangle_count * 3;
    for (auto& slot : materials_) slot.IndexCount = 0;
    // AddFace raises the count again to cover the highest slot it is given.
    material_count_ = 0;
    has_geometry_ = true;
    batches_valid_ = false;
    if (device_ && device_->LogType() == TDXLogType::dxlogAll) {
        device_->Log("TCD3DFileObject.SetMeshGeometry( Vertices:" + std::to_string(positions.size()) +
                     ",Faces:" + std::to_string(triangle_count) + ")");
        device_->Log("TCD3DFileObject.SetMeshGeometry( Indices:" + std::to_string(expected_indices_) + ")");
    }
    return 0;
}

void TCD3DFileObject::AddFace(uint32_t slot, std::span<const std::array<uint32_t, 3>> triangles) {
    if (device_ && device_->LogType() == TDXLogType::dxlogAll)
        device_->Log("TCD3DFileObject.AddFace (Material:" + std::to_string(slot) +
                     ", NumFaces:" + std::to_string(triangles.size()) + ")");
    if (slot >= Max_Materials) return;
    // Adding slot 3 alone counts slots 0..3, and the gaps hold zero indices.
    if (slot + 1 > material_count_) material_count_ = slot + 1;
    // The end of this slot's range: slots are filled in ascending order, and a slot filled late
    // still keeps its indices before the later slots' ones.
    size_t write = 0;
    // With 6 indices in slot 0 and 3 in slot 1, adding to slot 1 inserts at 9, and adding to slot
    // 0 inserts at 6, ahead of slot 1's indices.
    for (uint32_t s = 0; s <= slot; ++s) write += materials_[s].IndexCount;
    std::vector<uint32_t> added;
    added.reserve(triangles.size() * 3);
    for (const auto& t : triangles) {
        // A triangle with any index out of range is dropped whole, so each slot's count stays a
        // multiple of three.
        if (t[0] >= vertices_.size() || t[1] >= vertices_.size() || t[2] >= vertices_.size()) continue;
        added.insert(added.end(), t.begin(), t.end());
    }
    // Inserting mid-array shifts the later slots' indices and keeps the ranges contiguous and in
    // slot order, which GetMaterial and Build_Batches rely on.
    indices_.insert(indices_.begin() + static_cast<std::ptrdiff_t>(write), added.begin(), added.end());
    materials_[slot].IndexCount += static_cast<uint32_t>(added.size());
    batches_valid_ = false;
    // When slots arrive in ascending order this is the running total, so it matches only after the
    // last slot and only if no triangle was skipped.
    if (device_ && device_->LogType() == TDXLogType::dxlogAll && write + added.size() != expected_indices_)
        device_->Log("TCD3DFileObject.AddFace (IndicesCount" + std::to_string(write + added.size()) + ")");
}

void TCD3DFileObject::SetMaterial(uint32_t slot, const TD3DMaterial7& material, int32_t texture_index,
                                  const std::string& texture_name) {
    if (slot >= Max_Materials) return;
    materials_[slot].Material = material;
    materials_[slot].TextureIndex = texture_index;
    materials_[slot].TextureName = texture_name;
    // Transparency is only switched on here; a later opaque material does not clear it.
    if (material.diffuse.a < 1.0f) transparent_ = true;
}

bool TCD3DFileObject::GetMaterial(uint32_t slot, TD3DMaterial7& material, int32_t& texture_index,
                                  uint32_t& index_count, uint32_t& first_index, std::string& texture_name) const {
    // A slot at or above the count fails even if SetMaterial filled it.
    if (slot >= material_count_) return false;
    material = materials_[slot].Material;
    texture_index = materials_[slot].TextureIndex;
    index_count = materials_[slot].IndexCount;
    texture_name = materials_[slot].TextureName;
    first_index = 0;
    // The first index is the sum of the earlier counts, for example 6 + 3 = 9 for slot 2.
    for (uint32_t s = 0; s < slot; ++s) first_index += materials_[s].IndexCount;
    return true;
}

void TCD3DFileObject::SetNormals(std::span<const TD3DVector> normals) {
    if (normals.size() != vertices_.size()) return;
    for (size_t i = 0; i < normals.size(); ++i) {
        vertices_[i].nx = normals[i].x;
        vertices_[i].ny = normals[i].y;
        vertices_[i].nz = normals[i].z;
    }
    batches_valid_ = false;
}

void TCD3DFileObject::SetTextureCoords(std::span<const std::array<float, 2>> coords) {
    if (coords.size() != vertices_.size()) return;
    for (size_t i = 0; i < coords.size(); ++i) {
        vertices_[i].tu = coords[i][0];
        vertices_[i].tv = coords[i][1];
    }
    batches_valid_ = false;
}

void TCD3DFileObject::ComputeNormals() {
    std::vector<TD3DVector> positions(vertices_.size());
    for (size_t i = 0; i < vertices_.size(); ++i) positions[i] = {vertices_[i].x, vertices_[i].y, vertices_[i].z};
    // Triangles are read three indices at a time across all slots.
    std::vector<xfile::TX_Triangle> triangles(indices_.size() / 3);
    for (size_t t = 0; t < triangles.size(); ++t)
        triangles[t].Index = {indices_[3 * t], indices_[3 * t + 1], indices_[3 * t + 2]};
    // The result is applied only if Compute_Vertex_Normals returns one normal per vertex, because
    // SetNormals ignores any other length.
    SetNormals(xfile::Compute_Vertex_Normals(positions, triangles));
}

void TCD3DFileObject::AddChild(std::unique_ptr<TCD3DFileObject> frame) {
    // Walks to the end of the children's chain, so children keep the order they were added in.
    std::unique_ptr<TCD3DFileObject>* place = &child_;
    while (*place) place = &(*place)->next_;
    *place = std::move(frame);
}

void TCD3DFileObject::Build_Batches() {
    batches_.clear();
    size_t first = 0;
    for (uint32_t s = 0; s < material_count_; ++s) {
        size_t count = materials_[s].IndexCount;
        if (count == 0) continue;
        // Up to 65,536 vertices the shared array is kept, and indices narrow to 16 bits without
        // loss because AddFace kept each one below the vertex count.
        if (vertices_.size() <= Max_16_Bit_Vertices) {
            TDraw_Batch batch;
            batch.Slot = s;
            batch.Indices.assign(indices_.begin() + static_cast<std::ptrdiff_t>(first),
                                 indices_.begin() + static_cast<std::ptrdiff_t>(first + count));
            batches_.push_back(std::move(batch));
        } else {
            // Whole triangles into pieces of at most 65,536 distinct vertices each.
            std::unordered_map<uint32_t, uint16_t> local;
            TDraw_Batch batch;
            batch.Slot = s;
            // Only whole triangles are taken; a slot's count is a multiple of three.
            for (size_t i = first; i + 2 < first + count; i += 3) {
                // A new piece starts when three more new vertices could pass the limit: with
                // 65,533 mapped the triangle still fits, with 65,534 it begins a new piece.
                if (local.size() + 3 > Max_16_Bit_Vertices) {
                    batches_.push_back(std::move(batch));
                    batch = TDraw_Batch{};
                    batch.Slot = s;
                    local.clear();
                }
                for (size_t k = 0; k < 3; ++k) {
                    uint32_t v = indices_[i + k];
                    // A vertex gets a piece-local number the first time it appears and is copied
                    // once; repeats reuse that number.
                    auto [it, inserted] = local.try_emplace(v, static_cast<uint16_t>(batch.Vertices.size()));
                    if (inserted) batch.Vertices.push_back(vertices_[v]);
                    batch.Indices.push_back(it->second);
                }
            }
            if (!batch.Indices.empty()) batches_.push_back(std::move(batch));
        }
        // This also advances past empty slots, so each slot's start stays the sum of the earlier
        // counts.
        first += count;
    }
    batches_valid_ = true;
}

void TCD3DFileObject::Log_Error(const char* what, int32_t code) {
    // The result code is printed as an unsigned decimal.
    if (device_) device_->Log(std::string("*** ERROR: ") + what + " HRESULT = " +
                              std::to_string(static_cast<uint32_t>(code)) + " ***");
}

void TCD3DFileObject::Render_Geometry() {
    // Needs a device; Render skips frames without one before calling here.
    auto& d3d = device_->D3DDevice();
    if (!batches_valid_) Build_Batches();
    bool override_set = false;
    // A positive override texture replaces every slot's texture for this frame; if it is not
    // found, the slots' own textures are used.
    if (override_texture_ > 0) {
        TTexture_Handle texture = device_->GetSurfaceInterface(override_texture_);
        if (texture) {
            auto hr = d3d.SetTexture(0, texture);
            if (hr != D3D_OK) Log_Error("SetTexture", hr);
            override_set = true;
        } else if (device_->LogType() == TDXLogType::dxlogAll) {
            device_->Log("*** ERROR: Surface not found (" + std::to_string(override_texture_) + ") ***");
        }
    }
    // UINT32_MAX matches no slot, so the first batch always sets texture and material, and the
    // pieces of one slot share them.
    uint32_t current_slot = UINT32_MAX;
    for (const auto& batch : batches_) {
        const TMaterial_Slot& slot = materials_[batch.Slot];
        if (batch.Slot != current_slot) {
            current_slot = batch.Slot;
            if (!override_set) {
                // A texture index of 1 or more wins over the name; with neither, a null handle
                // unbinds the texture left by the previous slot.
                TTexture_Handle texture = slot.TextureIndex >= 1 ? device_->GetSurfaceInterface(slot.TextureIndex)
                                          : slot.TextureName.empty()
                                              ? TTexture_Handle{}
                                              : device_->GetSurfaceInterfaceByName(slot.TextureName);
                auto hr = d3d.SetTexture(0, texture);
                if (hr != D3D_OK) Log_Error("SetTexture", hr);
            }
            auto hr = d3d.SetMaterial(slot.Material);
            if (hr != D3D_OK) Log_Error("SetMaterial", hr);
        }
        // Pieces of a large mesh carry their own vertices; otherwise the frame's whole array is
        // drawn with the slot's indices.
        std::span<const TD3DVertex> vertices = batch.Vertices.empty() ? std::span<const TD3DVertex>(vertices_)
                                                                       : std::span<const TD3DVertex>(batch.Vertices);
        auto hr = d3d.DrawIndexedPrimitive(TD3DPrimitiveType::D3DPT_TRIANGLELIST, vertices, batch.Indices);
        if (hr != D3D_OK) Log_Error("DrawIndexedPrimitive", hr);
    }
}

void TCD3DFileObject::Render(bool transparent_pass) {
    // Siblings are walked in a loop; recursion goes only into children.
    for (TCD3DFileObject* frame = this; frame; frame = frame->next_.get()) {
        if (!frame->device_) continue;
        // A frame with geometry never draws its children, and a frame with neither geometry nor
        // children draws nothing.
        if (!frame->has_geometry_ && frame->child_) {
            auto& d3d = frame->device_->D3DDevice();
            TD3DMatrix world;
            d3d.GetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, world);
            TD3DMatrix frame_world;
            Matrix_Multiply(world, frame->matrix_, frame_world);  // the frame's matrix first
            d3d.SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, frame_world);
            frame->child_->Render(transparent_pass);
            // The world transform is restored, so the following siblings see the parent's
            // transform.
            d3d.SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, world);
        } else if (frame->has_geometry_ && frame->transparent_ == transparent_pass) {
            frame->Render_Geometry();
        }
    }
}
