// The button sheets of kinds 1 to 4: one column per picture, four state rows. Kind 3 holds the
// arrows, the tick boxes and the plus and minus signs; kind 4 the six main HUD buttons and the
// attention looks of missions and ship status.

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "art_output.h"
#include "buttons.h"
#include "catalogue.h"
#include "paint.h"
#include "raster.h"

namespace gen {
namespace {

using ui::Box;

// Adds half the width rounded down and then 0.5, so the point lies on the middle of a pixel: a
// cell from x0 = 29 to x1 = 58 gives 29 + 14 + 0.5 = 43.5, the middle of pixel 43.
Point Cell_Centre(const Box& b) { return {b.x0 + (b.x1 - b.x0) / 2 + 0.5, b.y0 + (b.y1 - b.y0) / 2 + 0.5}; }

// Paints the symbol of Column into a cell.
using Symbol_Painter = std::function<void(Image&, const Box&, int column, int state)>;

// Columns come from the width, but rows are always the four states, whatever the height: the arrow
// sheet's 9 x 29 by 4 x 30 gives nine columns. Every cell gets a probe named
// "face.<column>.<state>" at its centre. Whatever the painter draws there must leave that point's
// 3 x 3 neighbourhood one colour, or Write_Bmp throws.
Image Button_Sheet(const Art_Size& size, const Symbol_Painter& paint, std::vector<Probe>& probes) {
  Image img(size.width, size.height);
  const int columns = size.width / size.cell_width;
  for (int state = 0; state < Button_States; ++state)
    for (int c = 0; c < columns; ++c) {
      const Box cell{c * size.cell_width, state * size.cell_height, (c + 1) * size.cell_width, (state + 1) * size.cell_height};
      Button_Face(img, cell, state);
      // The metal sheets pass no painter and keep a bare face.
      if (paint) paint(img, cell, c, state);
      // The halves are integer: a 133-wide, 39-high cell in row 2 puts the probe at (66, 78 + 19 =
      // 97).
      probes.push_back({"face." + std::to_string(c) + "." + std::to_string(state), cell.x0 + size.cell_width / 2,
                        cell.y0 + size.cell_height / 2});
    }
  return img;
}

// A triangle pointing along Direction (0 up, 1 down, 2 left, 3 right) round the centre.
void Arrow_Head(Image& img, Point c, double r, int direction, Rgb ink) {
  // Image y grows downward, so up is -pi/2, down is pi/2 and right is angle 0.
  const double a = direction == 0 ? -std::numbers::pi / 2 : direction == 1 ? std::numbers::pi / 2 : direction == 2 ? std::numbers::pi : 0.0;
  auto at = [&](double angle, double radius) { return Point{c.x + radius * std::cos(angle), c.y + radius * std::sin(angle)}; };
  // The tip lies R from the centre along A, and the two back corners lie R away at 2.3 radians
  // either side of it.
  Fill_Polygon(img, {at(a, r), at(a + 2.3, r), at(a - 2.3, r)}, ink);
}

// The tick box of the arrow sheet: an inset square, lit with a check mark when ticked, crossed
// when refused, dark when empty.
void Tick_Box(Image& img, Point c, int mark, int state) {
  // The disabled row draws its mark at half brightness.
  const double bright = state == 3 ? 0.5 : 1.0;
  // The square is seventeen pixels a side, centred on the pixel under C: with c.x = 43.5 it runs
  // from 35 up to 52.
  const Box box{int(c.x) - 8, int(c.y) - 8, int(c.x) + 9, int(c.y) + 9};
  img.Fill_Rect(box.x0, box.y0, box.x1, box.y1, ui::Recess);
  Bevel(img, box.x0, box.y0, box.x1, box.y1, ui::Edge_Light, ui::Edge_Dark, false);
  if (mark == 1) {  // the long stroke runs through the centre pixel
    Thick_Line(img, {c.x - 5, c.y - 0.5}, {c.x - 3, c.y + 3}, 3.2, Scale(ui::Lit, bright));
    Thick_Line(img, {c.x - 3, c.y + 3}, {c.x + 6, c.y - 6}, 3.2, Scale(ui::Lit, bright));
  } else if (mark == 2) {
    // Mark 2 is a red cross; mark 0 draws neither stroke and leaves the bare recess.
    Thick_Line(img, {c.x - 5, c.y - 5}, {c.x + 5, c.y + 5}, 3.2, Scale({0.95, 0.3, 0.25}, bright));
    Thick_Line(img, {c.x - 5, c.y + 5}, {c.x + 5, c.y - 5}, 3.2, Scale({0.95, 0.3, 0.25}, bright));
  }
}

// Columns 0 and 1 hold up and down, 2 to 4 the ticked, refused and empty boxes, 5 and 6 left and
// right, and 7 plus. The arrow sheet's ninth column, and any column past it, takes the minus sign.
void Arrow_Symbol(Image& img, const Box& cell, int column, int state) {
  const Point c = Cell_Centre(cell);
  const Rgb ink = Button_Ink(state);
  switch (column) {
    case 0: Arrow_Head(img, c, 8, 0, ink); break;
    case 1: Arrow_Head(img, c, 8, 1, ink); break;
    case 2: Tick_Box(img, c, 1, state); break;
    case 3: Tick_Box(img, c, 2, state); break;
    case 4: Tick_Box(img, c, 0, state); break;
    case 5: Arrow_Head(img, c, 8, 2, ink); break;
    case 6: Arrow_Head(img, c, 8, 3, ink); break;
    case 7:
      Thick_Line(img, {c.x - 7, c.y}, {c.x + 7, c.y}, 3.2, ink);
      Thick_Line(img, {c.x, c.y - 7}, {c.x, c.y + 7}, 3.2, ink);
      break;
    default: Thick_Line(img, {c.x - 7, c.y}, {c.x + 7, c.y}, 3.2, ink); break;
  }
}

// A cog with a solid hub.
void Gear(Image& img, Point c, Rgb ink, Rgb face) {
  // Eight spokes at 45-degree steps stick out past the disc of radius 9.5 as teeth; a
  // face-coloured ring from 3.5 to 5.5 then cuts the hub out of the disc.
  for (int t = 0; t < 8; ++t) {
    const double a = t * std::numbers::pi / 4;
    Thick_Line(img, c, {c.x + 12 * std::cos(a), c.y + 12 * std::sin(a)}, 5, ink);
  }
  Fill_Disc(img, c.x, c.y, 9.5, ink);
  Fill_Ring(img, c.x, c.y, 3.5, 5.5, face);
}

void Big_Icon_Symbol(Image& img, const Box& cell, int column, int state) {
  const Point c = Cell_Centre(cell);
  const Rgb ink = Button_Ink(state);
  // This is sampled eight rows down, below the three-row highlight band, so it is the plain face
  // of this state. It is also sampled before any wash is painted; the page lines and the gear ring
  // use it.
  const Rgb face = img.Get(int(c.x), cell.y0 + 8);
  // The big-icon sheet is 8 columns wide, so columns 6 and 7 are attention versions of 3 and 5.
  // The disabled row shows them without wash or badge.
  const bool attention = column >= 6;
  if (attention && state != 3) {  // an amber wash behind the symbol and a badge in the corner
    img.Fill_Rect(cell.x0 + 4, cell.y0 + 4, cell.x1 - 4, cell.y1 - 4, Mix(face, ui::Accent, 0.55));
    Fill_Disc(img, cell.x1 - 9.5, cell.y0 + 9.5, 5.5, {0.95, 0.25, 0.15});
    // A white bar with a dot below it, on the red badge.
    img.Fill_Rect(cell.x1 - 10, cell.y0 + 6, cell.x1 - 9, cell.y0 + 11, {1, 1, 1});
    img.Set(cell.x1 - 10, cell.y0 + 12, {1, 1, 1});
  }
  // Light paper keeps the page and the ship readable on the amber wash.
  const Rgb paper = attention && state != 3 ? Rgb{1, 0.97, 0.85} : ink;
  switch (column) {
    case 0: Gear(img, c, ink, face); break;
    case 1:  // linked star systems round a central one
      for (const Point p : {Point{c.x - 11, c.y - 10}, Point{c.x + 11, c.y - 8}, Point{c.x - 9, c.y + 12}, Point{c.x + 12, c.y + 11}}) {
        Thick_Line(img, c, p, 1.6, Scale(ink, 0.8));
        Fill_Disc(img, p.x, p.y, 3.2, ink);
      }
      Fill_Disc(img, c.x, c.y, 5, ink);
      break;
    case 2:  // a sun with two orbits and a planet
      Fill_Ring(img, c.x, c.y, 9.2, 10.4, Scale(ink, 0.8));
      Fill_Ring(img, c.x, c.y, 15.2, 16.4, Scale(ink, 0.8));
      Fill_Disc(img, c.x, c.y, 5.5, state == 3 ? ink : Rgb{1, 0.85, 0.35});
      Fill_Disc(img, c.x + 11, c.y - 11, 3, ink);
      break;
    case 3:
    case 6:  // a mission order: a page with text lines
      img.Fill_Rect(int(c.x) - 9, int(c.y) - 13, int(c.x) + 10, int(c.y) + 14, paper);
      // Of the offsets -9, -3, 3 and 9, only -9 and 9 get full lines; 3 gets the shorter line
      // below, and -3 stays blank.
      for (int line = -9; line <= 9; line += 6)
        if (line != -3 && line != 3) img.Fill_Rect(int(c.x) - 6, int(c.y) + line, int(c.x) + 7, int(c.y) + line + 2, face);
      img.Fill_Rect(int(c.x) - 6, int(c.y) + 3, int(c.x) + 2, int(c.y) + 5, face);
      break;
    case 4:  // a cargo crate
      // The top and side faces are drawn in darker ink, then the front square with an inner frame.
      Fill_Polygon(img, {{c.x - 11, c.y - 5}, {c.x - 5, c.y - 11}, {c.x + 13, c.y - 11}, {c.x + 7, c.y - 5}}, Scale(ink, 0.75));
      Fill_Polygon(img, {{c.x + 7, c.y - 5}, {c.x + 13, c.y - 11}, {c.x + 13, c.y + 7}, {c.x + 7, c.y + 13}}, Scale(ink, 0.55));
      img.Fill_Rect(int(c.x) - 11, int(c.y) - 5, int(c.x) + 7, int(c.y) + 13, ink);
      img.Frame_Rect(int(c.x) - 9, int(c.y) - 3, int(c.x) + 5, int(c.y) + 11, Scale(ink, 0.6));
      break;
    default:  // 5 and 7: the player's ship from above
      Fill_Polygon(img, {{c.x, c.y - 15}, {c.x + 5, c.y - 2}, {c.x + 13, c.y + 9}, {c.x + 5, c.y + 8}, {c.x + 3, c.y + 14},
                         {c.x - 3, c.y + 14}, {c.x - 5, c.y + 8}, {c.x - 13, c.y + 9}, {c.x - 5, c.y - 2}},
                   paper);
      break;
  }
}

}  // namespace

Rgb Button_Ink(int state) {
  // State 0 and any value outside 1..3 take the normal ink.
  switch (state) {
    case 1: return {1.0, 0.96, 0.86};
    case 2: return {0.72, 0.8, 0.9};
    case 3: return {0.45, 0.46, 0.48};
    default: return {0.82, 0.89, 0.97};
  }
}

void Button_Face(Image& img, const ui::Box& cell, int state) {
  const Rgb faces[4] = {{0.4, 0.46, 0.55}, {0.48, 0.56, 0.66}, {0.3, 0.35, 0.42}, {0.28, 0.29, 0.31}};
  // Masking keeps the index in 0..3 for any int: state 5 paints the hover face.
  const Rgb face = faces[state & 3];
  img.Fill_Rect(cell.x0, cell.y0, cell.x1, cell.y1, face);
  const int h = cell.y1 - cell.y0;
  // Cells under 30 rows get a two-row highlight and shadow; every sheet in the table has cells of
  // 30 rows or more.
  const int band = h >= 30 ? 3 : 2;
  img.Fill_Rect(cell.x0 + 1, cell.y0 + 1, cell.x1 - 1, cell.y0 + 1 + band, Mix(face, {1, 1, 1}, 0.18));
  img.Fill_Rect(cell.x0 + 1, cell.y1 - 1 - band, cell.x1 - 1, cell.y1 - 1, Mix(face, {0, 0, 0}, 0.25));
  // The pressed row passes false, as Tick_Box does for its inset square.
  Bevel(img, cell.x0, cell.y0, cell.x1, cell.y1, ui::Edge_Light, ui::Edge_Dark, state != 2);
  // Hover also gets an accent frame just inside the bevel.
  if (state == 1) img.Frame_Rect(cell.x0 + 1, cell.y0 + 1, cell.x1 - 1, cell.y1 - 1, ui::Accent);
}

void Generate_Button_Sheets(Art_Output& out) {
  for (const char* path : {"UI/ButtonsMetal.bmp", "UI/ButtonsMetalLong.bmp"}) {
    std::vector<Probe> probes;
    const Image img = Button_Sheet(Art_Size_Of(path), nullptr, probes);
    out.Write_Bmp(path, img, probes);
  }
  {
    const Art_Size& size = Art_Size_Of("UI/ButtonsArrow.bmp");
    std::vector<Probe> probes;
    const Image img = Button_Sheet(size, Arrow_Symbol, probes);
    // Column 2 is the ticked box and column 4 the empty one, so these probes name the centres of
    // their normal cells: (72, 15) and (130, 15) for 29 x 30 cells.
    probes.push_back({"ticked", 2 * size.cell_width + size.cell_width / 2, size.cell_height / 2});
    probes.push_back({"empty", 4 * size.cell_width + size.cell_width / 2, size.cell_height / 2});
    out.Write_Bmp(size.path, img, probes);
  }
  {
    std::vector<Probe> probes;
    const Image img = Button_Sheet(Art_Size_Of("UI/ButtonsBigIcon.bmp"), Big_Icon_Symbol, probes);
    out.Write_Bmp("UI/ButtonsBigIcon.bmp", img, probes);
  }
}

}  // namespace gen
