#pragma once
// The GL calls made since the program started (counted by gl_call_count.cpp).

#include <cstdint>

namespace scene_bench {
extern uint64_t GL_Calls;
}  // namespace scene_bench
