/*
 * Builds the vertex (and, when indexed, 16-bit index) arrays of a generated mesh. Build computes
 * the counts, sizes the arrays, then fills them: Plane writes one axis-aligned rectangle grid and
 * Body writes an ellipsoid or tube with a pole at each end. Both write through Emit, which either
 * copies grid vertices and offsets the indices or expands each triangle into three vertex copies.
 * The cube is six Plane calls writing one after another through the shared write cursors. After
 * filling, normals may be flipped and OnCalcPoint may adjust each vertex.
 */
#include "engine/device/direct_object.h"

#include <cmath>

namespace engine::device {

namespace {

using T = TWDirectObjectType;

// The six plane kinds lie next to each other in the enum, from dxotPlaneXY to dxotPlaneZY2, so one
// range test covers them all.
bool Is_Plane(T t) { return t >= T::dxotPlaneXY && t <= T::dxotPlaneZY2; }

}  // namespace

TWDirectObject::TWDirectObject(TComponent_Owner* owner) : TDevice_Component(owner, TComponent_Kind::Direct_Object) {
    // Without a device only the counts are computed, so NumTriangles and the other counts are
    // valid from construction on.
    Build(nullptr);
}

// Each coordinate goes through Change on its own, so with AutoRebuild on, moving all three axes
// rebuilds up to three times.
void TWDirectObject::SetPosition(float x, float y, float z) {
    Change(position_[0], x);
    Change(position_[1], y);
    Change(position_[2], z);
}

void TWDirectObject::SetNumTriangles(int32_t n) {
    // Only a user-defined object takes a set count; n * 3 must fit the 16-bit index range, so n is
    // at most 21845.
    if (type_ != T::dxotUserDefined || n < 1 || int64_t(n) * 3 > 65535) return;
    num_triangles_ = n;
    num_indices_ = n * 3;
    if (AutoRebuild) Rebuild();
}

void TWDirectObject::SetNumVertices(int32_t n) {
    if (type_ != T::dxotUserDefined || n < 1 || n > 65535) return;
    num_vertices_ = n;
    if (AutoRebuild) Rebuild();
}

void TWDirectObject::Clear() {
    built_ = false;
    vertices_.clear();
}

// Two triangles per grid cell on each face. Example: a cube with segments 1,1,1 gives 4*(1+1+1) =
// 12 triangles and a grid of 2*(4+4+4) = 24 vertices. Unindexed, it needs 36 vertices, one per
// index. Ellipse and tube: 2*sx*(sz+1) triangles and (sx+1)*(sz+1) ring vertices plus the two
// poles.
void TWDirectObject::Compute_Counts() {
    const int64_t sx = segments_[0], sy = segments_[1], sz = segments_[2];
    int64_t triangles = 0, grid = 0;
    switch (type_) {
        case T::dxotCube:
            triangles = 4 * (sx * sy + sx * sz + sy * sz);
            grid = 2 * ((sx + 1) * (sy + 1) + (sx + 1) * (sz + 1) + (sz + 1) * (sy + 1));
            break;
        case T::dxotPlaneXY:
        case T::dxotPlaneXY2: triangles = 2 * sx * sy, grid = (sx + 1) * (sy + 1); break;
        case T::dxotPlaneXZ:
        case T::dxotPlaneXZ2: triangles = 2 * sx * sz, grid = (sx + 1) * (sz + 1); break;
        case T::dxotPlaneZY:
        case T::dxotPlaneZY2: triangles = 2 * sz * sy, grid = (sz + 1) * (sy + 1); break;
        case T::dxotEllipse:
        case T::dxotTube: triangles = 2 * sx * (sz + 1), grid = (sx + 1) * (sz + 1) + 2; break;
        case T::dxotUserDefined: return;  // as set
    }
    // Clamping to INT32_MAX / 3 keeps num_indices_ = triangles * 3 from overflowing.
    num_triangles_ = int32_t(std::min<int64_t>(triangles, INT32_MAX / 3));
    num_indices_ = num_triangles_ * 3;
    num_vertices_ = indexed_ ? int32_t(std::min<int64_t>(grid, INT32_MAX)) : num_indices_;
}

void TWDirectObject::Build(TWDirectX* directx) {
    directx_ = directx;
    Clear();
    if (OnBeforeConstruct) OnBeforeConstruct();
    Compute_Counts();
    // Without a device Build stops here with no vertices and built_ false.
    if (!directx) return;
    // 16-bit indices address at most 65536 vertices; larger objects are refused.
    if (indexed_ && num_vertices_ > 65536) return;
    // The vertex array is also refused above 64 MiB.
    if (int64_t(num_vertices_) * sizeof(TD3DVertex) > 64ll * 1024 * 1024) return;
    vertices_.assign(size_t(num_vertices_), TD3DVertex{});
    indices_.assign(indexed_ ? size_t(num_indices_) : 0, 0);
    // The write cursors restart at 0 so Emit fills the arrays from the start.
    vertex_pos_ = index_pos_ = 0;
    bool ok = true;
    switch (type_) {
        case T::dxotCube:
            // With ok && Plane, the remaining faces are skipped once one face fails.
            for (T plane : {T::dxotPlaneXY, T::dxotPlaneXY2, T::dxotPlaneZY, T::dxotPlaneZY2, T::dxotPlaneXZ,
                            T::dxotPlaneXZ2})
                ok = ok && Plane(plane);
            break;
        case T::dxotEllipse: ok = Body(false); break;
        case T::dxotTube: ok = Body(true); break;
        case T::dxotUserDefined:
            // The arrays are already sized from the counts set by SetNumVertices and
            // SetNumTriangles, and OnSetData is expected to fill them through Vertices_For_Filling
            // and Indices_For_Filling.
            if (OnSetData) OnSetData();
            break;
        default: ok = Is_Plane(type_) && Plane(type_); break;
    }
    // A failed build leaves both arrays empty and built_ false, because Clear already reset it.
    if (!ok) {
        vertices_.clear();
        indices_.clear();
        return;
    }
    if (NegativeNormal)
        for (auto& v : vertices_) v.nx = -v.nx, v.ny = -v.ny, v.nz = -v.nz;
    // OnCalcPoint sees each vertex after any normal flip.
    if (OnCalcPoint)
        for (auto& v : vertices_) OnCalcPoint(v);
    built_ = true;
    if (OnAfterConstruct) OnAfterConstruct();
}

// Indexed: the grid is appended once and each triangle index is offset by where the grid starts,
// so a cube's six faces share one array; every final index must fit in 16 bits. Unindexed: each
// triangle corner becomes its own copy of the grid vertex. False when the arrays have no room
// left.
bool TWDirectObject::Emit(const std::vector<TD3DVertex>& grid, const std::vector<uint32_t>& triangles) {
    if (indexed_) {
        if (vertex_pos_ + grid.size() > vertices_.size() || index_pos_ + triangles.size() > indices_.size()) return false;
        const size_t base = vertex_pos_;
        for (const auto& v : grid) vertices_[vertex_pos_++] = v;
        for (uint32_t t : triangles) {
            if (base + t > 65535) return false;
            indices_[index_pos_++] = uint16_t(base + t);
        }
    } else {
        if (vertex_pos_ + triangles.size() > vertices_.size()) return false;
        for (uint32_t t : triangles) vertices_[vertex_pos_++] = grid[t];
    }
    return true;
}

bool TWDirectObject::Plane(TWDirectObjectType type) {
    // Axes: 0 x, 1 y, 2 z. Each plane: first axis, second axis, fixed axis and side, normal sign,
    // whether tu runs backwards, and the triangle pattern.
    struct Shape {
        int a, b, fixed;
        float side;
        bool tu_backwards, pattern_a;
    };
    Shape s{};
    switch (type) {
        case T::dxotPlaneXY: s = {0, 1, 2, -1, true, true}; break;
        case T::dxotPlaneXY2: s = {0, 1, 2, 1, true, false}; break;
        case T::dxotPlaneZY: s = {2, 1, 0, -1, false, false}; break;
        case T::dxotPlaneZY2: s = {2, 1, 0, 1, true, true}; break;
        case T::dxotPlaneXZ: s = {0, 2, 1, -1, false, false}; break;
        case T::dxotPlaneXZ2: s = {0, 2, 1, 1, true, true}; break;
        default: return false;
    }
    // The setters keep segments at 1 or more, so the divisions below are defined.
    const int32_t na = segments_[s.a], nb = segments_[s.b];
    const float tf = texture_factor_;
    std::vector<TD3DVertex> grid(size_t(na + 1) * size_t(nb + 1));
    for (int32_t j = 0; j <= nb; ++j)
        for (int32_t i = 0; i <= na; ++i) {
            float p[3], n[3] = {0, 0, 0};
            // The rectangle spans position - size to position + size on both axes. Example: na =
            // 2, size 1, position 0 gives coordinates -1, 0 and 1.
            p[s.a] = position_[s.a] - size_[s.a] + float(i) * (2 * size_[s.a] / float(na));
            p[s.b] = position_[s.b] - size_[s.b] + float(j) * (2 * size_[s.b] / float(nb));
            p[s.fixed] = position_[s.fixed] + s.side * size_[s.fixed];
            n[s.fixed] = s.side;
            TD3DVertex& v = grid[size_t(na + 1) * size_t(j) + size_t(i)];
            v.x = p[0], v.y = p[1], v.z = p[2];
            v.nx = n[0], v.ny = n[1], v.nz = n[2];
            // tu runs from 0 to the texture factor, or from it back to 0; tv always runs from 0 to
            // the factor.
            v.tu = s.tu_backwards ? tf - float(i) * (tf / float(na)) : float(i) * (tf / float(na));
            v.tv = float(j) * tf / float(nb);
        }
    std::vector<uint32_t> triangles;
    triangles.reserve(size_t(na) * size_t(nb) * 6);
    auto at = [&](int32_t i, int32_t j) { return uint32_t((na + 1) * j + i); };
    for (int32_t i = 0; i < na; ++i)
        for (int32_t j = 0; j < nb; ++j) {
            // Both patterns split each cell along the same diagonal, (i,j) to (i+1,j+1), and
            // differ only in winding order.
            if (s.pattern_a)
                triangles.insert(triangles.end(), {at(i, j), at(i + 1, j + 1), at(i + 1, j), at(i, j), at(i, j + 1),
                                                   at(i + 1, j + 1)});
            else
                triangles.insert(triangles.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1),
                                                   at(i, j + 1)});
        }
    return Emit(grid, triangles);
}

