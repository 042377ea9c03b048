// "MiscBackgrounds.bmp": the small pieces the 2D kit cuts out at fixed rectangles (cursor, HUD
// markers and frames, radar marks and icons, the arc dial, the galaxy map's icons, markers and
// brackets, the buttons of kind 5). Everything else of the sheet is the key colour.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "art_output.h"
#include "buttons.h"
#include "paint.h"
#include "raster.h"

namespace gen {
namespace {

using ui::Box;

// Paints the misc UI sheet into one image, sized from the art table's entry for Misc_Path and
// filled first with ui::Key, then draws each piece at fixed pixel positions. Generate_Misc_Sheet
// calls the painters in turn, passes the image with named probe pixels to Write_Bmp, and then
// registers named regions with Add_Region. The painters, the probes and the regions repeat the
// same coordinates, so moving a piece means changing all three, and a piece drawn past its region
// lands inside a neighbour's.
const char* const Misc_Path = "UI/MiscBackgrounds.bmp";

// Galaxy map colour types 1..8: Blue, Green, Red, Yellow, Purple, Brown, Orange, Dark Green.
const Rgb Galaxy_Colours[8] = {{75 / 255.0, 116 / 255.0, 236 / 255.0},  {116 / 255.0, 236 / 255.0, 75 / 255.0},
                               {235 / 255.0, 48 / 255.0, 74 / 255.0},   {236 / 255.0, 234 / 255.0, 75 / 255.0},
                               {192 / 255.0, 119 / 255.0, 182 / 255.0}, {195 / 255.0, 151 / 255.0, 125 / 255.0},
                               {238 / 255.0, 166 / 255.0, 82 / 255.0},  {145 / 255.0, 179 / 255.0, 141 / 255.0}};

// Dark edge colour for Outlined, the waypoint diamond and the link-marker diamonds.
const Rgb Outline{0.04, 0.05, 0.07};

// A polygon with a one-pixel dark outline round it.
void Outlined(Image& img, const std::vector<Point>& points, Rgb colour) {
  std::vector<Point> moved(points.size());
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      // All nine offsets, the centre included, fill a copy shifted by -1..1 in x and y, so the
      // dark shape reaches one pixel past every edge, diagonals included.
      for (size_t i = 0; i < points.size(); ++i) moved[i] = {points[i].x + dx, points[i].y + dy};
      Fill_Polygon(img, moved, Outline);
    }
  // Drawn last so the colour covers everything but that one-pixel margin.
  Fill_Polygon(img, points, colour);
}

// An arrow in a 20 x 20 cell pointing along Angle (radians, 0 to the right, clockwise).
void Cell_Arrow(Image& img, int x0, int y0, double angle, Rgb colour) {
  const Point c{x0 + 10.0, y0 + 10.0};
  auto at = [&](double a, double r) { return Point{c.x + r * std::cos(angle + a), c.y + r * std::sin(angle + a)}; };
  // The tip is 9 out along angle, the wings 8 out at ±2.4 rad, and the notch 3 behind the centre;
  // the outline carries the tip to the cell edge. For angle 0 in the cell at (122, 46) the tip
  // lies at (141, 56).
  Outlined(img, {at(0, 9), at(2.4, 8), at(std::numbers::pi, 3), at(-2.4, 8)}, colour);
}

void Cursor(Image& img) {
  Outlined(img, {{42, 0}, {42, 21}, {47, 16.5}, {51, 25}, {55, 23.5}, {51, 15}, {58, 15}}, {0.97, 0.98, 1.0});
}

void Speed_Bar_Pieces(Image& img) {
  const Box frame{106, 1, 255, 20};
  img.Fill_Rect(frame.x0, frame.y0, frame.x1, frame.y1, ui::Body);
  Bevel(img, frame.x0, frame.y0, frame.x1, frame.y1, ui::Edge_Light, ui::Edge_Dark, true);
  img.Fill_Rect(frame.x0 + 3, frame.y0 + 3, frame.x1 - 3, frame.y1 - 3, ui::Key);
  // Ticks along the bottom edge at quarters of the 143-pixel interior, which starts at x 109: they
  // begin at x 144, 180 and 216.
  for (int q = 1; q < 4; ++q) img.Fill_Rect(frame.x0 + 3 + 143 * q / 4, frame.y1 - 3, frame.x0 + 4 + 143 * q / 4, frame.y1 - 1, ui::Edge_Light);
  const Rgb marker{1.0, 0.85, 0.2};
  Fill_Polygon(img, {{161, 121}, {168, 121}, {164.5, 125}}, marker);  // above the bar, pointing down
  Fill_Polygon(img, {{164.5, 126}, {168, 130}, {161, 130}}, marker);  // below it, pointing up
}

void Report_Bar(Image& img) {
  const Box bar{0, 42, 121, 65};
  img.Fill_Rect(bar.x0, bar.y0, bar.x1, bar.y1, {0.08, 0.14, 0.24});
  img.Fill_Rect(bar.x0, bar.y0, bar.x1, bar.y0 + 1, ui::Edge_Light);
  img.Fill_Rect(bar.x0, bar.y1 - 1, bar.x1, bar.y1, ui::Edge_Light);
  img.Fill_Rect(bar.x0, bar.y0 + 10, bar.x1, bar.y0 + 11, {0.16, 0.26, 0.4});
}

void Galaxy_Pieces(Image& img) {
  for (int t = 0; t < 8; ++t) {
    const Rgb c = Galaxy_Colours[t];
    // Type t + 1 sits in column t % 4 and row t / 4 of 40-pixel cells starting at (0, 67); t = 5
    // centres at (60, 127).
    const double x = 40 * (t % 4) + 20, y = 67 + 40 * (t / 4) + 20;
    Fill_Ring(img, x, y, 15.5, 17.5, Scale(c, 0.6));
    Fill_Disc(img, x, y, 12.5, c);
    Fill_Ring(img, x, y, 10.5, 12.5, Scale(c, 0.75));
    Fill_Disc(img, x - 4.5, y - 4.5, 3.5, Mix(c, {1, 1, 1}, 0.55));
    // Link markers use 12-pixel cells starting at (161, 67); the dark diamond of half-diagonal 6,
    // drawn before the coloured one of 4.5, leaves a 1.5-pixel border.
    const double mx = 161 + 12 * (t % 4) + 6, my = 67 + 12 * (t / 4) + 6;
    Fill_Polygon(img, {{mx, my - 6}, {mx + 6, my}, {mx, my + 6}, {mx - 6, my}}, Outline);
    Fill_Polygon(img, {{mx, my - 4.5}, {mx + 4.5, my}, {mx, my + 4.5}, {mx - 4.5, my}}, c);
  }
  // The current system's corner brackets, each 14 x 14, lying in the corner of its quarter.
  const Rgb bracket{1.0, 0.9, 0.45};
  img.Fill_Rect(161, 92, 169, 94, bracket), img.Fill_Rect(161, 92, 163, 100, bracket);    // top left
  img.Fill_Rect(181, 92, 189, 94, bracket), img.Fill_Rect(187, 92, 189, 100, bracket);    // top right
  img.Fill_Rect(161, 118, 169, 120, bracket), img.Fill_Rect(161, 112, 163, 120, bracket);  // bottom left
  img.Fill_Rect(181, 118, 189, 120, bracket), img.Fill_Rect(187, 112, 189, 120, bracket);  // bottom right
}

// Radar icons on black, their key: 0 an object, 1 a planet, 2 a warp point.
void Radar_Icon(Image& img, int x0, int y0, int side, int icon) {
  img.Fill_Rect(x0, y0, x0 + side, y0 + side, {0, 0, 0});
  // r is 0.42 of the side: 8.4 for the 20-pixel icons and 16.8 for the 40-pixel ones.
  const double c = side / 2.0, r = side * 0.42;
  switch (icon) {
    case 0: Fill_Disc(img, x0 + c, y0 + c, r * 0.75, {0.8, 0.8, 0.78}); break;
    case 1:
      Fill_Disc(img, x0 + c, y0 + c, r, {0.1, 0.55, 0.15});
      Fill_Disc(img, x0 + c - r * 0.2, y0 + c - r * 0.2, r * 0.7, {0.2, 0.85, 0.3});
      break;
    default:
      Fill_Ring(img, x0 + c, y0 + c, r * 0.55, r, {0.45, 0.5, 1.0});
      // At side 20, r × 0.25 is 2.1, so the 2.5 floor is used; at side 40 it is 4.2.
      Fill_Disc(img, x0 + c, y0 + c, std::max(2.5, r * 0.25), {0.75, 0.8, 1.0});
      break;
  }
}

// Ship marks, 9 x 10: eight headings across (degrees clockwise from up), four colour rows down;
// each drawn inside its own cell.
void Ship_Marks(Image& img) {
  const Rgb rows[4] = {{0.45, 0.9, 1.0}, {1.0, 0.85, 0.2}, {0.35, 1.0, 0.4}, {1.0, 0.3, 0.25}};
  // Not in angular order: cell d = 1 holds 270 degrees.
  const double degrees[8] = {0, 270, 180, 90, 45, 315, 225, 135};
  for (int r = 0; r < 4; ++r)
    for (int d = 0; d < 8; ++d) {
      const double a = degrees[d] * std::numbers::pi / 180;
      const Point c{4.5, 5.5};
      auto at = [&](double along, double across) {
        // along points up the screen at a = 0 (y grows downward) and turns clockwise as a grows;
        // across is perpendicular to it.
        return Point{c.x + along * std::sin(a) + across * std::cos(a), c.y - along * std::cos(a) + across * std::sin(a)};
      };
      // Painting into a private key-filled 9 × 10 image clips each mark to its cell before it is
      // copied, so no mark reaches a neighbour.
      Image mark(9, 10);
      mark.Fill(ui::Key);
      Fill_Polygon(mark, {at(4.6, 0), at(-3.6, 3.4), at(-1.6, 0), at(-3.6, -3.4)}, rows[r]);
      // Copied to x 170 + 9d, y 180 + 10r; eight by four cells fill the 72 × 40 ship_marks region.
      for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 9; ++x) img.Set(170 + 9 * d + x, 180 + 10 * r + y, mark.Get(x, y));
    }
}

