/*
 * Keeps the state of a space object drawn with a campaign preset mesh and its blinking lights.
 * Use_Preset picks the shared mesh and its radius, and Copy_Preset_Definition and Choose_Light
 * supply the starting orientation, the light points and the light sprite. Update_World_Matrix
 * builds this object's matrix from the mesh root, the position, the spin angles and the starting
 * rotation. Render lends that matrix to the shared mesh and sets Drawn, and the lights are then
 * depth-sorted and drawn as sprites only while Drawn and Light_On both hold. Save_Body and
 * Load_Body write and read the same fields in the same order.
 */
#include "simulation/stellar/preset_mesh_object.h"

#include <algorithm>
#include <numbers>

#include "engine/device/d3d_xfile.h"
#include "foundation/game_singletons.h"
#include "foundation/matrix_routines.h"
#include "foundation/number_kinds.h"
#include "foundation/save_stream.h"
#include "foundation/services/campaign_services.h"
#include "foundation/services/display_services.h"
#include "foundation/utilities.h"
#include "gamedata/bitmap_effects.h"
#include "gamedata/xfile_class.h"
#include "platform/math/d3d_math.h"
#include "platform/sys/errors.h"
#include "simulation/objects/time_rate.h"

namespace {

// The effect type passed to Find_Bitmap_Effect when looking up the blinking light sprite.
constexpr uint8_t Preset_Effect_Type_Blinking_Light = 1;

// Gives a spin rate of (roll - 5) / 1000 radians per step, for example a roll of 7 gives 0.002 and
// a roll of 5 gives no spin on that axis.
double Preset_Random_Spin() { return (Random_Range(1, 10) - 5) / 1000.0; }

// Turns M about one axis by Angle: Pos for a positive angle, Neg with the negated angle for a
// negative one, nothing for 0.
void Preset_Turn(TD3DMatrix& m, double angle, void (*pos)(TD3DMatrix&, double), void (*neg)(TD3DMatrix&, double)) {
    if (angle > 0.0)
        pos(m, angle);
    else if (angle < 0.0)
        neg(m, -angle);
}

const char* Preset_Light_Name(int32_t colour) {
    switch (colour) {
        case 1: return "Red Blinking Light";
        case 2: return "Blue Blinking Light";
        case 3: return "Green Blinking Light";
        case 4: return "Yellow Blinking Light";
        default: return "";
    }
}

}  // namespace

// Each object starts with its own random spin on all three axes, so objects of the same preset do
// not turn in step.
TPreset_Mesh_Object::TPreset_Mesh_Object() : World_Matrix(Identity_Matrix()) {
    Spin_Z = Preset_Random_Spin();
    Spin_Y = Preset_Random_Spin();
    Spin_X = Preset_Random_Spin();
}

TPreset_Mesh_Object::~TPreset_Mesh_Object() { Light_Count = 0; }

// Index 0 of the light arrays is kept unused, so after this call the new point sits at index
// Light_Count and the arrays hold Light_Count + 1 entries.
void TPreset_Mesh_Object::Add_Light_Point(double x, double y, double z) {
    if (Light_Count == 65535) throw platform::ERange_Error("Light point count out of range");
    ++Light_Count;
    if (Light_X.empty()) {  // entry 0 is unused; made with the first point, so an object without lights allocates none
        Light_X.push_back(0.0);
        Light_Y.push_back(0.0);
        Light_Z.push_back(0.0);
    }
    Light_X.push_back(x);
    Light_Y.push_back(y);
    Light_Z.push_back(z);
}

// The lights are appended to any points already held, so calling this twice on one object doubles
// them.
void TPreset_Mesh_Object::Copy_Preset_Definition(const TClass_XFile* definition) {
    // Without a definition the starting values stay 0 and there are no lights.
    if (definition == nullptr) return;
    Start_Rotate_X = definition->Starting_Rotate.X;
    Start_Rotate_Y = definition->Starting_Rotate.Y;
    Start_Rotate_Z = definition->Starting_Rotate.Z;
    Start_Scale_X = definition->Starting_Scale.X;
    Start_Scale_Y = definition->Starting_Scale.Y;
    Start_Scale_Z = definition->Starting_Scale.Z;
    for (const auto& light : definition->Lights) Add_Light_Point(light.X, light.Y, light.Z);
}

void TPreset_Mesh_Object::Choose_Light(int32_t colour) {
    // A colour outside 1..4 gets no named light from Preset_Light_Name. The frame is reset to 1
    // whatever is found.
    Light_Effect_Index = Find_Bitmap_Effect(Preset_Effect_Type_Blinking_Light, "Blinking Light Standard", Preset_Light_Name(colour));
    Light_Frame = 1;
    const TBitmap_Effect* effect = Get_Bitmap_Effect(Light_Effect_Index);
    // The sprite is sized by the larger of the effect's width and height. With no effect found the
    // size is 0.
    Light_Size = effect != nullptr ? std::max(effect->Width, effect->Height) : 0.0;
}

