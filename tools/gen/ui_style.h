// The look shared by the interface pictures: steel-blue panels with bevelled frames, a dark title
// band, dark recessed wells behind lists and texts, pale labels. Flat colours throughout, so that
// any point away from an edge or a label can serve as a probe.
#pragma once

#include <string>
#include <string_view>

#include "image_writer.h"

namespace gen::ui {

inline constexpr Rgb Key{1, 0, 1};  // transparent wherever the game draws the picture keyed
inline constexpr Rgb Body{0.23, 0.28, 0.35};
inline constexpr Rgb Body_Dark{0.16, 0.2, 0.26};
inline constexpr Rgb Edge_Light{0.6, 0.67, 0.76};
inline constexpr Rgb Edge_Dark{0.06, 0.08, 0.11};
inline constexpr Rgb Band{0.1, 0.16, 0.27};
inline constexpr Rgb Recess{0.04, 0.06, 0.09};
inline constexpr Rgb Label{0.74, 0.82, 0.9};
inline constexpr Rgb Accent{0.95, 0.68, 0.22};
inline constexpr Rgb Lit{0.35, 0.95, 0.45};  // lit indicators: ticked boxes, dial segments

// A rectangle, right and bottom exclusive.
struct Box {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int Centre_X() const { return (x0 + x1) / 2; }
  int Centre_Y() const { return (y0 + y1) / 2; }
};

// A panel of the given size: flat body, a raised outer frame and a groove three pixels inside.
Image Panel(int width, int height);
// The dark title band with an accent line below it and Title at its left, in capitals.
void Title_Band(Image& img, const Box& band, std::string_view title);
// A dark recess with an inset bevel.
void Well(Image& img, const Box& box);
// A raised plate in the body colour with a bevel, for tabs and sockets.
void Plate(Image& img, const Box& box, Rgb colour);
// Small rivet heads in the corners of a box, Inset pixels in.
void Rivets(Image& img, const Box& box, int inset);

}  // namespace gen::ui
