/*
 * Draws a warp point as an animated centre sprite with a set of cloud sprites orbiting it, plays a
 * looping sound at its position, and saves both picture names and the clouds. Set_Position lays
 * the clouds out in pairs on either side of the centre and gives each a random turn. Each due step
 * Update cycles the centre frame and turns every cloud about the centre. The centre is drawn with
 * the object, while each cloud is a depth-sorted part drawn through the shared additive
 * Draw_Sprite. Loading reads the clouds aside, then reloads both textures.
 */
#include "simulation/stellar/warp_point.h"

#include "foundation/game_singletons.h"
#include "foundation/matrix_routines.h"
#include "foundation/path_settings.h"
#include "foundation/save_stream.h"
#include "foundation/services/display_services.h"
#include "foundation/services/sound_services.h"
#include "foundation/services/texture_list_services.h"
#include "foundation/utilities.h"
#include "platform/math/d3d_math.h"
#include "simulation/objects/space_object_classes.h"
#include "simulation/stellar/stellar_drawing.h"

namespace {

constexpr uint8_t Warp_Cloud_Group = 4;
constexpr uint8_t Warp_Center_Group = 5;

// Returns 0 without a texture list. Without path settings the bare name is loaded.
int32_t Load_Stellar_Texture(const std::string& name, uint8_t group) {
    if (Texture_List == nullptr) return 0;
    const std::string file = Path_Settings != nullptr ? Path_Settings->Get_Stellar_Image_File(name) : name;
    return Texture_List->Load_Texture(file, group, 1);
}

// A frame outside 1..4 (from a stream) draws frame 1's quarter.
size_t Quad_Index(int32_t frame) { return (frame >= 1 && frame <= 4) ? static_cast<size_t>(frame - 1) : 0; }

}  // namespace

// A new point has a fixed radius of 9. Its clouds start on the centre with a random sheet frame,
// and their layout and speeds are set by Set_Position.
TWarp_Point::TWarp_Point() {
    Radius = 9.0;
    Clouds.reserve(static_cast<size_t>(Cloud_Count) + 1);
    for (int32_t i = 1; i <= Cloud_Count; ++i) {
        TWarp_Cloud cloud;
        cloud.Frame = Random_Range(1, 4);
        cloud.Position = Position;
        // Only axes 1 and 2 are chosen here, so new clouds orbit about the Y axis in one direction
        // or the other.
        cloud.Axis = Random_Range(1, 2);
        cloud.Speed = 0.5;
        Clouds.push_back(cloud);
    }
    for (int32_t k = 1; k <= 4; ++k) {
        // Cloud and centre quads share the same half-width and layout, and they differ only in the
        // texture bound when drawing.
        Cloud_Quads[static_cast<size_t>(k - 1)] = stellar::Sheet_Quad(k, Sprite_Half_Width);
        Center_Quads[static_cast<size_t>(k - 1)] = stellar::Sheet_Quad(k, Sprite_Half_Width);
    }
}

TWarp_Point::~TWarp_Point() {
    if (Sound_Handle > 0) Release_Looping_Sound(Sound_Handle);
}

uint8_t TWarp_Point::Get_Class_ID() const { return Space_Object_Class::Warp_Point; }
uint8_t TWarp_Point::Get_Space_Object_Type() const { return Space_Object_Type::Warp_Point; }

void TWarp_Point::Set_Cloud_Filename(const std::string& name, bool load) {
    Cloud_Filename = name;
    if (load) Cloud_Texture = Load_Stellar_Texture(name, Warp_Cloud_Group);
}

void TWarp_Point::Set_Center_Filename(const std::string& name, bool load) {
    Center_Filename = name;
    if (load) Center_Texture = Load_Stellar_Texture(name, Warp_Center_Group);
}

