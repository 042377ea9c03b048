/*
 * Paints the interface pieces from the shared ui palette (Body, Band, Recess, Accent, Label and
 * the edge colours), using raster's Bevel and the pixel font. Panel creates and returns a new
 * framed image. Title_Band, Well, Plate and Rivets paint into an existing image inside a Box.
 */
#include "ui_style.h"

#include "paint.h"
#include "pixel_font.h"
#include "raster.h"

namespace gen::ui {

Image Panel(int width, int height) {
  Image img(width, height);
  img.Fill(Body);
  Bevel(img, 0, 0, width, height, Edge_Light, Edge_Dark, true);
  // A second bevel softens the outer edge by dimming the light colour to 80% and brightening the
  // dark colour by 1.5. A sunken bevel inset by 4 then frames the content area.
  Bevel(img, 1, 1, width - 1, height - 1, Scale(Edge_Light, 0.8), Scale(Edge_Dark, 1.5), true);
  Bevel(img, 4, 4, width - 4, height - 4, Edge_Light, Edge_Dark, false);
  return img;
}

void Title_Band(Image& img, const Box& band, std::string_view title) {
  img.Fill_Rect(band.x0, band.y0, band.x1, band.y1, Band);
  Bevel(img, band.x0, band.y0, band.x1, band.y1, Edge_Light, Edge_Dark, false);
  // The accent line sits on the first row below the band, because y1 is exclusive, and is inset
  // one pixel at each side.
  img.Fill_Rect(band.x0 + 1, band.y1, band.x1 - 1, band.y1 + 1, Accent);
  // Bands at least 20 pixels tall use scale-2 text (14 pixels high) and shorter bands scale 1. The
  // label is centred vertically, 8 pixels in from the left, with a shadow.
  const int scale = band.y1 - band.y0 >= 20 ? 2 : 1;
  if (!title.empty())
    Draw_Label(img, band.x0 + 8, band.Centre_Y() - Text_Height(scale) / 2, title, Label, scale, true);
}

void Well(Image& img, const Box& box) {
  img.Fill_Rect(box.x0, box.y0, box.x1, box.y1, Recess);
  Bevel(img, box.x0, box.y0, box.x1, box.y1, Edge_Light, Edge_Dark, false);
}

void Plate(Image& img, const Box& box, Rgb colour) {
  img.Fill_Rect(box.x0, box.y0, box.x1, box.y1, colour);
  Bevel(img, box.x0, box.y0, box.x1, box.y1, Edge_Light, Edge_Dark, true);
}

void Rivets(Image& img, const Box& box, int inset) {
  // Each corner gets a 3×3 rivet: a dimmed light square, a dark 2×2 at its lower right, and one
  // light pixel at (x + 1, y + 1) as a highlight.
  for (const int x : {box.x0 + inset, box.x1 - inset - 3})
    for (const int y : {box.y0 + inset, box.y1 - inset - 3}) {
      img.Fill_Rect(x, y, x + 3, y + 3, Scale(Edge_Light, 0.85));
      img.Fill_Rect(x + 1, y + 1, x + 3, y + 3, Edge_Dark);
      img.Set(x + 1, y + 1, Edge_Light);
    }
}

}  // namespace gen::ui
