/*
 * Places the picture in the largest centred rectangle of its proportions and maps window points
 * back through that rectangle. Window_To_Picture falls back to passing the point through unchanged
 * when any size is zero.
 */
#include "platform/video/letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform::video {

TRect Letterbox_Rect(uint32_t window_width, uint32_t window_height, uint32_t picture_width, uint32_t picture_height) {
    if (window_width == 0 || window_height == 0 || picture_width == 0 || picture_height == 0) return {};
    const double scale =
        std::min(double(window_width) / double(picture_width), double(window_height) / double(picture_height));
    // For a 1920x1080 window and a 640x480 picture the scale is min(3, 2.25) = 2.25, giving
    // 1440x1080 at x = 240, y = 0.
    const auto w = int32_t(double(picture_width) * scale), h = int32_t(double(picture_height) * scale);
    const int32_t x = (int32_t(window_width) - w) / 2, y = (int32_t(window_height) - h) / 2;
    return {x, y, x + w, y + h};
}

void Window_To_Picture(uint32_t window_width, uint32_t window_height, uint32_t picture_width,
                       uint32_t picture_height, int32_t x, int32_t y, int32_t& picture_x, int32_t& picture_y) {
    const TRect box = Letterbox_Rect(window_width, window_height, picture_width, picture_height);
    if (box.Empty()) {
        picture_x = x, picture_y = y;
        return;
    }
    // Floor rather than truncation, so points on the left or top bar map to negative pixels.
    picture_x = int32_t(std::floor(double(x - box.left) * double(picture_width) / double(box.Width())));
    picture_y = int32_t(std::floor(double(y - box.top) * double(picture_height) / double(box.Height())));
}

}  // namespace platform::video
