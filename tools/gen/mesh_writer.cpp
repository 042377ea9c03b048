/*
 * Builds triangle meshes and writes them as X text files. A Mesh keeps four parallel per-vertex
 * arrays (position, unit normal, u, v) plus triangles that index into them and carry a material
 * slot. Add_Quad and Add_Flat_Triangle give every face its own vertices, so shading stays flat,
 * and Append merges one mesh into another by shifting its indices. Write_XFile writes the header
 * and then walks the Frame tree depth first: each frame gets a translation-only transform, its
 * optional mesh and then its children. Writer turns open, write and close failures into
 * std::runtime_error naming the path.
 */
#include "mesh_writer.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace gen {

Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator*(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec3 Normalised(Vec3 v) {
  const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  // A vector shorter than 1e-12 becomes +z instead of being divided by about zero. For example, a
  // degenerate quad whose cross product is (0,0,0) gets the normal (0,0,1).
  return l > 1e-12 ? v * (1.0 / l) : Vec3{0, 0, 1};
}

// The normal is normalised here, so callers may pass raw cross products. The returned index is the
// new last slot, which is shared by all four parallel arrays.
int Mesh::Add_Vertex(Vec3 p, Vec3 n, double tu, double tv) {
  positions.push_back(p);
  normals.push_back(Normalised(n));
  u.push_back(tu);
  v.push_back(tv);
  return int(positions.size()) - 1;
}

void Mesh::Add_Triangle(int a, int b, int c, int material) { faces.push_back({a, b, c, material}); }

// The normal is Cross(b - a, c - a), so corners listed anticlockwise as seen from outside give an
// outward normal. Corner a gets (u0,v0), b (u1,v0), c (u1,v1) and d (u0,v1). The quad is split
// along the a-c diagonal into two triangles with the same winding.
void Mesh::Add_Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, int material, double u0, double v0, double u1, double v1) {
  const Vec3 n = Cross(b - a, c - a);
  const int ia = Add_Vertex(a, n, u0, v0), ib = Add_Vertex(b, n, u1, v0);
  const int ic = Add_Vertex(c, n, u1, v1), id = Add_Vertex(d, n, u0, v1);
  Add_Triangle(ia, ib, ic, material);
  Add_Triangle(ia, ic, id, material);
}

void Mesh::Add_Flat_Triangle(Vec3 a, Vec3 b, Vec3 c, int material) {
  const Vec3 n = Cross(b - a, c - a);
  // The texture coordinates are fixed at (0,0), (1,0) and (0.5,1), whatever the triangle's shape.
  const int ia = Add_Vertex(a, n, 0, 0), ib = Add_Vertex(b, n, 1, 0), ic = Add_Vertex(c, n, 0.5, 1);
  Add_Triangle(ia, ib, ic, material);
}

void Mesh::Append(const Mesh& other, Vec3 offset, Vec3 scale) {
  // base is taken before anything is added so other's indices can be shifted. If this mesh has 8
  // vertices, other's face (0,1,2) becomes (8,9,10). Material slots are copied unchanged and refer
  // to this mesh's materials list.
  const int base = int(positions.size());
  for (size_t i = 0; i < other.positions.size(); ++i) {
    const Vec3 p = other.positions[i];
    const Vec3 n = other.normals[i];
    // Normals are divided by the scale, which for a per-axis scale keeps them perpendicular to the
    // stretched surface; Add_Vertex then renormalises them. Each scale component must be nonzero.
    Add_Vertex({p.x * scale.x + offset.x, p.y * scale.y + offset.y, p.z * scale.z + offset.z},
               {n.x / scale.x, n.y / scale.y, n.z / scale.z}, other.u[i], other.v[i]);
  }
  for (const Face& f : other.faces) Add_Triangle(f.a + base, f.b + base, f.c + base, f.material);
}

namespace {

class Writer {
 public:
  // Binary mode writes each "\n" unchanged on every platform.
  explicit Writer(const std::string& path) : path_(path), f_(std::fopen(path.c_str(), "wb")) {
    if (!f_) throw std::runtime_error("cannot write " + path);
  }
  // The file is still open here only when an exception skipped Close; any error from this fclose
  // is ignored.
  ~Writer() {
    if (f_) std::fclose(f_);
  }
  void Close() {
    // ferror is read before fclose because the stream cannot be queried once closed. f_ is cleared
    // on both paths so the destructor never closes the file a second time.
    const bool bad = std::ferror(f_) != 0;
    if (std::fclose(f_) != 0 || bad) {
      f_ = nullptr;
      throw std::runtime_error("cannot write " + path_);
    }
    f_ = nullptr;
  }
  // "%*s" with an empty string prints indent spaces before the text.
  void Line(int indent, const std::string& text) { std::fprintf(f_, "%*s%s\n", indent, "", text.c_str()); }

