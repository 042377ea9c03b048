// Feeds arbitrary bytes to the BMP decoder: it must refuse or decode, never crash or over-read.
#include <cstddef>
#include <cstdint>

#include "platform/image/decoded_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto result = platform::image::Decode_BMP({data, size});
    if (result.ok && result.image.pixels.size() != size_t(result.image.width) * result.image.height) __builtin_trap();
    return 0;
}
