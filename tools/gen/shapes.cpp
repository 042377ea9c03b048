/*
 * Appends procedural solids to a Mesh. Lofts, boxes, rings and cylinder caps use Add_Quad or
 * Add_Flat_Triangle, so each face has its own vertices and a flat normal. Spheres and belts share
 * a vertex grid that has a duplicated seam column, so u can run 0..1 round the shape. Cylinder
 * sides use four new vertices per side with one radial normal, so each side is flat. Each solid
 * orders its triangle corners so the cross-product normal points outward; a belt built with
 * outward false faces the axis instead. Add_Rock reads Noise from its seed, so a seed always
 * yields the same rock.
 */
#include "shapes.h"

#include <numbers>
#include <cmath>

#include "wave_writer.h"

namespace gen {
namespace {
}

void Add_Loft(Mesh& m, const std::vector<Section>& s, int sides, int material, Vec3 o) {
  auto at = [&](size_t i, int k) {
    // The half-step offset puts corners between the axes. With 4 sides they sit at 45°, 135° and
    // so on, giving flat deck, keel and flanks instead of a ridge.
    const double a = 2 * std::numbers::pi * (k + 0.5) / sides;
    return Vec3{o.x + s[i].half_width * std::cos(a), o.y + s[i].y, o.z + s[i].half_height * std::sin(a)};
  };
  for (size_t i = 0; i + 1 < s.size(); ++i)
    for (int k = 0; k < sides; ++k) {
      const int k2 = (k + 1) % sides;
      const double u0 = double(k) / sides, u1 = double(k + 1) / sides;
      // v runs 0..1 by section index, not by distance along y. The section list must not be empty.
      const double v0 = double(i) / (s.size() - 1), v1 = double(i + 1) / (s.size() - 1);
      m.Add_Quad(at(i, k), at(i + 1, k), at(i + 1, k2), at(i, k2), material, u0, v0, u1, v1);
    }
  // Caps: fans round the centre of the first and last sections.
  for (size_t end : {size_t(0), s.size() - 1}) {
    const Vec3 c{o.x, o.y + s[end].y, o.z};
    for (int k = 0; k < sides; ++k) {
      const int k2 = (k + 1) % sides;
      if (end == 0)
        m.Add_Flat_Triangle(c, at(end, k), at(end, k2), material);
      else
        m.Add_Flat_Triangle(c, at(end, k2), at(end, k), material);
    }
  }
}

void Add_Box(Mesh& m, Vec3 c, Vec3 h, int material) {
  // Corners 0 to 3 lie on the -z face and 4 to 7 on the +z face, and each quad lists its corners
  // so Cross gives an outward normal. For example, the bottom quad p0, p3, p2 gives -z.
  const Vec3 p[8] = {{c.x - h.x, c.y - h.y, c.z - h.z}, {c.x + h.x, c.y - h.y, c.z - h.z},
                     {c.x + h.x, c.y + h.y, c.z - h.z}, {c.x - h.x, c.y + h.y, c.z - h.z},
                     {c.x - h.x, c.y - h.y, c.z + h.z}, {c.x + h.x, c.y - h.y, c.z + h.z},
                     {c.x + h.x, c.y + h.y, c.z + h.z}, {c.x - h.x, c.y + h.y, c.z + h.z}};
  m.Add_Quad(p[0], p[3], p[2], p[1], material);  // bottom
  m.Add_Quad(p[4], p[5], p[6], p[7], material);  // top
  m.Add_Quad(p[0], p[1], p[5], p[4], material);  // -y
  m.Add_Quad(p[2], p[3], p[7], p[6], material);  // +y
  m.Add_Quad(p[1], p[2], p[6], p[5], material);  // +x
  m.Add_Quad(p[3], p[0], p[4], p[7], material);  // -x
}

void Add_Cylinder(Mesh& m, Vec3 c, double r, double hl, int axis, int sides, int material) {
  // place puts (a, b) round the chosen axis and along on it: axis 0 is x, axis 2 is z, and any
  // other value is y.
  auto place = [&](double a, double b, double along) {
    switch (axis) {
      case 0: return Vec3{c.x + along, c.y + a, c.z + b};
      case 2: return Vec3{c.x + a, c.y + b, c.z + along};
      default: return Vec3{c.x + a, c.y + along, c.z + b};
    }
  };
  for (int k = 0; k < sides; ++k) {
    const double a0 = 2 * std::numbers::pi * k / sides, a1 = 2 * std::numbers::pi * (k + 1) / sides;
    const Vec3 p0 = place(r * std::cos(a0), r * std::sin(a0), -hl), p1 = place(r * std::cos(a1), r * std::sin(a1), -hl);
    const Vec3 q0 = place(r * std::cos(a0), r * std::sin(a0), hl), q1 = place(r * std::cos(a1), r * std::sin(a1), hl);
    // mid is the radial direction at the middle of this side, with the centre removed. Using it
    // for all four corners makes each side flat-shaded.
    const Vec3 mid = place(r * std::cos((a0 + a1) / 2), r * std::sin((a0 + a1) / 2), 0) - place(0, 0, 0);
    const int i0 = m.Add_Vertex(p0, mid, double(k) / sides, 0), i1 = m.Add_Vertex(p1, mid, double(k + 1) / sides, 0);
    const int j1 = m.Add_Vertex(q1, mid, double(k + 1) / sides, 1), j0 = m.Add_Vertex(q0, mid, double(k) / sides, 1);
    // Winding chosen so the outward face is the front one whatever the axis.
    const Vec3 n = Cross(p1 - p0, q0 - p0);
    if (n.x * mid.x + n.y * mid.y + n.z * mid.z > 0) {
      m.Add_Triangle(i0, i1, j1, material);
      m.Add_Triangle(i0, j1, j0, material);
    } else {
      m.Add_Triangle(i0, j1, i1, material);
      m.Add_Triangle(i0, j0, j1, material);
    }
    // Each side also adds one triangle to each end-cap fan. The winding is chosen against the
    // axial direction from the centre, in the same way as the sides.
    const Vec3 e0 = place(0, 0, -hl), e1 = place(0, 0, hl);
    const Vec3 tn = Cross(p1 - e0, p0 - e0);
    const Vec3 out = e0 - place(0, 0, 0);
    if (tn.x * out.x + tn.y * out.y + tn.z * out.z > 0)
      m.Add_Flat_Triangle(e0, p1, p0, material);
    else
      m.Add_Flat_Triangle(e0, p0, p1, material);
    const Vec3 tn2 = Cross(q0 - e1, q1 - e1);
    const Vec3 out2 = e1 - place(0, 0, 0);
    if (tn2.x * out2.x + tn2.y * out2.y + tn2.z * out2.z > 0)
      m.Add_Flat_Triangle(e1, q0, q1, material);
    else
      m.Add_Flat_Triangle(e1, q1, q0, material);
  }
}

void Add_Sphere(Mesh& m, Vec3 c, double r, int slices, int stacks, int material) {
  // The vertex grid has (stacks + 1) × (slices + 1) vertices. The last column repeats the first
  // position with u = 1, so the texture wraps without a seam.
  const int base = int(m.positions.size());
  for (int j = 0; j <= stacks; ++j) {
    const double v = double(j) / stacks, theta = std::numbers::pi * v;
    for (int i = 0; i <= slices; ++i) {
      const double u = double(i) / slices, phi = 2 * std::numbers::pi * u;
      const Vec3 n{std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
      m.Add_Vertex(c + n * r, n, u, v);
    }
  }
  const int row = slices + 1;
  for (int j = 0; j < stacks; ++j)
    for (int i = 0; i < slices; ++i) {
      const int a = base + j * row + i, b = a + 1, d = a + row, e = d + 1;
      // At the poles every vertex of the first and last rows coincides. The two skipped triangles
      // would be degenerate, so each polar band has one triangle per slice.
      if (j > 0) m.Add_Triangle(a, d, b, material);
      if (j < stacks - 1) m.Add_Triangle(b, d, e, material);
    }
}

void Add_Rock(Mesh& m, double radius, uint32_t seed, int material) {
  // A coarse sphere whose vertices are pushed in and out; faces drawn flat.
  const int slices = 10, stacks = 7;
  Noise noise(seed);
  std::vector<Vec3> grid;
  // The order of the noise.Next calls fixes the shape, so adding or reordering calls changes every
  // rock made from a given seed. The stretches scale only x and y.
  const double stretch_x = 1.0 + 0.35 * noise.Next(), stretch_y = 1.0 + 0.35 * noise.Next();
  std::vector<double> polar_bump = {1.0 + 0.25 * noise.Next(), 1.0 + 0.25 * noise.Next()};
  std::vector<double> bumps(slices);
  for (double& b : bumps) b = noise.Next();
  for (int j = 0; j <= stacks; ++j) {
    const double theta = std::numbers::pi * j / stacks;
    for (int i = 0; i < slices; ++i) {
      const double phi = 2 * std::numbers::pi * i / slices;
      double k = 1.0 + 0.22 * noise.Next() + 0.12 * bumps[i] * std::sin(theta);
      // At the poles sin(theta) is 0, so only z = radius·k remains. The pole point is computed
      // once and pushed slices - 1 more times so every row has slices entries.
      if (j == 0) k = polar_bump[0];
      if (j == stacks) k = polar_bump[1];
      grid.push_back({radius * k * stretch_x * std::sin(theta) * std::cos(phi),
                      radius * k * stretch_y * std::sin(theta) * std::sin(phi), radius * k * std::cos(theta)});
      if (j == 0 || j == stacks) {
        for (int rest = 1; rest < slices; ++rest) grid.push_back(grid.back());
        break;
      }
    }
  }
  // i % slices wraps the last column's i + 1 back to column 0, closing the ring without a seam
  // column.
  auto p = [&](int j, int i) { return grid[size_t(j) * slices + size_t(i % slices)]; };
  for (int j = 0; j < stacks; ++j)
    for (int i = 0; i < slices; ++i) {
      // The pole triangles are skipped for the same reason as in Add_Sphere.
      if (j > 0) m.Add_Flat_Triangle(p(j, i), p(j + 1, i), p(j, i + 1), material);
      if (j < stacks - 1) m.Add_Flat_Triangle(p(j, i + 1), p(j + 1, i), p(j + 1, i + 1), material);
    }
}

void Add_Ring(Mesh& m, double inner, double outer, double hh, int segments, int material) {
  for (int k = 0; k < segments; ++k) {
    const double a0 = 2 * std::numbers::pi * k / segments, a1 = 2 * std::numbers::pi * (k + 1) / segments;
    auto pt = [&](double r, double a, double z) { return Vec3{r * std::cos(a), r * std::sin(a), z}; };
    const double u0 = double(k) / segments, u1 = double(k + 1) / segments;
    // Each segment gets four flat quads: the top at +hh, the bottom at -hh with the angles
    // reversed, the outer wall, and the inner wall wound so it faces the axis. u steps by segment
    // and v runs 0..1 across each quad.
    m.Add_Quad(pt(inner, a0, hh), pt(outer, a0, hh), pt(outer, a1, hh), pt(inner, a1, hh), material, u0, 0, u1, 1);
    m.Add_Quad(pt(inner, a1, -hh), pt(outer, a1, -hh), pt(outer, a0, -hh), pt(inner, a0, -hh), material, u0, 0, u1, 1);
    m.Add_Quad(pt(outer, a0, -hh), pt(outer, a1, -hh), pt(outer, a1, hh), pt(outer, a0, hh), material, u0, 0, u1, 1);
    m.Add_Quad(pt(inner, a1, -hh), pt(inner, a0, -hh), pt(inner, a0, hh), pt(inner, a1, hh), material, u0, 0, u1, 1);
  }
}

void Add_Belt(Mesh& m, double r, double hh, int segments, bool outward, double v_low, double v_high, int material) {
  const int base = int(m.positions.size());
  for (int k = 0; k <= segments; ++k) {
    const double a = 2 * std::numbers::pi * k / segments, u = double(k) / segments;
    const Vec3 n{std::cos(a), std::sin(a), 0};
    // There are segments + 1 columns with a duplicated seam, each holding a bottom and a top
    // vertex. The smooth radial normals are flipped when outward is false.
    m.Add_Vertex({r * n.x, r * n.y, -hh}, outward ? n : n * -1.0, u, v_low);
    m.Add_Vertex({r * n.x, r * n.y, hh}, outward ? n : n * -1.0, u, v_high);
  }
  for (int k = 0; k < segments; ++k) {
    const int b0 = base + 2 * k, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
    // The triangle winding flips together with the normals, so the front face always matches the
    // normal's side.
    if (outward) {
      m.Add_Triangle(b0, b1, t1, material);
      m.Add_Triangle(b0, t1, t0, material);
    } else {
      m.Add_Triangle(b1, b0, t0, material);
      m.Add_Triangle(b1, t0, t1, material);
    }
  }
}

}  // namespace gen
