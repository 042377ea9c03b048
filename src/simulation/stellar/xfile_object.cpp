/*
 * Builds and drives a space object drawn from a mesh file. Load_Mesh records the file names,
 * creates the mesh, folds the starting scale and offset into the root frame's matrix and widens
 * the bounds from the vertices. Update_World_Matrix then stacks position, rotations and spin on
 * that root matrix, and Render swaps the result into the root frame only for the draw. Hit_Test
 * and Get_Random_Mesh_Point walk the same frames through For_Mesh_Vertices. Firing, engine and
 * light points are kept as parallel 1-based vectors with a uint16_t count each, written and read
 * back in one fixed order by the stream methods.
 */
#include "simulation/stellar/xfile_object.h"

#include <cmath>
#include <limits>

#include "engine/device/d3d_xfile.h"
#include "engine/device/mesh_device.h"
#include "foundation/game_singletons.h"
#include "foundation/matrix_routines.h"
#include "foundation/number_kinds.h"
#include "foundation/save_stream.h"
#include "foundation/services/display_services.h"
#include "foundation/services/game_options_services.h"
#include "foundation/typed_lists.h"
#include "foundation/utilities.h"
#include "platform/math/d3d_math.h"
#include "platform/sys/errors.h"
#include "platform/sys/text.h"
#include "platform/video/d3d_device.h"
#include "simulation/objects/device_access.h"
#include "simulation/objects/record_io.h"
#include "simulation/stellar/mesh_textures.h"

using platform::video::TD3DPrimitiveType;
using platform::video::TTexture_Handle;

namespace {

// The translation row += the matrix's own normalised row x Distance. A row of zero length (a zero
// starting scale on that axis) moves along the unit axis instead.
void Move_Along_Row(TD3DMatrix& m, int row, double distance) {
    const double x = m.m[row][0], y = m.m[row][1], z = m.m[row][2];
    const double length = std::sqrt(x * x + y * y + z * z);
    // A zero, NaN or infinite length cannot be normalised, so only a positive finite row goes to
    // the Matrix_Move_Along_ routines.
    if (length > 0.0 && std::isfinite(length)) {
        switch (row) {
            case 0: Matrix_Move_Along_X(m, distance); break;
            case 1: Matrix_Move_Along_Y(m, distance); break;
            default: Matrix_Move_Along_Z(m, distance); break;
        }
        return;
    }
    // Example: with starting scale (2, 0, 0), row 1 is (0, 0, 0), so a y distance of 3 just adds 3
    // to m[3][1].
    m.m[3][row] = static_cast<float>(double(m.m[3][row]) + distance);
}

// Along z, then y, then x.
void Move_Along_Rows(TD3DMatrix& m, double x, double y, double z) {
    // Load_Mesh's starting offset and Update_World_Matrix's position both use this one order.
    Move_Along_Row(m, 2, z);
    Move_Along_Row(m, 1, y);
    Move_Along_Row(m, 0, x);
}

// Only the vertex position is used; the point is taken through the whole matrix, translation
// included.
TD3DVector Transformed(const TD3DVertex& v, const TD3DMatrix& m) {
    TD3DVector out;
    Matrix_Transform_Point(m, TD3DVector{v.x, v.y, v.z}, out);
    return out;
}

// Every mesh vertex under the matrix it is drawn with: the root frame's matrix is Root_Matrix
// (the root is the file's container and holds no mesh of its own), each frame below adds the
// matrices of the frames above it. F returns true to stop the walk.
template <class F>
void For_Mesh_Vertices(TWDirect3DxFile& mesh, const TD3DMatrix& root_matrix, F&& f) {
    TCD3DFileObject* root = mesh.Root();
    // A mesh without a root frame visits no vertex, so the callback is never called.
    if (root == nullptr) return;
    // The walk starts at the root's child with Root_Matrix already accumulated, so the root's own
    // stored matrix is replaced, not added to.
    mesh.EnumFrames(
        root->GetChild(),
        [&](TCD3DFileObject& frame, const TD3DMatrix& matrix) {
            // A frame without geometry adds no vertices, but returning false lets the walk go on
            // to its children and siblings.
            if (!frame.HasGeometry()) return false;
            for (const TD3DVertex& v : frame.GetMeshGeometry().Vertices)
                if (f(Transformed(v, matrix))) return true;
            return false;
        },
        root_matrix);
}

uint16_t Next_Count(uint16_t count) {
    // Throwing at 65,535 keeps a count from wrapping to 0. Callers assign the count before any
    // push_back, so a throw leaves the parallel vectors unchanged.
    if (count == std::numeric_limits<uint16_t>::max()) throw platform::EInt_Overflow();
    return static_cast<uint16_t>(count + 1);
}

}  // namespace