void TPreset_Mesh_Object::Use_Preset(const std::string& name) {
    // Without a live campaign the index is 0, which Preset_Mesh treats as no mesh. Radius is then
    // left as it was, because it is copied only from a mesh that is loaded and active.
    Preset_Index = Campaign != nullptr ? Campaign->Presets().Find_By_Name(name) : 0;
    if (TWDirect3DxFile* mesh = Preset_Mesh()) Radius = mesh->GetRadius();
}

TWDirect3DxFile* TPreset_Mesh_Object::Preset_Mesh() const {
    // Returns null when there is no campaign, when the index is 0 or below, or when the mesh is
    // missing or not active, so every caller must handle a null result.
    if (Campaign == nullptr || Preset_Index <= 0) return nullptr;
    TWDirect3DxFile* mesh = Campaign->Presets().Get_Mesh(Preset_Index);
    return mesh != nullptr && mesh->Active() ? mesh : nullptr;
}

void TPreset_Mesh_Object::Spin() {
    // The angles grow without bound. Load_Body caps the spin rates so each step adds at most a
    // bounded amount.
    Angle_Z += Time_Scale(Spin_Z);
    Angle_Y += Time_Scale(Spin_Y);
    Angle_X += Time_Scale(Spin_X);
}

bool TPreset_Mesh_Object::Blink(int32_t off_after, int32_t on_after) {
    // Each step adds the time-scaled 20 ms. If that comes to 20, then with Off_After 1000 the
    // light goes off on the 51st step (1020 > 1000), because the test is strictly greater.
    Blink_Timer += Time_Scale_Int(20);
    // Only one switch can happen per call, and the timer restarts at 0 on each switch. Only the
    // off-to-on switch returns true, so callers can react when the light comes on.
    if (Light_On && Blink_Timer > off_after) {
        Light_On = false;
        Blink_Timer = 0;
    } else if (!Light_On && Blink_Timer > on_after) {
        Light_On = true;
        Blink_Timer = 0;
        return true;
    }
    return false;
}

void TPreset_Mesh_Object::Update_World_Matrix() {
    TWDirect3DxFile* mesh = Preset_Mesh();
    TCD3DFileObject* root = mesh != nullptr ? mesh->FindFrame("") : nullptr;
    // Without a loaded mesh or a root frame, World_Matrix keeps its last value: the identity from
    // the constructor, or whatever was loaded.
    if (root == nullptr) return;
    // Starting from the root frame's own matrix keeps any transform the mesh file gives its root,
    // and each object adds its own on top.
    TD3DMatrix m = root->GetMatrix();
    Matrix_Move_Along_Z(m, Position.z);
    Matrix_Move_Along_Y(m, Position.y);
    Matrix_Move_Along_X(m, Position.x);
    Preset_Turn(m, Angle_Z, Matrix_Rotate_Z_Pos, Matrix_Rotate_Z_Neg);
    Preset_Turn(m, Angle_Y, Matrix_Rotate_Y_Pos, Matrix_Rotate_Y_Neg);
    Preset_Turn(m, Angle_X, Matrix_Rotate_X_Neg, Matrix_Rotate_X_Pos);  // about x the other way
    const double pi = std::numbers::pi;
    // The starting rotations are in fiftieths of a half turn, so 25 gives 25 / 50 * pi = pi / 2, a
    // quarter turn. The X value turns about Y and the Y value about Z, with the sign reversed for
    // Y and Z.
    Preset_Turn(m, Start_Rotate_X / 50.0 * pi, Matrix_Rotate_Y_Pos, Matrix_Rotate_Y_Neg);
    Preset_Turn(m, Start_Rotate_Y / 50.0 * pi, Matrix_Rotate_Z_Neg, Matrix_Rotate_Z_Pos);
    Preset_Turn(m, Start_Rotate_Z / 50.0 * pi, Matrix_Rotate_X_Neg, Matrix_Rotate_X_Pos);
    World_Matrix = m;
}

// Light points are given in the mesh's own space, and this moves them into world space with the
// matrix from the last Update_World_Matrix.
void TPreset_Mesh_Object::Transform_Point(const TD3DVector& point, TD3DVector& out) const {
    Matrix_Transform_Point(World_Matrix, point, out);
}

void TPreset_Mesh_Object::Render() {
    TWDirect3DxFile* mesh = Preset_Mesh();
    TCD3DFileObject* root = mesh != nullptr ? mesh->FindFrame("") : nullptr;
    if (root == nullptr) return;
    // The mesh is shared by every object of the preset: draw it with this one's matrix, then
    // give the root its own back.
    const TD3DMatrix saved = root->GetMatrix();
    root->SetMatrix(World_Matrix);
    // Drawn is cleared before the visibility test, so a culled object also hides its lights this
    // frame through Light_Shown.
    Drawn = false;
    // The visibility sphere uses the object's Radius, which Use_Preset took from the mesh.
    if (Display_Object != nullptr && Display_Object->Is_Sphere_Visible(Position, static_cast<float>(Radius))) {
        Display_Object->Update_Ambient_Light();
        Display_Object->Restore_Default_States();
        mesh->Render();
        Drawn = true;
    }
    root->SetMatrix(saved);
}

