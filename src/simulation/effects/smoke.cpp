/*
 * Runs one smoke puff. Construction picks a random smoke effect and sizes Radius from it. Update
 * holds still until the delay runs out; after that it moves the puff by Velocity each step and
 * advances a frame every five started steps, removing the puff after the last frame. Render draws
 * the current frame as a camera-facing sprite once the delay is over.
 */
#include "simulation/effects/smoke.h"

#include <algorithm>

#include "foundation/game_singletons.h"
#include "foundation/number_kinds.h"
#include "foundation/save_stream.h"
#include "foundation/services/game_options_services.h"
#include "gamedata/bitmap_effects.h"
#include "platform/math/d3d_math.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/objects/time_rate.h"

namespace {
constexpr uint8_t Smoke_Effect_Type = 6;
constexpr int32_t Smoke_Steps_Per_Frame = 5;
}  // namespace

TSmoke::TSmoke() {
    Effect_Index = Find_Random_Bitmap_Effect(Smoke_Effect_Type, "Smoke Standard");
    Update_Radius();
}

double TSmoke::Get_Speed() const { return Vector_Length(Velocity); }

void TSmoke::Set_Effect(uint16_t index) {
    Effect_Index = index;
    Update_Radius();
}

void TSmoke::Update_Radius() {
    if (const TBitmap_Effect* effect = Get_Bitmap_Effect(Effect_Index))
        Radius = std::max(effect->Width, effect->Height) / 2.0;
}

void TSmoke::Update(int32_t elapsed_ms) {
    TSpace_Object::Update(elapsed_ms);
    if (!Step_Due()) return;
    // The delay only counts down while it is positive.
    if (Delay > 0) Delay -= Time_Scale_Int(20);  // once started, it counts no further
    if (Delay <= 0) {
        const TD3DVector drift = Game_Options != nullptr ? Game_Options->Scale_Vector_By_Time_Rate(Velocity) : Velocity;
        const TD3DVector moved = Position + drift;
        Set_Position(moved.x, moved.y, moved.z);
        const TBitmap_Effect* effect = Get_Bitmap_Effect(Effect_Index);
        if (effect == nullptr || effect->Number_Of_Frames == 0) {
            // Nothing to show: gone on its first started step.
            if (Space_Object_List != nullptr) Space_Object_List->Remove_By_ID(ID);
        } else if (++Anim_Counter >= Smoke_Steps_Per_Frame) {
            Anim_Counter = 0;
            // Frame steps back to the last frame so any later draw stays in range. With four
            // frames, the puff is removed on its twentieth started step.
            if (++Frame > effect->Number_Of_Frames) {
                --Frame;
                if (Space_Object_List != nullptr) Space_Object_List->Remove_By_ID(ID);
            }
        }
    }
    Reset_Step_Accumulator();
}

void TSmoke::Render() {
    if (Delay > 0) return;
    const TBitmap_Effect* effect = Get_Bitmap_Effect(Effect_Index);
    if (effect == nullptr) return;
    Draw_Billboard_Sprite(DirectX, effect, Frame, Position, static_cast<float>(effect->Width / 2.0),
                          static_cast<float>(effect->Height / 2.0), false, 0.0f, false, quad_);
}

bool TSmoke::Save_To_Stream(TSave_Writer& stream) const {
    TSpace_Object::Save_To_Stream(stream);
    Io_Write_Word(stream, Effect_Index);
    Io_Write_Word(stream, Frame);
    Io_Write_Word(stream, Anim_Counter);
    Io_Write_DWord(stream, Delay);
    Io_Write_Vector(stream, Velocity);
    return true;
}

bool TSmoke::Load_From_Stream(TSave_Reader& stream) {
    TSpace_Object::Load_From_Stream(stream);
    Effect_Index = Io_Read_Word(stream);
    Frame = Io_Read_Word(stream);
    Anim_Counter = Io_Read_Word(stream);
    // The delay is stored as a 32-bit word and read back as signed.
    Delay = static_cast<int32_t>(number_kinds::Effect_Delay.Hold(static_cast<int32_t>(Io_Read_DWord(stream))));
    Velocity = Io_Read_Vector(stream);
    // Radius is derived again from the loaded effect.
    Update_Radius();
    return true;
}