// With an identity world matrix, Transform_Point returns its input until the first
// Update_World_Matrix.
TXFile_Object::TXFile_Object() : World_Matrix(Identity_Matrix()) {}

TXFile_Object::~TXFile_Object() = default;

TCD3DFileObject* TXFile_Object::Root_Frame() const { return Mesh ? Mesh->Root() : nullptr; }

void TXFile_Object::Load_Mesh(const std::string& xfile_name, const std::string& texture_name,
                              const std::string& transparent_texture_name, bool create) {
    // An empty or all-blank name returns before any name is stored, so the earlier names and mesh
    // stay.
    if (platform::Trim(xfile_name).empty()) return;
    XFile_Name = xfile_name;
    Texture_Name = texture_name;
    Transparent_Texture_Name = transparent_texture_name;
    // Without Create, only the names are recorded; Mesh, bounds and Radius keep whatever they
    // held.
    if (!create) return;

    // Assigning a new mesh destroys any previous one, and with it the scale and offset folded into
    // its root.
    Mesh = std::make_unique<TWDirect3DxFile>();
    Mesh->SetXFile(xfile_name);
    Mesh->AutoLoadResources = false;  // textures come from the texture list, per system
    // When DirectX has no mesh device, Start is not called.
    if (TMesh_Device* device = Mesh_Device_Of(DirectX)) Mesh->Start(*device);  // logs its own failures

    if (TCD3DFileObject* root = Mesh->Root()) {
        TD3DMatrix& f = root->GetMatrix();
        // The default all-zero scale skips scaling. Any single positive component scales all three
        // axes, so scale (2, 0, 0) flattens y and z to zero-length rows, which Move_Along_Row then
        // handles.
        if (Starting_Scale_X > 0.0 || Starting_Scale_Y > 0.0 || Starting_Scale_Z > 0.0) {
            const TD3DMatrix s = Make_Scale_Matrix(static_cast<float>(Starting_Scale_X),
                                                   static_cast<float>(Starting_Scale_Y),
                                                   static_cast<float>(Starting_Scale_Z));
            Matrix_Multiply(f, s, f);  // the scale applies first
        }
        // The offset runs along the scaled frame's axes. Move_Along_Row normalises each row, so
        // the distances are not multiplied by the scale.
        if (Starting_Offset_X != 0.0 || Starting_Offset_Y != 0.0 || Starting_Offset_Z != 0.0)
            Move_Along_Rows(f, Starting_Offset_X, Starting_Offset_Y, Starting_Offset_Z);
        // The bounds only widen from the values they already hold. They are taken under the root
        // matrix, so they include scale and offset but not position or rotation.
        For_Mesh_Vertices(*Mesh, f, [this](const TD3DVector& w) {
            Bounds_Min = {std::min(Bounds_Min.x, w.x), std::min(Bounds_Min.y, w.y), std::min(Bounds_Min.z, w.z)};
            Bounds_Max = {std::max(Bounds_Max.x, w.x), std::max(Bounds_Max.y, w.y), std::max(Bounds_Max.z, w.z)};
            return false;
        });
    }
    // Radius is the mesh's own radius, used for the visibility test in Render; Get_Radius gives
    // the placement radius.
    Radius = Mesh->GetRadius();
}

