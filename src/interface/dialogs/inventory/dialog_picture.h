#pragma once
// A picture a dialog draws whole (its background, a ship's portrait): read once when the dialog
// opens, its RGB(255, 0, 255) pixels left out. A picture that cannot be had draws nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/fonts.h"

namespace engine::device {
class TWDirectX;
class TWDirectDrawSurface;
class TComponent_Owner;
}  // namespace engine::device

class TDialog_Picture {
public:
    TDialog_Picture();
    ~TDialog_Picture();
    TDialog_Picture(const TDialog_Picture&) = delete;
    TDialog_Picture& operator=(const TDialog_Picture&) = delete;

    // Replaces the picture by the file at Path (a game path); none without a device.
    void Load(engine::device::TWDirectX* directx, engine::device::TComponent_Owner* owner, const std::string& path);
    void Free();
    bool Loaded() const;
    void Draw(TCanvas& canvas, int32_t x, int32_t y) const;

private:
    std::unique_ptr<engine::device::TWDirectDrawSurface> surface_;
};
