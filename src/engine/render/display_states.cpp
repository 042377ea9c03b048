// The render-state cache, the scene's ambient light and the waypoint.
#include <algorithm>
#include <cmath>

#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"
#include "foundation/services/campaign_services.h"

using platform::video::TD3DRenderStateType;

// May be null, in which case Set_State sends nothing.
platform::video::TD3DDevice* TDisplay_Object::Device() const { return Direct_X.Direct3DDevice(); }

void TDisplay_Object::Set_State(TD3DRenderStateType state, uint32_t value) {
    if (platform::video::TD3DDevice* device = Device()) device->SetRenderState(state, value);
}

namespace {

template <class T>
bool Changed(T& cached, T value) {
    // Stores the value and returns true only when it differs from the cache, so a repeated request
    // sends nothing to the device.
    if (cached == value) return false;
    cached = value;
    return true;
}

// The ambient grey of the live campaign (5% without one), each channel rounded and kept in 0..255,
// then brightened.
uint32_t Scene_Ambient_Colour() {
    // Without a campaign the level is 5%. A level of 40 gives 102 in each channel, 0xFF666666;
    // levels over 100 clamp to 255.
    const double level = Campaign ? Campaign->Ambient_Light_Level / 100.0 : 0.05;
    const uint32_t c = uint32_t(std::clamp(std::lround(level * 255.0), 0L, 255L));
    const uint32_t colour = 0xFF000000u | (c << 16) | (c << 8) | c;
    // Without machine options the alpha byte is cleared instead.
    return Machine_Options ? Machine_Options->Apply_Brightness(colour) : colour & 0x00FFFFFFu;
}

}  // namespace

void TDisplay_Object::Set_ZWrite(bool on) {
    // The cache is updated before Set_State, so a value stored while there is no device is not
    // sent until it changes or a Force_ call repeats it.
    if (Changed(Cached_ZWrite, on)) Set_State(TD3DRenderStateType::D3DRENDERSTATE_ZWRITEENABLE, on);
}
void TDisplay_Object::Set_Texture_Perspective(bool on) {
    if (Changed(Cached_Texture_Perspective, on)) Set_State(TD3DRenderStateType::D3DRENDERSTATE_TEXTUREPERSPECTIVE, on);
}
void TDisplay_Object::Set_Alpha_Test(bool on) {
    // The request is combined with CanAlphaTest, so without that capability the cache stays false
    // and the device is sent false.
    if (Changed(Cached_Alpha_Test, on && Direct_X.CanAlphaTest()))
        Set_State(TD3DRenderStateType::D3DRENDERSTATE_ALPHATESTENABLE, Cached_Alpha_Test);
}
void TDisplay_Object::Set_Alpha_Ref(uint32_t ref) {
    if (Changed(Cached_Alpha_Ref, ref)) Set_State(TD3DRenderStateType::D3DRENDERSTATE_ALPHAREF, ref);
}
void TDisplay_Object::Set_Alpha_Func(uint32_t func) {
    if (Changed(Cached_Alpha_Func, func)) Set_State(TD3DRenderStateType::D3DRENDERSTATE_ALPHAFUNC, func);
}
void TDisplay_Object::Set_Alpha_Blend(bool on) {
    if (Changed(Cached_Alpha_Blend, on)) Set_State(TD3DRenderStateType::D3DRENDERSTATE_ALPHABLENDENABLE, on);
}
void TDisplay_Object::Set_Src_Blend(uint32_t blend) {
    if (Changed(Cached_Src_Blend, blend)) Set_State(TD3DRenderStateType::D3DRENDERSTATE_SRCBLEND, blend);
}
void TDisplay_Object::Set_Dest_Blend(uint32_t blend) {
    if (Changed(Cached_Dest_Blend, blend)) Set_State(TD3DRenderStateType::D3DRENDERSTATE_DESTBLEND, blend);
}
void TDisplay_Object::Set_Lighting(bool on) {
    if (Changed(Cached_Lighting, on)) Set_State(TD3DRenderStateType::D3DRENDERSTATE_LIGHTING, on);
}
void TDisplay_Object::Set_Ambient_Color(uint32_t colour) {
    if (Changed(Cached_Ambient, colour)) Set_State(TD3DRenderStateType::D3DRENDERSTATE_AMBIENT, colour);
}

void TDisplay_Object::Force_ZWrite(bool on) {
    // Force_ calls write both the cache and the device whatever the cache held, bringing the two
    // back into agreement.
    Cached_ZWrite = on;
    Set_State(TD3DRenderStateType::D3DRENDERSTATE_ZWRITEENABLE, on);
}
void TDisplay_Object::Force_Texture_Perspective(bool on) {
    Cached_Texture_Perspective = on;
    Set_State(TD3DRenderStateType::D3DRENDERSTATE_TEXTUREPERSPECTIVE, on);
}
void TDisplay_Object::Force_Alpha_Test(bool on) {
    Cached_Alpha_Test = on && Direct_X.CanAlphaTest();
    Set_State(TD3DRenderStateType::D3DRENDERSTATE_ALPHATESTENABLE, Cached_Alpha_Test);
}
void TDisplay_Object::Force_Alpha_Blend(bool on) {
    Cached_Alpha_Blend = on;
    Set_State(TD3DRenderStateType::D3DRENDERSTATE_ALPHABLENDENABLE, on);
}
void TDisplay_Object::Force_Lighting(bool on) {
    Cached_Lighting = on;
    Set_State(TD3DRenderStateType::D3DRENDERSTATE_LIGHTING, on);
}
void TDisplay_Object::Force_Ambient_Color(uint32_t colour) {
    Cached_Ambient = colour;
    Set_State(TD3DRenderStateType::D3DRENDERSTATE_AMBIENT, colour);
}

void TDisplay_Object::Reset_All_States() {
    // Forces every cached state except the alpha reference, alpha function and blend factors,
    // ending with the scene's ambient colour.
    Force_ZWrite(true);
    Force_Texture_Perspective(true);
    Force_Alpha_Test(false);
    Force_Alpha_Blend(false);
    Force_Lighting(true);
    Force_Ambient_Light();
}

void TDisplay_Object::Restore_Default_States() {
    // Sends only the states that differ from the cache, and leaves the ambient colour, alpha
    // reference, alpha function and blend factors as they are.
    Set_Lighting(true);
    Set_ZWrite(true);
    Set_Texture_Perspective(true);
    Set_Alpha_Test(false);
    Set_Alpha_Blend(false);
}

// Update sends the ambient colour only when it has changed; Force sends it every time.
void TDisplay_Object::Update_Ambient_Light() { Set_Ambient_Color(Scene_Ambient_Colour()); }
void TDisplay_Object::Force_Ambient_Light() { Force_Ambient_Color(Scene_Ambient_Colour()); }

// The waypoint always lies at z 0.
void TDisplay_Object::Set_Waypoint(double x, double y) { Waypoint = TD3DVector{float(x), float(y), 0.0f}; }
void TDisplay_Object::Clear_Waypoint() { Waypoint = Zero_Vector; }
