/*
 * Parses the text form of DirectX X files into a tree of frames holding meshes and materials.
 * Parse_X_File checks the 16-byte header, then TX_Parser reads tokens: Frame, Mesh and Material
 * objects go to recursive readers built on Read_Children, while template declarations and unknown
 * objects are skipped. Hard errors throw TX_Error, which the entry point turns into the result's
 * Error text; recoverable oddities are added to Warnings instead. Materials referenced by name are
 * left as placeholders tagged with their mesh's ordinal and replaced once the whole input is read,
 * so a material may be defined after the mesh that names it.
 */
#include "platform/xfile/x_file.h"

#include <cfloat>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include "platform/math/d3d_math.h"
#include "platform/sys/text.h"
#include "platform/xfile/x_tokenizer.h"

namespace xfile {

namespace {

// A top-level frame has depth 1, so a frame at depth 65 fails the parse instead of recursing
// further.
constexpr int Max_Frame_Depth = 64;
// 256 MiB; Load_X_File checks it before reading anything into memory.
constexpr uintmax_t Max_File_Size = 256u << 20;

// A type of its own, so that Parse_X_File catches only parser failures (and bad_alloc) and lets
// other exceptions pass.
class TX_Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A reference in a material list still to be resolved once the whole file is read.
struct TPending_Reference {
    size_t Mesh_Ordinal;  // which mesh, counted in file order
    // The index in that mesh's Materials where the placeholder was put.
    size_t Slot;
    // The first name given in the reference braces.
    std::string Name;
};

class TX_Parser {
public:
    TX_Parser(std::string_view text, size_t start) : tokens_(text, start, 1) {}

    TX_File Parse();

private:
    // Type views the input text; Line is the line of the type word, used in messages about the
    // object.
    struct THeader {
        std::string_view Type;
        std::string Name;
        int Line = 0;
    };

    // Every error ends the whole parse; nothing partial is returned.
    [[noreturn]] void Fail(const std::string& what, int line) const {
        throw TX_Error("line " + std::to_string(line) + ": " + what);
    }
    // Warnings travel with the parsed file and do not stop the parse.
    void Warn(const std::string& what) { file_.Warnings.push_back(what); }
    // The next token; an unterminated string or GUID ends the parse.
    TX_Token Next() {
        TX_Token t = tokens_.Next();
        if (t.Kind == TX_Token_Kind::Bad) Fail(std::string(t.Text), t.Line);
        return t;
    }
    // A value must be a plain word; a string or brace in its place fails the parse.
    TX_Token Next_Value(const char* what) {
        TX_Token t = Next();
        if (t.Kind == TX_Token_Kind::End) Fail(std::string("unexpected end of file (") + what + " expected)", t.Line);
        if (t.Kind != TX_Token_Kind::Word) Fail(std::string(what) + " expected", t.Line);
        return t;
    }

    THeader Read_Header(const TX_Token& type);
    void Skip_Body();
    std::vector<std::string> Read_Reference();
    template <class On_Object, class On_Reference>
    void Read_Children(On_Object&& on_object, On_Reference&& on_reference);

    uint32_t Read_Count(const char* what);
    float Read_Float(const char* what);
    void Require_Values(uint64_t items, uint64_t values_per_item, const char* what);

    TX_Frame Read_Frame(const THeader& header, int depth);
    TX_Frame Read_Mesh(const THeader& header);
    void Read_Matrix(TD3DMatrix& matrix, const std::string& frame_name, int line);
    TX_Material Read_Material(const THeader& header);
    void Read_Material_List(TX_Mesh& mesh, std::vector<int64_t>& face_first, std::vector<uint32_t>& face_size,
                            std::vector<bool>& dropped, size_t ordinal, const std::string& mesh_name);
    void Read_Normals(TX_Mesh& mesh, const std::string& mesh_name);
    void Read_Texture_Coords(TX_Mesh& mesh, const std::string& mesh_name);
    void Resolve_References(std::vector<TX_Frame>& frames, size_t& ordinal, size_t& next);
    // The material of that name, the exact spelling first, else one in another letter case.
    const TX_Material* Find_Material(const std::string& name) const;