void TWarp_Point::Turn_Cloud(TWarp_Cloud& cloud, double angle) const {
    TD3DMatrix m = Identity_Matrix();
    // Axes 1..6 are Y, Z and X in pairs of directions. Any other value leaves the matrix at
    // identity, so the cloud does not move.
    switch (cloud.Axis) {
        case 1: Matrix_Rotate_Y_Pos(m, angle); break;
        case 2: Matrix_Rotate_Y_Neg(m, angle); break;
        case 3: Matrix_Rotate_Z_Pos(m, angle); break;
        case 4: Matrix_Rotate_Z_Neg(m, angle); break;
        case 5: Matrix_Rotate_X_Neg(m, angle); break;
        case 6: Matrix_Rotate_X_Pos(m, angle); break;
        default: break;
    }
    TD3DVector turned;
    // The cloud's offset from the centre is rotated and then moved back, so the cloud circles the
    // warp point at a constant distance instead of circling the origin.
    Matrix_Transform_Point(m, cloud.Position - Position, turned);
    cloud.Position = turned + Position;
}

void TWarp_Point::Set_Position(double x, double y, double z) {
    TSpace_Object::Set_Position(x, y, z);
    for (int32_t i = 1; i <= Cloud_Count; ++i) {
        TWarp_Cloud& cloud = Clouds[static_cast<size_t>(i)];
        const int32_t row = (i - 1) / 2;
        const double sign = (i % 2 == 1) ? 1.0 : -1.0;
        cloud.Position = Position;
        // Odd clouds go to +x and even ones to -x, each pair 0.1 further out and 0.05 slower.
        // Cloud 1 sits at +2.5 with speed 0.6, cloud 2 at -2.5, and cloud 3 at +2.6 with speed
        // 0.55.
        cloud.Position.x = static_cast<float>(cloud.Position.x + (2.5 + row * 0.1) * sign);
        cloud.Speed = 0.6 - row * 0.05;
    }
    for (int32_t i = 1; i <= Cloud_Count; ++i)
        Turn_Cloud(Clouds[static_cast<size_t>(i)], Random_Range(0, 100) / 100.0 * 360.0 * stellar::Degrees_To_Radians);
}

void TWarp_Point::Update(int32_t elapsed_ms) {
    TSpace_Object::Update(elapsed_ms);
    if (!Step_Due()) return;
    ++Center_Frame;
    // The centre cycles through the four sheet frames, one per due step.
    if (Center_Frame > 4) Center_Frame = 1;
    for (int32_t i = 1; i <= Cloud_Count; ++i) {
        TWarp_Cloud& cloud = Clouds[static_cast<size_t>(i)];
        // Speed is in degrees per step before time scaling, so a speed of 0.6 turns a cloud 0.6
        // degrees per step when the value is unscaled.
        Turn_Cloud(cloud, stellar::Time_Scaled(cloud.Speed) * stellar::Degrees_To_Radians);
    }
    if (Sound_Handle == 0)
        Sound_Handle = Play_Looping_Sound_At_Position("Warp Point", 0, Position.x, Position.y, Position.z);
    Reset_Step_Accumulator();
}

const TWarp_Point::TWarp_Cloud* TWarp_Point::Cloud(int32_t i) const {
    // Clouds are numbered from 1. Out-of-range indices return null, which the sorted-part methods
    // treat as nothing to measure or draw.
    if (i < 1 || i > Cloud_Count) return nullptr;
    return &Clouds[static_cast<size_t>(i)];
}

double TWarp_Point::Get_Sorted_Part_Distance(int32_t i) const {
    const TWarp_Cloud* cloud = Cloud(i);
    if (cloud == nullptr || Display_Object == nullptr) return 0.0;
    return Vector_Distance(Display_Object->Camera_Position, cloud->Position);
}

void TWarp_Point::Render_Sorted_Part(int32_t i) {
    const TWarp_Cloud* cloud = Cloud(i);
    if (cloud == nullptr || Display_Object == nullptr) return;
    // A cloud outside the view is skipped, judged by a sphere of the sprite's half-width around
    // it.
    if (Display_Object->Is_Sphere_Visible(cloud->Position, Sprite_Half_Width)) Render_Cloud(*cloud);
}