 private:
  std::string path_;
  FILE* f_;
};

std::string Num(double v) {
  char buf[32];
  // Magnitudes below 5e-7 print as 0.000000, so a tiny negative such as -1e-9 never comes out as
  // "-0.000000".
  std::snprintf(buf, sizeof buf, "%.6f", std::fabs(v) < 5e-7 ? 0.0 : v);
  return buf;
}

// Every element but the last ends with ",", and the last ends with ";". For n = 3 the endings are
// ",", ",", ";".
std::string List_End(size_t i, size_t n) { return i + 1 < n ? "," : ";"; }

// A counted list of vectors (positions or normals).
void Write_Vectors(Writer& w, int in, const std::vector<Vec3>& vectors) {
  const size_t n = vectors.size();
  w.Line(in, std::to_string(n) + ";");
  for (size_t i = 0; i < n; ++i) {
    const Vec3 v = vectors[i];
    w.Line(in, Num(v.x) + ";" + Num(v.y) + ";" + Num(v.z) + ";" + List_End(i, n));
  }
}

// A counted list of triangles by vertex index (the mesh's and its normals' faces are the same).
void Write_Faces(Writer& w, int in, const std::vector<Mesh::Face>& faces) {
  const size_t n = faces.size();
  w.Line(in, std::to_string(n) + ";");
  for (size_t i = 0; i < n; ++i) {
    const auto& f = faces[i];
    // The leading "3;" is the number of indices in each face.
    w.Line(in, "3;" + std::to_string(f.a) + "," + std::to_string(f.b) + "," + std::to_string(f.c) + ";" + List_End(i, n));
  }
}

// Sections come in this order: positions, faces, MeshNormals, MeshTextureCoords and
// MeshMaterialList. The normal faces repeat the mesh faces because every vertex has exactly one
// normal. Each face's material must be an index below materials.size().
void Write_Mesh(Writer& w, int in, const std::string& name, const Mesh& m) {
  const size_t nv = m.positions.size(), nf = m.faces.size();
  w.Line(in, "Mesh " + name + " {");
  Write_Vectors(w, in + 1, m.positions);
  Write_Faces(w, in + 1, m.faces);
  w.Line(in + 1, "MeshNormals {");
  Write_Vectors(w, in + 2, m.normals);
  Write_Faces(w, in + 2, m.faces);
  w.Line(in + 1, "}");
  w.Line(in + 1, "MeshTextureCoords {");
  w.Line(in + 2, std::to_string(nv) + ";");
  for (size_t i = 0; i < nv; ++i) w.Line(in + 2, Num(m.u[i]) + ";" + Num(m.v[i]) + ";" + List_End(i, nv));
  w.Line(in + 1, "}");
  w.Line(in + 1, "MeshMaterialList {");
  w.Line(in + 2, std::to_string(m.materials.size()) + ";");
  w.Line(in + 2, std::to_string(nf) + ";");
  for (size_t i = 0; i < nf; ++i) w.Line(in + 2, std::to_string(m.faces[i].material) + List_End(i, nf));
  for (const Material& mat : m.materials) {
    w.Line(in + 2, "Material {");
    w.Line(in + 3, Num(mat.r) + ";" + Num(mat.g) + ";" + Num(mat.b) + ";" + Num(mat.a) + ";;");
    w.Line(in + 3, Num(mat.power) + ";");
    // The specular colour is grey from a single value. The emissive colour is the diffuse colour
    // scaled by the emissive factor.
    w.Line(in + 3, Num(mat.spec) + ";" + Num(mat.spec) + ";" + Num(mat.spec) + ";;");
    w.Line(in + 3, Num(mat.emissive * mat.r) + ";" + Num(mat.emissive * mat.g) + ";" +
                       Num(mat.emissive * mat.b) + ";;");
    if (!mat.texture.empty()) w.Line(in + 3, "TextureFilename { \"" + mat.texture + "\"; }");
    w.Line(in + 2, "}");
  }
  w.Line(in + 1, "}");
  w.Line(in, "}");
}

void Write_Frame(Writer& w, int in, const Frame& fr) {
  w.Line(in, "Frame " + fr.name + " {");
  w.Line(in + 1, "FrameTransformMatrix {");
  // The rotation part is always identity, and the translation sits in the fourth row in the X
  // file's row-vector layout.
  w.Line(in + 2, "1.000000,0.000000,0.000000,0.000000,");
  w.Line(in + 2, "0.000000,1.000000,0.000000,0.000000,");
  w.Line(in + 2, "0.000000,0.000000,1.000000,0.000000,");
  w.Line(in + 2, Num(fr.translation.x) + "," + Num(fr.translation.y) + "," + Num(fr.translation.z) + ",1.000000;;");
  w.Line(in + 1, "}");
  // The mesh is named after its frame with "_Mesh" appended.
  if (fr.has_mesh) Write_Mesh(w, in + 1, fr.name + "_Mesh", fr.mesh);
  for (const Frame& child : fr.children) Write_Frame(w, in + 1, child);
  w.Line(in, "}");
}

}  // namespace

void Write_XFile(const std::string& path, const Frame& root) {
  Writer w(path);
  // "txt" selects the text form. Close at the end reports late write errors; if an exception
  // leaves earlier, the destructor closes a partial file.
  w.Line(0, "xof 0302txt 0032");
  w.Line(0, "");
  w.Line(0, "Header {");
  w.Line(1, "1;");
  w.Line(1, "0;");
  w.Line(1, "1;");
  w.Line(0, "}");
  w.Line(0, "");
  Write_Frame(w, 0, root);
  w.Close();
}

}  // namespace gen
