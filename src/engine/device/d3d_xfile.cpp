/*
 * Loads an X mesh file into a tree of TCD3DFileObject frames and draws it in two passes. Start
 * finds the file in the device's mesh folders, parses it, and has TTree_Builder build the tree,
 * which mirrors frame matrices in z and groups triangles by material slot; failures are logged and
 * noted as a missing mesh. Render saves the device's material, world transform and blend state,
 * draws the opaque frames, then the transparent ones with alpha blending, and puts that state
 * back. The other methods walk the tree to find frames, measure the radius, set texture overrides,
 * count texture names and mark frames transparent.
 */
#include "engine/device/d3d_xfile.h"
#include "engine/device/media_file.h"

#include <cmath>

#include "engine/device/mesh_device.h"
#include "foundation/missing_files.h"
#include "foundation/path_settings.h"
#include "platform/math/d3d_math.h"
#include "platform/sys/paths.h"
#include "platform/sys/text.h"
#include "platform/xfile/x_file.h"

using platform::video::TD3DBlend;
using platform::video::TD3DCmpFunc;
using platform::video::TD3DTransformState;
using platform::video::TTexture_Handle;

namespace {

// The X file's frame matrix as the game uses it: mirrored in z (the elements _13, _23, _31, _32
// and _43 change sign; mesh positions are taken as they are).
TD3DMatrix Mirror_Frame_Matrix(const TD3DMatrix& file_matrix) {
    TD3DMatrix m = file_matrix;
    m.m[0][2] = -m.m[0][2];
    m.m[1][2] = -m.m[1][2];
    m.m[2][0] = -m.m[2][0];
    m.m[2][1] = -m.m[2][1];
    m.m[3][2] = -m.m[3][2];
    return m;
}

// The point (x, y, z, 1) under M.
TD3DVector Transform_Point(const TD3DVector& p, const TD3DMatrix& m) {
    // A row vector times the matrix, so the fourth row is the translation: (1, 0, 0) moved by (0,
    // 0, 5) gives (1, 0, 5).
    return {p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0] + m.m[3][0],
            p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1] + m.m[3][1],
            p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2] + m.m[3][2]};
}

class TTree_Builder {
public:
    // Path: the mesh file's, for the faults its names are named with.
    TTree_Builder(TWDirect3DxFile& owner, TMesh_Device* device, const std::string& path)
        : owner_(owner), device_(device), path_(path) {}

    void Add(const xfile::TX_Frame& node, TCD3DFileObject& parent) {
        // A node with a mesh becomes a mesh frame; its matrix and children are not read.
        if (node.Mesh) {
            Add_Mesh(node, parent);
            return;
        }
        Log_Detail("TDirect3DxFile.ParseFrame: " + node.Name);
        auto frame = std::make_unique<TCD3DFileObject>(device_, node.Name);
        frame->SetMatrix(Mirror_Frame_Matrix(node.Matrix));
        // Children are built depth first before the frame is attached, so the parent receives a
        // finished subtree.
        for (const auto& child : node.Children) Add(child, *frame);
        parent.AddChild(std::move(frame));
    }

private:
    void Log_Detail(const std::string& text) const {
        if (device_ && device_->LogType() == TDXLogType::dxlogAll) device_->Log(text);
    }

