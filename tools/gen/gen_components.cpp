// "Components/Components.bmp": sixty 40 x 40 component pictures, ten a row, numbered from 1 as
// the components' "Picture Bitmap Index" gives them. Each shows its kind of component on a tile
// tinted by its group (hull, engines, shields, power, crew, electronics, weapons, goods).

#include <cmath>
#include <numbers>
#include <string>

#include "art_output.h"
#include "paint.h"
#include "raster.h"

namespace gen {
namespace {

// Kinds are shapes, and several pictures share one.
enum class Kind {
  Armor, Frame, Cargo, Engine, Gyro, Shield, Reactor, Crew, Medical, Mind, Repair, Sensor, Computer, Crosshair,
  Emitter, Jewel, Torpedo, Beam, Bolt, Mine, Hangar, Fighter
};

// The kind of each picture 1..60, in the order of the demo's components file.
constexpr Kind Picture_Kinds[60] = {
    Kind::Armor,    Kind::Armor,    Kind::Armor,     Kind::Frame,     Kind::Cargo,    Kind::Frame,     Kind::Engine,
    Kind::Engine,   Kind::Engine,   Kind::Engine,    Kind::Gyro,      Kind::Gyro,     Kind::Shield,    Kind::Shield,
    Kind::Shield,   Kind::Shield,   Kind::Shield,    Kind::Reactor,   Kind::Armor,    Kind::Reactor,   Kind::Crew,
    Kind::Medical,  Kind::Crew,     Kind::Mind,      Kind::Crew,      Kind::Repair,   Kind::Repair,    Kind::Sensor,
    Kind::Computer, Kind::Computer, Kind::Computer,  Kind::Sensor,    Kind::Sensor,   Kind::Crosshair, Kind::Computer,
    Kind::Crosshair, Kind::Crosshair, Kind::Emitter, Kind::Crosshair, Kind::Emitter,  Kind::Shield,    Kind::Computer,
    Kind::Jewel,    Kind::Torpedo,  Kind::Torpedo,   Kind::Beam,      Kind::Bolt,     Kind::Beam,      Kind::Mine,
    Kind::Beam,     Kind::Bolt,     Kind::Bolt,      Kind::Beam,      Kind::Beam,     Kind::Bolt,      Kind::Torpedo,
    Kind::Beam,     Kind::Hangar,   Kind::Fighter,   Kind::Repair,
};

struct Look {
  Rgb tile, ink;
};

// Groups the kinds into tile and ink pairs; Torpedo, Beam, Bolt, Mine, Hangar and Fighter fall to
// the default red.
Look Look_Of(Kind k) {
  switch (k) {
    case Kind::Armor: case Kind::Frame: case Kind::Repair: return {{0.26, 0.28, 0.31}, {0.78, 0.8, 0.84}};
    case Kind::Cargo: case Kind::Jewel: return {{0.3, 0.22, 0.13}, {0.92, 0.74, 0.42}};
    case Kind::Engine: case Kind::Gyro: return {{0.32, 0.2, 0.1}, {1.0, 0.66, 0.25}};
    case Kind::Shield: return {{0.1, 0.18, 0.36}, {0.45, 0.72, 1.0}};
    case Kind::Reactor: return {{0.3, 0.27, 0.08}, {1.0, 0.9, 0.35}};
    case Kind::Crew: case Kind::Medical: case Kind::Mind: return {{0.12, 0.27, 0.16}, {0.5, 0.95, 0.55}};
    case Kind::Sensor: case Kind::Computer: case Kind::Crosshair: case Kind::Emitter: return {{0.1, 0.25, 0.27}, {0.45, 0.95, 0.95}};
    default: return {{0.34, 0.11, 0.1}, {1.0, 0.45, 0.35}};  // weapons and craft
  }
}

// Draws the symbol round C, a pixel centre. Shade, the ink mixed 45% toward the tile, marks
// secondary parts such as rivets, frames, pins and spokes.
void Symbol(Image& img, Kind kind, Point c, Rgb ink, Rgb tile) {
  const Rgb shade = Mix(ink, tile, 0.45);
  switch (kind) {
    case Kind::Armor:
      Fill_Polygon(img, {{c.x - 12, c.y - 8}, {c.x, c.y - 14}, {c.x + 12, c.y - 8}, {c.x + 12, c.y + 8}, {c.x, c.y + 14}, {c.x - 12, c.y + 8}}, ink);
      // Four rivets, set 8 across and 5 up or down from the centre.
      for (const Point d : {Point{-8, -5}, Point{8, -5}, Point{-8, 5}, Point{8, 5}}) Fill_Disc(img, c.x + d.x, c.y + d.y, 1.5, shade);
      break;
    case Kind::Frame:
      img.Fill_Rect(int(c.x) - 12, int(c.y) - 13, int(c.x) + 13, int(c.y) - 8, ink);
      img.Fill_Rect(int(c.x) - 12, int(c.y) + 9, int(c.x) + 13, int(c.y) + 14, ink);
      // Two flanges with a web between them, an I-beam.
      img.Fill_Rect(int(c.x) - 3, int(c.y) - 8, int(c.x) + 4, int(c.y) + 9, ink);
      break;
    case Kind::Cargo:
      img.Fill_Rect(int(c.x) - 12, int(c.y) - 11, int(c.x) + 13, int(c.y) + 12, ink);
      img.Frame_Rect(int(c.x) - 10, int(c.y) - 9, int(c.x) + 11, int(c.y) + 10, shade);
      Thick_Line(img, {c.x - 9, c.y - 8}, {c.x - 4, c.y - 3}, 1.5, shade);
      break;
    case Kind::Engine:
      Fill_Polygon(img, {{c.x - 8, c.y - 7}, {c.x + 13, c.y - 10}, {c.x + 13, c.y + 10}, {c.x - 8, c.y + 7}}, ink);
      // The flame is always a pale yellow behind the left end, whatever the ink.
      Fill_Polygon(img, {{c.x - 8, c.y - 5}, {c.x - 16, c.y}, {c.x - 8, c.y + 5}}, {1.0, 0.9, 0.5});
      img.Fill_Rect(int(c.x) + 6, int(c.y) - 9, int(c.x) + 8, int(c.y) + 10, shade);
      break;
    case Kind::Gyro:
      Fill_Ring(img, c.x, c.y, 11, 14, ink);
      Fill_Ring(img, c.x, c.y, 6.5, 8.5, shade);
      Fill_Disc(img, c.x, c.y, 4, ink);
      break;
    case Kind::Shield:
      Fill_Polygon(img, {{c.x - 12, c.y - 12}, {c.x + 12, c.y - 12}, {c.x + 12, c.y + 1}, {c.x, c.y + 14}, {c.x - 12, c.y + 1}}, ink);
      // A lighter strip over the left part of the shield.
      Fill_Polygon(img, {{c.x - 12, c.y - 12}, {c.x - 5, c.y - 12}, {c.x - 5, c.y + 8}, {c.x - 12, c.y + 1}}, Mix(ink, {1, 1, 1}, 0.3));
      break;
    case Kind::Reactor:
      Fill_Ring(img, c.x, c.y, 11, 14, shade);
      Fill_Disc(img, c.x, c.y, 8, ink);
      // Three lugs at 120 degrees sit on the inner edge of the ring, at radius 11.
      for (int k = 0; k < 3; ++k) {
        const double a = k * 2 * std::numbers::pi / 3;
        Fill_Disc(img, c.x + 11 * std::cos(a), c.y + 11 * std::sin(a), 2.5, ink);
      }
      break;
    case Kind::Crew:
      Fill_Disc(img, c.x, c.y - 9, 5, ink);
      // A head above a torso that widens downward.
      Fill_Polygon(img, {{c.x - 9, c.y - 3}, {c.x + 9, c.y - 3}, {c.x + 12, c.y + 14}, {c.x - 12, c.y + 14}}, ink);
      break;
    case Kind::Medical:
      img.Fill_Rect(int(c.x) - 4, int(c.y) - 13, int(c.x) + 5, int(c.y) + 14, ink);
      img.Fill_Rect(int(c.x) - 13, int(c.y) - 4, int(c.x) + 14, int(c.y) + 5, ink);
      break;
    case Kind::Mind:
      Fill_Polygon(img, {{c.x - 15, c.y}, {c.x - 6, c.y - 8}, {c.x + 6, c.y - 8}, {c.x + 15, c.y}, {c.x + 6, c.y + 8}, {c.x - 6, c.y + 8}}, shade);
      Fill_Disc(img, c.x, c.y, 6, ink);
      break;
    case Kind::Repair:
      // A wrench: a thick shaft, an open ring at the upper right for the jaw, and a disc at the
      // handle end.
      Thick_Line(img, {c.x - 10, c.y + 10}, {c.x + 8, c.y - 8}, 5.5, ink);
      Fill_Ring(img, c.x + 10, c.y - 10, 3, 7, ink);
      Fill_Disc(img, c.x - 11, c.y + 11, 4, ink);
      break;
    case Kind::Sensor:
      Fill_Ring(img, c.x, c.y, 12, 14.5, shade);
      Thick_Line(img, c, {c.x + 11, c.y - 11}, 2.5, ink);
      Fill_Disc(img, c.x, c.y, 5, ink);
      break;
    case Kind::Computer:
      // The offsets -9, -3, 3 and 9 draw pins as shade bars in both directions. The chip body then
      // covers their middles, leaving only the pin ends round it, and a tile-coloured square marks
      // one corner.
      for (int k = -9; k <= 9; k += 6) {
        img.Fill_Rect(int(c.x) + k - 1, int(c.y) - 15, int(c.x) + k + 2, int(c.y) + 16, shade);
        img.Fill_Rect(int(c.x) - 15, int(c.y) + k - 1, int(c.x) + 16, int(c.y) + k + 2, shade);
      }
      img.Fill_Rect(int(c.x) - 11, int(c.y) - 11, int(c.x) + 12, int(c.y) + 12, ink);
      img.Fill_Rect(int(c.x) - 8, int(c.y) - 8, int(c.x) - 4, int(c.y) - 4, tile);
      break;
    case Kind::Crosshair:
      Fill_Ring(img, c.x, c.y, 10, 12.5, ink);
      for (int k = 0; k < 4; ++k) {
        const double a = k * std::numbers::pi / 2;
        Thick_Line(img, {c.x + 7 * std::cos(a), c.y + 7 * std::sin(a)}, {c.x + 16 * std::cos(a), c.y + 16 * std::sin(a)}, 2.5, ink);
      }
      Fill_Disc(img, c.x, c.y, 3.5, ink);
      break;
    case Kind::Emitter:
      // Three thin rings of width 1.3, centred 6 left of the symbol's centre, spread like waves
      // behind the emitter disc.
      for (const double r : {8.0, 12.5, 17.0}) Fill_Ring(img, c.x - 6, c.y, r - 1.3, r, ink);
      Fill_Disc(img, c.x, c.y, 4, ink);
      break;
    case Kind::Jewel:
      Fill_Polygon(img, {{c.x - 13, c.y - 4}, {c.x - 7, c.y - 11}, {c.x + 7, c.y - 11}, {c.x + 13, c.y - 4}, {c.x, c.y + 13}}, ink);
      Fill_Polygon(img, {{c.x - 7, c.y - 11}, {c.x, c.y - 4}, {c.x - 13, c.y - 4}}, Mix(ink, {1, 1, 1}, 0.4));
      break;
    case Kind::Torpedo:
      // A 10-wide line forms the body, with fins of shade behind its left end.
      Thick_Line(img, {c.x - 10, c.y}, {c.x + 9, c.y}, 10, ink);
      Fill_Polygon(img, {{c.x - 14, c.y - 9}, {c.x - 8, c.y - 3}, {c.x - 8, c.y + 3}, {c.x - 14, c.y + 9}}, shade);
      break;
    case Kind::Beam:
      Thick_Line(img, {c.x - 14, c.y + 14}, {c.x + 15, c.y - 15}, 5.5, Mix(ink, {1, 1, 1}, 0.35));
      Fill_Disc(img, c.x - 10, c.y + 10, 6, ink);
      break;
    case Kind::Bolt:
      Fill_Disc(img, c.x - 10, c.y + 6, 3.5, shade);
      Fill_Disc(img, c.x, c.y, 5, ink);
      Fill_Disc(img, c.x + 10, c.y - 6, 3.5, shade);
      break;
    case Kind::Mine:
      for (int k = 0; k < 8; ++k) {
        const double a = k * std::numbers::pi / 4;
        Thick_Line(img, c, {c.x + 15 * std::cos(a), c.y + 15 * std::sin(a)}, 2.5, shade);
      }
      Fill_Disc(img, c.x, c.y, 9, ink);
      break;
    case Kind::Hangar:
      img.Fill_Rect(int(c.x) - 14, int(c.y) - 11, int(c.x) + 15, int(c.y) + 12, ink);
      // The tile colour cuts an opening running from inside the left wall out through the right
      // edge.
      img.Fill_Rect(int(c.x) - 10, int(c.y) - 6, int(c.x) + 15, int(c.y) + 7, tile);
      break;
    case Kind::Fighter:
      Fill_Polygon(img, {{c.x + 14, c.y}, {c.x - 2, c.y - 4}, {c.x - 10, c.y - 13}, {c.x - 12, c.y - 3}, {c.x - 12, c.y + 3},
                         {c.x - 10, c.y + 13}, {c.x - 2, c.y + 4}},
                   ink);
      break;
  }
}

}  // namespace

void Generate_Component_Pictures(Art_Output& out) {
  const char* const path = "Components/Components.bmp";
  const Art_Size& size = Art_Size_Of(path);
  Image img(size.width, size.height);
  std::vector<Probe> probes;
  // The 400 x 240 sheet of 40 x 40 cells gives ten pictures a row and six rows, so N runs from 1
  // to 60.
  const int per_row = size.width / size.cell_width;
  for (int n = 1; n <= per_row * (size.height / size.cell_height); ++n) {
    // Picture N sits at column (N - 1) % 10 and row (N - 1) / 10: N = 23 lands at (80, 80), and
    // its kind, at index 22, is Crew.
    const int x0 = (n - 1) % per_row * 40, y0 = (n - 1) / per_row * 40;
    // The modulo wraps any N past 60 back to the start of the list.
    const Kind kind = Picture_Kinds[(n - 1) % 60];
    const Look look = Look_Of(kind);
    // Pictures of one kind differ in the ink's warmth and in the pips of the lower right.
    const Rgb ink = Mix(look.ink, {1, 1, 1}, 0.12 * (n % 3));
    // A one-pixel border at 60% of the tile, the tile itself inside it, then a raised bevel.
    img.Fill_Rect(x0, y0, x0 + 40, y0 + 40, Scale(look.tile, 0.6));
    img.Fill_Rect(x0 + 1, y0 + 1, x0 + 39, y0 + 39, look.tile);
    Bevel(img, x0 + 1, y0 + 1, x0 + 39, y0 + 39, Mix(look.tile, {1, 1, 1}, 0.3), Scale(look.tile, 0.5), true);
    // x0 + 20.5 is the middle of pixel 20, the same pixel the probe reads.
    Symbol(img, kind, {x0 + 20.5, y0 + 20.5}, ink, look.tile);
    // N % 3 sets both the ink's mix toward white, 0.12 per step, and the pip count, N % 3 + 1. N =
    // 23 gives a 0.24 mix and three 2 x 2 pips at x0 + 34, 30 and 26.
    for (int pip = 0; pip <= n % 3; ++pip) img.Fill_Rect(x0 + 34 - 4 * pip, y0 + 34, x0 + 36 - 4 * pip, y0 + 36, Scale(ink, 0.8));
    // Write_Bmp throws unless the 3 x 3 round this point is one colour, so each symbol must leave
    // its centre flat.
    probes.push_back({"picture." + std::to_string(n), x0 + 20, y0 + 20});
  }
  out.Write_Bmp(path, img, probes);
}

}  // namespace gen