// The arc dial: sixteen 22.5-degree segments (clockwise from up), its background and its cover.
void Arc_Dial(Image& img) {
  for (int quarter = 0; quarter < 4; ++quarter)
    for (int q = 0; q < 4; ++q) {
      // Segment quarter × 4 + q gets its own 24-pixel cell: quarter 1, q 2 covers 135 to 157.5
      // degrees in the cell at (48, 172).
      const int x0 = 24 * q, y0 = 148 + 24 * quarter;
      const double a0 = (quarter * 90 + q * 22.5) * std::numbers::pi / 180, a1 = a0 + 22.5 * std::numbers::pi / 180;
      for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
          const double px = x + 0.5 - 12, py = y + 0.5 - 12, r = std::hypot(px, py);
          // atan2(px, -py) measures clockwise from up in y-down pixels; negative results are moved
          // into 0..2π so they compare with a0 and a1.
          double a = std::atan2(px, -py);
          if (a < 0) a += 2 * std::numbers::pi;
          if (r > 3.5 && r < 10.5 && a >= a0 && a < a1) img.Set(x0 + x, y0 + y, ui::Lit);
        }
    }
  // Centred in the 24-pixel dial_background region at (96, 220); the cover drawn next centres at
  // (108, 208) in dial_cover.
  Fill_Disc(img, 108, 232, 12, {0.08, 0.12, 0.16});
  Fill_Ring(img, 108, 208, 10.5, 12, ui::Edge_Light);
  for (int k = 0; k < 4; ++k) {
    const double a = k * std::numbers::pi / 2;
    Thick_Line(img, {108 + 8.5 * std::sin(a), 208 - 8.5 * std::cos(a)}, {108 + 11 * std::sin(a), 208 - 11 * std::cos(a)}, 1.5, ui::Edge_Light);
  }
  Fill_Disc(img, 108, 208, 2, ui::Edge_Light);
}

