/*
 * Explosions pick a random bitmap effect of the explosion type, wait out Delay, play the effect's
 * sound once, drift by Velocity, and step through the frames until the last one, then remove
 * themselves. Render draws the current frame only after the delay, and only if a sphere of Radius
 * is visible. Loading reads the older save layout of Anim_Timer and Delay and rebuilds Radius from
 * the effect.
 */
#include "simulation/effects/explosion.h"

#include <algorithm>

#include "foundation/enum_tables.h"
#include "foundation/game_singletons.h"
#include "foundation/number_kinds.h"
#include "foundation/save_stream.h"
#include "foundation/save_version.h"
#include "foundation/services/sound_services.h"
#include "gamedata/bitmap_effects.h"
#include "platform/math/d3d_math.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/objects/time_rate.h"

namespace {
constexpr uint8_t Explosion_Effect_Type = 3;
}

TExplosion::TExplosion() {
    // "Ship Explosion" is the default; Set_Effect picks again from another specific type.
    Effect_Index = Find_Random_Bitmap_Effect(Explosion_Effect_Type, "Ship Explosion");
    Update_Radius();
}

const TBitmap_Effect* TExplosion::Effect() const { return Get_Bitmap_Effect(Effect_Index); }

void TExplosion::Set_Effect(std::string_view specific_type) {
    Effect_Index = Find_Random_Bitmap_Effect(Explosion_Effect_Type, specific_type);
    Update_Radius();
}

void TExplosion::Update_Radius() {
    // Radius is left as it was when the effect cannot be found.
    if (const TBitmap_Effect* effect = Effect()) Radius = std::max(effect->Width, effect->Height) / 2.0;
}

void TExplosion::Update(int32_t elapsed_ms) {
    TSpace_Object::Update(elapsed_ms);
    if (!Step_Due()) return;
    const TBitmap_Effect* effect = Effect();
    if (effect == nullptr || effect->Number_Of_Frames == 0) {
        // Nothing to show or count frames from: gone at once.
        if (Space_Object_List != nullptr) Space_Object_List->Remove_By_ID(ID);
        Reset_Step_Accumulator();
        return;
    }
    Delay -= Time_Scale(20.0);
    if (Delay <= 0.0) {
        if (!Started) {
            Play_Sound_At_Position(effect->Sound_Filename, 0, Position.x, Position.y, Position.z);
            // Started is saved, so a loaded explosion does not play its sound again.
            Started = true;
        }
        const TD3DVector moved = Position + Velocity;
        Set_Position(moved.x, moved.y, moved.z);
        Anim_Timer += Time_Scale(1.0);
        // If Time_Scale(1.0) gives 1, the timer reads 1 and then 2, so the frame advances every
        // second due step.
        if (Anim_Timer > 1.0) {
            Anim_Timer = 0.0;
            ++Frame;
            if (Frame > effect->Number_Of_Frames) {
                // Frame is kept at the last frame, so it still names an existing frame after
                // removal.
                --Frame;
                if (Space_Object_List != nullptr) Space_Object_List->Remove_By_ID(ID);
            }
        }
    }
    Reset_Step_Accumulator();
}

void TExplosion::Render() {
    if (Delay > 0.0) return;
    const TBitmap_Effect* effect = Effect();
    if (effect == nullptr) return;
    Draw_Billboard_Sprite(DirectX, effect, Frame, Position, static_cast<float>(effect->Width / 2.0),
                          static_cast<float>(effect->Height / 2.0), true, static_cast<float>(Radius), false, quad_);
}

bool TExplosion::Save_To_Stream(TSave_Writer& stream) const {
    TSpace_Object::Save_To_Stream(stream);
    Io_Write_Word(stream, Effect_Index);
    Io_Write_Word(stream, Frame);
    Io_Write_Real(stream, Anim_Timer);
    Io_Write_Vector(stream, Velocity);
    Io_Write_Real(stream, Delay);
    Io_Write_Boolean(stream, Started);
    return true;
}

bool TExplosion::Load_From_Stream(TSave_Reader& stream) {
    TSpace_Object::Load_From_Stream(stream);
    // Saves of version 1.02 or earlier hold Anim_Timer as a word and Delay as a signed 32-bit
    // integer instead of reals.
    const bool old = Save_Version_At_Most("1.02");
    Effect_Index = Io_Read_Word(stream);
    Frame = Io_Read_Word(stream);
    Anim_Timer = old ? static_cast<double>(Io_Read_Word(stream)) : Io_Read_Real(stream);
    Velocity = Io_Read_Vector(stream);
    // The delay is held within the Effect_Delay range, whichever layout it was read from.
    Delay = number_kinds::Effect_Delay.Hold(old ? static_cast<double>(static_cast<int32_t>(Io_Read_DWord(stream)))
                                                : Io_Read_Real(stream));
    Started = Io_Read_Boolean(stream);
    Update_Radius();
    return true;
}
