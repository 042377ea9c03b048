#pragma once
// Keyboard, mouse and joystick components of the device layer. There is no separate input
// device interface on this platform (the game reads input from window events), so creating the
// device always fails: the joystick stays inactive, the keyboard and mouse report the failure.

#include <cstdint>

#include "engine/device/device_component.h"

namespace engine::device {

enum TdiCoop_Flag : uint8_t { diEXCLUSIVE = 1, diBACKGROUND = 2 };

class TWDirectInputDevice : public TDevice_Component {
public:
    TWDirectInputDevice(TComponent_Owner* owner, TComponent_Kind kind) : TDevice_Component(owner, kind) {}
    uint8_t diCoopFlags = diBACKGROUND;
    bool Active() const { return active_; }
    void Start(TWDirectX& directx) override;
    void Stop() override { active_ = false; }

protected:
    TWDirectX* directx_ = nullptr;
    bool active_ = false;
};

class TWDirectInputKeyboard final : public TWDirectInputDevice {
public:
    explicit TWDirectInputKeyboard(TComponent_Owner* owner) : TWDirectInputDevice(owner, TComponent_Kind::Keyboard) {}
    void Start(TWDirectX& directx) override;
};

class TWDirectInputMouse final : public TWDirectInputDevice {
public:
    explicit TWDirectInputMouse(TComponent_Owner* owner) : TWDirectInputDevice(owner, TComponent_Kind::Mouse) {}
    bool Relative = false;
    void Start(TWDirectX& directx) override;
};

class TWDirectInputJoystick final : public TWDirectInputDevice {
public:
    explicit TWDirectInputJoystick(TComponent_Owner* owner) : TWDirectInputDevice(owner, TComponent_Kind::Joystick) {}
    void Start(TWDirectX& directx) override;
};

}  // namespace engine::device