void Heading_Tape_Frame(Image& img) {
  const Box f{121, 221, 251, 241};
  img.Fill_Rect(f.x0, f.y0, f.x1, f.y1, ui::Body);
  Bevel(img, f.x0, f.y0, f.x1, f.y1, ui::Edge_Light, ui::Edge_Dark, true);
  img.Fill_Rect(f.x0 + 2, f.y0 + 2, f.x1 - 2, f.y1 - 2, ui::Key);
  const double mid = f.x0 + 64.5;  // the tape's centre line
  Fill_Polygon(img, {{mid - 3.5, double(f.y0) + 1}, {mid + 3.5, double(f.y0) + 1}, {mid, double(f.y0) + 5}}, ui::Accent);
  Fill_Polygon(img, {{mid - 3.5, double(f.y1) - 1}, {mid, double(f.y1) - 5}, {mid + 3.5, double(f.y1) - 1}}, ui::Accent);
}

// Kind 5: the long-range scan button, one picture, four states.
void Scan_Buttons(Image& img) {
  for (int state = 0; state < Button_States; ++state) {
    // State s covers rows 148 + 14s to 162 + 14s, and four states fill the 56 rows of
    // buttons_kind_5.
    const Box cell{121, 148 + 14 * state, 144, 162 + 14 * state};
    Button_Face(img, cell, state);
    const Rgb ink = Button_Ink(state);
    Fill_Disc(img, 132.5, cell.y0 + 7.5, 2.2, ink);
    Fill_Ring(img, 132.5, cell.y0 + 7.5, 4.2, 5.2, ink);
    Fill_Ring(img, 132.5, cell.y0 + 7.5, 7.2, 8.2, Scale(ink, 0.7));
    // The outer ring (radius 8.2 about x 132.5) reaches x 124.3 and 140.7. These strips repaint
    // the face colour sampled on the middle row, wiping the ring's ends at both sides before Bevel
    // draws the border.
    img.Fill_Rect(cell.x0 + 1, cell.y0 + 1, cell.x0 + 5, cell.y1 - 1, img.Get(cell.x0 + 2, cell.y0 + 7));
    img.Fill_Rect(cell.x1 - 5, cell.y0 + 1, cell.x1 - 1, cell.y1 - 1, img.Get(cell.x1 - 3, cell.y0 + 7));
    Bevel(img, cell.x0, cell.y0, cell.x1, cell.y1, ui::Edge_Light, ui::Edge_Dark, state != 2);
  }
}

}  // namespace

