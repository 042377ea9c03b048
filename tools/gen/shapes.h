// Procedural solids for the meshes: hull lofts, boxes, cylinders, spheres, rocks.
#pragma once

#include <cstdint>
#include <vector>

#include "mesh_writer.h"

namespace gen {

// A cross-section of a hull at station y: half width (x) and half height (z).
struct Section {
  double y, half_width, half_height;
};

// A hull lofted through the sections, bow towards +y, deck towards +z; capped at both ends.
void Add_Loft(Mesh& m, const std::vector<Section>& sections, int sides, int material, Vec3 offset = {});
void Add_Box(Mesh& m, Vec3 centre, Vec3 half, int material);
// A cylinder along the axis y (axis 1), x (0) or z (2), capped.
void Add_Cylinder(Mesh& m, Vec3 centre, double radius, double half_length, int axis, int sides, int material);
// A smooth UV sphere; u runs round the z axis, v from pole to pole.
void Add_Sphere(Mesh& m, Vec3 centre, double radius, int slices, int stacks, int material);
// A flat-shaded lumpy rock, its shape fixed by the seed.
void Add_Rock(Mesh& m, double radius, uint32_t seed, int material);
// A flat ring (torus with a square section) round the z axis.
void Add_Ring(Mesh& m, double inner, double outer, double half_height, int segments, int material);
// A band round the z axis, radius r, from z = -half_height to +half_height, facing away from the
// axis (or towards it), smooth; v runs from v_low at the bottom to v_high at the top.
void Add_Belt(Mesh& m, double r, double half_height, int segments, bool outward, double v_low, double v_high,
              int material);

}  // namespace gen
