#pragma once
// The window library's bitmaps: pictures loaded from files into memory surfaces.

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/video/memory_surface.h"

namespace platform::forms {

// A picture that could not be loaded; the text names the file.
class EFile_Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Loads a BMP, JPEG or TGA file named the game's way; raises EFile_Error naming it when it is
// missing or cannot be read.
std::unique_ptr<platform::video::TMemory_Surface> Load_Bitmap(const std::string& game_path);

// Every pixel of the colour 0xRRGGBB becomes black.
void Replace_Color_With_Black(platform::video::TMemory_Surface& bitmap, uint32_t rgb);

}  // namespace platform::forms
