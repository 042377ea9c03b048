// Ship hulls, stations, satellites, planets, stars, rocks, the cargo pod and the mine.
// Hulls point their bow along +y with the deck towards +z and span about -1..1; the mesh
// definitions scale them. The named point frames mirror the firing, engine and light points
// that the mesh definitions list.

#include <cmath>
#include <string>
#include <vector>

#include "catalogue.h"
#include "mesh_writer.h"
#include "shapes.h"

namespace gen {
namespace {

// Builds every model written under the xfiles folder as a root frame named Hull that holds the
// mesh, with one child frame per named point. Each hull builder fills a Mesh from the shape
// helpers and records its firing, engine and light points in the Points it is given.
// Generate_Meshes walks a table of file names and builders, giving each a fresh Points, and passes
// both to Write. Planets, the star, rocks, the cargo pod and the mine are built inline there. The
// order of each point list decides the numbers in the frame names.
struct Points {
  std::vector<Vec3> firing, engines, lights;
};

// Textured material whose colour defaults to white, so the texture is untinted unless a tint is
// passed, as the ringed planet's rings do; fields not set here keep Material's own defaults.
Material Hull(const std::string& texture, double r = 1, double g = 1, double b = 1) {
  Material m;
  m.r = r, m.g = g, m.b = b;
  m.texture = texture;
  return m;
}

// Untextured coloured material; the builders pass emissive values from 0.2 to 0.8 for parts that
// glow.
Material Plain(double r, double g, double b, double emissive = 0.0) {
  Material m;
  m.r = r, m.g = g, m.b = b;
  m.emissive = emissive;
  return m;
}

// Appends one child frame per point, translated to it, in the order firing, engines, lights. Names
// count from 1 within each kind: Union_Fighter's points at x 0.7 and -0.7 become Firing_Point_1
// and Firing_Point_2, so reordering a list renames its frames. An empty Points leaves the Hull
// frame without children. The name carries its own .x extension.
void Write(const std::string& root, const std::string& name, Mesh mesh, const Points& pts) {
  Frame fr;
  fr.name = "Hull";
  fr.has_mesh = true;
  fr.mesh = std::move(mesh);
  auto add = [&](const char* kind, const std::vector<Vec3>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      Frame p;
      p.name = std::string(kind) + "_" + std::to_string(i + 1);
      p.translation = list[i];
      fr.children.push_back(p);
    }
  };
  add("Firing_Point", pts.firing);
  add("Engine_Point", pts.engines);
  add("Light_Point", pts.lights);
  Write_XFile(root + "xfiles/" + name, fr);
}

Mesh Union_Fighter(Points& p) {
  Mesh m;
  // Two materials, and every shape below passes 0 or 1 as its final argument.
  m.materials = {Hull("Hull_Union.bmp"), Plain(0.2, 0.5, 0.9, 0.4)};
  Add_Loft(m, {{-1.0, 0.16, 0.12}, {-0.6, 0.24, 0.16}, {0.2, 0.2, 0.13}, {0.8, 0.08, 0.06}, {1.0, 0.02, 0.02}}, 6, 0);
  Add_Box(m, {0.45, -0.3, 0}, {0.3, 0.22, 0.03}, 0);
  Add_Box(m, {-0.45, -0.3, 0}, {0.3, 0.22, 0.03}, 0);
  Add_Loft(m, {{-0.1, 0.07, 0.06}, {0.2, 0.08, 0.08}, {0.45, 0.03, 0.03}}, 6, 1, {0, 0, 0.12});
  p.firing = {{0.7, -0.1, 0}, {-0.7, -0.1, 0}};
  p.engines = {{0, -1.0, 0}};
  p.lights = {{0.75, -0.35, 0}, {-0.75, -0.35, 0}};
  return m;
}

Mesh Union_Corvette(Points& p) {
  Mesh m;
  m.materials = {Hull("Hull_Union.bmp"), Plain(0.3, 0.3, 0.35)};
  Add_Loft(m, {{-1.0, 0.25, 0.18}, {-0.5, 0.3, 0.22}, {0.5, 0.26, 0.18}, {0.9, 0.12, 0.1}, {1.0, 0.04, 0.04}}, 8, 0);
  Add_Cylinder(m, {0.42, -0.45, 0}, 0.12, 0.4, 1, 8, 1);
  Add_Cylinder(m, {-0.42, -0.45, 0}, 0.12, 0.4, 1, 8, 1);
  Add_Box(m, {0, -0.45, 0}, {0.42, 0.12, 0.03}, 1);
  Add_Box(m, {0, 0.1, 0.24}, {0.1, 0.25, 0.06}, 0);
  p.firing = {{0, 1.0, 0}, {0.3, 0.3, 0.12}, {-0.3, 0.3, 0.12}};
  // The engine points at x ±0.42, y -0.86 lie behind the side cylinders centred at the same x and
  // y -0.45.
  p.engines = {{0.42, -0.86, 0}, {-0.42, -0.86, 0}};
  p.lights = {{0.55, -0.45, 0}, {-0.55, -0.45, 0}, {0, 0.1, 0.31}};
  return m;
}

Mesh Union_Carrier(Points& p) {
  Mesh m;
  m.materials = {Hull("Hull_Union.bmp"), Plain(0.25, 0.25, 0.3), Plain(0.9, 0.8, 0.3, 0.5)};
  Add_Loft(m, {{-1.0, 0.35, 0.2}, {-0.7, 0.4, 0.25}, {0.6, 0.38, 0.22}, {0.95, 0.2, 0.12}, {1.0, 0.1, 0.06}}, 8, 0);
  Add_Box(m, {0, -0.1, 0.28}, {0.3, 0.75, 0.04}, 1);
  Add_Box(m, {0.22, -0.4, 0.4}, {0.06, 0.15, 0.1}, 0);
  Add_Box(m, {0, 0.6, 0.33}, {0.25, 0.02, 0.01}, 2);
  for (double x : {-0.25, 0.0, 0.25}) Add_Cylinder(m, {x, -1.02, 0}, 0.09, 0.05, 1, 8, 1);
  p.firing = {{0.36, 0.4, 0}, {-0.36, 0.4, 0}, {0.36, -0.5, 0}, {-0.36, -0.5, 0}};
  p.engines = {{0.25, -1.07, 0}, {0, -1.07, 0}, {-0.25, -1.07, 0}};
  p.lights = {{0.4, 0.0, 0.1}, {-0.4, 0.0, 0.1}, {0.22, -0.4, 0.5}, {0, 0.85, 0.3}};
  return m;
}

Mesh Vaskar_Fighter(Points& p) {
  Mesh m;
  m.materials = {Hull("Hull_Vaskar.tga"), Plain(0.9, 0.2, 0.1, 0.5)};
  Add_Loft(m, {{-0.9, 0.12, 0.1}, {-0.2, 0.16, 0.12}, {0.6, 0.08, 0.07}, {1.0, 0.01, 0.01}}, 4, 0);
  // Swept blades.
  m.Add_Flat_Triangle({0.1, 0.2, 0}, {1.0, -0.9, 0}, {0.1, -0.6, 0}, 0);
  // Each blade is added twice with its last two vertices swapped, so the flat triangle exists in
  // both windings; the second pair mirrors the first across x = 0.
  m.Add_Flat_Triangle({0.1, 0.2, 0}, {0.1, -0.6, 0}, {1.0, -0.9, 0}, 0);
  m.Add_Flat_Triangle({-0.1, 0.2, 0}, {-0.1, -0.6, 0}, {-1.0, -0.9, 0}, 0);
  m.Add_Flat_Triangle({-0.1, 0.2, 0}, {-1.0, -0.9, 0}, {-0.1, -0.6, 0}, 0);
  Add_Box(m, {0, 0.2, 0.1}, {0.04, 0.2, 0.03}, 1);
  p.firing = {{0.9, -0.8, 0}, {-0.9, -0.8, 0}};
  p.engines = {{0, -0.92, 0}};
  p.lights = {{0, 0.4, 0.14}};
  return m;
}

Mesh Vaskar_Raider(Points& p) {
  Mesh m;
  m.materials = {Hull("Hull_Vaskar.tga"), Plain(0.35, 0.1, 0.1)};
  Add_Loft(m, {{-1.0, 0.2, 0.1}, {-0.5, 0.34, 0.16}, {0.3, 0.3, 0.14}, {0.8, 0.12, 0.08}, {1.0, 0.03, 0.03}}, 4, 0);
  Add_Box(m, {0.45, -0.2, 0}, {0.12, 0.55, 0.06}, 1);
  Add_Box(m, {-0.45, -0.2, 0}, {0.12, 0.55, 0.06}, 1);
  Add_Box(m, {0, -0.3, 0.18}, {0.06, 0.4, 0.1}, 0);
  p.firing = {{0.45, 0.35, 0}, {-0.45, 0.35, 0}, {0, 1.0, 0}};
  p.engines = {{0.45, -0.76, 0}, {-0.45, -0.76, 0}};
  p.lights = {{0, -0.3, 0.29}, {0.57, -0.2, 0}, {-0.57, -0.2, 0}};
  return m;
}

Mesh Vaskar_Cruiser(Points& p) {
  Mesh m;
  m.materials = {Hull("Hull_Vaskar.tga"), Plain(0.3, 0.08, 0.08), Plain(1.0, 0.4, 0.1, 0.7)};
  Add_Loft(m, {{-1.0, 0.3, 0.2}, {-0.6, 0.42, 0.26}, {0.4, 0.36, 0.22}, {0.85, 0.18, 0.12}, {1.0, 0.05, 0.05}}, 6, 0);
  for (double y : {-0.5, 0.0, 0.5}) Add_Box(m, {0, y, 0.26}, {0.18, 0.12, 0.08}, 1);
  Add_Box(m, {0.5, -0.5, 0}, {0.1, 0.35, 0.1}, 1);
  Add_Box(m, {-0.5, -0.5, 0}, {0.1, 0.35, 0.1}, 1);
  Add_Box(m, {0, 0.8, 0.1}, {0.05, 0.05, 0.05}, 2);
  p.firing = {{0, 1.0, 0}, {0.42, 0.2, 0.05}, {-0.42, 0.2, 0.05}, {0.5, -0.85, 0}, {-0.5, -0.85, 0}};
  p.engines = {{0.2, -1.02, 0}, {-0.2, -1.02, 0}, {0.5, -0.87, 0}, {-0.5, -0.87, 0}};
  p.lights = {{0, 0.5, 0.36}, {0, -0.5, 0.36}, {0.62, -0.5, 0}, {-0.62, -0.5, 0}};
  return m;
}

Mesh Myrrhan_Trader(Points& p) {
  Mesh m;
  m.materials = {Hull("Hull_Myrrhan.bmp"), Plain(0.6, 0.5, 0.3)};
  Add_Cylinder(m, {0, 0, 0}, 0.1, 0.95, 1, 8, 1);
  for (double y : {-0.55, -0.15, 0.25}) {
    Add_Box(m, {0.22, y, 0}, {0.13, 0.17, 0.13}, 0);
    Add_Box(m, {-0.22, y, 0}, {0.13, 0.17, 0.13}, 0);
  }
  Add_Loft(m, {{0.5, 0.18, 0.15}, {0.8, 0.2, 0.16}, {1.0, 0.08, 0.08}}, 8, 0);
  Add_Cylinder(m, {0, -0.95, 0}, 0.18, 0.08, 1, 8, 1);
  p.firing = {{0, 1.0, 0.05}};
  p.engines = {{0, -1.04, 0}};
  p.lights = {{0.36, -0.15, 0}, {-0.36, -0.15, 0}, {0, 0.7, 0.17}};
  return m;
}

Mesh Kelvoid_Drone(Points& p) {
  Mesh m;
  m.materials = {Hull("Hull_Kelvoid.tga"), Plain(0.4, 1.0, 0.5, 0.8)};
  Mesh body;
  // The body is a rock built in its own Mesh with the fixed seed 4242, then appended to m with the
  // factors {1.0, 1.8, 0.8}, the largest along y, the bow axis.
  Add_Rock(body, 0.5, 4242, 0);
  m.Append(body, {0, 0, 0}, {1.0, 1.8, 0.8});
  Add_Sphere(m, {0, 0.75, 0.1}, 0.12, 8, 6, 1);
  // side = -1 and 1 mirror each fin across x = 0, and as with the Vaskar blades each fin appears
  // in both windings.
  for (int side : {-1, 1}) {
    m.Add_Flat_Triangle({side * 0.3, 0.2, 0}, {side * 1.0, -0.6, 0.2}, {side * 0.3, -0.4, 0}, 0);
    m.Add_Flat_Triangle({side * 0.3, 0.2, 0}, {side * 0.3, -0.4, 0}, {side * 1.0, -0.6, 0.2}, 0);
  }
  p.firing = {{0, 0.9, 0.1}};
  p.engines = {{0, -0.95, 0}};
  p.lights = {{0, 0.75, 0.22}};
  return m;
}

Mesh Station_Ring(Points& p) {
  Mesh m;
  m.materials = {Hull("Hull_Station.bmp"), Plain(0.5, 0.5, 0.55), Plain(0.9, 0.9, 0.6, 0.6)};
  Add_Ring(m, 0.75, 1.0, 0.1, 32, 0);
  Add_Sphere(m, {0, 0, 0}, 0.3, 16, 10, 1);
  Add_Cylinder(m, {0, 0, 0}, 0.1, 0.6, 2, 8, 1);
  for (int k = 0; k < 4; ++k) {
    const double a = k * 3.141592653589793 / 2;
    // Spokes at 0, 90, 180 and 270 degrees, centred 0.52 out; odd k swaps the 0.04 and 0.23 sizes
    // so the long side runs along the spoke. For k = 1 the centre is about (0, 0.52, 0) and the
    // sizes are {0.04, 0.23, 0.04}.
    Add_Box(m, {0.52 * std::cos(a), 0.52 * std::sin(a), 0}, {k % 2 ? 0.04 : 0.23, k % 2 ? 0.23 : 0.04, 0.04}, 1);
  }
  Add_Box(m, {0, 0, 0.62}, {0.08, 0.08, 0.02}, 2);
  p.firing = {{1.0, 0, 0}, {0, 1.0, 0}, {-1.0, 0, 0}, {0, -1.0, 0}};
  p.engines = {};
  // The four corner lights lie on the diagonals between the spokes, 0.71 × √2 ≈ 1.0 from the
  // centre, matching the 1.0 passed to Add_Ring.
  p.lights = {{0.71, 0.71, 0.12}, {-0.71, 0.71, 0.12}, {-0.71, -0.71, 0.12}, {0.71, -0.71, 0.12}, {0, 0, 0.65}};
  return m;
}

Mesh Station_Spire(Points& p) {
  Mesh m;
  m.materials = {Hull("Hull_Station.bmp"), Plain(0.4, 0.4, 0.45), Plain(0.6, 0.9, 1.0, 0.6)};
  Add_Cylinder(m, {0, 0, 0}, 0.25, 1.0, 2, 12, 0);
  Add_Cylinder(m, {0, 0, 0.3}, 0.6, 0.08, 2, 16, 1);
  Add_Cylinder(m, {0, 0, -0.5}, 0.45, 0.12, 2, 16, 1);
  Add_Sphere(m, {0, 0, 1.05}, 0.15, 10, 6, 2);
  p.firing = {{0.6, 0, 0.3}, {-0.6, 0, 0.3}, {0, 0.6, 0.3}, {0, -0.6, 0.3}};
  p.lights = {{0, 0, 1.2}, {0.45, 0, -0.5}, {-0.45, 0, -0.5}};
  return m;
}

Mesh Satellite_Sentry(Points& p) {
  Mesh m;
  m.materials = {Hull("Hull_Station.bmp"), Plain(0.15, 0.2, 0.6, 0.2)};
  Add_Box(m, {0, 0, 0}, {0.25, 0.25, 0.25}, 0);
  Add_Box(m, {0.75, 0, 0}, {0.45, 0.2, 0.01}, 1);
  Add_Box(m, {-0.75, 0, 0}, {0.45, 0.2, 0.01}, 1);
  Add_Cylinder(m, {0, 0.5, 0}, 0.06, 0.3, 1, 8, 0);
  p.firing = {{0, 0.8, 0}};
  p.lights = {{1.2, 0, 0}, {-1.2, 0, 0}};
  return m;
}

Mesh Satellite_Relay(Points& p) {
  Mesh m;
  m.materials = {Hull("Hull_Station.bmp"), Plain(0.8, 0.8, 0.8)};
  Add_Sphere(m, {0, 0, 0}, 0.3, 12, 8, 0);
  Add_Cylinder(m, {0, 0, 0.45}, 0.04, 0.2, 2, 6, 1);
  Add_Cylinder(m, {0, 0, 0.7}, 0.5, 0.03, 2, 16, 1);
  Add_Box(m, {0, 0, -0.45}, {0.5, 0.12, 0.01}, 1);
  p.firing = {{0, 0.3, 0}};
  p.lights = {{0, 0, 0.75}, {0.5, 0, -0.45}, {-0.5, 0, -0.45}};
  return m;
}

}  // namespace