void TXFile_Object::Update_World_Matrix() {
    TCD3DFileObject* root = Root_Frame();
    // Without a root frame, World_Matrix keeps its previous value.
    if (root == nullptr) return;
    // The copy starts from the load-time scale and offset, so each call rebuilds from the same
    // base instead of compounding the last frame.
    TD3DMatrix m = root->GetMatrix();
    Move_Along_Rows(m, Position.x, Position.y, Position.z);
    // Zero angles are skipped. The object's own rotations go z, y, x.
    if (const double a = Get_Rotation_Z(); a != 0.0) Matrix_Rotate_Z_Pos(m, a);
    if (const double a = Get_Rotation_Y(); a != 0.0) Matrix_Rotate_Y_Pos(m, a);
    if (const double a = Get_Rotation_X(); a != 0.0) Matrix_Rotate_X_Neg(m, a);
    // The starting rotations turn about other axes than their names: X about y, Y about negative
    // z, Z about negative x. Example: Starting_Rotate_X = 25 gives 25 x pi / 50 = pi / 2, a
    // quarter turn about y.
    if (Starting_Rotate_X != 0.0) Matrix_Rotate_Y_Pos(m, Starting_Rotate_X * Starting_Rotate_Unit);
    if (Starting_Rotate_Y != 0.0) Matrix_Rotate_Z_Neg(m, Starting_Rotate_Y * Starting_Rotate_Unit);
    if (Starting_Rotate_Z != 0.0) Matrix_Rotate_X_Neg(m, Starting_Rotate_Z * Starting_Rotate_Unit);
    // Rotation_Angle is the current spin angle about the rotation axis. It is used only while
    // Rotation_Speed is positive.
    if (Rotation_Speed > 0.0) {
        const TD3DMatrix spin = Make_Axis_Rotation_Matrix(
            TD3DVector{static_cast<float>(Rotation_Axis_X), static_cast<float>(Rotation_Axis_Y),
                       static_cast<float>(Rotation_Axis_Z)},
            Rotation_Angle);
        Matrix_Multiply(m, spin, m);  // the spin applies first
    }
    World_Matrix = m;
}

void TXFile_Object::Render() {
    if (TCD3DFileObject* root = Root_Frame()) {
        TD3DMatrix& frame_matrix = root->GetMatrix();
        // The root matrix is restored after drawing, so it keeps only the load-time scale and
        // offset that Update_World_Matrix builds on.
        const TD3DMatrix saved = frame_matrix;
        frame_matrix = World_Matrix;
        // Drawn is cleared on every render and set only when the sphere at Position with the
        // mesh's Radius passes the visibility test. It is also saved to the stream.
        Drawn = false;
        if (Display_Object != nullptr && Display_Object->Is_Sphere_Visible(Position, static_cast<float>(Radius))) {
            Display_Object->Restore_Default_States();
            Mesh->Render();
            Drawn = true;
        }
        frame_matrix = saved;
    }
    // The marker does not depend on the mesh, so it still shows for an object whose mesh failed to
    // load.
    if (Game_Options != nullptr && Game_Options->Show_Debug_Markers) Render_Debug_Marker();
}

// Draws three untextured, unlit, unblended lines, each 5 units long, from Position along +x, +y
// and +z, writing depth.
void TXFile_Object::Render_Debug_Marker() {
    TMesh_Device* device = Mesh_Device_Of(DirectX);
    if (device == nullptr || Display_Object == nullptr) return;
    platform::video::TD3DDevice& d3d = device->D3DDevice();
    d3d.SetTexture(0, TTexture_Handle{});
    Display_Object->Set_Lighting(false);
    Display_Object->Set_Alpha_Test(false);
    Display_Object->Set_Alpha_Blend(false);
    Display_Object->Set_ZWrite(true);
    Display_Object->Set_Texture_Perspective(true);
    const TD3DColor blue = D3D_RGB(0.0, 0.0, 200.0 / 255.0);
    const TD3DVector p = Position;
    const TD3DLVertex lines[6] = {
        Make_D3DLVertex(p.x, p.y, p.z, blue, 0, 0, 0), Make_D3DLVertex(p.x + 5.0f, p.y, p.z, blue, 0, 0, 0),
        Make_D3DLVertex(p.x, p.y, p.z, blue, 0, 0, 0), Make_D3DLVertex(p.x, p.y + 5.0f, p.z, blue, 0, 0, 0),
        Make_D3DLVertex(p.x, p.y, p.z, blue, 0, 0, 0), Make_D3DLVertex(p.x, p.y, p.z + 5.0f, blue, 0, 0, 0),
    };
    d3d.DrawPrimitive(TD3DPrimitiveType::D3DPT_LINELIST, std::span<const TD3DLVertex>(lines));
}

void TXFile_Object::Transform_Point(const TD3DVector& point, TD3DVector& out) const {
    // Uses the matrix built by the last Update_World_Matrix, so a point lags behind moves made
    // since then.
    Matrix_Transform_Point(World_Matrix, point, out);
}

void TXFile_Object::Get_Bounds(TD3DVector& min, TD3DVector& max) const {
    min = Bounds_Min;
    max = Bounds_Max;
}

