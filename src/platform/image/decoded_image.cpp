/*
 * Shared image helpers: the size bound every decoder checks, dispatch to a decoder by file
 * extension, and reading a whole file into memory before decoding it, with errors prefixed by the
 * path.
 */
#include "platform/image/decoded_image.h"

#include <fstream>
#include <iterator>
#include <memory>

#include "platform/sys/text.h"

namespace platform::image {

bool Image_Size_Allowed(uint64_t width, uint64_t height) {
    // For example, 8192×2048 (16M pixels) is allowed, while 8192×2049 exceeds Max_Image_Pixels.
    return width > 0 && height > 0 && width <= Max_Image_Side && height <= Max_Image_Side &&
           width * height <= Max_Image_Pixels;
}

std::string Lower_File_Ext(const std::string& name) {
    // "a.tar.BMP" gives "bmp". A name with no full stop gives empty, which Decode_Image refuses.
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) return {};
    return platform::Lower_Case(name.substr(dot + 1));
}

TImage_Result Decode_Image(const std::string& name, std::span<const uint8_t> bytes) {
    const std::string ext = Lower_File_Ext(name);
    if (ext == "bmp") return Decode_BMP(bytes);
    if (ext == "jpg" || ext == "jpeg") return Decode_JPEG(bytes);
    if (ext == "tga") return Decode_TGA(bytes);
    return TImage_Result::Fail("Unknown image type: " + name);
}

TImage_Result Load_Image_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return TImage_Result::Fail("Cannot open " + path);
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    // Files over 256 MiB are refused before any memory is taken. A failed tellg returns a negative
    // value and is refused as well.
    if (size < 0 || uint64_t(size) > 256u * 1024u * 1024u) return TImage_Result::Fail("Cannot read " + path);
    in.seekg(0);
    // Read into memory left unfilled: the read writes every byte.
    const auto bytes = std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.get()), size)) return TImage_Result::Fail("Cannot read " + path);
    TImage_Result result = Decode_Image(path, std::span<const uint8_t>(bytes.get(), static_cast<size_t>(size)));
    // Only failures get the path prefix.
    if (!result.ok) result.error = path + ": " + result.error;
    return result;
}

}  // namespace platform::image
