/*
 * Places and animates a shield-hit flash. Setup records the source, target and hit point, picks
 * the effect and size only for a ship target, and calls Place, which derives Source_Point and
 * Surface_Point. Update re-places the flash once after loading and on every step when Following;
 * it also counts down the delay and steps the frames. Render builds a quad at Surface_Point. The
 * two derived points are not saved, so loading clears placed_ and the next Update rebuilds them.
 */
#include "simulation/effects/shield_hit.h"

#include <algorithm>

#include "foundation/game_singletons.h"
#include "foundation/number_kinds.h"
#include "foundation/machine_options.h"
#include "foundation/save_stream.h"
#include "foundation/save_version.h"
#include "foundation/services/display_services.h"
#include "gamedata/bitmap_effects.h"
#include "platform/math/d3d_math.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/objects/time_rate.h"

namespace {

constexpr uint8_t Shield_Hit_Effect_Type = 10;

TSpace_Object* Flash_Find(Object_ID id) { return Space_Object_List != nullptr ? Space_Object_List->Find_By_ID(id) : nullptr; }

bool Flash_Is_Ship(const TSpace_Object* obj) { return obj != nullptr && obj->Get_Class_ID() == Space_Object_Class::Ship; }

}  // namespace

void TShield_Hit::Setup(Object_ID source_id, Object_ID target_id, const TD3DVector& hit_point, TD3DColor colour,
                        bool looping, bool following) {
    Source_ID = source_id;
    Target_ID = target_id;
    Hit_Point = hit_point;
    Colour = colour;
    Looping = looping;
    Following = following;
    const TSpace_Object* target = Flash_Find(Target_ID);
    if (Flash_Is_Ship(target)) {
        Effect_Index = Find_Bitmap_Effect(Shield_Hit_Effect_Type, "Shield Hit Standard", "Shield Hit 1");
        // A quarter of the target's radius, at least 1: radius 40 gives 10, and radius 2 gives 1.
        Radius = std::max(target->Radius / 4.0, 1.0);
    }
    Place();
}

void TShield_Hit::Place() {
    const TSpace_Object* target = Flash_Find(Target_ID);
    if (target == nullptr) return;
    Source_Point = Hit_Point;
    if (Source_ID > 0) {
        // With a living source, the hit point is carried from the source's model space into world
        // space; without one it is used as given.
        if (const TSpace_Object* source = Flash_Find(Source_ID)) source->Transform_Point(Hit_Point, Source_Point);
    }
    TD3DVector d = target->Position - Source_Point;
    const float length = Vector_Length(d);
    if (length > 0.0f) d = d / length;
    // This is the point of the target's sphere nearest the source point. A target at the origin
    // with radius 50 and a source point at (100, 0, 0) give d = (-1, 0, 0) and a surface point of
    // (50, 0, 0). A source point at the centre leaves d zero and the flash at the centre.
    Surface_Point = target->Position - d * static_cast<float>(target->Radius);
    Set_Position(Surface_Point.x, Surface_Point.y, Surface_Point.z);
}

void TShield_Hit::Update(int32_t elapsed_ms) {
    TSpace_Object::Update(elapsed_ms);
    if (!Step_Due()) return;
    const TBitmap_Effect* effect = Get_Bitmap_Effect(Effect_Index);
    if (effect == nullptr || effect->Number_Of_Frames == 0) {
        // Never drawn and never finished otherwise.
        if (Space_Object_List != nullptr) Space_Object_List->Remove_By_ID(ID);
        Reset_Step_Accumulator();
        return;
    }
    if (!placed_) {
        placed_ = true;
        Place();
    }
    Delay_Ms -= Time_Scale(20.0);
    if (Delay_Ms <= 0.0) {
        Delay_Ms = 0.0;
        // If Time_Scale(1.0) yields 1.0, the timer reads 1 and then 2, so the frame advances every
        // second step.
        Anim_Timer += Time_Scale(1.0);
        if (Anim_Timer > 1.0) {
            Anim_Timer = 0.0;
            ++Frame;
        }
        // Running past the last frame removes a one-shot flash. Frame returns to 1 either way, so
        // a looping flash starts over and no later draw asks for a frame beyond the count.
        if (Frame > effect->Number_Of_Frames) {
            if (!Looping && Space_Object_List != nullptr) Space_Object_List->Remove_By_ID(ID);
            Frame = 1;
        }
    }
    // Re-placing on each step lets the flash track a moving source and target.
    if (Following) Place();
    Reset_Step_Accumulator();
}

