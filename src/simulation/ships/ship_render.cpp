// A ship's drawing: its mesh under a light of its own, the glows at its engine points, the firing
// point markers of the debug view, and the warp flash with its small state machine.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "engine/device/mesh_device.h"
#include "foundation/game_singletons.h"
#include "foundation/services/campaign_services.h"
#include "foundation/services/display_services.h"
#include "foundation/services/game_options_services.h"
#include "foundation/services/main_window_services.h"
#include "foundation/services/sound_services.h"
#include "gamedata/bitmap_effects.h"
#include "platform/math/d3d_math.h"
#include "simulation/objects/device_access.h"
#include "simulation/effects/effect_colour.h"
#include "simulation/effects/effect_sprite.h"
#include "simulation/ships/ship.h"
#include "simulation/objects/time_rate.h"

using platform::video::TD3DPrimitiveType;
using platform::video::TD3DTransformState;

namespace {

// The effect type under which the warp flash effects are looked up.
constexpr uint8_t Render_Effect_Type_Warp_Flash = 7;
// A kind 1 flash starts at this size and shrinks; a kind 2 flash grows until it reaches this size.
constexpr double Render_Warp_Flash_Full = 20.0;
// Size change per flash update, before time scaling.
constexpr double Render_Warp_Flash_Step = 0.5;
// The values passed to the display's blend and alpha setters in Render_Warp_Flash.
constexpr uint32_t Render_Blend_Src_Colour = 3;
constexpr uint32_t Render_Blend_One = 2;
constexpr uint32_t Render_Alpha_Reference = 8;
constexpr uint32_t Render_Compare_Greater_Equal = 7;
// Length of the two arc lines drawn from each firing point marker.
constexpr double Render_Marker_Line_Length = 5.0;

// With no owner the main window's light is switched instead.
TMain_Window_Services* Render_Scene_Light_Owner(TMain_Window_Services* owner) { return owner != nullptr ? owner : Frm_Main; }

}  // namespace

// The ambient grey is 0.5 with the system map open; otherwise it is the campaign's percentage (60
// gives 0.6), or 0.35 with no campaign. It is clamped to 0..1 and set before the mesh is drawn.
void TShip::Render() {
    if (Game_Options != nullptr && Game_Options->Hide_Player_Ship && Player_Ship_ID != 0 && ID == Player_Ship_ID) return;
    if (Display_Object != nullptr) {
        double grey = 0.35;
        if (Display_Object->System_Map_Open)
            grey = 0.5;
        else if (Campaign != nullptr)
            grey = Campaign->Ship_Ambient_Light_Level / 100.0;
        grey = std::clamp(grey, 0.0, 1.0);
        Display_Object->Set_Ambient_Color(Bright_Colour(D3D_RGB(grey, grey, grey)));
    }
    TXFile_Object::Render();
    if (Warp_Flash_Effect > 0) Render_Warp_Flash();
    if (Display_Object != nullptr && Display_Object->System_Map_Open) Draw_Marker();
}

// i counts from 1. The scene light is off while the sprite draws, so only the speed-scaled ambient
// colour tints the glow; at half Max_Speed the colour is halved. The light is switched back on
// afterwards.
void TShip::Render_Engine_Glow(int32_t i) {
    if (i < 1 || i > Engine_Point_Count || Display_Object == nullptr) return;
    // Without a glow effect there is nothing to draw.
    const TBitmap_Effect* effect = Get_Bitmap_Effect(Engine_Glow_Effect);
    if (Sprite_Frame(effect, 1) == nullptr) return;
    TD3DVector centre;
    Transform_Point(Engine_Points[i] + Engine_Glow_Offsets[i], centre);
    // The glow takes the engine's colour scaled by the speed fraction: none at rest.
    const double k = Max_Speed > 0.0 ? std::clamp(Speed / Max_Speed, 0.0, 1.0) : 0.0;
    Display_Object->Set_Ambient_Color(Bright_Colour(Scale_Colour(Engine_Glow_Colours[i], k)));
    TMain_Window_Services* owner = Render_Scene_Light_Owner(Owner);
    if (owner != nullptr) owner->Set_Light_On(false);
    const auto size = static_cast<float>(Engine_Glow_Radii[i]);
    TSprite_Quad quad{};
    Draw_Billboard_Sprite(DirectX, effect, 1, centre, size, size, false, 0.0f, true, quad);
    if (owner != nullptr) owner->Set_Light_On(true);
}

