#pragma once
// The HUD scene on a display without a screen: the back buffer is memory the tests read.

#include <cstdint>

#include "engine/device/fake_video_system.h"
#include "engine/hud_scene/hud_scene.h"

namespace hud_test {

// Colours the HUD draws in, as the back buffer holds them.
inline constexpr uint32_t Red = 0xFF0000, Green = 0x00FF00, Yellow = 0xFFFF00, White = 0xFFFFFF;
inline constexpr uint32_t Grey = 0x505050, Reload = 0x0000C8;

struct Unit_Scene {
    device_test::Fake_Video_System video;
    HUD_Scene scene{video};

    uint32_t At(int32_t x, int32_t y) const { return video.back->Pixel(uint32_t(x), uint32_t(y)) & 0xFFFFFF; }
    // Pixels of the rectangle other than Background.
    int Lit(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t background) const {
        int n = 0;
        for (int32_t y = top; y < bottom; ++y)
            for (int32_t x = left; x < right; ++x) n += At(x, y) != background;
        return n;
    }
    void Clear(uint32_t colour = 0) { video.back->Fill_Rect({0, 0, 1024, 768}, colour); }
    TDisplay_Object& D() { return *scene.display; }
};

}  // namespace hud_test