TD3DVector TPreset_Mesh_Object::Light_Point(int32_t i) const {
    // i must lie in 1..Light_Count. The check runs before the arrays are read.
    platform::Check_Index_1(i, Light_Count);
    TD3DVector out;
    Transform_Point(TD3DVector{static_cast<float>(Light_X[i]), static_cast<float>(Light_Y[i]),
                               static_cast<float>(Light_Z[i])},
                    out);
    return out;
}

double TPreset_Mesh_Object::Get_Sorted_Part_Distance(int32_t i) const {
    // Without a display the distance is measured from the origin.
    const TD3DVector camera = Display_Object != nullptr ? Display_Object->Camera_Position : TD3DVector{};
    return Vector_Length(camera - Light_Point(i));
}

void TPreset_Mesh_Object::Render_Sorted_Part(int32_t i) {
    // Without a light effect there is no light to draw.
    const TBitmap_Effect* effect = Get_Bitmap_Effect(Light_Effect_Index);
    if (effect == nullptr) return;
    // The sprite is anchored at half its width and height, so it is centred on the light point,
    // and it is drawn at Light_Size.
    Draw_Billboard_Sprite(DirectX, effect, Light_Frame, Light_Point(i), static_cast<float>(effect->Width / 2.0),
                          static_cast<float>(effect->Height / 2.0), true, static_cast<float>(Light_Size), false,
                          quad_);
}

// Light_Colour, the chosen effect, frame, size, Preset_Index and Drawn are not part of this
// record. After a load they come from the caller and from Choose_Light and Use_Preset.
void TPreset_Mesh_Object::Save_Body(TSave_Writer& stream) const {
    for (double v : {Angle_Z, Angle_Y, Angle_X, Spin_Z, Spin_Y, Spin_X}) Io_Write_Real(stream, v);
    Io_Write_Matrix(stream, World_Matrix);
    for (double v : {Start_Rotate_X, Start_Rotate_Y, Start_Rotate_Z, Start_Scale_X, Start_Scale_Y, Start_Scale_Z})
        Io_Write_Real(stream, v);
    Io_Write_Word(stream, Light_Count);
    // Light points are written from index 1, skipping the unused entry 0.
    for (int32_t i = 1; i <= Light_Count; ++i) {
        Io_Write_Real(stream, Light_X[i]);
        Io_Write_Real(stream, Light_Y[i]);
        Io_Write_Real(stream, Light_Z[i]);
    }
    Io_Write_DWord(stream, Blink_Timer);
    Io_Write_Boolean(stream, Light_On);
}

void TPreset_Mesh_Object::Load_Body(TSave_Reader& stream) {
    for (double* v : {&Angle_Z, &Angle_Y, &Angle_X}) *v = Io_Read_Real(stream);
    // No spin beyond a whole turn a step: the angles it adds up stay ones a save holds.
    for (double* v : {&Spin_Z, &Spin_Y, &Spin_X}) *v = number_kinds::Spin.Hold(Io_Read_Real(stream));
    World_Matrix = Io_Read_Matrix(stream);
    for (double* v : {&Start_Rotate_X, &Start_Rotate_Y, &Start_Rotate_Z, &Start_Scale_X, &Start_Scale_Y, &Start_Scale_Z})
        *v = number_kinds::Coordinate.Hold(Io_Read_Real(stream));
    const uint16_t count = Io_Read_Word(stream);
    // The points are read one by one (the stream ends a short record with an error), so the
    // arrays never grow beyond what the record holds.
    Light_Count = 0;
    // The arrays are reset to just the unused entry 0, so Add_Light_Point appends from index 1
    // without adding another placeholder.
    Light_X.assign(1, 0.0);
    Light_Y.assign(1, 0.0);
    Light_Z.assign(1, 0.0);
    for (uint16_t i = 1; i <= count; ++i) {
        const double x = number_kinds::Coordinate.Hold(Io_Read_Real(stream));
        const double y = number_kinds::Coordinate.Hold(Io_Read_Real(stream));
        const double z = number_kinds::Coordinate.Hold(Io_Read_Real(stream));
        Add_Light_Point(x, y, z);
    }
    // The timer is read with the longest blink phase of any object passed as its limit.
    Blink_Timer = Io_Read_Timer(stream, Longest_Blink_Phase_Ms);
    Light_On = Io_Read_Boolean(stream);
}

void TPreset_Mesh_Object::Drop_To_Plane() {
    // Only the height is reset, and only when it is not already 0, so x and y are kept and an
    // object already on the plane is not moved again.
    if (Position.z != 0.0f) Set_Position(Position.x, Position.y, 0.0);
}