double TXFile_Object::Get_Radius() const {
    // Example: Base_Model_Radius 10 and scale (1, 3, 2) give 30. An all-zero scale gives 0.
    double largest = Starting_Scale_X;
    if (Starting_Scale_Y > largest) largest = Starting_Scale_Y;
    if (Starting_Scale_Z > largest) largest = Starting_Scale_Z;
    return Base_Model_Radius * largest;
}

bool TXFile_Object::Hit_Test(const TD3DVector& point, TD3DVector& hit_point, double reach_a, double reach_b) {
    if (Root_Frame() == nullptr) return false;
    // Example: reaches of 2 and 3 accept any vertex within 5.
    const double reach = reach_a + reach_b;
    bool found = false;
    // The walk stops at the first vertex in frame order within reach, not the nearest one.
    // Hit_Point is left untouched when nothing is found.
    For_Mesh_Vertices(*Mesh, World_Matrix, [&](const TD3DVector& w) {
        if (Vector_Distance(w, point) > reach) return false;
        found = true;
        hit_point = w;
        return true;
    });
    return found;
}

void TXFile_Object::Add_Firing_Point(const TD3DVector& position, uint16_t arc_start, uint16_t arc_end) {
    // Next_Count runs before any push_back, so an overflow leaves all three vectors at Count + 1
    // entries.
    Firing_Point_Count = Next_Count(Firing_Point_Count);
    Firing_Points.push_back(position);
    Firing_Arc_Starts.push_back(arc_start);
    Firing_Arc_Ends.push_back(arc_end);
}

void TXFile_Object::Set_Firing_Point_Axis(uint16_t index, uint16_t axis, double value) {
    // Index 0 is refused because entry 0 is the unused slot.
    if (index < 1 || index > Firing_Point_Count) return;
    TD3DVector& p = Firing_Points[index];
    const auto v = static_cast<float>(value);
    switch (axis) {
        case 1: p.x = v; break;
        case 2: p.y = v; break;
        case 3: p.z = v; break;
        default: break;
    }
}

void TXFile_Object::Get_Firing_Point(uint16_t index, TD3DVector& position, uint16_t& arc_start,
                                     uint16_t& arc_end) const {
    position = TD3DVector{};
    if (index < 1 || index > Firing_Point_Count) return;
    position = Firing_Points[index];
    arc_start = Firing_Arc_Starts[index];
    arc_end = Firing_Arc_Ends[index];
}

void TXFile_Object::Add_Engine_Point(const TD3DVector& position, const TD3DVector& glow_offset,
                                     TD3DColor glow_colour, double glow_radius) {
    Engine_Point_Count = Next_Count(Engine_Point_Count);
    Engine_Points.push_back(position);
    Engine_Glow_Offsets.push_back(glow_offset);
    Engine_Glow_Colours.push_back(glow_colour);
    Engine_Glow_Radii.push_back(glow_radius);
}

void TXFile_Object::Get_Engine_Point(uint16_t index, TD3DVector& position, TD3DVector& glow_offset,
                                     TD3DColor& glow_colour, double& glow_radius) const {
    position = TD3DVector{};
    if (index < 1 || index > Engine_Point_Count) return;
    position = Engine_Points[index];
    glow_offset = Engine_Glow_Offsets[index];
    glow_colour = Engine_Glow_Colours[index];
    glow_radius = Engine_Glow_Radii[index];
}

void TXFile_Object::Add_Light_Point(const TD3DVector& position) {
    Light_Point_Count = Next_Count(Light_Point_Count);
    Light_Points.push_back(position);
}

void TXFile_Object::Get_Random_Mesh_Point(TD3DVector& p) const {
    p = Position;
    if (Root_Frame() == nullptr) return;
    std::vector<TD3DVector> vertices;
    // Identity replaces the root's matrix, so the load-time scale and offset are not in the
    // returned point.
    For_Mesh_Vertices(*Mesh, Identity_Matrix(), [&](const TD3DVector& w) {
        vertices.push_back(w);
        return false;
    });
    if (vertices.empty()) return;
    // The size is capped to int32_t. Random_Range(1, n) must yield 1..n for the minus one to index
    // the vector.
    const int32_t n = static_cast<int32_t>(std::min<size_t>(vertices.size(), std::numeric_limits<int32_t>::max()));
    p = vertices[static_cast<size_t>(Random_Range(1, n) - 1)];
}

