#pragma once
// The clipper that confines the windowed present to the window, and an 8-bit palette. Neither
// has work to do on this display (the picture is always shown inside the window, and surfaces
// are 32-bit); they keep their life cycle and their records.

#include <array>
#include <cstdint>

#include "engine/device/device_component.h"

namespace engine::device {

class TWDirectDrawClipper final : public TDevice_Component {
public:
    explicit TWDirectDrawClipper(TComponent_Owner* owner) : TDevice_Component(owner, TComponent_Kind::Clipper) {}
    void Start(TWDirectX& directx) override;
    void Stop() override;
    bool Active() const { return active_; }
    void SetHWnd(void* window);
    void* Window() const { return window_; }

private:
    TWDirectX* directx_ = nullptr;
    bool active_ = false;
    void* window_ = nullptr;
};

struct TPalette_Entry {
    uint8_t red = 0, green = 0, blue = 0, flags = 0;
};

class TWDirectDrawPalette final : public TDevice_Component {
public:
    explicit TWDirectDrawPalette(TComponent_Owner* owner);
    void Start(TWDirectX& directx) override;
    void Stop() override;
    bool Active() const { return active_; }
    std::array<TPalette_Entry, 256> Palette_Entries;

private:
    TWDirectX* directx_ = nullptr;
    bool active_ = false;
};

}  // namespace engine::device