    void Add_Mesh(const xfile::TX_Frame& node, TCD3DFileObject& parent) {
        const xfile::TX_Mesh& mesh = *node.Mesh;
        Log_Detail("TDirect3DxFile.ParseMesh: " + node.Name);
        auto frame = std::make_unique<TCD3DFileObject>(device_, node.Name);
        // Room is declared for every triangle, though triangles of slot 16 or more are dropped
        // below.
        frame->SetMeshGeometry(mesh.Vertices, mesh.Triangles.size());

        // Triangles grouped by material slot, in file order within each slot.
        std::vector<std::vector<std::array<uint32_t, 3>>> by_slot(TCD3DFileObject::Max_Materials);
        size_t beyond = 0;
        for (const auto& t : mesh.Triangles) {
            if (t.Material < TCD3DFileObject::Max_Materials) {
                by_slot[t.Material].push_back(t.Index);
            } else {
                ++beyond;
            }
        }
        for (uint32_t slot = 0; slot < TCD3DFileObject::Max_Materials; ++slot)
            if (!by_slot[slot].empty() || slot == 0) frame->AddFace(slot, by_slot[slot]);
        // This note is logged at any level except none.
        if (beyond > 0 && device_ && device_->LogType() != TDXLogType::dxlogNone)
            device_->Log("TDirect3DxFile.ParseMesh: " + node.Name + ": " + std::to_string(beyond) +
                         " triangles of material 16 or more are not drawn");

        // Materials past the 16th are ignored; a slot with faces but no file material keeps the
        // frame's default.
        for (size_t slot = 0; slot < mesh.Materials.size() && slot < TCD3DFileObject::Max_Materials; ++slot)
            Add_Material(*frame, static_cast<uint32_t>(slot), mesh.Materials[slot]);

        // File normals are applied only if there is one per vertex; otherwise they are computed
        // from the triangles.
        if (mesh.Normals_From_File) {
            frame->SetNormals(mesh.Normals);
        } else {
            frame->ComputeNormals();
        }
        // Texture coordinates are likewise applied only when there is one pair per vertex.
        if (!mesh.Texture_Coords.empty()) frame->SetTextureCoords(mesh.Texture_Coords);
        parent.AddChild(std::move(frame));
    }

    void Add_Material(TCD3DFileObject& frame, uint32_t slot, const xfile::TX_Material& source) {
        TD3DMaterial7 material;
        material.diffuse = {source.Face_Color[0], source.Face_Color[1], source.Face_Color[2], source.Face_Color[3]};
        // Ambient takes the diffuse colour.
        material.ambient = material.diffuse;
        material.power = source.Power;
        material.specular = {source.Specular[0], source.Specular[1], source.Specular[2], 0};
        material.emissive = {source.Emissive[0], source.Emissive[1], source.Emissive[2], 0};
        // A texture is looked up only inside the folders its name is joined to.
        std::string texture = source.Texture_File_Name;
        // A name that leads out of its folder is reported, then treated as no texture.
        if (Leads_Out_Of_Folder(texture)) {
            Name_Texture_Leading_Out(texture);
            texture.clear();
        }
        if (!texture.empty()) {
            // AutoLoadResources makes the device create the surface now; the callback is told the
            // name either way.
            if (owner_.AutoLoadResources && device_) device_->CreateNewSurface(texture);
            if (owner_.OnTextureFilename) owner_.OnTextureFilename(owner_, texture);
        }
        // Texture index 0, so drawing looks the texture up by name.
        frame.SetMaterial(slot, material, 0, texture);
    }

    // Logged, and named once a run where missing pictures and meshes are; the texture is read as none.
    void Name_Texture_Leading_Out(const std::string& name) const {
        const std::string line = "The picture file name \"" + name + "\" of the mesh \"" +
                                 platform::Shown_Path(path_) + "\" leads out of its folder; read as none.";
        if (device_ && device_->LogType() != TDXLogType::dxlogNone) device_->Log("TDirect3DxFile.ParseMesh: " + line);
        Note_File_Fault(line);
    }

    TWDirect3DxFile& owner_;
    TMesh_Device* device_;
    // A reference to the caller's path, so a builder must not outlive that string; LoadXFile keeps
    // both on its stack.
    const std::string& path_;
};

// Frame, its following siblings and all their descendants.
template <class F>
void For_Frames(TCD3DFileObject* frame, F&& f) {
    // Siblings are walked in a loop and children by recursion, so the recursion depth is the tree
    // depth.
    for (; frame; frame = frame->GetNext()) {
        f(*frame);
        For_Frames(frame->GetChild(), f);
    }
}

// The texture file name of a material slot of a frame (empty when it has none).
std::string Slot_Texture_Name(const TCD3DFileObject& frame, uint32_t slot) {
    TD3DMaterial7 material;
    int32_t texture_index = 0;
    uint32_t index_count = 0, first_index = 0;
    std::string name;
    // For a slot outside the material count GetMaterial fails and the name comes back empty.
    frame.GetMaterial(slot, material, texture_index, index_count, first_index, name);
    return name;
}

}  // namespace

