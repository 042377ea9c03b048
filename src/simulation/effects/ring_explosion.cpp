/*
 * Drives a ship's shock ring. Setup fixes the radii and looks up both effects. Each due step,
 * Update counts down the delay, plays the ring effect's sound once, grows Radius, and removes the
 * object when it reaches Max_Radius. Render reads that same Radius through Ring_Grey and
 * Centre_Strength, so growth, fading and removal all follow from one field. Saving writes the
 * delay, start flag, colour and both radii in a fixed order that loading reads back.
 */
#include "simulation/effects/ring_explosion.h"

#include <cmath>

#include "foundation/game_singletons.h"
#include "foundation/number_kinds.h"
#include "foundation/save_stream.h"
#include "foundation/save_version.h"
#include "engine/device/mesh_device.h"
#include "foundation/services/display_services.h"
#include "foundation/services/sound_services.h"
#include "gamedata/bitmap_effects.h"
#include "platform/math/d3d_math.h"
#include "simulation/objects/device_access.h"
#include "simulation/effects/effect_colour.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/objects/time_rate.h"

using platform::video::TD3DTransformState;

namespace {
constexpr uint8_t Ring_Effect_Type_Explosion = 3;
}

void TRing_Explosion::Setup(const std::string& effect_name, TD3DColor colour, double size, double start) {
    Centre_Colour = colour;
    Start_Radius = start;
    // The ring grows by one and a half times the size beyond its start: size 40 and start 10 give
    // a maximum of 70.
    Max_Radius = size * 1.5 + start;
    Radius = start;
    Effect_Index = Find_Bitmap_Effect(Ring_Effect_Type_Explosion, "Ring Explosion", effect_name);
    Centre_Effect_Index = Find_Bitmap_Effect(Ring_Effect_Type_Explosion, "Ring Explosion Center", "Ring Explosion Center");
}

int32_t TRing_Explosion::Ring_Grey() const {
    if (Max_Radius <= 0.0) return 0;
    // Falls linearly from 200 at radius zero to 0 at the maximum: radius 35 of 70 gives trunc(200
    // * 0.5) = 100.
    const double grey = std::trunc(200.0 * (1.0 - Radius / Max_Radius));
    return grey < 0.0 ? 0 : static_cast<int32_t>(grey);
}

double TRing_Explosion::Centre_Strength() const {
    const double span = Max_Radius - Start_Radius;
    const double grown = Radius - Start_Radius;
    // The flash is full for the first quarter of the growth, then falls linearly to zero at the
    // maximum. With start 10 and maximum 70 the span is 60, the flash is full up to radius 25, and
    // at radius 47.5 it is 1 - 22.5 / 45 = 0.5. A radius still at its start returns here, so a
    // zero span is never divided by.
    if (0.25 * span >= grown) return 1.0;
    const double f = 1.0 - (grown - 0.25 * span) / (0.75 * span);
    return f < 0.0 ? 0.0 : f;
}

void TRing_Explosion::Update(int32_t elapsed_ms) {
    TSpace_Object::Update(elapsed_ms);
    if (!Step_Due()) return;
    Delay -= Time_Scale(20.0);
    if (Delay <= 0.0) {
        // Started limits the sound to one play, though the delay stays at or below zero on every
        // later step; it is saved, so a loaded ring does not replay it.
        if (!Started) {
            if (const TBitmap_Effect* effect = Get_Bitmap_Effect(Effect_Index))
                Play_Sound_At_Position(effect->Sound_Filename, 0, Position.x, Position.y, Position.z);
            Started = true;
        }
        // Each step adds a hundredth of the maximum, scaled by Time_Scale. With start 10 and
        // maximum 70 that is 0.7 per unscaled step, about 86 steps to removal.
        Radius += Time_Scale(Max_Radius / 100.0);
        // A ring without room to grow (no size) is gone at once.
        if (Radius >= Max_Radius || Max_Radius <= 0.0) {
            Radius = Max_Radius;
            if (Space_Object_List != nullptr) Space_Object_List->Remove_By_ID(ID);
        }
    }
    Reset_Step_Accumulator();
}

void TRing_Explosion::Render() {
    TMesh_Device* mesh_device = Mesh_Device_Of(DirectX);
    if (Delay > 0.0 || mesh_device == nullptr || Display_Object == nullptr || Max_Radius <= 0.0) return;
    auto& device = mesh_device->D3DDevice();
    TD3DMatrix saved;
    // The world transform is saved here and restored at the end, because the ring overwrites it
    // with its own translation.
    device.GetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, saved);
    Set_Sprite_Render_States(true);

    const TBitmap_Effect* ring = Get_Bitmap_Effect(Effect_Index);
    if (const TBitmap_Effect_Frame* frame = Sprite_Frame(ring, 1)) {
        // A translation-only matrix with corners at z = 0 keeps the ring flat in the plane of play
        // around Position, not turned toward the camera.
        TD3DMatrix world = Identity_Matrix();
        world.m[3][0] = Position.x;
        world.m[3][1] = Position.y;
        world.m[3][2] = Position.z;
        device.SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, world);
        const float r = static_cast<float>(Radius);
        Build_Sprite_Quad(ring_quad_, {TD3DVector{-r, -r, 0}, TD3DVector{-r, r, 0}, TD3DVector{r, r, 0}, TD3DVector{r, -r, 0}},
                          *frame);
        const auto grey = static_cast<uint8_t>(Ring_Grey());
        Display_Object->Set_Ambient_Color(Bright_Colour(Make_RGB(grey, grey, grey)));
        Draw_Sprite_Quad(DirectX, *ring, ring_quad_);
    }

    const TBitmap_Effect* centre = Get_Bitmap_Effect(Centre_Effect_Index);
    if (Sprite_Frame(centre, 1) != nullptr) {
        Display_Object->Set_Ambient_Color(Bright_Colour(Scale_Colour(Centre_Colour, Centre_Strength())));
        // The flash is sized from the start radius, so it keeps one size while the ring widens.
        const auto half = static_cast<float>(Start_Radius * 1.25);
        Draw_Billboard_Sprite(DirectX, centre, 1, Position, half, half, false, 0.0f, true, centre_quad_);
    }
    device.SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, saved);
}

bool TRing_Explosion::Save_To_Stream(TSave_Writer& stream) const {
    TSpace_Object::Save_To_Stream(stream);
    Io_Write_Word(stream, Effect_Index);
    Io_Write_Word(stream, Centre_Effect_Index);
    Io_Write_Real(stream, Delay);
    Io_Write_Boolean(stream, Started);
    Io_Write_D3DColor(stream, Centre_Colour);
    Io_Write_Real(stream, Max_Radius);
    Io_Write_Real(stream, Start_Radius);
    return true;
}

bool TRing_Explosion::Load_From_Stream(TSave_Reader& stream) {
    TSpace_Object::Load_From_Stream(stream);
    Effect_Index = Io_Read_Word(stream);
    Centre_Effect_Index = Io_Read_Word(stream);
    // Saves of the older format hold the delay as a 32-bit word, read as signed before becoming a
    // double.
    Delay = number_kinds::Effect_Delay.Hold(Save_Version_At_Most("1.02")
                                                ? static_cast<double>(static_cast<int32_t>(Io_Read_DWord(stream)))
                                                : Io_Read_Real(stream));
    Started = Io_Read_Boolean(stream);
    Centre_Colour = Io_Read_D3DColor(stream);
    Max_Radius = Io_Read_Real(stream);
    Start_Radius = Io_Read_Real(stream);
    return true;
}
