/*
 * Base class and the three input components. The base Start only records the device component and
 * marks itself active. Each subclass first calls it, logs, and then sets itself inactive again.
 * The keyboard and mouse also raise a device error, so starting them ends in an exception; the
 * joystick ends quietly inactive.
 */
#include "engine/device/input_devices.h"

#include "engine/device/wdirectx.h"

namespace engine::device {

namespace {
constexpr int32_t No_Input_Device = static_cast<int32_t>(0x80040154u);  // class not registered
}

void TWDirectInputDevice::Start(TWDirectX& directx) {
    // A second Start on an active device keeps the first device component pointer.
    if (active_) return;
    directx_ = &directx;
    active_ = true;
}

void TWDirectInputKeyboard::Start(TWDirectX& directx) {
    TWDirectInputDevice::Start(directx);
    if (directx.LogType == TdxLogging::dxlogAll) directx.Log("TDirectInputKeyboard.Start");
    // Undoes the active flag the base Start has just set, so Active() is false whatever happens
    // next.
    active_ = false;
    // RaiseError throws EDevice_Error, so the caller's start unwinds from here; unless
    // ExceptionIgnore is set, the whole device component has already been stopped.
    directx.RaiseError("TDirectInputKeyboard.Start", TdxError_Kind::DirectInput, No_Input_Device);
}

void TWDirectInputMouse::Start(TWDirectX& directx) {
    TWDirectInputDevice::Start(directx);
    if (directx.LogType == TdxLogging::dxlogAll) directx.Log("TDirectInputMouse.Start");
    active_ = false;
    directx.RaiseError("TDirectInputMouse.Start", TdxError_Kind::DirectInput, No_Input_Device);
}

void TWDirectInputJoystick::Start(TWDirectX& directx) {
    TWDirectInputDevice::Start(directx);
    if (directx.LogType == TdxLogging::dxlogAll) directx.Log("TDirectInputJoystick.Start");
    // No error is raised here, so a joystick never interrupts the start of other components.
    active_ = false;
}

}  // namespace engine::device