void TWarp_Point::Render() {
    // The base object draws first, then the centre sprite is added only when its sphere is in
    // view.
    TSpace_Object::Render();
    if (Display_Object != nullptr && Display_Object->Is_Sphere_Visible(Position, Sprite_Half_Width)) Render_Center();
}

void TWarp_Point::Render_Center() { Draw_Sprite(Center_Texture, Center_Quads[Quad_Index(Center_Frame)], Position); }

void TWarp_Point::Render_Cloud(const TWarp_Cloud& cloud) {
    Draw_Sprite(Cloud_Texture, Cloud_Quads[Quad_Index(cloud.Frame)], cloud.Position);
}

void TWarp_Point::Draw_Sprite(int32_t texture, const TQuad& quad, const TD3DVector& p) {
    if (Display_Object == nullptr) return;
    Display_Object->Set_Lighting(false);
    Display_Object->Set_ZWrite(false);
    Display_Object->Set_Texture_Perspective(false);
    Display_Object->Set_Alpha_Blend(true);
    Display_Object->Set_Src_Blend(2);   // one
    // One-to-one blending adds the sprite's colour to what is behind it, and lighting is off so
    // the texture colours are used as they are.
    Display_Object->Set_Dest_Blend(2);  // one: additive
    Display_Object->Set_Alpha_Test(true);
    Display_Object->Set_Alpha_Ref(8);
    Display_Object->Set_Alpha_Func(7);  // greater or equal
    stellar::Set_Slot_Texture(DirectX, static_cast<uint16_t>(texture));
    stellar::Draw_Billboard(DirectX, quad, p);
}

bool TWarp_Point::Save_To_Stream(TSave_Writer& stream) const {
    TSpace_Object::Save_To_Stream(stream);
    Io_Write_String(stream, Cloud_Filename);
    Io_Write_String(stream, Center_Filename);
    Io_Write_Word(stream, Center_Frame);
    Io_Write_DWord(stream, Reserved);
    // The cloud count is written before the clouds, and Load_From_Stream depends on that order.
    Io_Write_Word(stream, Cloud_Count);
    for (int32_t i = 1; i <= Cloud_Count; ++i) {
        const TWarp_Cloud& cloud = Clouds[static_cast<size_t>(i)];
        Io_Write_Word(stream, cloud.Frame);
        Io_Write_Vector(stream, cloud.Position);
        Io_Write_Word(stream, cloud.Axis);
        Io_Write_Real(stream, cloud.Speed);
    }
    return true;
}

bool TWarp_Point::Load_From_Stream(TSave_Reader& stream) {
    TSpace_Object::Load_From_Stream(stream);
    Cloud_Filename = Io_Read_String(stream);
    Center_Filename = Io_Read_String(stream);
    Refuse_File_Name_Leading_Out(Cloud_Filename, "cloud picture");
    Refuse_File_Name_Leading_Out(Center_Filename, "centre picture");
    Center_Frame = Io_Read_Word(stream);
    Reserved = static_cast<int32_t>(Io_Read_DWord(stream));
    // The clouds are read aside: the count is bounded by the clouds the stream holds.
    const uint16_t count = Io_Read_Word(stream);
    // Entry 0 is a placeholder, so the loaded clouds keep the 1-based numbering that Cloud and the
    // loops use.
    std::vector<TWarp_Cloud> clouds(1);
    for (int32_t i = 1; i <= count; ++i) {
        TWarp_Cloud cloud;
        cloud.Frame = Io_Read_Word(stream);
        cloud.Position = Io_Read_Vector(stream);
        cloud.Axis = Io_Read_Word(stream);
        cloud.Speed = Io_Read_Real(stream);
        clouds.push_back(cloud);
    }
    // Cloud_Count and Clouds change only after every cloud has been read, so the count never
    // exceeds the clouds held.
    Cloud_Count = count;
    Clouds = std::move(clouds);
    // The textures are loaded again from the names just read, replacing any texture indices held
    // before.
    Set_Cloud_Filename(Cloud_Filename, true);
    Set_Center_Filename(Center_Filename, true);
    return true;
}
