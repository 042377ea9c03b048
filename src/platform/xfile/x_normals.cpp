/*
 * Computes one normal per vertex by adding each triangle's unit face normal into its three
 * vertices and then normalising every sum. Vertices that no usable triangle reaches, or whose sums
 * nearly cancel, get the fixed normal (0, 0, 1).
 */
#include <cmath>

#include "platform/xfile/x_file.h"

namespace xfile {

std::vector<TD3DVector> Compute_Vertex_Normals(const std::vector<TD3DVector>& vertices,
                                               const std::vector<TX_Triangle>& triangles) {
    std::vector<TD3DVector> sums(vertices.size());
    for (const auto& tri : triangles) {
        // A triangle with any index past the vertex list is skipped, so it can never index outside
        // sums.
        if (tri.Index[0] >= vertices.size() || tri.Index[1] >= vertices.size() || tri.Index[2] >= vertices.size())
            continue;
        const TD3DVector& p0 = vertices[tri.Index[0]];
        const TD3DVector& p1 = vertices[tri.Index[1]];
        const TD3DVector& p2 = vertices[tri.Index[2]];
        // The edges are p0→p1 and p1→p2, taken in double. Example: p0=(0,0,0), p1=(1,0,0),
        // p2=(1,1,0) give a=(1,0,0), b=(0,1,0) and n=(0,0,1).
        double ax = double(p1.x) - p0.x, ay = double(p1.y) - p0.y, az = double(p1.z) - p0.z;
        double bx = double(p2.x) - p1.x, by = double(p2.y) - p1.y, bz = double(p2.z) - p1.z;
        double nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
        double len = std::sqrt(nx * nx + ny * ny + nz * nz);
        // The negated test also rejects a NaN length, so degenerate and non-finite triangles add
        // nothing.
        if (!(len > 0) || !std::isfinite(len)) continue;
        for (uint32_t i : tri.Index) {
            sums[i].x += float(nx / len);
            sums[i].y += float(ny / len);
            sums[i].z += float(nz / len);
        }
    }
    for (auto& s : sums) {
        double len = std::sqrt(double(s.x) * s.x + double(s.y) * s.y + double(s.z) * s.z);
        // Two faces back to back cancel to a short sum here and fall back to (0, 0, 1).
        if (len < 0.1) {
            s = {0, 0, 1};
        } else {
            s = {float(s.x / len), float(s.y / len), float(s.z / len)};
        }
    }
    return sums;
}

}  // namespace xfile
