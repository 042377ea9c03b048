#pragma once
// Texture handles of the GL side: the GL texture name in the low 24 bits, the context's generation
// above it, so a handle of a context that is gone is never bound.

#include <cstdint>

#include "platform/video/d3d_device.h"

namespace platform::video {

inline uint32_t GL_Texture_Name(TTexture_Handle handle) { return handle.id & 0xFFFFFFu; }
inline uint32_t GL_Generation(TTexture_Handle handle) { return handle.id >> 24; }
inline TTexture_Handle Make_GL_Handle(uint32_t name, uint32_t generation) {
    return TTexture_Handle{(generation & 0xFFu) << 24 | (name & 0xFFFFFFu)};
}

}  // namespace platform::video
