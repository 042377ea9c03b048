/*
 * Runs a nebula made of textured clouds, with no mesh. Setup order matters: Set_Cloud_Parameters
 * and Set_Cloud_Size must come before Build_Clouds, which copies Cloud_Size and Fade_Rate into
 * each cloud. Set_Position then scatters the clouds around the centre within Radius and
 * Orbit_Max_Height. On each due step, Update turns every cloud about the z axis through the
 * centre, moves its brightness between 0.5 and 1.0, and counts down to an ambient sound. The
 * sorted-part and radar calls address clouds by 1-based index, and loading restores the clouds and
 * reloads the unsaved texture slot.
 */
#include "simulation/stellar/nebulae.h"

#include <algorithm>
#include <cmath>

#include "foundation/game_singletons.h"
#include "foundation/matrix_routines.h"
#include "foundation/number_kinds.h"
#include "foundation/path_settings.h"
#include "foundation/save_stream.h"
#include "foundation/services/display_services.h"
#include "foundation/services/sound_services.h"
#include "foundation/services/texture_list_services.h"
#include "foundation/utilities.h"
#include "platform/math/d3d_math.h"
#include "platform/sys/checked.h"
#include "simulation/objects/space_object_classes.h"
#include "simulation/stellar/stellar_drawing.h"

namespace {

constexpr uint8_t Nebula_Cloud_Group = 3;

// 5 to 10 seconds, in milliseconds.
int32_t Random_Sound_Timer() { return Random_Range(5000, 10000); }

// A whole number of the scatter bound, truncated toward zero.
int32_t Trunc(double value) { return platform::Saturated_Trunc<int32_t>(value); }

}  // namespace

TNebulae::TNebulae() : Sound_Timer(Random_Sound_Timer()) {}

uint8_t TNebulae::Get_Class_ID() const { return Space_Object_Class::Nebulae; }
uint8_t TNebulae::Get_Space_Object_Type() const { return Space_Object_Type::Nebulae; }

void TNebulae::Set_Cloud_Filename(const std::string& name, bool load) {
    Cloud_Filename = name;
    // The name is always recorded. Without load, or without a texture list, the current
    // Cloud_Texture slot is kept.
    if (!load || Texture_List == nullptr) return;
    // The picture's path comes from Path_Settings when it is present; otherwise the name is used
    // as given.
    const std::string file = Path_Settings != nullptr ? Path_Settings->Get_Stellar_Image_File(name) : name;
    Cloud_Texture = Texture_List->Load_Texture(file, Nebula_Cloud_Group, 1);
}

void TNebulae::Set_Sound_Names(const std::vector<std::string>& list) { Io_Copy_String_List(Sound_Names, list); }

void TNebulae::Set_Cloud_Parameters(double orbit_radius, double orbit_max_height, double orbit_speed,
                                    double fade_rate) {
    Orbit_Radius = orbit_radius;
    Orbit_Max_Height = orbit_max_height;
    Orbit_Speed = orbit_speed;
    Fade_Rate = fade_rate;
    // Radius also serves as the horizontal scatter bound that Set_Position uses.
    Radius = orbit_radius;
}

void TNebulae::Build_Clouds(uint16_t count) {
    Cloud_Count = count;
    // Entry 0 stays as the unused slot, and a count of 0 leaves no clouds.
    Clouds.assign(1, TNebula_Cloud{});
    if (count < 1) return;
    Clouds.reserve(static_cast<size_t>(count) + 1);
    for (int32_t i = 1; i <= count; ++i) {
        TNebula_Cloud cloud;
        cloud.Frame = Random_Range(1, 4);
        cloud.Position = Position;
        cloud.Direction = Random_Range(1, 6);
        // Size and fade rate are copied here, so later Set_Cloud_Size or Set_Cloud_Parameters
        // calls do not reach clouds already built.
        cloud.Size = Cloud_Size;
        // Starting brightness is 0.1..1.0; Update raises anything below 0.5 to 0.5 on its first
        // step.
        cloud.Brightness = Random_Range(1, 10) / 10.0;
        cloud.Brightness_Step = -Fade_Rate;
        // On average half the clouds start brightening and the rest start dimming.
        if (Random_Range(1, 2) == 1) cloud.Brightness_Step = -cloud.Brightness_Step;
        Clouds.push_back(cloud);
    }
}

void TNebulae::Set_Position(double x, double y, double z) {
    TSpace_Object::Set_Position(x, y, z);
    const double r = Radius;
    const double h = Orbit_Max_Height;
    for (int32_t i = 1; i <= Cloud_Count; ++i) {
        TD3DVector p = Position;
        // x and y are scattered about ±Radius. With Radius 50, Random_Range(1, 1000) - 500 spans
        // -499..500, and dividing by 10 gives -49.9..50.0.
        p.x = static_cast<float>(p.x + (Random_Range(1, Trunc(r * 2.0 * 10.0)) - r * 10.0) / 10.0);
        p.y = static_cast<float>(p.y + (Random_Range(1, Trunc(r * 2.0 * 10.0)) - r * 10.0) / 10.0);
        p.z = static_cast<float>(p.z + (Random_Range(1, Trunc(h * 2.0 * 15.0)) - h * 5.0) / 10.0);
        Clouds[static_cast<size_t>(i)].Position = p;
    }
}

