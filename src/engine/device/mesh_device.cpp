/*
 * Implements the render-state interface with no cache. Each getter reads the state from the 3D
 * device and each setter writes it straight back. Both go through the private Get and Set helpers.
 */
#include "engine/device/mesh_device.h"

using platform::video::TD3DRenderStateType;

uint32_t TDevice_Render_States::Get(TD3DRenderStateType state) const {
    // Starts at 0, so 0 is what comes back if the device does not write the value.
    uint32_t value = 0;
    device_.GetRenderState(state, value);
    return value;
}

void TDevice_Render_States::Set(TD3DRenderStateType state, uint32_t value) { device_.SetRenderState(state, value); }

// Any non-zero state value reads as true.
bool TDevice_Render_States::Get_Alpha_Test() const { return Get(TD3DRenderStateType::D3DRENDERSTATE_ALPHATESTENABLE) != 0; }
bool TDevice_Render_States::Get_Alpha_Blend() const { return Get(TD3DRenderStateType::D3DRENDERSTATE_ALPHABLENDENABLE) != 0; }
uint32_t TDevice_Render_States::Get_Src_Blend() const { return Get(TD3DRenderStateType::D3DRENDERSTATE_SRCBLEND); }
uint32_t TDevice_Render_States::Get_Dest_Blend() const { return Get(TD3DRenderStateType::D3DRENDERSTATE_DESTBLEND); }
uint32_t TDevice_Render_States::Get_Alpha_Ref() const { return Get(TD3DRenderStateType::D3DRENDERSTATE_ALPHAREF); }
uint32_t TDevice_Render_States::Get_Alpha_Func() const { return Get(TD3DRenderStateType::D3DRENDERSTATE_ALPHAFUNC); }

// Booleans are written as exactly 1 or 0.
void TDevice_Render_States::Set_Alpha_Test(bool on) { Set(TD3DRenderStateType::D3DRENDERSTATE_ALPHATESTENABLE, on ? 1 : 0); }
void TDevice_Render_States::Set_Alpha_Blend(bool on) { Set(TD3DRenderStateType::D3DRENDERSTATE_ALPHABLENDENABLE, on ? 1 : 0); }
void TDevice_Render_States::Set_Src_Blend(uint32_t blend) { Set(TD3DRenderStateType::D3DRENDERSTATE_SRCBLEND, blend); }
void TDevice_Render_States::Set_Dest_Blend(uint32_t blend) { Set(TD3DRenderStateType::D3DRENDERSTATE_DESTBLEND, blend); }
void TDevice_Render_States::Set_Alpha_Ref(uint32_t ref) { Set(TD3DRenderStateType::D3DRENDERSTATE_ALPHAREF, ref); }
void TDevice_Render_States::Set_Alpha_Func(uint32_t func) { Set(TD3DRenderStateType::D3DRENDERSTATE_ALPHAFUNC, func); }
