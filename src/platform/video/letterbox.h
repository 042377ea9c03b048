#pragma once
// The game's picture shown letter-boxed in a window of any size: the largest rectangle of the
// picture's proportions, centred, with black bars on the other two sides. The mouse is mapped back
// through the same rectangle.

#include <cstdint>

#include "platform/video/surface.h"

namespace platform::video {

// Where a Picture_Width x Picture_Height picture lies in a Window_Width x Window_Height window.
TRect Letterbox_Rect(uint32_t window_width, uint32_t window_height, uint32_t picture_width, uint32_t picture_height);

// The picture pixel under window point (X, Y); points on the bars map beyond the picture's edges.
void Window_To_Picture(uint32_t window_width, uint32_t window_height, uint32_t picture_width,
                       uint32_t picture_height, int32_t x, int32_t y, int32_t& picture_x, int32_t& picture_y);

}  // namespace platform::video