// The square uses Blink_State as its frame. The arc bounds are tenths of a degree taken back from
// the heading: a bound of 0 points along the heading, and 900 points 90 degrees to the turn side
// away from rising headings.
void TShip::Render_Firing_Point_Marker(int32_t i) {
    if (i < 1 || i > Firing_Point_Count || Display_Object == nullptr) return;
    TMesh_Device* device = Mesh_Device_Of(DirectX);
    if (device == nullptr) return;
    TD3DVector w0;
    Transform_Point(Firing_Points[i], w0);
    // Without a marker effect the square is skipped; the arc lines are still drawn.
    const TBitmap_Effect* effect = Get_Bitmap_Effect(Yellow_Light_Effect);
    if (effect != nullptr) {
        TSprite_Quad quad{};
        Draw_Billboard_Sprite(DirectX, effect, Blink_State, w0, static_cast<float>(effect->Width / 2.0),
                              static_cast<float>(effect->Height / 2.0), false, 0.0f, false, quad);
    }
    // The lines are drawn untextured and unlit, with depth writes on, whatever state the sprite
    // left behind.
    Display_Object->Set_Texture_Perspective(true);
    Display_Object->Set_ZWrite(true);
    Display_Object->Set_Alpha_Test(false);
    Display_Object->Set_Alpha_Blend(false);
    Display_Object->Set_Lighting(false);
    auto& d3d = device->D3DDevice();
    d3d.SetTexture(0, platform::video::TTexture_Handle{});
    // The alpha byte is forced full, so the lines are opaque.
    const TD3DColor yellow = Make_RGB(200, 200, 0) | 0xFF000000u;
    auto end_of = [&](uint16_t bound) {
        const double a = 2.0 * std::numbers::pi - bound / 10.0 * std::numbers::pi / 180.0 + Heading;
        return TD3DVector{static_cast<float>(w0.x - std::sin(a) * Render_Marker_Line_Length),
                          static_cast<float>(w0.y + std::cos(a) * Render_Marker_Line_Length), w0.z};
    };
    const TD3DVector e1 = end_of(Firing_Arc_Ends[i]);
    const TD3DVector e2 = end_of(Firing_Arc_Starts[i]);
    const TD3DLVertex lines[4] = {
        Make_D3DLVertex(w0.x, w0.y, w0.z, yellow, 0, 0, 0), Make_D3DLVertex(e1.x, e1.y, e1.z, yellow, 0, 0, 0),
        Make_D3DLVertex(w0.x, w0.y, w0.z, yellow, 0, 0, 0), Make_D3DLVertex(e2.x, e2.y, e2.z, yellow, 0, 0, 0)};
    d3d.DrawPrimitive(TD3DPrimitiveType::D3DPT_LINELIST, std::span<const TD3DLVertex>(lines));
}

// The flash is an additively blended billboard at the ship's position. The world transform is
// saved and restored, so later draws keep their own transform. Nothing is drawn when the flash
// sphere is out of view.
void TShip::Render_Warp_Flash() {
    const TBitmap_Effect* effect = Get_Bitmap_Effect(Warp_Flash_Effect);
    const TBitmap_Effect_Frame* frame = Sprite_Frame(effect, 1);
    TMesh_Device* device = Mesh_Device_Of(DirectX);
    if (frame == nullptr || device == nullptr || Display_Object == nullptr) return;
    Display_Object->Set_Lighting(false);
    Display_Object->Set_ZWrite(false);
    Display_Object->Set_Texture_Perspective(false);
    Display_Object->Set_Alpha_Blend(true);
    Display_Object->Set_Src_Blend(Render_Blend_Src_Colour);
    Display_Object->Set_Dest_Blend(Render_Blend_One);
    Display_Object->Set_Alpha_Test(true);
    Display_Object->Set_Alpha_Ref(Render_Alpha_Reference);
    Display_Object->Set_Alpha_Func(Render_Compare_Greater_Equal);
    auto& d3d = device->D3DDevice();
    TD3DMatrix saved;
    d3d.GetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, saved);
    // The billboard matrix keeps its rotation, and its translation row is replaced by the ship's
    // position.
    TD3DMatrix world = Display_Object->Billboard_Matrix;
    world.m[3][0] = Position.x;
    world.m[3][1] = Position.y;
    world.m[3][2] = Position.z;
    d3d.SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, world);
    const auto size = static_cast<float>(Warp_Flash_Size);
    if (Display_Object->Is_Sphere_Visible(TD3DVector{}, size)) {
        TSprite_Quad quad{};
        Build_Sprite_Quad(quad,
                          {TD3DVector{-size, -size, 0}, TD3DVector{-size, size, 0}, TD3DVector{size, size, 0},
                           TD3DVector{size, -size, 0}},
                          *frame);
        Draw_Sprite_Quad(DirectX, *effect, quad);
    }
    d3d.SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, saved);
}

// Kind 1 starts full and shrinks, and kind 2 starts at 0 and grows, each with its own sound. Any
// other kind stays at size 0 with no sound. The effect stays cleared until the next update finds
// one.
void TShip::Set_Warp_Flash(uint8_t kind) {
    Warp_Flash = kind;
    Warp_Flash_Timer = 0;
    Warp_Flash_Effect = 0;
    Warp_Flash_Size = 0.0;
    if (kind == 1) {
        Warp_Flash_Size = Render_Warp_Flash_Full;
        Play_Sound_At_Position("Warp Flash Exit", 0, Position.x, Position.y, Position.z);
    } else if (kind == 2) {
        Play_Sound_At_Position("Warp Flash Enter", 0, Position.x, Position.y, Position.z);
    }
}

// The size changes only once a full Step_Ms of scaled time has built up. A kind 1 flash at the
// unscaled step needs 40 updates to go from 20 to 0. The effect is still looked up on the ending
// update, so the flash draws once more before the next update clears it.
void TShip::Update_Warp_Flash() {
    if (Warp_Flash == 0) {
        Warp_Flash_Effect = 0;
        return;
    }
    Warp_Flash_Timer += Time_Scale_Int(Step_Ms);
    if (Warp_Flash_Timer < Step_Ms) return;
    Warp_Flash_Timer = 0;
    if (Warp_Flash == 1)
        Warp_Flash_Size -= Time_Scale(Render_Warp_Flash_Step);
    else if (Warp_Flash == 2)
        Warp_Flash_Size += Time_Scale(Render_Warp_Flash_Step);
    if (Warp_Flash_Size >= Render_Warp_Flash_Full || Warp_Flash_Size <= 0.0) Warp_Flash = 0;
    Warp_Flash_Effect = Find_Bitmap_Effect(Render_Effect_Type_Warp_Flash, "Warp Flash Standard", "Flash 1");
}