void TShield_Hit::Render() {
    // Render states are set before any of the early returns below.
    Set_Sprite_Render_States(true);
    if (Display_Object == nullptr || Effect_Index == 0) return;
    if (!Display_Object->Is_Sphere_Visible(Surface_Point, static_cast<float>(Radius))) return;
    const TBitmap_Effect* effect = Get_Bitmap_Effect(Effect_Index);
    const TBitmap_Effect_Frame* f = Sprite_Frame(effect, Frame);
    // The target is looked up again, since it may have left the list or stopped being a ship since
    // Setup.
    if (f == nullptr || !Flash_Is_Ship(Flash_Find(Target_ID))) return;
    const auto r = static_cast<float>(Radius);
    const TD3DVector inward = Surface_Point - Source_Point;
    // The quad spans Camera_Up and the direction across the shot's path. When the shot runs along
    // Camera_Up the cross product is zero, side stays zero and the quad has no width.
    TD3DVector side = Vector_Cross(inward, Display_Object->Camera_Up);
    const float length = Vector_Length(side);
    if (length > 0.0f) side = side / length;
    side = side * r;
    const TD3DVector up = Display_Object->Camera_Up * r;
    Build_Sprite_Quad(quad_,
                      {Surface_Point - side - up, Surface_Point - side + up, Surface_Point + side + up,
                       Surface_Point + side - up},
                      *f);
    // The flash colour passes through the brightness option when machine options exist.
    Display_Object->Set_Ambient_Color(Machine_Options != nullptr ? Machine_Options->Apply_Brightness(Colour) : Colour);
    Draw_Sprite_Quad(DirectX, *effect, quad_);
}

bool TShield_Hit::Save_To_Stream(TSave_Writer& stream) const {
    TSpace_Object::Save_To_Stream(stream);
    Io_Write_Word(stream, Effect_Index);
    Io_Write_Word(stream, Source_ID);
    Io_Write_Word(stream, Target_ID);
    Io_Write_Vector(stream, Hit_Point);
    Io_Write_D3DColor(stream, Colour);
    Io_Write_Word(stream, Frame);
    Io_Write_Real(stream, Anim_Timer);
    Io_Write_Real(stream, Delay_Ms);
    Io_Write_Boolean(stream, Looping);
    Io_Write_Boolean(stream, Following);
    return true;
}

bool TShield_Hit::Load_From_Stream(TSave_Reader& stream) {
    TSpace_Object::Load_From_Stream(stream);
    const bool old = Save_Version_At_Most("1.02");
    Effect_Index = Io_Read_Word(stream);
    Source_ID = Io_Read_Word(stream);
    Target_ID = Io_Read_Word(stream);
    Hit_Point = Io_Read_Vector(stream);
    Colour = Io_Read_D3DColor(stream);
    Frame = Io_Read_Word(stream);
    // Saves of the older format hold the timer and the delay as 32-bit words, read as signed.
    Anim_Timer = old ? static_cast<double>(static_cast<int32_t>(Io_Read_DWord(stream))) : Io_Read_Real(stream);
    Delay_Ms = number_kinds::Effect_Delay.Hold(old ? static_cast<double>(static_cast<int32_t>(Io_Read_DWord(stream)))
                                                   : Io_Read_Real(stream));
    Looping = Io_Read_Boolean(stream);
    Following = Io_Read_Boolean(stream);
    placed_ = false;
    return true;
}
