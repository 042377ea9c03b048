// Builds triangle meshes and writes them as X text files ("xof 0302txt 0032").
#pragma once

#include <string>
#include <vector>

namespace gen {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

struct Material {
  double r = 1, g = 1, b = 1, a = 1;
  double power = 8;
  double spec = 0.3;      // grey specular
  double emissive = 0.0;  // grey emissive
  std::string texture;    // empty: no TextureFilename
};

// One mesh: vertices with their own normal and texture coordinate, triangles with a material slot.
struct Mesh {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<double> u, v;
  struct Face {
    int a, b, c, material;
  };
  std::vector<Face> faces;
  std::vector<Material> materials;

  int Add_Vertex(Vec3 p, Vec3 n, double tu, double tv);
  void Add_Triangle(int a, int b, int c, int material = 0);
  // Flat-shaded quad a-b-c-d (in order round the face), with its own vertices.
  void Add_Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, int material, double u0 = 0, double v0 = 0, double u1 = 1,
                double v1 = 1);
  void Add_Flat_Triangle(Vec3 a, Vec3 b, Vec3 c, int material);
  // Appends another mesh moved by offset and scaled by scale (material slots kept).
  void Append(const Mesh& other, Vec3 offset, Vec3 scale);
};

// A named frame: its translation, an optional mesh and child frames.
struct Frame {
  std::string name;
  Vec3 translation;
  bool has_mesh = false;
  Mesh mesh;
  std::vector<Frame> children;
};

void Write_XFile(const std::string& path, const Frame& root);

Vec3 Normalised(Vec3 v);
Vec3 Cross(Vec3 a, Vec3 b);
Vec3 operator-(Vec3 a, Vec3 b);
Vec3 operator+(Vec3 a, Vec3 b);
Vec3 operator*(Vec3 a, double k);

}  // namespace gen
