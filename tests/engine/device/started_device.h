#pragma once
// A device component started on the fake display, with a temporary program folder holding two
// pictures: "Images/UI/Back.bmp" (64 x 32 magenta, its top-left pixel green) and "Images/Stone.bmp"
// (100 x 60 black, its top-left pixel grey).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/wdirectx.h"
#include "fake_video_system.h"
#include "support/image_bytes.h"
#include "support/temp_folder.h"

namespace device_test {

// Writes a w x h 24-bit BMP of Colour (0xRRGGBB) below Folder, with the first pixel of the top row in
// Corner.
inline void Write_Bmp(const test_support::Temp_Folder& folder, std::string_view file, uint32_t w, uint32_t h,
                      uint32_t colour, uint32_t corner) {
    std::vector<uint32_t> pixels(size_t(w) * h, colour);
    pixels[0] = corner;
    const std::vector<uint8_t> bmp = image_bytes::Bmp24(w, h, pixels);
    folder.Write(file, std::string(bmp.begin(), bmp.end()));
}

struct Started {
    using TComponent_Owner = engine::device::TComponent_Owner;
    using TWDirectX = engine::device::TWDirectX;

    test_support::Temp_Folder folder;
    TComponent_Owner owner;
    Fake_Video_System video;
    std::unique_ptr<TWDirectX> dx;

    Started() {
        Write_Bmp(folder, "Images/UI/Back.bmp", 64, 32, 0xFF00FF, 0x00FF00);
        Write_Bmp(folder, "Images/Stone.bmp", 100, 60, 0x000000, 0x808080);
        dx = std::make_unique<TWDirectX>(&owner, video);
        dx->Program_Folder = folder.Path().string() + "/";
        dx->PathImages = dx->AltImagePath = "Images\\";
        dx->DisableDirect3D = false;
        dx->Loaded();
        dx->StartAll();
    }
};

}  // namespace device_test