bool TWDirectObject::Body(bool tube) {
    const int32_t sx = segments_[0], sz = segments_[2];
    const float tf = texture_factor_;
    const float pi = float(M_PI);
    // Grid layout: the top pole at 0, then sz+1 rings of sx+1 vertices, then the bottom pole last.
    // Each ring repeats its first position at j = sx so the seam can carry tu 0 as well as the
    // full factor.
    std::vector<TD3DVertex> grid(size_t(sx + 1) * size_t(sz + 1) + 2);
    TD3DVertex& top = grid.front();
    top.x = position_[0], top.y = position_[1], top.z = position_[2] + size_[2];
    top.nz = 1;
    for (int32_t k = 0; k <= sz; ++k) {
        // theta = (k+1)*pi/(sz+2) keeps every ring strictly between the poles. The ellipsoid takes
        // sin and cos of it; the tube has radius 1 and a height from 1 at k = 0 down to -1 at k =
        // sz.
        const float theta = float(k + 1) * pi / float(sz + 2);
        const float r = tube ? 1.0f : std::sin(theta);
        const float h = tube ? 2.0f * (1.0f - float(k) / float(sz)) - 1.0f : std::cos(theta);
        for (int32_t j = 0; j <= sx; ++j) {
            const float phi = float(j) * 2 * pi / float(sx);
            TD3DVertex& v = grid[1 + size_t(k) * size_t(sx + 1) + size_t(j)];
            v.nx = std::sin(phi) * r, v.ny = -std::cos(phi) * r, v.nz = h;
            v.x = position_[0] + size_[0] * v.nx;
            v.y = position_[1] + size_[1] * v.ny;
            v.z = position_[2] + size_[2] * h;
            v.tu = (1.0f - float(j) / float(sx)) * tf;
            v.tv = tf * theta / pi;
        }
    }
    TD3DVertex& bottom = grid.back();
    bottom.x = position_[0], bottom.y = position_[1], bottom.z = position_[2] - size_[2];
    bottom.nz = -1;
    bottom.tv = tf;
    if (grid.size() > 65536) return false;
    const auto last = uint32_t(grid.size() - 1);
    std::vector<uint32_t> triangles;
    // Top fan joins the pole to each neighbouring pair of the first ring; the bottom fan does the
    // same with the last ring, walking backwards from last. Example with sx = 4, sz = 1: 12 grid
    // vertices, last = 11, fans (0,1,2)…(0,4,5) and (11,10,9)…(11,7,6), 16 triangles in all.
    for (int32_t j = 0; j < sx; ++j) triangles.insert(triangles.end(), {0u, uint32_t(1 + j), uint32_t(2 + j)});
    for (int32_t k = 0; k < sz; ++k) {
        const int32_t r0 = 1 + k * (sx + 1), r1 = r0 + sx + 1;
        for (int32_t j = 0; j < sx; ++j)
            triangles.insert(triangles.end(), {uint32_t(r0 + j), uint32_t(r1 + j), uint32_t(r1 + j + 1),
                                               uint32_t(r0 + j), uint32_t(r1 + j + 1), uint32_t(r0 + j + 1)});
    }
    for (int32_t j = 0; j < sx; ++j)
        triangles.insert(triangles.end(), {last, last - 1 - uint32_t(j), last - 2 - uint32_t(j)});
    return Emit(grid, triangles);
}

}  // namespace engine::device