void TNebulae::Update(int32_t elapsed_ms) {
    TSpace_Object::Update(elapsed_ms);
    if (!Step_Due()) return;
    // Orbit_Speed is in degrees. Every cloud turns by the same angle, in the sense its Direction
    // gives.
    const double a = stellar::Time_Scaled(Orbit_Speed * stellar::Degrees_To_Radians);
    for (int32_t i = 1; i <= Cloud_Count; ++i) {
        TNebula_Cloud& cloud = Clouds[static_cast<size_t>(i)];
        TD3DMatrix m = Identity_Matrix();
        // Directions outside 1..6 leave the matrix at identity, so the cloud stays where it is.
        if (cloud.Direction >= 1 && cloud.Direction <= 3) {
            Matrix_Rotate_Z_Pos(m, a);
        } else if (cloud.Direction >= 4 && cloud.Direction <= 6) {
            Matrix_Rotate_Z_Neg(m, a);
        }
        TD3DVector turned;
        // The turn is about the z axis through the centre, so a cloud keeps its height and its
        // distance from that axis.
        Matrix_Transform_Point(m, cloud.Position - Position, turned);
        cloud.Position = turned + Position;

        cloud.Brightness += cloud.Brightness_Step;
        // At either bound, brightness is held there and the step is reversed, so it swings between
        // 0.5 and 1.0. For example, 0.999 + 0.002 becomes 1.0 with the step turned to -0.002.
        if (cloud.Brightness < 0.5) {
            cloud.Brightness = 0.5;
            cloud.Brightness_Step = -cloud.Brightness_Step;
        } else if (cloud.Brightness > 1.0) {
            cloud.Brightness = 1.0;
            cloud.Brightness_Step = -cloud.Brightness_Step;
        }
    }

    Sound_Timer -= Step_Ms;
    if (Sound_Timer <= 0) {
        // Without sound names a fixed default plays. Otherwise one name is picked uniformly, with
        // the 1-based roll turned into a 0-based index.
        const std::string name =
            Sound_Names.empty()
                ? std::string("Nebulae 1")
                : Sound_Names[static_cast<size_t>(Random_Range(1, static_cast<int32_t>(Sound_Names.size())) - 1)];
        Play_Sound_At_Position(name, 0, Position.x, Position.y, Position.z);
        Sound_Timer = Random_Sound_Timer();
    }
    Reset_Step_Accumulator();
}

const TNebulae::TNebula_Cloud* TNebulae::Cloud(int32_t i) const {
    // Returns null for any index outside 1..Cloud_Count; callers then do nothing or fall back.
    if (i < 1 || i > Cloud_Count) return nullptr;
    return &Clouds[static_cast<size_t>(i)];
}

double TNebulae::Get_Sorted_Part_Distance(int32_t i) const {
    const TNebula_Cloud* cloud = Cloud(i);
    if (cloud == nullptr || Display_Object == nullptr) return 0.0;
    // The sorting key is the camera's distance to the cloud's centre, or 0 without a display.
    return Vector_Distance(Display_Object->Camera_Position, cloud->Position);
}

void TNebulae::Render_Sorted_Part(int32_t i) {
    const TNebula_Cloud* cloud = Cloud(i);
    if (cloud == nullptr || Display_Object == nullptr) return;
    // The cloud is culled as a sphere of radius Size around its position.
    if (Display_Object->Is_Sphere_Visible(cloud->Position, static_cast<float>(cloud->Size))) Render_Cloud(*cloud);
}

uint32_t TNebulae::Get_Map_Colour() const {
    return Display_Object != nullptr ? Display_Object->Surface_Color(100, 35, 0) : 0;
}

void TNebulae::Get_Radar_Point(int32_t i, TD3DVector& pos, double& size, uint32_t& colour) const {
    const TNebula_Cloud* cloud = Cloud(i);
    if (cloud == nullptr) {
        // Indices with no cloud are left to the base class.
        TSpace_Object::Get_Radar_Point(i, pos, size, colour);
        return;
    }
    pos = cloud->Position;
    size = cloud->Size;
    colour = Get_Map_Colour();
}

