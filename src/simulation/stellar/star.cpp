/*
 * Gives a star its class and object type IDs, a looping sound and a camera-facing glow. The sound
 * name, picked at random when the star is made, is the one field the star adds to the base save
 * record. Creating the mesh looks up the glow effect, and the glow size follows Radius whenever
 * the mesh is created or the star is moved. The mesh is drawn under a fixed bright ambient. The
 * glow is the star's single depth-sorted part, drawn as an additive billboard. The sound starts on
 * the first due step and is released in the destructor.
 */
#include "simulation/stellar/star.h"

#include "engine/device/mesh_device.h"
#include "foundation/error_reporting.h"
#include "foundation/game_singletons.h"
#include "foundation/save_stream.h"
#include "foundation/services/display_services.h"
#include "foundation/services/sound_services.h"
#include "foundation/utilities.h"
#include "gamedata/bitmap_effects.h"
#include "platform/math/d3d_math.h"
#include "platform/video/d3d_device.h"
#include "simulation/objects/space_object_classes.h"
#include "simulation/stellar/stellar_drawing.h"

namespace {

constexpr uint8_t Star_Glow_Type = 8;  // the bitmap effect type "Star Glow"

}  // namespace

// The sound is one of three, picked at random for each star.
TStar::TStar() : Sound_Name("Star " + std::to_string(Random_Range(1, 3))) {}

TStar::~TStar() {
    // Only a handle above 0 was returned by the sound service, so a star that never took a step
    // releases nothing.
    if (Sound_Handle > 0) Release_Looping_Sound(Sound_Handle);
}

uint8_t TStar::Get_Class_ID() const { return Space_Object_Class::Star; }
uint8_t TStar::Get_Space_Object_Type() const { return Space_Object_Type::Star; }

bool TStar::Save_To_Stream(TSave_Writer& stream) const {
    TXFile_Object::Save_To_Stream(stream);
    Io_Write_String(stream, Sound_Name);
    return true;
}

bool TStar::Load_From_Stream(TSave_Reader& stream) {
    TXFile_Object::Load_From_Stream(stream);
    Sound_Name = Io_Read_String(stream);
    return true;
}

void TStar::Set_Position(double x, double y, double z) {
    TSpace_Object::Set_Position(x, y, z);
    // The glow half-width is three times the radius, so a star of radius 10 gets a glow square 60
    // across. It is recomputed here because Radius may have changed since the mesh was loaded.
    Glow_Size = Radius * 3.0;
}

void TStar::Load_Mesh(const std::string& xfile_name, const std::string& texture_name,
                      const std::string& transparent_texture_name, bool create) {
    TXFile_Object::Load_Mesh(xfile_name, texture_name, transparent_texture_name, create);
    // Without creation the mesh is only described, and the glow effect and size are left
    // untouched.
    if (!create) return;
    const uint16_t found = Find_Bitmap_Effect(Star_Glow_Type, "Star Glow Standard", "Main Star Glow");
    // When the effect is missing the user is told, and Glow_Effect keeps its previous value,
    // normally 0, which makes Render_Sorted_Part draw nothing.
    if (found == 0) {
        Show_Message_Box("Error", "Unable to find Star Glow Effect \"Star Glow Standard\".");
        return;
    }
    Glow_Effect = found;
    Glow_Size = Radius * 3.0;
}

void TStar::Render() {
    // A fixed 0.8 grey, passed through the brightness setting, lights the star mesh independently
    // of the system's light.
    stellar::Set_Ambient(D3D_RGB(0.8, 0.8, 0.8));
    TXFile_Object::Render();
}

void TStar::Update(int32_t elapsed_ms) {
    TSpace_Object::Update(elapsed_ms);
    if (!Step_Due()) return;
    // The sound is started once. If the call returns 0, the handle stays 0 and the next due step
    // tries again.
    if (Sound_Handle == 0)
        Sound_Handle = Play_Looping_Sound_At_Position(Sound_Name, 0, Position.x, Position.y, Position.z);
    Reset_Step_Accumulator();
}

// The single glow part is sorted by the star's own distance to the camera, since it is centred on
// the star.
double TStar::Get_Sorted_Part_Distance(int32_t) const { return Distance_To_Camera(); }

void TStar::Render_Sorted_Part(int32_t) {
    const TBitmap_Effect* effect = Get_Bitmap_Effect(Glow_Effect);
    if (effect == nullptr || Display_Object == nullptr) return;  // no glow effect: nothing to draw
    const TBitmap_Effect_Frame* frame = effect->Frame(1);
    if (frame == nullptr) return;

    // With no depth writes and source-colour-plus-destination blending, the glow brightens
    // whatever lies behind it and does not hide later sorted parts. The alpha test drops texels
    // below 8.
    Display_Object->Set_Lighting(true);
    Display_Object->Set_ZWrite(false);
    Display_Object->Set_Texture_Perspective(false);
    Display_Object->Set_Alpha_Blend(true);
    Display_Object->Set_Src_Blend(3);   // source colour
    Display_Object->Set_Dest_Blend(2);  // one
    Display_Object->Set_Alpha_Test(true);
    Display_Object->Set_Alpha_Ref(8);
    Display_Object->Set_Alpha_Func(7);  // greater or equal
    stellar::Set_Slot_Texture(DirectX, effect->Texture_Slot);

    const auto s = static_cast<float>(Glow_Size);
    const TD3DColor white = D3D_RGB(1.0, 1.0, 1.0);
    const auto sx = static_cast<float>(frame->Tex_Start_X), sy = static_cast<float>(frame->Tex_Start_Y);
    const auto ex = static_cast<float>(frame->Tex_End_X), ey = static_cast<float>(frame->Tex_End_Y);
    // The corners map frame 1's texture rectangle onto a square of half-width Glow_Size in the z =
    // 0 plane, with the start y at the top corners.
    const std::array<TD3DLVertex, 4> quad = {
        Make_D3DLVertex(-s, -s, 0, white, 0, sx, ey), Make_D3DLVertex(-s, s, 0, white, 0, sx, sy),
        Make_D3DLVertex(s, s, 0, white, 0, ex, sy), Make_D3DLVertex(s, -s, 0, white, 0, ex, ey)};
    stellar::Set_Ambient(Star_Glow_Colour);
    stellar::Draw_Billboard(DirectX, quad, Position);
}
