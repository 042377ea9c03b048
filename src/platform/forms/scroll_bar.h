#pragma once
// The window library's vertical scroll bar: an arrow at each end, the track between them and a
// thumb whose length shows the page against the whole. It keeps the position (0 .. Max_Position)
// and answers the mouse; the form draws it from the parts' rectangles. With nothing to scroll it
// is disabled and has no thumb.

#include <cstdint>

#include "platform/video/surface.h"

namespace platform::forms {

class TScroll_Bar {
public:
    enum class TPart : uint8_t { None, Line_Up, Page_Up, Thumb, Page_Down, Line_Down };
    // The shortest thumb.
    static constexpr int32_t Min_Thumb = 8;

    void Set_Bounds(const platform::video::TRect& bounds) { bounds_ = bounds; }
    const platform::video::TRect& Bounds() const { return bounds_; }
    // Positions 0 .. Max_Position, a page of Page positions; the position is kept within.
    void Set_Range(int32_t max_position, int32_t page);
    int32_t Max_Position() const { return max_position_; }
    int32_t Page() const { return page_; }
    int32_t Position() const { return position_; }
    // Kept within 0 .. Max_Position; true when the position changed.
    bool Set_Position(int32_t position);
    bool Enabled() const { return max_position_ > 0; }

    // A part's rectangle (empty for None, and for the thumb and page parts while disabled).
    platform::video::TRect Part_Rect(TPart part) const;
    TPart Part_At(int32_t x, int32_t y) const;
    // The part held down by the mouse, until the release.
    TPart Pressed() const { return pressed_; }

    // A press on an arrow moves one position, on the track a page towards the press, on the thumb
    // starts dragging it. True when the press hit the bar (disabled or not).
    bool Mouse_Down(int32_t x, int32_t y);
    // Drags the thumb; true when the position changed.
    bool Mouse_Move(int32_t x, int32_t y);
    // Ends a press; true when a part was held.
    bool Mouse_Up();

private:
    platform::video::TRect Track() const;
    int32_t Arrow_Size() const;

    platform::video::TRect bounds_;
    int32_t max_position_ = 0, page_ = 1, position_ = 0;
    TPart pressed_ = TPart::None;
    int32_t drag_offset_ = 0;  // from the thumb's top to the pointer
};

}  // namespace platform::forms