void TNebulae::Render_Cloud(const TNebula_Cloud& cloud) {
    if (Display_Object == nullptr) return;
    Display_Object->Set_Lighting(true);
    // Depth writes are off so overlapping translucent clouds do not hide each other. The alpha
    // test below drops texels whose alpha is under 8.
    Display_Object->Set_ZWrite(false);
    Display_Object->Set_Texture_Perspective(false);
    Display_Object->Set_Alpha_Blend(true);
    Display_Object->Set_Src_Blend(3);   // source colour
    Display_Object->Set_Dest_Blend(4);  // inverse source colour
    Display_Object->Set_Alpha_Test(true);
    Display_Object->Set_Alpha_Ref(8);
    Display_Object->Set_Alpha_Func(7);  // greater or equal
    stellar::Set_Slot_Texture(DirectX, static_cast<uint16_t>(Cloud_Texture));

    // The corners in world space, on the camera's right and up axes.
    const TD3DMatrix& b = Display_Object->Billboard_Matrix;
    const auto s = static_cast<float>(cloud.Size);
    const TD3DVector rv = TD3DVector{b.m[0][0], b.m[0][1], b.m[0][2]} * s;
    const TD3DVector uv = TD3DVector{b.m[1][0], b.m[1][1], b.m[1][2]} * s;
    const TD3DVector p = cloud.Position;
    // The corners go round the square along the camera's axes (minus right minus up, minus right
    // plus up, plus both, plus right minus up), each Size from the centre on both axes. Sheet_Quad
    // supplies the texture coordinates for the cloud's quarter of the sheet, and only the
    // positions are replaced.
    const TD3DVector corners[4] = {p - rv - uv, p - rv + uv, p + rv + uv, p + rv - uv};
    const std::array<TD3DLVertex, 4> sheet = stellar::Sheet_Quad(cloud.Frame, 1.0f);
    for (size_t c = 0; c < 4; ++c) {
        Cloud_Vertices[c] = sheet[c];
        Cloud_Vertices[c].x = corners[c].x;
        Cloud_Vertices[c].y = corners[c].y;
        Cloud_Vertices[c].z = corners[c].z;
    }

    // Brightness sets a grey ambient. For example, 0.5 gives 127 in each of the three colour bytes
    // (0x7F7F7F), and the clamp keeps the value within a byte.
    const auto level = static_cast<uint32_t>(std::clamp(std::trunc(255.0 * cloud.Brightness), 0.0, 255.0));
    stellar::Set_Ambient((level << 16) | (level << 8) | level);
    stellar::Draw_Quad(DirectX, Cloud_Vertices);
}

bool TNebulae::Save_To_Stream(TSave_Writer& stream) const {
    TSpace_Object::Save_To_Stream(stream);
    // Written in the order Load_From_Stream reads; the texture slot and the sound timer are not
    // saved.
    Io_Write_String(stream, Cloud_Filename);
    Io_Write_String(stream, Type_Name);
    for (const double v : {Cloud_Size, Orbit_Radius, Orbit_Max_Height, Orbit_Speed, Fade_Rate})
        Io_Write_Real(stream, v);
    Io_Write_String_List(stream, Sound_Names);
    Io_Write_Word(stream, Cloud_Count);
    for (int32_t i = 1; i <= Cloud_Count; ++i) {
        const TNebula_Cloud& cloud = Clouds[static_cast<size_t>(i)];
        Io_Write_Word(stream, cloud.Frame);
        Io_Write_Vector(stream, cloud.Position);
        Io_Write_Word(stream, cloud.Direction);
        Io_Write_Real(stream, cloud.Size);
        Io_Write_Real(stream, cloud.Brightness);
        Io_Write_Real(stream, cloud.Brightness_Step);
    }
    return true;
}

bool TNebulae::Load_From_Stream(TSave_Reader& stream) {
    TSpace_Object::Load_From_Stream(stream);
    Cloud_Filename = Io_Read_String(stream);
    Refuse_File_Name_Leading_Out(Cloud_Filename, "cloud picture");
    Type_Name = Io_Read_String(stream);
    // Held to their kinds, as the nebula type's data file gives them.
    using number_kinds::Extent;
    for (double* v : {&Cloud_Size, &Orbit_Radius, &Orbit_Max_Height}) *v = Extent.Hold(Io_Read_Real(stream));
    Orbit_Speed = number_kinds::Coordinate.Hold(Io_Read_Real(stream));
    Fade_Rate = number_kinds::Any_Real.Hold(Io_Read_Real(stream));
    std::vector<std::string> names;
    Io_Read_String_List(stream, names);
    // The clouds are read aside: the count is bounded by the clouds the stream holds.
    const uint16_t count = Io_Read_Word(stream);
    // Entry 0 is the unused slot. The clouds read here replace the current ones only after all of
    // them are read, together with the sound names and the count.
    std::vector<TNebula_Cloud> clouds(1);
    for (int32_t i = 1; i <= count; ++i) {
        TNebula_Cloud cloud;
        cloud.Frame = Io_Read_Word(stream);
        cloud.Position = Io_Read_Vector(stream);
        cloud.Direction = Io_Read_Word(stream);
        cloud.Size = Extent.Hold(Io_Read_Real(stream));
        cloud.Brightness = Io_Read_Real(stream);
        cloud.Brightness_Step = number_kinds::Any_Real.Hold(Io_Read_Real(stream));
        clouds.push_back(cloud);
    }
    Sound_Names = std::move(names);
    Cloud_Count = count;
    Clouds = std::move(clouds);
    // The texture slot is not saved, so the picture is loaded again from the restored name.
    Set_Cloud_Filename(Cloud_Filename, true);
    return true;
}