void TXFile_Object::Collect_Texture_Names(std::vector<std::string>& names, TWordList& kinds) const {
    TCD3DFileObject* root = Root_Frame();
    if (root == nullptr) return;
    // A whole-mesh texture name stands for every texture: it alone is listed, as kind 0, and the
    // mesh's own textures are not collected.
    if (!Texture_Name.empty()) {
        names.push_back(Texture_Name);
        kinds.Add(0);
        return;
    }
    // The transparent texture is listed first, as kind 1, followed by the mesh's own texture
    // names.
    if (!Transparent_Texture_Name.empty()) {
        names.push_back(Transparent_Texture_Name);
        kinds.Add(1);
    }
    Collect_Mesh_Texture_Names(*Mesh, names, kinds);
}

void TXFile_Object::Apply_Textures(const std::vector<std::string>& names, const TLongintList& texture_indices) {
    TCD3DFileObject* root = Root_Frame();
    if (root == nullptr) return;
    // This follows Collect_Texture_Names. Texture_Name_Index is 1-based, so only i > 0 finds the
    // name, and a missing name applies nothing.
    if (!Texture_Name.empty()) {
        if (const int32_t i = Texture_Name_Index(names, Texture_Name); i > 0)
            Mesh->SetOverrideTexture(root, Texture_Handle_At(texture_indices, i));
        return;
    }
    if (!Transparent_Texture_Name.empty()) {
        if (const int32_t i = Texture_Name_Index(names, Transparent_Texture_Name); i > 0) {
            Mesh->SetTransparentTexture(Texture_Handle_At(texture_indices, i));
            // The transparent texture handle is set, then frames are marked by
            // Transparent_Texture_Name, before the mesh's own textures are assigned below.
            Mesh->MarkTransparentFrames(root, Transparent_Texture_Name);
        }
    }
    Assign_Mesh_Textures(*Mesh, names, texture_indices);
}

bool TXFile_Object::Save_To_Stream(TSave_Writer& stream) const {
    // Load_From_Stream reads these fields back in exactly this order after the base class, so the
    // two must change together.
    TSpace_Object::Save_To_Stream(stream);
    Io_Write_String(stream, XFile_Name);
    Io_Write_String(stream, Texture_Name);
    Io_Write_String(stream, Transparent_Texture_Name);
    Io_Write_Real(stream, Base_Model_Radius);
    Io_Write_Vector(stream, Bounds_Min);
    Io_Write_Vector(stream, Bounds_Max);
    Io_Write_Boolean(stream, Drawn);
    Io_Write_Matrix(stream, World_Matrix);
    Io_Write_String(stream, Mesh_Class_Name);
    // Rotation_Angle is written last among the reals; Load_From_Stream reads it after
    // Rotation_Speed.
    for (const double v : {Placed_Position_X, Placed_Position_Y, Placed_Position_Z, Starting_Rotate_X,
                           Starting_Rotate_Y, Starting_Rotate_Z, Starting_Scale_X, Starting_Scale_Y,
                           Starting_Scale_Z, Starting_Offset_X, Starting_Offset_Y, Starting_Offset_Z,
                           Rotation_Axis_X, Rotation_Axis_Y, Rotation_Axis_Z, Rotation_Speed, Rotation_Angle})
        Io_Write_Real(stream, v);
    Io_Write_D3DColor(stream, Star_Glow_Colour);
    Io_Write_D3DColor(stream, Firing_Flash_Colour);
    Io_Write_String(stream, Explosion_Effect);
    Io_Write_D3DColor(stream, Explosion_Centre_Colour);
    Io_Write_Real(stream, Explosion_Radius);
    Io_Write_Word(stream, Firing_Point_Count);
    // Each point loop runs from 1 to its count, so entry 0 is never written.
    for (int i = 1; i <= Firing_Point_Count; ++i) {
        Io_Write_Vector(stream, Firing_Points[i]);
        Io_Write_Word(stream, Firing_Arc_Starts[i]);
        Io_Write_Word(stream, Firing_Arc_Ends[i]);
    }
    Io_Write_Word(stream, Engine_Point_Count);
    for (int i = 1; i <= Engine_Point_Count; ++i) {
        Io_Write_Vector(stream, Engine_Points[i]);
        Io_Write_Vector(stream, Engine_Glow_Offsets[i]);
        Io_Write_D3DColor(stream, Engine_Glow_Colours[i]);
        Io_Write_Real(stream, Engine_Glow_Radii[i]);
    }
    Io_Write_Word(stream, Light_Point_Count);
    for (int i = 1; i <= Light_Point_Count; ++i) Io_Write_Vector(stream, Light_Points[i]);
    return true;
}