    TX_Tokenizer tokens_;
    TX_File file_;
    // Every named Material read anywhere; with try_emplace the first definition of a name wins.
    // std::less<> allows lookup without building a key string.
    std::map<std::string, TX_Material, std::less<>> named_materials_;
    // Appended in reading order, so they are sorted by mesh ordinal and, within a mesh, by slot.
    std::vector<TPending_Reference> pending_;
    // Each mesh takes the next ordinal when its reading starts, which matches the pre-order walk
    // in Resolve_References.
    size_t mesh_ordinal_ = 0;
};

// A word starting with a digit, sign or dot is a value, not an object type; an empty word is
// neither.
bool Starts_Number(std::string_view word) {
    char c = word.empty() ? '\0' : word[0];
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

// A word of the file for a message, cut short when long.
std::string Quote(std::string_view word) {
    std::string quoted = "\"";
    // Long words are cut to 40 characters and marked with "..." inside the quotes.
    quoted += word.substr(0, 40);
    quoted += word.size() > 40 ? "...\"" : "\"";
    return quoted;
}

std::string Describe(const std::string& name) { return name.empty() ? "(unnamed)" : Quote(name); }

// Exporters write template names in any letter case ("TextureFileName", "frame").
bool Is_Template(std::string_view type, std::string_view name) { return platform::Same_Text(type, name); }

// Accepts an optional name and an optional GUID before the required '{': "Mesh Body {" gives the
// name "Body", "Mesh {" an empty name.
TX_Parser::THeader TX_Parser::Read_Header(const TX_Token& type) {
    THeader header;
    header.Type = type.Text;
    header.Line = type.Line;
    TX_Token t = Next();
    if (t.Kind == TX_Token_Kind::Word) {
        header.Name = std::string(t.Text);
        t = Next();
    }
    if (t.Kind == TX_Token_Kind::Guid) t = Next();
    if (t.Kind != TX_Token_Kind::Open) Fail("'{' expected after " + Quote(type.Text), t.Line);
    return header;
}

// Skips everything up to and including the '}' that closes the object whose '{' was just read.
void TX_Parser::Skip_Body() {
    // Starts at 1 for the '{' already read; each nested '{' raises it and each '}' lowers it, so
    // the loop ends on the matching '}'.
    size_t depth = 1;
    while (depth > 0) {
        TX_Token t = Next();
        switch (t.Kind) {
            case TX_Token_Kind::End: Fail("unexpected end of file", t.Line);
            case TX_Token_Kind::Bad: Fail(std::string(t.Text), t.Line);
            case TX_Token_Kind::Open: ++depth; break;
            case TX_Token_Kind::Close: --depth; break;
            default: break;
        }
    }
}

// "{ Name }", "{ Name <guid> }" or "{ <guid> }" after its '{': the names in it.
std::vector<std::string> TX_Parser::Read_Reference() {
    // Names are collected and GUIDs passed over, so "{ <guid> }" yields an empty list.
    std::vector<std::string> names;
    for (;;) {
        TX_Token t = Next();
        if (t.Kind == TX_Token_Kind::Close) return names;
        if (t.Kind == TX_Token_Kind::Word) {
            names.emplace_back(t.Text);
        } else if (t.Kind != TX_Token_Kind::Guid) {
            Fail(t.Kind == TX_Token_Kind::Bad ? std::string(t.Text) : "malformed reference", t.Line);
        }
    }
}

// Reads the children of an object up to and including its closing '}'. on_object(header) must read
// the child's body through its '}' and returns; on_reference(names) handles "{ Name }". Stray
// values between children are passed over.
template <class On_Object, class On_Reference>
void TX_Parser::Read_Children(On_Object&& on_object, On_Reference&& on_reference) {
    // Each child's header is read here through its '{', so on_object must consume the rest of the
    // body or the token stream goes out of step.
    for (;;) {
        TX_Token t = Next();
        switch (t.Kind) {
            case TX_Token_Kind::End: Fail("unexpected end of file", t.Line);
            case TX_Token_Kind::Bad: Fail(std::string(t.Text), t.Line);
            case TX_Token_Kind::Close: return;
            case TX_Token_Kind::Open: on_reference(Read_Reference()); break;
            case TX_Token_Kind::Word:
                // Words that look like numbers are stray values and are skipped.
                if (!Starts_Number(t.Text)) on_object(Read_Header(t));
                break;
            default: break;
        }
    }
}

uint32_t TX_Parser::Read_Count(const char* what) {
    TX_Token t = Next_Value(what);
    auto v = platform::Parse_Int64(t.Text);
    // Accepts 0..UINT32_MAX only: "-1", "4294967296" and non-numbers all fail.
    if (!v || *v < 0 || *v > static_cast<int64_t>(UINT32_MAX))
        Fail(std::string(what) + " is not a whole number: " + Quote(t.Text), t.Line);
    return static_cast<uint32_t>(*v);
}

float TX_Parser::Read_Float(const char* what) {
    TX_Token t = Next_Value(what);
    auto v = platform::Parse_Double(t.Text);
    // Values beyond float range (e.g. 1e39) fail here rather than becoming infinity when cast.
    if (!v || !std::isfinite(*v) || std::fabs(*v) > FLT_MAX)
        Fail(std::string(what) + " is not a number: " + Quote(t.Text), t.Line);
    return static_cast<float>(*v);
}

// A count is believed only when the rest of the file can hold that many values: every value takes
// at least one character and one separator.
void TX_Parser::Require_Values(uint64_t items, uint64_t values_per_item, const char* what) {
    // Runs before any vector is sized from the count. Counts are below 2^32 and values_per_item at
    // most 3, so the product fits in 64 bits. Example: 1000 vertices need 3000 values, allowed
    // only when Remaining() is at least 5999.
    if (items * values_per_item > (tokens_.Remaining() + 1) / 2)
        Fail(std::string(what) + " count " + std::to_string(items) + " is more than the file holds",
             tokens_.Line());
}

// A Matrix4x4 is exactly sixteen numbers; more or fewer refuse the file, naming the frame.
void TX_Parser::Read_Matrix(TD3DMatrix& matrix, const std::string& frame_name, int line) {
    TD3DMatrix m;
    int count = 0;
    for (;;) {
        TX_Token t = Next();
        if (t.Kind == TX_Token_Kind::Close) break;
        if (t.Kind == TX_Token_Kind::End)
            Fail("unexpected end of file in the matrix of frame " + Describe(frame_name), t.Line);
        if (t.Kind != TX_Token_Kind::Word || !Starts_Number(t.Text))
            Fail("frame " + Describe(frame_name) + ": matrix element expected", t.Line);
        const auto v = platform::Parse_Double(t.Text);
        if (!v || !std::isfinite(*v) || std::fabs(*v) > FLT_MAX)
            Fail("frame " + Describe(frame_name) + ": matrix element is not a number: " + Quote(t.Text), t.Line);
        // Fills row by row: the 13th number (count 12) goes to m[3][0]. Numbers past the 16th are
        // counted but not stored, so the message gives the true count.
        if (count < 16) m.m[count / 4][count % 4] = static_cast<float>(*v);
        ++count;
    }
    // The failure names the line of the FrameTransformMatrix header, not the line where the body
    // ended.
    if (count != 16)
        Fail("frame " + Describe(frame_name) + ": its matrix has " + std::to_string(count) + " numbers, not 16", line);
    matrix = m;
}

TX_Material TX_Parser::Read_Material(const THeader& header) {
    TX_Material material;
    material.Name = header.Name;
    // A material body is its face colour, power, specular colour and emissive colour, in that
    // order, before any children.
    for (float& v : material.Face_Color) v = Read_Float("face colour");
    material.Power = Read_Float("power");
    for (float& v : material.Specular) v = Read_Float("specular colour");
    for (float& v : material.Emissive) v = Read_Float("emissive colour");
    Read_Children(
        [&](const THeader& child) {
            // Only the first TextureFilename child is used; its string is read, and Skip_Body then
            // consumes the rest up to the '}'.
            if (Is_Template(child.Type, "TextureFilename") && material.Texture_File_Name.empty()) {
                TX_Token t = Next();
                if (t.Kind != TX_Token_Kind::String) Fail("texture file name expected", t.Line);
                material.Texture_File_Name = std::string(t.Text);
            }
            Skip_Body();
        },
        [](const std::vector<std::string>&) {});
    // Unnamed materials are never registered; a named one is registered and still returned for the
    // caller's own list.
    if (!material.Name.empty()) named_materials_.try_emplace(material.Name, material);
    return material;
}

void TX_Parser::Read_Material_List(TX_Mesh& mesh, std::vector<int64_t>& face_first, std::vector<uint32_t>& face_size,
                                   std::vector<bool>& dropped, size_t ordinal, const std::string& mesh_name) {
    uint32_t material_count = Read_Count("material count");
    uint32_t index_count = Read_Count("face material count");
    // Guards the allocation of face_material below against a count larger than the remaining
    // input.
    Require_Values(index_count, 1, "face material");
    std::vector<uint32_t> face_material(index_count);
    for (uint32_t& m : face_material) m = Read_Count("face material");

    // Set before the children are read so that Read_Mesh accepts no second material list.
    mesh.Has_Material_List = true;
    // One material for all, or a list that does not match the faces: everything uses material 0.
    if (material_count > 1 && index_count == face_first.size()) {
        size_t unknown = 0;
        for (size_t f = 0; f < face_first.size(); ++f) {
            // Faces that gave no triangles still hold their position in face_material, so indexing
            // by f stays aligned.
            if (face_first[f] < 0) continue;
            for (uint32_t k = 0; k < face_size[f]; ++k) {
                auto& tri = mesh.Triangles[static_cast<size_t>(face_first[f]) + k];
                tri.Material = face_material[f];
                // Triangles are only marked here; removal waits until Read_Mesh has read all
                // children, because face_first positions must stay valid until then.
                if (face_material[f] >= material_count) dropped[static_cast<size_t>(face_first[f]) + k] = true;
            }
            if (face_material[f] >= material_count) ++unknown;
        }
        if (unknown > 0)
            Warn("mesh " + Describe(mesh_name) + ": " + std::to_string(unknown) +
                 " faces dropped (material number not below the material count)");
    } else if (material_count > 1) {
        Warn("mesh " + Describe(mesh_name) + ": the material list does not give one material per face; all faces use the first material");
    }

    // Inline materials take the next slot; a named reference takes one as a placeholder to be
    // replaced later.
    Read_Children(
        [&](const THeader& child) {
            if (Is_Template(child.Type, "Material")) {
                mesh.Materials.push_back(Read_Material(child));
            } else {
                Skip_Body();
            }
        },
        [&](const std::vector<std::string>& names) {
            if (names.empty()) {
                Warn("mesh " + Describe(mesh_name) + ": a material referenced only by GUID is ignored");
                return;
            }
            // The slot recorded is the index the placeholder is about to take.
            pending_.push_back({ordinal, mesh.Materials.size(), names.front()});
            TX_Material placeholder;
            placeholder.Name = names.front();
            mesh.Materials.push_back(placeholder);
        });
}

void TX_Parser::Read_Normals(TX_Mesh& mesh, const std::string& mesh_name) {
    uint32_t count = Read_Count("normal count");
    // Checked before the normals vector is sized.
    Require_Values(count, 3, "normal");
    std::vector<TD3DVector> normals(count);
    for (auto& n : normals) {
        n.x = Read_Float("normal");
        n.y = Read_Float("normal");
        n.z = Read_Float("normal");
    }
    // Skip_Body also consumes the closing '}'.
    Skip_Body();  // the face normal indices are not used
    // Normals are kept only with one per vertex; otherwise Normals_From_File stays false and
    // normals are computed from the triangles.
    if (count == mesh.Vertices.size()) {
        mesh.Normals = std::move(normals);
        mesh.Normals_From_File = true;
    } else {
        Warn("mesh " + Describe(mesh_name) + ": " + std::to_string(count) + " normals for " +
             std::to_string(mesh.Vertices.size()) + " vertices are ignored");
    }
}

void TX_Parser::Read_Texture_Coords(TX_Mesh& mesh, const std::string& mesh_name) {
    uint32_t count = Read_Count("texture coordinate count");
    Require_Values(count, 2, "texture coordinate");
    std::vector<std::array<float, 2>> coords(count);
    for (auto& uv : coords) {
        uv[0] = Read_Float("texture coordinate");
        uv[1] = Read_Float("texture coordinate");
    }
    Skip_Body();
    // Same rule as for normals: one coordinate pair per vertex or none at all.
    if (count == mesh.Vertices.size()) {
        mesh.Texture_Coords = std::move(coords);
    } else {
        Warn("mesh " + Describe(mesh_name) + ": " + std::to_string(count) + " texture coordinates for " +
             std::to_string(mesh.Vertices.size()) + " vertices are ignored");
    }
}

TX_Frame TX_Parser::Read_Mesh(const THeader& header) {
    TX_Frame node;
    node.Name = header.Name;
    TX_Mesh mesh;
    // Taken on entry, so ordinals follow the order in which meshes begin, as Resolve_References
    // expects.
    size_t ordinal = mesh_ordinal_++;

    uint32_t vertex_count = Read_Count("vertex count");
    // Checked before resizing the vertex array.
    Require_Values(vertex_count, 3, "vertex");
    mesh.Vertices.resize(vertex_count);
    for (auto& v : mesh.Vertices) {
        v.x = Read_Float("vertex");
        v.y = Read_Float("vertex");
        v.z = Read_Float("vertex");
    }

    uint32_t face_count = Read_Count("face count");
    Require_Values(face_count, 1, "face");
    mesh.Face_Count = face_count;
    // Per face: its first triangle (-1 when it gives none) and how many triangles it gave.
    std::vector<int64_t> face_first(face_count, -1);
    std::vector<uint32_t> face_size(face_count, 0);
    std::vector<uint32_t> corners;
    size_t bad_faces = 0;
    for (uint32_t f = 0; f < face_count; ++f) {
        uint32_t n = Read_Count("face vertex count");
        // Guards corners.resize against a corner count larger than the remaining input.
        Require_Values(n, 1, "face vertex");
        corners.resize(n);
        bool valid = true;
        for (uint32_t& c : corners) {
            c = Read_Count("face vertex index");
            // All of a bad face's indices are still read so the tokens stay aligned with the
            // following faces.
            if (c >= vertex_count) valid = false;
        }
        if (!valid) {
            ++bad_faces;
            continue;
        }
        // Faces with fewer than 3 corners give no triangles and are not counted as bad.
        if (n < 3) continue;
        face_first[f] = static_cast<int64_t>(mesh.Triangles.size());
        face_size[f] = n - 2;
        // Fan triangulation: corners a,b,c,d,e give (a,b,c), (a,c,d) and (a,d,e), and face_size 3.
        for (uint32_t j = 1; j + 1 < n; ++j) mesh.Triangles.push_back({{corners[0], corners[j], corners[j + 1]}, 0});
    }
    if (bad_faces > 0)
        Warn("mesh " + Describe(header.Name) + ": " + std::to_string(bad_faces) +
             " faces dropped (vertex index out of range)");

    std::vector<bool> dropped(mesh.Triangles.size(), false);
    Read_Children(
        [&](const THeader& child) {
            // Only the first accepted child of each kind is used: a MeshNormals or
            // MeshTextureCoords with the wrong count leaves its field unset, so a later one can
            // still be read.
            if (Is_Template(child.Type, "MeshMaterialList") && !mesh.Has_Material_List) {
                Read_Material_List(mesh, face_first, face_size, dropped, ordinal, header.Name);
            } else if (Is_Template(child.Type, "MeshNormals") && !mesh.Normals_From_File) {
                Read_Normals(mesh, header.Name);
            } else if (Is_Template(child.Type, "MeshTextureCoords") && mesh.Texture_Coords.empty()) {
                Read_Texture_Coords(mesh, header.Name);
            } else {
                Skip_Body();
            }
        },
        [](const std::vector<std::string>&) {});

    // Compacts in place, keeping the order of the remaining triangles.
    size_t kept = 0;
    for (size_t i = 0; i < mesh.Triangles.size(); ++i)
        if (!dropped[i]) mesh.Triangles[kept++] = mesh.Triangles[i];
    mesh.Triangles.resize(kept);

    // Computed from the triangles that were kept, after the drops.
    if (!mesh.Normals_From_File) mesh.Normals = Compute_Vertex_Normals(mesh.Vertices, mesh.Triangles);
    node.Mesh = std::move(mesh);
    return node;
}

TX_Frame TX_Parser::Read_Frame(const THeader& header, int depth) {
    // Checked before any child is read, so a frame that nests too deeply fails at its own header.
    if (depth > Max_Frame_Depth) Fail("frames nested too deeply", header.Line);
    TX_Frame frame;
    frame.Name = header.Name;
    Read_Children(
        [&](const THeader& child) {
            if (Is_Template(child.Type, "Frame")) {
                frame.Children.push_back(Read_Frame(child, depth + 1));
            } else if (Is_Template(child.Type, "Mesh")) {
                frame.Children.push_back(Read_Mesh(child));
            } else if (Is_Template(child.Type, "FrameTransformMatrix")) {
                // A second FrameTransformMatrix replaces the first.
                Read_Matrix(frame.Matrix, header.Name, child.Line);
            } else if (Is_Template(child.Type, "Material")) {
                // A material inside a frame is only registered by name; the returned copy is
                // discarded.
                Read_Material(child);
            } else {
                Skip_Body();
            }
        },
        [](const std::vector<std::string>&) {});
    return frame;
}

const TX_Material* TX_Parser::Find_Material(const std::string& name) const {
    // An exact match comes first; otherwise the first case-insensitive match in the map's key
    // order is used.
    if (auto found = named_materials_.find(name); found != named_materials_.end()) return &found->second;
    for (const auto& [key, material] : named_materials_)
        if (platform::Same_Text(key, name)) return &material;
    return nullptr;
}

// The pending references are in file order: by mesh, then by slot.
void TX_Parser::Resolve_References(std::vector<TX_Frame>& frames, size_t& ordinal, size_t& next) {
    for (auto& frame : frames) {
        if (frame.Mesh) {
            // A mesh's list is rebuilt only when the next pending reference belongs to it; every
            // other mesh keeps its materials as they are.
            if (next < pending_.size() && pending_[next].Mesh_Ordinal == ordinal) {
                auto& materials = frame.Mesh->Materials;
                std::vector<TX_Material> resolved;
                resolved.reserve(materials.size());
                for (size_t slot = 0; slot < materials.size(); ++slot) {
                    // Because pending_ is sorted by mesh and slot, only pending_[next] has to be
                    // compared.
                    bool is_reference = next < pending_.size() && pending_[next].Mesh_Ordinal == ordinal &&
                                        pending_[next].Slot == slot;
                    if (!is_reference) {
                        resolved.push_back(std::move(materials[slot]));
                        continue;
                    }
                    const std::string& name = pending_[next++].Name;
                    if (const TX_Material* found = Find_Material(name)) {
                        resolved.push_back(*found);
                    } else {
                        // A name that is not found leaves its slot out of the rebuilt list, with a
                        // warning.
                        Warn("mesh " + Describe(frame.Name) + ": material " + Quote(name) + " not found");
                    }
                }
                materials = std::move(resolved);
            }
            // Counts every mesh, with or without references, to keep in step with the ordinals
            // from Read_Mesh.
            ++ordinal;
        }
        // Children are walked after the node itself, in the same pre-order in which they were
        // read.
        Resolve_References(frame.Children, ordinal, next);
    }
}

TX_File TX_Parser::Parse() {
    for (;;) {
        TX_Token t = Next();
        if (t.Kind == TX_Token_Kind::End) break;
        if (t.Kind == TX_Token_Kind::Bad) Fail(std::string(t.Text), t.Line);
        // A reference at the top level is read and ignored.
        if (t.Kind == TX_Token_Kind::Open) {
            Read_Reference();
            continue;
        }
        if (t.Kind != TX_Token_Kind::Word) Fail("object expected", t.Line);
        // A template declaration is "template Name {" followed by a body, which is skipped whole.
        if (Is_Template(t.Text, "template")) {
            TX_Token name = Next();
            TX_Token open = Next();
            if (name.Kind != TX_Token_Kind::Word || open.Kind != TX_Token_Kind::Open)
                Fail("malformed template", t.Line);
            Skip_Body();
            continue;
        }
        // Unlike inside an object, a stray number at the top level is an error.
        if (Starts_Number(t.Text)) Fail("object expected", t.Line);
        THeader header = Read_Header(t);
        if (Is_Template(header.Type, "Frame")) {
            file_.Frames.push_back(Read_Frame(header, 1));
        } else if (Is_Template(header.Type, "Mesh")) {
            // A top-level mesh becomes a frame node of its own, with an identity matrix.
            file_.Frames.push_back(Read_Mesh(header));
        } else if (Is_Template(header.Type, "Material")) {
            Read_Material(header);
        } else {
            Skip_Body();
        }
    }
    size_t ordinal = 0, next = 0;
    // Resolution waits for the whole input so that references to materials defined later can be
    // found.
    if (!pending_.empty()) Resolve_References(file_.Frames, ordinal, next);
    // file_ is moved out, so a parser yields its result only once.
    return std::move(file_);
}

}  // namespace

// Frames without a FrameTransformMatrix keep the identity matrix.
TX_Frame::TX_Frame() : Matrix(Identity_Matrix()) {}

TX_Parse_Result Parse_X_File(std::string_view text) {
    TX_Parse_Result result;
    // "xof " version (4) format (4) float size (4).
    if (text.size() < 16 || text.substr(0, 4) != "xof ") {
        result.Error = "not an X file";
        return result;
    }
    std::string_view version = text.substr(4, 4);
    std::string_view format = text.substr(8, 4);
    if (format == "bin ") {
        result.Error = "binary X files are not supported (only the text form)";
        return result;
    }
    if (format == "tzip" || format == "bzip") {
        result.Error = "compressed X files are not supported (only the text form)";
        return result;
    }
    if (format != "txt ") {
        result.Error = "unknown X file format \"" + std::string(format) + "\"";
        return result;
    }
    // The format is checked first, so a binary file is reported as binary whatever its version.
    if (version != "0302" && version != "0303") {
        result.Error = "unsupported X file version \"" + std::string(version) + "\"";
        return result;
    }
    // Other exceptions pass to the caller.
    try {
        TX_Parser parser(text, 16);
        result.File = parser.Parse();
    } catch (const TX_Error& e) {
        result.Error = e.what();
    } catch (const std::bad_alloc&) {
        result.Error = "out of memory";
    }
    return result;
}

TX_Parse_Result Load_X_File(const std::filesystem::path& path) {
    TX_Parse_Result result;
    std::error_code ec;
    // Taking the size with an error code avoids an exception; a size error and an open failure
    // both report "cannot open".
    auto size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) {
        result.Error = "cannot open " + path.string();
        return result;
    }
    // Checked before the whole file is read into one string.
    if (size > Max_File_Size) {
        result.Error = path.filename().string() + ": too large for a mesh file";
        return result;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end sets eof and fail, which are normal here; only bad() means a read error.
    if (in.bad()) {
        result.Error = "cannot read " + path.string();
        return result;
    }
    result = Parse_X_File(text);
    // Prefixes parse errors with the file name, not the full path.
    if (!result.Ok()) result.Error = path.filename().string() + ": " + result.Error;
    return result;
}

}  // namespace xfile
