/*
 * Loads picture files into memory surfaces and turns one colour to black. Loading clears the top
 * byte of every pixel; recolouring keeps it.
 */
#include "platform/forms/bitmap.h"

#include "platform/image/decoded_image.h"
#include "platform/sys/paths.h"

namespace platform::forms {

std::unique_ptr<platform::video::TMemory_Surface> Load_Bitmap(const std::string& game_path) {
    // Existence is checked on the game's own path, so the error names the path the game gave.
    if (!platform::File_Exists(game_path)) throw EFile_Error("Cannot open file \"" + game_path + "\"");
    platform::image::TImage_Result result = platform::image::Load_Image_File(platform::Resolve_Path(game_path));
    if (!result.ok)
        throw EFile_Error("Cannot read file \"" + game_path + "\": " + result.error);
    auto& image = result.image;
    // Keeps only the 0xRRGGBB part of each pixel.
    for (uint32_t& p : image.pixels) p &= 0xFFFFFFu;
    auto bitmap = std::make_unique<platform::video::TMemory_Surface>(image.width, image.height, std::move(image.pixels));
    bitmap->Changed();
    return bitmap;
}

void Replace_Color_With_Black(platform::video::TMemory_Surface& bitmap, uint32_t rgb) {
    uint32_t* p = bitmap.Pixels();
    const size_t n = size_t(bitmap.Width()) * bitmap.Height();
    for (size_t i = 0; i < n; ++i)
        if ((p[i] & 0xFFFFFFu) == (rgb & 0xFFFFFFu)) p[i] &= 0xFF000000u;
    bitmap.Changed();
}

}  // namespace platform::forms
