#pragma once
// The captured geometry drawn straight with GL 2.1: client arrays, one draw call each, and only the
// state that changes from one draw to the next.

#include <vector>

#include "scene_capture.h"

namespace scene_bench {

void Draw_Bare_Frame(const std::vector<TCaptured_Draw>& draws, const TD3DLight7& light);

}  // namespace scene_bench