std::optional<std::string> Find_Mesh_File(const std::string& name, const std::string& path, const std::string& alt_path) {
    // The program directory is passed as a further place to search; the result is empty when
    // nothing is found.
    return engine::device::Find_Media_File(name, path, alt_path, platform::Program_Directory());
}

TWDirect3DxFile::TWDirect3DxFile() = default;
TWDirect3DxFile::~TWDirect3DxFile() = default;

void TWDirect3DxFile::Log(const std::string& text, bool detail) const {
    if (!device_) return;
    TDXLogType level = device_->LogType();
    // Detail lines appear only at full logging; other lines appear at any level except none.
    if (level == TDXLogType::dxlogAll || (!detail && level != TDXLogType::dxlogNone)) device_->Log(text);
}

void TWDirect3DxFile::SetXFile(const std::string& name) {
    xfile_ = name;
    // Renaming a running mesh reloads it at once; an inactive one loads the new name at the next
    // Start.
    if (device_ && active_) {
        TMesh_Device& device = *device_;
        Stop();
        Start(device);
    }
}

bool TWDirect3DxFile::Start(TMesh_Device& device) {
    // The device is recorded even when already active, so Render uses the one given last.
    device_ = &device;
    if (active_) return true;
    auto path = Find_Mesh_File(xfile_, device.Path3DxFiles(), device.AltPath3DxFiles());
    if (!path) {
        Log("TDirect3DxFile.Start - Cant find xfile: " + xfile_, false);
        // A missing file with an empty name is logged but not noted.
        if (!xfile_.empty()) Note_Missing_File(device.Path3DxFiles() + xfile_, "mesh");
        return false;
    }
    if (!LoadXFile(*path)) {
        Log("TDirect3DxFile.Start - Failure: " + xfile_, false);
        Note_Missing_File(*path, "mesh");
        return false;
    }
    active_ = true;
    if (OnFileLoaded) OnFileLoaded(*this);
    return true;
}

void TWDirect3DxFile::Stop() {
    root_.reset();
    active_ = false;
    Log("TDirect3DxFile.Stopped", true);
}

bool TWDirect3DxFile::LoadXFile(const std::string& path) {
    // The old tree is dropped before parsing, so a failed load leaves no tree.
    root_.reset();
    xfile::TX_Parse_Result parsed = xfile::Load_X_File(path);
    if (!parsed.Ok()) {
        Log("TDirect3DxFile.LoadXFile: " + parsed.Error, false);
        return false;
    }
    for (const auto& warning : parsed.File->Warnings) Log("TDirect3DxFile.LoadXFile: " + warning, false);
    // A frame without geometry; the file's top-level frames become its children in file order.
    auto root = std::make_unique<TCD3DFileObject>(device_, "D3DFile_Root");
    TTree_Builder builder(*this, device_, path);
    for (const auto& node : parsed.File->Frames) builder.Add(node, *root);
    root_ = std::move(root);
    return true;
}

void TWDirect3DxFile::Render() {
    if (!active_ || !root_ || !device_) return;
    auto& d3d = device_->D3DDevice();
    TRender_State_Cache& states = device_->Render_States();

    // The material, world transform and four blend states are saved, so the two passes leave them
    // as the caller had them.
    TD3DMaterial7 material;
    d3d.GetMaterial(material);
    TD3DMatrix world;
    d3d.GetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, world);
    bool alpha_blend = states.Get_Alpha_Blend();
    uint32_t src_blend = states.Get_Src_Blend();
    uint32_t dest_blend = states.Get_Dest_Blend();
    bool alpha_test = states.Get_Alpha_Test();

    // The opaque frames are drawn first, with the caller's blend state.
    root_->Render(false);

    states.Set_Alpha_Blend(true);
    states.Set_Src_Blend(static_cast<uint32_t>(TD3DBlend::D3DBLEND_SRCALPHA));
    states.Set_Dest_Blend(static_cast<uint32_t>(TD3DBlend::D3DBLEND_INVSRCALPHA));
    // Alpha testing is used only when the device supports it; texels with alpha below 8 then fail
    // the test.
    states.Set_Alpha_Test(device_->CanAlphaTest());
    states.Set_Alpha_Ref(8);
    states.Set_Alpha_Func(static_cast<uint32_t>(TD3DCmpFunc::D3DCMP_GREATEREQUAL));

    root_->Render(true);

    states.Set_Alpha_Blend(alpha_blend);
    states.Set_Src_Blend(src_blend);
    states.Set_Dest_Blend(dest_blend);
    states.Set_Alpha_Test(alpha_test);
    d3d.SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, world);
    // The texture is unbound rather than restored, and the saved material is put back.
    d3d.SetTexture(0, TTexture_Handle{});
    d3d.SetMaterial(material);
}

