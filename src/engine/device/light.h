#pragma once
// One light of the 3D device: its record, its index and its switch.

#include <cstdint>

#include "engine/device/device_component.h"
#include "platform/video/d3d_records.h"

namespace engine::device {

class TWDirect3DLight final : public TDevice_Component {
public:
    // The index is the smallest not used by another light of the same owner.
    explicit TWDirect3DLight(TComponent_Owner* owner);

    void Start(TWDirectX& directx) override;
    void Stop() override;
    void Apply();

    bool Active() const { return active_; }
    bool LightOn() const { return light_on_; }
    void SetLightOn(bool on);
    int32_t LightIndex() const { return index_; }
    void SetLightIndex(int32_t index) { index_ = index; }

    // Window colours (red in the low byte): stored as components / 256, read back x 255.
    void SetDiffuseColor(uint32_t color) { Set_Color(light_.diffuse, color); }
    void SetSpecularColor(uint32_t color) { Set_Color(light_.specular, color); }
    void SetAmbientColor(uint32_t color) { Set_Color(light_.ambient, color); }
    uint32_t DiffuseColor() const { return Get_Color(light_.diffuse); }
    uint32_t SpecularColor() const { return Get_Color(light_.specular); }
    uint32_t AmbientColor() const { return Get_Color(light_.ambient); }

    // The record's other fields, read and written directly.
    TD3DLight7& Record() { return light_; }

private:
    static void Set_Color(TD3DColorValue& value, uint32_t color);
    static uint32_t Get_Color(const TD3DColorValue& value);

    TWDirectX* directx_ = nullptr;
    bool active_ = false;
    bool light_on_ = false;
    int32_t index_ = 0;
    TD3DLight7 light_;
};

}  // namespace engine::device