bool TXFile_Object::Load_From_Stream(TSave_Reader& stream) {
    TSpace_Object::Load_From_Stream(stream);
    XFile_Name = Io_Read_String(stream);
    Texture_Name = Io_Read_String(stream);
    Transparent_Texture_Name = Io_Read_String(stream);
    Refuse_File_Name_Leading_Out(XFile_Name, "mesh");
    Refuse_File_Name_Leading_Out(Texture_Name, "texture");
    Refuse_File_Name_Leading_Out(Transparent_Texture_Name, "transparent texture");
    // The mesh definition's numbers held to their kinds, as its data file gives them.
    using number_kinds::Coordinate;
    Base_Model_Radius = number_kinds::Extent.Hold(Io_Read_Real(stream));
    Bounds_Min = Io_Read_Vector(stream);
    Bounds_Max = Io_Read_Vector(stream);
    Drawn = Io_Read_Boolean(stream);
    World_Matrix = Io_Read_Matrix(stream);
    Mesh_Class_Name = Io_Read_String(stream);
    for (double* v : {&Placed_Position_X, &Placed_Position_Y, &Placed_Position_Z, &Starting_Rotate_X,
                      &Starting_Rotate_Y, &Starting_Rotate_Z, &Starting_Scale_X, &Starting_Scale_Y,
                      &Starting_Scale_Z, &Starting_Offset_X, &Starting_Offset_Y, &Starting_Offset_Z,
                      &Rotation_Axis_X, &Rotation_Axis_Y, &Rotation_Axis_Z})
        *v = Coordinate.Hold(Io_Read_Real(stream));
    Rotation_Speed = number_kinds::Spin.Hold(Io_Read_Real(stream));
    Rotation_Angle = Io_Read_Real(stream);
    Star_Glow_Colour = Io_Read_D3DColor(stream);
    Firing_Flash_Colour = Io_Read_D3DColor(stream);
    Explosion_Effect = Io_Read_String(stream);
    Explosion_Centre_Colour = Io_Read_D3DColor(stream);
    Explosion_Radius = number_kinds::Extent.Hold(Io_Read_Real(stream));

    // The point lists are read aside: each count is bounded by the points the stream holds.
    const uint16_t firing_count = Io_Read_Word(stream);
    std::vector<TD3DVector> firing_points{1};
    std::vector<uint16_t> arc_starts{0}, arc_ends{0};
    for (int i = 1; i <= firing_count; ++i) {
        firing_points.push_back(record_io::Read_Place(stream));
        arc_starts.push_back(Io_Read_Word(stream));
        arc_ends.push_back(Io_Read_Word(stream));
    }
    const uint16_t engine_count = Io_Read_Word(stream);
    std::vector<TD3DVector> engine_points{1}, glow_offsets{1};
    std::vector<TD3DColor> glow_colours{0};
    std::vector<double> glow_radii{0.0};
    for (int i = 1; i <= engine_count; ++i) {
        engine_points.push_back(record_io::Read_Place(stream));
        glow_offsets.push_back(record_io::Read_Place(stream));
        glow_colours.push_back(Io_Read_D3DColor(stream));
        glow_radii.push_back(Coordinate.Hold(Io_Read_Real(stream)));
    }
    const uint16_t light_count = Io_Read_Word(stream);
    std::vector<TD3DVector> light_points{1};
    for (int i = 1; i <= light_count; ++i) light_points.push_back(record_io::Read_Place(stream));

    // Counts and vectors are assigned together here, so each count matches its vectors' size minus
    // one.
    Firing_Point_Count = firing_count;
    Firing_Points = std::move(firing_points);
    Firing_Arc_Starts = std::move(arc_starts);
    Firing_Arc_Ends = std::move(arc_ends);
    Engine_Point_Count = engine_count;
    Engine_Points = std::move(engine_points);
    Engine_Glow_Offsets = std::move(glow_offsets);
    Engine_Glow_Colours = std::move(glow_colours);
    Engine_Glow_Radii = std::move(glow_radii);
    Light_Point_Count = light_count;
    Light_Points = std::move(light_points);
    return true;
}