bool TWDirect3DxFile::EnumFrames(TCD3DFileObject* frame, const TFrame_Callback& callback, const TD3DMatrix& matrix) {
    for (; frame; frame = frame->GetNext()) {
        // A callback returning true stops the whole walk, here and in every enclosing call.
        if (callback(*frame, matrix)) return true;
        if (frame->GetChild()) {
            TD3DMatrix below;
            // A frame is reported with the matrix it was reached with; only its children get its
            // own matrix composed in, in the same order Render uses.
            Matrix_Multiply(matrix, frame->GetMatrix(), below);  // the frame's matrix first
            if (EnumFrames(frame->GetChild(), callback, below)) return true;
        }
    }
    return false;
}

TCD3DFileObject* TWDirect3DxFile::FindFrame(std::string_view name) {
    // An empty name gives the root; otherwise the first frame with that exact name in depth-first
    // order, or null.
    if (name.empty()) return root_.get();
    TCD3DFileObject* found = nullptr;
    EnumFrames(
        root_.get(),
        [&](TCD3DFileObject& frame, const TD3DMatrix&) {
            if (frame.GetName() != name) return false;
            found = &frame;
            return true;
        },
        Identity_Matrix());
    return found;
}

float TWDirect3DxFile::GetRadius() {
    float radius = 0;
    EnumFrames(
        root_.get(),
        [&](TCD3DFileObject& frame, const TD3DMatrix& matrix) {
            // Frames without geometry are passed over, and the walk goes on.
            if (!frame.HasGeometry()) return false;
            for (const auto& v : frame.GetMeshGeometry().Vertices) {
                // Each vertex is measured from the model origin under its accumulated matrix; the
                // radius is the largest length, and 0 for an empty tree.
                float length = Vector_Length(Transform_Point({v.x, v.y, v.z}, matrix));
                if (length > radius) radius = length;
            }
            return false;
        },
        Identity_Matrix());
    return radius;
}

void TWDirect3DxFile::SetOverrideTexture(TCD3DFileObject* frame, int32_t texture_index) {
    // Sets the override on Frame, its following siblings and all their descendants.
    For_Frames(frame, [&](TCD3DFileObject& f) { f.SetOverrideTexture(texture_index); });
}

void TWDirect3DxFile::CountTextureNames(TCD3DFileObject* frame, std::string& last_name, int32_t& count) {
    For_Frames(frame, [&](TCD3DFileObject& f) {
        for (uint32_t slot = 0; slot < f.MaterialCount(); ++slot) {
            const std::string name = Slot_Texture_Name(f, slot);
            // This counts changes of name in walk order, not distinct names: A, A, B, A counts 3.
            // last_name carries over between calls.
            if (!name.empty() && name != last_name) {
                ++count;
                last_name = name;
            }
        }
    });
}

void TWDirect3DxFile::MarkTransparentFrames(TCD3DFileObject* frame, const std::string& texture_name) {
    if (texture_name.empty()) return;  // an empty name would mark every untextured frame
    // The names are compared in lower case, so letter case does not matter.
    std::string wanted = platform::Lower_Case(texture_name);
    For_Frames(frame, [&](TCD3DFileObject& f) {
        for (uint32_t slot = 0; slot < f.MaterialCount(); ++slot) {
            // Only sets the flag, so frames already transparent stay so; the frame moves to the
            // transparent pass at the next Render.
            if (platform::Lower_Case(Slot_Texture_Name(f, slot)) == wanted) f.SetTransparent(true);
        }
    });
}
