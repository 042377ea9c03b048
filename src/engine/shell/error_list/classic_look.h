#pragma once
// The window library's own controls as the system draws them on a form's picture: the grey faces,
// the raised and sunken edges, the caption bar, push buttons with an underlined access key,
// scroll-bar arrows and the dotted track.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/video/memory_surface.h"

namespace platform::video {
class TFont;
}

namespace engine::shell::classic {

using platform::video::TMemory_Surface;
using platform::video::TRect;

inline constexpr uint32_t Face = 0xD4D0C8, Highlight = 0xFFFFFF, Shadow = 0x808080, Dark_Shadow = 0x404040,
                          Window = 0xFFFFFF, Text = 0x000000, Caption_Left = 0x0A246A, Caption_Right = 0xA6CAF0,
                          Caption_Text = 0xFFFFFF;

TRect Shrunk(const TRect& r, int32_t by);

// Two colours on a one-pixel frame: the top and left sides, then the bottom and right ones.
void Edge(TMemory_Surface& s, const TRect& r, uint32_t top_left, uint32_t bottom_right);
// A dialog's frame, a raised button, and the sunken box of a text control (two pixels each).
void Window_Frame(TMemory_Surface& s, const TRect& r);
void Raised(TMemory_Surface& s, const TRect& r);
void Sunken(TMemory_Surface& s, const TRect& r);
// The dotted rectangle of the control that has the keyboard.
void Focus_Rect(TMemory_Surface& s, const TRect& r);
// The active caption: a gradient left to right with the caption in white, bold.
void Caption_Bar(TMemory_Surface& s, const TRect& r, platform::video::TFont* font, std::string_view caption);
// A push button, up or held down, with its caption ("&" marks the access key, underlined)
// centred; a focused one has a black frame and the dotted rectangle.
void Push_Button(TMemory_Surface& s, const TRect& r, platform::video::TFont* font, std::string_view caption,
                 bool down, bool focused);
// The caption bar's close box: a small button with a cross.
void Close_Box(TMemory_Surface& s, const TRect& r, bool down);
// A scroll-bar arrow button pointing up or down, grey when disabled.
void Arrow_Button(TMemory_Surface& s, const TRect& r, bool up, bool down, bool enabled);
// The scroll bar's track, dotted highlight and face.
void Track(TMemory_Surface& s, const TRect& r);

// A caption without the "&" of its access key ("&&" is a plain "&"); Key: the access key's index
// in the result, npos for none.
std::string Strip_Access_Key(std::string_view caption, size_t& key);

}  // namespace engine::shell::classic
