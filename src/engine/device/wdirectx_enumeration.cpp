// The lists the device component chooses from: drivers, video modes, 3D devices, depth formats.

#include "engine/device/wdirectx.h"

namespace engine::device {

// Each driver the video system reports is offered to OnAcceptDriver, which may clear accept to
// drop it. Then SelectDriver(0) reopens only if index 0 differs from the current one, so
// re-listing while driver 0 is already chosen does not reopen.
void TWDirectX::GetDrivers() {
    Step_Log("TDirectX.GetDrivers");
    drivers_.clear();
    for (const auto& driver : video_.Enumerate_Drivers()) {
        bool accept = true;
        if (OnAcceptDriver) OnAcceptDriver(driver, accept);
        if (accept) drivers_.push_back(driver);
    }
    if (OnUpdateDriver) OnUpdateDriver();
    SelectDriver(0);
}

// Empty when the video system is not open. The desktop mode, marked windowed, goes first when
// windowed rendering is possible and full screen is not required, so it becomes entry 0; the
// full-screen modes follow unless only windowed is allowed.
void TWDirectX::GetVideoModes() {
    Step_Log("TDirectX.GetVideoModes");
    modes_.clear();
    if (video_.Is_Open()) {
        auto offer = [&](const TVideo_Mode_Info& mode) {
            bool accept = true;
            if (OnAcceptVideoMode) OnAcceptVideoMode(mode, accept);
            if (accept) modes_.push_back(mode);
        };
        if (video_.Can_Render_Windowed() && dxVideoMode != TdxVideoMode::dxvmOnlyFullScreen) {
            TVideo_Mode_Info desktop = video_.Desktop_Mode();
            desktop.is_windowed = true;
            offer(desktop);
        }
        if (dxVideoMode != TdxVideoMode::dxvmOnlyWindowed)
            for (const auto& mode : video_.Enumerate_Modes()) offer(mode);
    }
    // Set directly rather than through SelectVideoMode, so the selection becomes the first entry
    // (or -1 for an empty list) even while active.
    mode_index_ = -1;
    if (!modes_.empty()) mode_index_ = 0;
    if (OnUpdateVideoMode) OnUpdateVideoMode();
}

// Listed only once Direct3D is present. Resetting to -1 lets SelectD3DDevice(0) take the first
// device, and that call also lists depth formats, so OnUpdateZBuffer fires before
// OnUpdateD3DDevice.
void TWDirectX::GetD3DDevices() {
    Step_Log("TDirectX.GetD3DDevices");
    devices_.clear();
    if (has_direct3d_)
        for (const auto& device : video_.Enumerate_Devices()) {
            bool accept = true;
            if (OnAcceptD3DDevice) OnAcceptD3DDevice(device, accept);
            if (accept) devices_.push_back(device);
        }
    device_index_ = -1;
    SelectD3DDevice(0);
    if (OnUpdateD3DDevice) OnUpdateD3DDevice();
}

// Reset so SelectZBuffer(0) picks the first format; with none listed the index stays -1.
void TWDirectX::GetZBuffers() {
    Step_Log("TDirectX.GetZBuffers");
    zbuffers_.clear();
    if (has_direct3d_ && device_index_ >= 0) zbuffers_ = video_.Enumerate_Depth_Formats(size_t(device_index_));
    zbuffer_index_ = -1;
    SelectZBuffer(0);
    if (OnUpdateZBuffer) OnUpdateZBuffer();
}

// Reopening needs ReleaseCOM before GetCOM. The same index or an out-of-range one changes nothing.
void TWDirectX::SelectDriver(int32_t i) {
    if (i == driver_index_ || i < 0 || i >= DriverCount()) return;
    driver_index_ = i;
    ReleaseCOM();
    GetCOM();
}

void TWDirectX::SelectVideoMode(int32_t i) {
    if (i == mode_index_) return;
    // A restart under the running game would take the surfaces of every sheet and open dialog with
    // it, and a new mode may refuse the 3D device: the mode is chosen before the device starts.
    if (active_) {
        Step_Log("TDirectX.SelectVideoMode - Refused while active");
        return;
    }
    if (i >= 0 && i < VideoModeCount()) mode_index_ = i;
}

// An out-of-range index keeps the current device, but the depth formats are still re-listed and
// their choice goes back to the first.
void TWDirectX::SelectD3DDevice(int32_t i) {
    if (i != device_index_ && i >= 0 && i < D3DDeviceCount()) device_index_ = i;
    GetZBuffers();  // listed again on every call
}

void TWDirectX::SelectZBuffer(int32_t i) {
    if (i != zbuffer_index_ && i >= 0 && i < ZBufferCount()) zbuffer_index_ = i;
}

std::optional<TWDirectX::TVideo_Mode_Info> TWDirectX::GetVideoModeInfo() const {
    if (modes_.empty()) return std::nullopt;
    // A -1 index with a non-empty list reads entry 0.
    return modes_[size_t(mode_index_ < 0 ? 0 : mode_index_)];
}

std::optional<TWDirectX::TD3D_Device_Info> TWDirectX::GetD3DDeviceInfo() const { return GetD3DDeviceInfoAt(device_index_); }

std::optional<TWDirectX::TD3D_Device_Info> TWDirectX::GetD3DDeviceInfoAt(int32_t i) const {
    if (i < 0 || i >= D3DDeviceCount()) return std::nullopt;
    return devices_[size_t(i)];
}

std::optional<TWDirectX::TDepth_Format> TWDirectX::GetZBufferFormat(int32_t i) const {
    if (i < 0 || i >= ZBufferCount()) return std::nullopt;
    return zbuffers_[size_t(i)];
}

std::string TWDirectX::DriverText(int32_t i) const {
    if (i < 0 || i >= DriverCount()) return {};
    return drivers_[size_t(i)].name + ", " + drivers_[size_t(i)].description;
}

std::string TWDirectX::VideoModeText(int32_t i) const {
    if (i < 0 || i >= VideoModeCount()) return {};
    const auto& m = modes_[size_t(i)];
    // The windowed entry shows no size; others read like "800 x 600 x 16".
    if (m.is_windowed) return "Windowed";
    return std::to_string(m.width) + " x " + std::to_string(m.height) + " x " + std::to_string(m.bits);
}

std::string TWDirectX::D3DDeviceText(int32_t i) const {
    if (i < 0 || i >= D3DDeviceCount()) return {};
    return devices_[size_t(i)].name + ", " + devices_[size_t(i)].description;
}

std::string TWDirectX::ZBufferText(int32_t i) const {
    if (i < 0 || i >= ZBufferCount()) return {};
    return "Z Buffer Depth:" + std::to_string(zbuffers_[size_t(i)].depth_bits) +
           ", Stencil Depth:" + std::to_string(zbuffers_[size_t(i)].stencil_bits);
}

}  // namespace engine::device
