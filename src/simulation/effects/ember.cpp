/*
 * Embers wait out Delay_Ms, then on each due step move by Velocity and lose Fade_Rate of Life,
 * removing themselves at zero. Render draws frame 1 of the effect with the Tint of the current
 * life. Save and load write the fields in the same order, and loading calls Apply_Effect again to
 * rebuild Radius.
 */
#include "simulation/effects/ember.h"

#include <algorithm>

#include "foundation/game_singletons.h"
#include "foundation/number_kinds.h"
#include "foundation/save_stream.h"
#include "foundation/services/display_services.h"
#include "gamedata/bitmap_effects.h"
#include "platform/math/d3d_math.h"
#include "simulation/effects/effect_colour.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/objects/time_rate.h"

double TEmber::Get_Speed() const { return Vector_Length(Velocity); }

void TEmber::Apply_Effect() {
    // Index 0 leaves Radius as it was.
    if (Effect_Index == 0) return;
    if (const TBitmap_Effect* effect = Get_Bitmap_Effect(Effect_Index))
        Radius = std::max(effect->Width, effect->Height) / 2.0;
}

// Brightness follows Life linearly; for example, Life 50 turns a channel of 200 into 100.
TD3DColor TEmber::Tint() const { return Scale_Colour(Colour, Life / 100.0); }

void TEmber::Update(int32_t elapsed_ms) {
    TSpace_Object::Update(elapsed_ms);
    if (!Step_Due()) return;
    // The delay counts down by 20 ms per due step, scaled by the time rate.
    Delay_Ms -= Time_Scale_Int(20);
    if (Delay_Ms <= 0) {
        Delay_Ms = 0;
        const TD3DVector moved = Position + Velocity;
        Set_Position(moved.x, moved.y, moved.z);
        // For example, Fade_Rate 4 empties a full Life of 100 in 25 steps at time rate x1.
        Life -= Time_Scale(Fade_Rate);
        if (Life <= 0.0) {
            Life = 0.0;
            // Life is clamped to 0 before removal, so any Tint taken after that is black.
            if (Space_Object_List != nullptr) Space_Object_List->Remove_By_ID(ID);
        }
    }
    Reset_Step_Accumulator();
}

void TEmber::Render() {
    if (Delay_Ms > 0 || Display_Object == nullptr) return;
    // Without an effect there is nothing to draw.
    const TBitmap_Effect* effect = Get_Bitmap_Effect(Effect_Index);
    // This also guards the effect pointer used below: without frame 1 nothing is drawn.
    if (Sprite_Frame(effect, 1) == nullptr) return;
    // The ambient colour is set before the draw, which passes lighting as true.
    Display_Object->Set_Ambient_Color(Bright_Colour(Tint()));
    Draw_Billboard_Sprite(DirectX, effect, 1, Position, static_cast<float>(effect->Width / 2.0),
                          static_cast<float>(effect->Height / 2.0), false, 0.0f, true, quad_);
}

bool TEmber::Save_To_Stream(TSave_Writer& stream) const {
    TSpace_Object::Save_To_Stream(stream);
    Io_Write_Word(stream, Effect_Index);
    Io_Write_Real(stream, Life);
    Io_Write_Real(stream, Fade_Rate);
    Io_Write_DWord(stream, Delay_Ms);
    Io_Write_Vector(stream, Velocity);
    Io_Write_D3DColor(stream, Colour);
    return true;
}

bool TEmber::Load_From_Stream(TSave_Reader& stream) {
    TSpace_Object::Load_From_Stream(stream);
    Effect_Index = Io_Read_Word(stream);
    Life = Io_Read_Real(stream);
    Fade_Rate = Io_Read_Real(stream);
    Delay_Ms = Io_Read_Timer(stream, static_cast<int64_t>(number_kinds::Effect_Delay.Hi));  // below 0 is none
    Velocity = Io_Read_Vector(stream);
    Colour = Io_Read_D3DColor(stream);
    Apply_Effect();
    return true;
}
