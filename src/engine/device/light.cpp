/*
 * A single 3D device light component. It keeps a light record, an index and an on/off switch, and
 * pushes them to the 3D device only while active. Start binds the device component, sends the
 * record with Apply and then enables or disables the index. Later changes to the record reach the
 * device only through Apply; the switch reaches it through SetLightOn.
 */
#include "engine/device/light.h"

#include <cmath>
#include <set>

#include "engine/device/wdirectx.h"

namespace engine::device {

TWDirect3DLight::TWDirect3DLight(TComponent_Owner* owner) : TDevice_Component(owner, TComponent_Kind::Light) {
    light_.type = TD3DLightType::D3DLIGHT_DIRECTIONAL;
    SetDiffuseColor(0xFFFFFF);
    // The range is set once here; the record can be changed later through Record().
    light_.range = 1.8439089e18f;
    // Collects the indices of every other light of the same owner, then counts up from 0 to the
    // first free one. For example, with other lights at 0, 1 and 3, this light gets 2.
    std::set<int32_t> used;
    if (owner)
        for (TDevice_Component* c : owner->Components())
            if (c != this && c->Kind() == TComponent_Kind::Light) used.insert(static_cast<TWDirect3DLight*>(c)->index_);
    while (used.count(index_)) ++index_;
}

void TWDirect3DLight::Set_Color(TD3DColorValue& value, uint32_t color) {
    // Red is the low byte, green the second, blue the third; the top byte is ignored. For example,
    // 0x000080 gives r = 128 / 256 = 0.5 and g = b = 0.
    value.r = float(color & 0xFF) / 256.0f;
    value.g = float((color >> 8) & 0xFF) / 256.0f;
    value.b = float((color >> 16) & 0xFF) / 256.0f;
}

uint32_t TWDirect3DLight::Get_Color(const TD3DColorValue& value) {
    // Each channel is scaled by 255, rounded to the nearest integer and masked to one byte. For
    // example, 0.5 gives lround(127.5) = 128.
    auto channel = [](float v) { return uint32_t(std::lround(v * 255.0f)) & 0xFF; };
    return channel(value.r) | channel(value.g) << 8 | channel(value.b) << 16;
}

void TWDirect3DLight::Start(TWDirectX& directx) {
    // The pointer is updated even when the light is already active, so a second Start rebinds it
    // without sending anything.
    directx_ = &directx;
    if (active_) return;
    if (directx.LogType == TdxLogging::dxlogAll) directx.Log("TDirect3DLight.Start");
    active_ = true;
    // Apply needs active_ to be true, so the flag is set first; the record is sent before the
    // index is enabled.
    Apply();
    if (auto* device = directx.Direct3DDevice()) device->LightEnable(uint32_t(index_), light_on_);
}

void TWDirect3DLight::Stop() {
    if (!active_) return;
    active_ = false;
    if (directx_ && directx_->LogType == TdxLogging::dxlogAll) directx_->Log("TDirect3DLight.Stopped");
}

void TWDirect3DLight::Apply() {
    // Before Start, or while stopped, changes only stay in the record.
    if (!active_ || !directx_) return;
    if (auto* device = directx_->Direct3DDevice()) device->SetLight(uint32_t(index_), light_);
}

void TWDirect3DLight::SetLightOn(bool on) {
    // The switch is always stored, so a light switched on before Start is enabled when Start runs.
    light_on_ = on;
    if (active_ && directx_)
        if (auto* device = directx_->Direct3DDevice()) device->LightEnable(uint32_t(index_), on);
}

}  // namespace engine::device