void Generate_Misc_Sheet(Art_Output& out) {
  const Art_Size& size = Art_Size_Of(Misc_Path);
  Image img(size.width, size.height);
  img.Fill(ui::Key);
  const Rgb waypoint{0.85, 0.95, 1.0}, target{1.0, 0.3, 0.25};
  Fill_Polygon(img, {{10, 2}, {18, 10}, {10, 18}, {2, 10}}, Outline);
  Fill_Polygon(img, {{10, 4}, {16, 10}, {10, 16}, {4, 10}}, waypoint);
  Cursor(img);
  Speed_Bar_Pieces(img);
  img.Frame_Rect(122, 22, 201, 43, ui::Accent);
  img.Frame_Rect(123, 23, 200, 42, ui::Accent);
  Report_Bar(img);
  const double side_angles[4] = {-std::numbers::pi / 2, 0, std::numbers::pi / 2, std::numbers::pi};  // kinds 1..4
  for (int k = 0; k < 4; ++k) Cell_Arrow(img, 122 + 20 * k, 46, side_angles[k], waypoint);
  Galaxy_Pieces(img);
  for (int i = 0; i < 3; ++i) {
    Radar_Icon(img, 190, 92 + 20 * i, 20, i);
    Radar_Icon(img, 215, 32 + 40 * i, 40, i);
  }
  Cell_Arrow(img, 190, 158, 0, target);               // at the right edge of the screen
  Cell_Arrow(img, 230, 158, std::numbers::pi, target);  // at the left edge
  Ship_Marks(img);
  Arc_Dial(img);
  Heading_Tape_Frame(img);
  Scan_Buttons(img);

  // Each probe names a pixel inside a piece and goes to Write_Bmp with the image; its coordinates
  // repeat the painter's.
  std::vector<Probe> probes = {{"cursor", 45, 10},          {"report_bar", 60, 47}, {"dial_background", 108, 232},
                               {"side_arrow.0", 10, 10},    {"edge_arrow.left", 240, 168}, {"edge_arrow.right", 200, 168}};
  for (int k = 1; k <= 4; ++k) probes.push_back({"side_arrow." + std::to_string(k), 122 + 20 * (k - 1) + 10, 56});
  for (int t = 1; t <= 8; ++t) {
    probes.push_back({"galaxy_icon." + std::to_string(t), 40 * ((t - 1) % 4) + 20, 67 + 40 * ((t - 1) / 4) + 20});
    probes.push_back({"link_marker." + std::to_string(t), 161 + 12 * ((t - 1) % 4) + 6, 67 + 12 * ((t - 1) / 4) + 6});
  }
  for (int i = 0; i < 3; ++i) {
    probes.push_back({"radar_icon_small." + std::to_string(i), 200, 92 + 20 * i + 10});
    probes.push_back({"radar_icon_large." + std::to_string(i), 235, 32 + 40 * i + 20});
  }
  // lrs.s sits on the middle row of button cell s, half a pixel left of the disc centre at 132.5.
  for (int s = 0; s < Button_States; ++s) probes.push_back({"lrs." + std::to_string(s), 132, 148 + 14 * s + 7});
  out.Write_Bmp(Misc_Path, img, probes);

  // Regions are x, y, width, height: speed_bar_frame (106, 1, 149, 19) covers the Box 106..255 by
  // 1..20 of Speed_Bar_Pieces.
  const Region regions[] = {
      {"fallback_arrow", 0, 0, 20, 20},      {"cursor", 42, 0, 28, 28},           {"speed_bar_frame", 106, 1, 149, 19},
      {"inventory_selector", 122, 22, 79, 21}, {"report_bar", 0, 42, 121, 23},     {"side_arrows", 122, 46, 80, 20},
      {"galaxy_icons", 0, 67, 160, 80},      {"link_markers", 161, 67, 48, 24},   {"brackets", 161, 92, 28, 28},
      {"radar_icons_small", 190, 92, 20, 60}, {"radar_icons_large", 215, 32, 40, 120}, {"speed_marker_top", 161, 121, 7, 4},
      {"speed_marker_bottom", 161, 126, 7, 4}, {"buttons_kind_5", 121, 148, 23, 56}, {"edge_arrow_right", 190, 158, 20, 20},
      {"edge_arrow_left", 230, 158, 20, 20}, {"ship_marks", 170, 180, 72, 40},    {"arc_segments", 0, 148, 96, 96},
      {"dial_cover", 96, 196, 24, 24},       {"dial_background", 96, 220, 24, 24}, {"heading_tape_frame", 121, 221, 130, 20},
  };
  for (const Region& r : regions) out.Add_Region(Misc_Path, r);
}

}  // namespace gen
