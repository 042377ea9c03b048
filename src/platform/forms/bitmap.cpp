#include "platform/forms/bitmap.h"

#include <algorithm>

#include "platform/image/decoded_image.h"
#include "platform/sys/paths.h"

namespace platform::forms {

std::unique_ptr<platform::video::TMemory_Surface> Load_Bitmap(const std::string& game_path) {
    if (!platform::File_Exists(game_path)) throw EFile_Error("Cannot open file \"" + game_path + "\"");
    platform::image::TImage_Result result = platform::image::Load_Image_File(platform::Resolve_Path(game_path));
    if (!result.ok)
        throw EFile_Error("Cannot read file \"" + game_path + "\": " + result.error);
    const auto& image = result.image;
    auto bitmap = std::make_unique<platform::video::TMemory_Surface>(image.width, image.height);
    std::transform(image.pixels.begin(), image.pixels.end(), bitmap->Pixels(),
                   [](uint32_t p) { return p & 0xFFFFFFu; });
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
