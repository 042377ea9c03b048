/*
 * The clipper and palette components. They only keep a life cycle and records: Start binds the
 * device component, logs and sets the component active, and Stop clears the flag and logs. The
 * clipper also holds a window handle, which it accepts only while active.
 */
#include "engine/device/palette_clipper.h"

#include "engine/device/wdirectx.h"

namespace engine::device {

void TWDirectDrawClipper::Start(TWDirectX& directx) {
    // The pointer is rebound even when the component is already active, so Stop logs through the
    // latest device component.
    directx_ = &directx;
    if (active_) return;
    if (directx.LogType == TdxLogging::dxlogAll) directx.Log("TDirectDrawClipper.Start");
    active_ = true;
}

void TWDirectDrawClipper::Stop() {
    // Stop runs even when not active, so it also logs for a component that was never started. The
    // window is dropped, and a new SetHWnd is needed after the next Start.
    active_ = false;
    window_ = nullptr;
    if (directx_ && directx_->LogType == TdxLogging::dxlogAll) directx_->Log("TDirectDrawClipper.Stopped");
}

void TWDirectDrawClipper::SetHWnd(void* window) {
    // A handle given before Start, or after Stop, is ignored.
    if (active_) window_ = window;
}

TWDirectDrawPalette::TWDirectDrawPalette(TComponent_Owner* owner) : TDevice_Component(owner, TComponent_Kind::Palette) {
    // A grey ramp with flags 0: entry i holds (i, i, i), so entry 0 is black, 128 is mid grey and
    // 255 is white.
    for (int i = 0; i < 256; ++i) Palette_Entries[size_t(i)] = {uint8_t(i), uint8_t(i), uint8_t(i), 0};
}

void TWDirectDrawPalette::Start(TWDirectX& directx) {
    directx_ = &directx;
    if (active_) return;
    if (directx.LogType == TdxLogging::dxlogAll) directx.Log("TDirectDrawPalette.Start");
    active_ = true;
}

void TWDirectDrawPalette::Stop() {
    active_ = false;
    if (directx_ && directx_->LogType == TdxLogging::dxlogAll) directx_->Log("TDirectDrawPalette.Stopped");
}

}  // namespace engine::device