void Generate_Meshes(const std::string& root) {
  // Called before any Write, each of which writes under root + "xfiles/".
  Make_Folder(root + "xfiles");
  struct Hull_Maker {
    const char* file;
    Mesh (*make)(Points&);
  };
  const Hull_Maker hulls[] = {
      {"Union_Fighter.x", Union_Fighter},     {"Union_Corvette.x", Union_Corvette},
      {"Union_Carrier.x", Union_Carrier},     {"Vaskar_Fighter.x", Vaskar_Fighter},
      {"Vaskar_Raider.x", Vaskar_Raider},     {"Vaskar_Cruiser.x", Vaskar_Cruiser},
      {"Myrrhan_Trader.x", Myrrhan_Trader},   {"Kelvoid_Drone.x", Kelvoid_Drone},
      {"Station_Ring.x", Station_Ring},       {"Station_Spire.x", Station_Spire},
      {"Satellite_Sentry.x", Satellite_Sentry}, {"Satellite_Relay.x", Satellite_Relay},
  };
  for (const Hull_Maker& h : hulls) {
    // A new Points for each hull: Station_Spire and both satellites never assign engines, so a
    // shared Points would hand them the previous hull's engine points.
    Points pts;
    Mesh m = h.make(pts);
    Write(root, h.file, std::move(m), pts);
  }

  // Planets and stars: unit spheres; the definitions give their texture and size. A planet fills
  // the screen at its landing distance: its outline stays round at 64 slices. A ship meets a body
  // only within 1 plus its speed of a vertex, and ships fly at z = 0: so where the body's outline
  // lies in that plane (the equator, a ring's edges) a narrow band on the surface holds a vertex
  // every 2 units or less at the sizes the demo gives them (80 and below), and a ship that crosses
  // the outline meets the body there.
  constexpr int Equator_Segments = 320, Ring_Edge_Segments = 720;
  // Worked check of the comment above at size 80: the equator's 320 segments are 2π·80/320 ≈ 1.57
  // units apart, and the 720 ring-edge segments are 2π·2.2·80/720 ≈ 1.54 apart at the outer edge
  // and ≈ 0.98 at the inner.
  constexpr double Band_Half_Height = 0.002;
  {
    Mesh m;
    m.materials = {Hull("Planet_Terran.bmp")};
    Add_Sphere(m, {0, 0, 0}, 1.0, 64, 32, 0);
    Add_Belt(m, 1.0, Band_Half_Height, Equator_Segments, true, 0.5, 0.5, 0);
    // An empty Points writes a bare Hull frame; the ringed planet, the star and the rocks do the
    // same.
    Write(root, "Planet.x", std::move(m), {});
  }
  {
    Mesh m;
    m.materials = {Hull("Planet_Gas.bmp"), Hull("Planet_Rings.bmp", 0.9, 0.85, 0.7)};
    Add_Sphere(m, {0, 0, 0}, 1.0, 64, 32, 0);
    Add_Belt(m, 1.0, Band_Half_Height, Equator_Segments, true, 0.5, 0.5, 0);
    Add_Ring(m, 1.4, 2.2, 0.005, 48, 1);
    // These belts lie at 2.2 and 1.4, the same radii given to Add_Ring, and use the ring's
    // material 1.
    Add_Belt(m, 2.2, 0.005, Ring_Edge_Segments, true, 0, 1, 1);
    Add_Belt(m, 1.4, 0.005, Ring_Edge_Segments, false, 0, 1, 1);
    Write(root, "Planet_Ringed.x", std::move(m), {});
  }
  {
    Mesh m;
    Material mat = Hull("Star_Yellow.bmp");
    // Hull takes no emissive argument, so it is set afterwards; 1.0 is the largest emissive in the
    // file.
    mat.emissive = 1.0;
    m.materials = {mat};
    Add_Sphere(m, {0, 0, 0}, 1.0, 24, 12, 0);
    Add_Belt(m, 1.0, Band_Half_Height, Equator_Segments, true, 0.5, 0.5, 0);
    Write(root, "Star.x", std::move(m), {});
  }
  for (int i = 1; i <= 5; ++i) {
    Mesh m;
    m.materials = {Hull(i % 2 ? "Rock_Grey.bmp" : "Rock_Rust.tga")};
    // Odd i (1, 3, 5) take Rock_Grey.bmp and even i (2, 4) take Rock_Rust.tga. The seeds run 1077,
    // 1154, 1231, 1308 and 1385, a different one per rock.
    Add_Rock(m, 1.0, 1000u + 77u * unsigned(i), 0);
    Write(root, "Rock_" + std::to_string(i) + ".x", std::move(m), {});
  }
  {
    Points pts;
    Mesh m;
    m.materials = {Hull("Cargo.bmp"), Plain(0.9, 0.6, 0.1)};
    Add_Box(m, {0, 0, 0}, {0.5, 0.7, 0.4}, 0);
    Add_Box(m, {0, 0.45, 0}, {0.52, 0.05, 0.42}, 1);
    Add_Box(m, {0, -0.45, 0}, {0.52, 0.05, 0.42}, 1);
    // Only light points, so the pod gets Light_Point_1 and Light_Point_2, mirrored in x and y, and
    // no firing or engine frames.
    pts.lights = {{0.5, 0.7, 0.4}, {-0.5, -0.7, 0.4}};
    Write(root, "Cargo_Pod.x", std::move(m), pts);
  }
  {
    Points pts;
    Mesh m;
    m.materials = {Hull("Mine.bmp"), Plain(0.5, 0.5, 0.5)};
    Add_Sphere(m, {0, 0, 0}, 0.6, 12, 8, 0);
    for (int axis = 0; axis < 3; ++axis) Add_Cylinder(m, {0, 0, 0}, 0.08, 1.0, axis, 6, 1);
    pts.lights = {{0, 0, 1.0}, {0, 0, -1.0}};
    Write(root, "Mine_Sphere.x", std::move(m), pts);
  }
}

}  // namespace gen
