/*
 * Lays out a vertical scroll bar from its bounds and range, and turns mouse presses and drags into
 * a position. Part_Rect computes every part afresh on each call, so hit tests, presses and drags
 * all see the same layout. A press records the held part, a drag acts only while that part is the
 * thumb, and Mouse_Up clears it.
 */
#include "platform/forms/scroll_bar.h"

#include <algorithm>

namespace platform::forms {

using platform::video::TRect;

void TScroll_Bar::Set_Range(int32_t max_position, int32_t page) {
    // A negative maximum becomes 0, which disables the bar. The page is at least 1.
    max_position_ = std::max(0, max_position);
    page_ = std::max(1, page);
    // Brings the current position back within the new range.
    Set_Position(position_);
}

bool TScroll_Bar::Set_Position(int32_t position) {
    const int32_t kept = std::clamp(position, 0, max_position_);
    const bool changed = kept != position_;
    position_ = kept;
    return changed;
}

// Each arrow is as tall as the bar is wide, up to half its height: 16x100 gives 16 and 16x20 gives
// 10.
int32_t TScroll_Bar::Arrow_Size() const { return std::max(0, std::min(bounds_.Width(), bounds_.Height() / 2)); }

TRect TScroll_Bar::Track() const {
    const int32_t a = Arrow_Size();
    return {bounds_.left, bounds_.top + a, bounds_.right, bounds_.bottom - a};
}

TRect TScroll_Bar::Part_Rect(TPart part) const {
    const int32_t a = Arrow_Size();
    const TRect track = Track();
    switch (part) {
        case TPart::Line_Up: return {bounds_.left, bounds_.top, bounds_.right, bounds_.top + a};
        case TPart::Line_Down: return {bounds_.left, bounds_.bottom - a, bounds_.right, bounds_.bottom};
        default: break;
    }
    const int32_t length = track.Height();
    // A disabled bar or a track shorter than Min_Thumb has no thumb or page parts. Returning here
    // also keeps max_position_ above zero for the division below.
    if (!Enabled() || length < Min_Thumb || part == TPart::None) return {};
    // The thumb's share of the track is the page's share of all positions and the page.
    const int64_t whole = int64_t(max_position_) + page_;
    // A 68-pixel track with maximum 30 and page 10 gives 68 * 10 / 40 = 17.
    const int32_t thumb = std::clamp(int32_t(int64_t(length) * page_ / whole), Min_Thumb, length);
    // Continuing that example, position 15 puts the thumb's top at (68 - 17) * 15 / 30 = 25 below
    // the track's top.
    const int32_t top = track.top + int32_t(int64_t(length - thumb) * position_ / max_position_);
    switch (part) {
        case TPart::Thumb: return {track.left, top, track.right, top + thumb};
        case TPart::Page_Up: return {track.left, track.top, track.right, top};
        case TPart::Page_Down: return {track.left, top + thumb, track.right, track.bottom};
        default: return {};
    }
}

TScroll_Bar::TPart TScroll_Bar::Part_At(int32_t x, int32_t y) const {
    // The arrows are tested before the thumb and page parts.
    for (TPart part : {TPart::Line_Up, TPart::Line_Down, TPart::Thumb, TPart::Page_Up, TPart::Page_Down}) {
        const TRect r = Part_Rect(part);
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return part;
    }
    return TPart::None;
}

bool TScroll_Bar::Mouse_Down(int32_t x, int32_t y) {
    if (x < bounds_.left || x >= bounds_.right || y < bounds_.top || y >= bounds_.bottom) return false;
    pressed_ = Part_At(x, y);
    switch (pressed_) {
        case TPart::Line_Up: Set_Position(position_ - 1); break;
        case TPart::Line_Down: Set_Position(position_ + 1); break;
        case TPart::Page_Up: Set_Position(position_ - page_); break;
        case TPart::Page_Down: Set_Position(position_ + page_); break;
        // Remembers where the pointer sits on the thumb, so dragging keeps that spot under it.
        case TPart::Thumb: drag_offset_ = y - Part_Rect(TPart::Thumb).top; break;
        case TPart::None: break;
    }
    // A press inside the bounds counts as a hit even when it lands on no part.
    return true;
}

bool TScroll_Bar::Mouse_Move(int32_t, int32_t y) {
    if (pressed_ != TPart::Thumb || !Enabled()) return false;
    const TRect track = Track();
    const int32_t room = track.Height() - Part_Rect(TPart::Thumb).Height();
    if (room <= 0) return false;
    // The thumb's top within the track, kept within 0 to room. With room 51, maximum 30 and offset
    // 25: (750 + 25) / 51 = 15.
    const int64_t offset = std::clamp<int64_t>(int64_t(y) - drag_offset_ - track.top, 0, room);
    // The nearest position to where the thumb's top is dragged.
    return Set_Position(int32_t((offset * max_position_ + room / 2) / room));
}

bool TScroll_Bar::Mouse_Up() {
    const bool held = pressed_ != TPart::None;
    pressed_ = TPart::None;
    return held;
}

}  // namespace platform::forms
