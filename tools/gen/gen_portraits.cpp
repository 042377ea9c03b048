// Portraits and landscapes. Where the game draws them:
//  - "Ship_" top views (bow to the right) at (173, 35) of the inventory and (256, 34) of the ship
//    dealer, under the mount boxes of the ship's slot layout (up to 391 x 256 from the corner);
//  - "Side_" views at the left of a job board row;
//  - "Shields_" layouts (bow up) in the HUD readouts at (32, 16), inside the shield and armour bars;
//  - "System_" and "Face_" portraits in the mission pages' 286-pixel square and on the job board;
//  - "ShipPortraitProfile_" pictures beside the credits;
//  - landscapes at (52, 66) of the planet dialog, above its section toggles.
// Ship pictures are keyed round the hull; the others are opaque.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "art_output.h"
#include "paint.h"
#include "picture_lists.h"
#include "pixel_font.h"
#include "raster.h"
#include "ui_style.h"

namespace gen {
namespace {

// A hull outline given bow to the right in a unit box (x 0..1 stern to bow, y -0.5..0.5), placed
// into a rectangle of the picture.
struct Outline_Place {
  double x0, y0, w, h;
  Point At(double u, double v) const { return {x0 + u * w, y0 + (v + 0.5) * h}; }
};

std::vector<Point> Placed(const Outline_Place& place, std::initializer_list<Point> unit) {
  std::vector<Point> out;
  for (const Point& p : unit) out.push_back(place.At(p.x, p.y));
  return out;
}

// The unit outline of each ship shape, seen from above, bow to the right.
std::vector<Point> Hull_Outline(int shape, const Outline_Place& p) {
  switch (shape) {
    case 0:  // fighter: an arrowhead with swept wings
      return Placed(p, {{1, 0}, {0.55, 0.09}, {0.3, 0.46}, {0.12, 0.46}, {0.2, 0.1}, {0, 0.08}, {0, -0.08}, {0.2, -0.1},
                        {0.12, -0.46}, {0.3, -0.46}, {0.55, -0.09}});
    case 1:  // corvette: a long hull with side pods
      return Placed(p, {{1, 0}, {0.8, 0.12}, {0.55, 0.14}, {0.45, 0.34}, {0.15, 0.34}, {0.1, 0.16}, {0, 0.14}, {0, -0.14},
                        {0.1, -0.16}, {0.15, -0.34}, {0.45, -0.34}, {0.55, -0.14}, {0.8, -0.12}});
    case 2:  // carrier: a broad flight deck
      return Placed(p, {{1, 0.08}, {0.92, 0.3}, {0.06, 0.3}, {0, 0.2}, {0, -0.2}, {0.06, -0.3}, {0.92, -0.3}, {1, -0.08}});
    case 3:  // raider: forward-swept blades
      return Placed(p, {{1, 0}, {0.6, 0.1}, {0.85, 0.45}, {0.55, 0.42}, {0.25, 0.14}, {0, 0.12}, {0, -0.12}, {0.25, -0.14},
                        {0.55, -0.42}, {0.85, -0.45}, {0.6, -0.1}});
    case 4:  // cruiser: a long spine with a wide middle
      return Placed(p, {{1, 0}, {0.75, 0.1}, {0.6, 0.42}, {0.35, 0.42}, {0.25, 0.16}, {0, 0.16}, {0, -0.16}, {0.25, -0.16},
                        {0.35, -0.42}, {0.6, -0.42}, {0.75, -0.1}});
    case 5:  // trader: a blunt cargo body
      return Placed(p, {{1, 0.1}, {0.9, 0.4}, {0.1, 0.4}, {0, 0.3}, {0, -0.3}, {0.1, -0.4}, {0.9, -0.4}, {1, -0.1}});
    case 6:  // drone: a rounded body with claws
      return Placed(p, {{1, 0}, {0.8, 0.3}, {0.9, 0.46}, {0.55, 0.4}, {0.2, 0.3}, {0, 0}, {0.2, -0.3}, {0.55, -0.4},
                        {0.9, -0.46}, {0.8, -0.3}});
    case 7:  // station: a square hub with four arms
      return Placed(p, {{0.62, 0.08}, {1, 0.08}, {1, -0.08}, {0.62, -0.08}, {0.62, -0.5}, {0.38, -0.5}, {0.38, -0.08}, {0, -0.08},
                        {0, 0.08}, {0.38, 0.08}, {0.38, 0.5}, {0.62, 0.5}});
    default:  // satellite: a body between two panels
      return Placed(p, {{0.58, 0.08}, {0.58, 0.5}, {0.42, 0.5}, {0.42, 0.08}, {0.3, 0.08}, {0.3, -0.08}, {0.42, -0.08},
                        {0.42, -0.5}, {0.58, -0.5}, {0.58, -0.08}, {0.7, -0.08}, {0.7, 0.08}});
  }
}

// A hull: a dark rim, the hull colour, a darker lower half, a trim line along the spine.
void Paint_Hull(Image& img, const std::vector<Point>& outline, const Outline_Place& p, Rgb hull, Rgb trim) {
  std::vector<Point> rim = outline;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) {
      for (size_t i = 0; i < outline.size(); ++i) rim[i] = {outline[i].x + dx, outline[i].y + dy};
      Fill_Polygon(img, rim, Scale(hull, 0.35));
    }
  Fill_Polygon(img, outline, hull);
  const int mid = int(p.y0 + p.h / 2);
  for (int y = mid; y < int(p.y0 + p.h) + 1; ++y)
    for (int x = int(p.x0); x <= int(p.x0 + p.w); ++x) {
      const Rgb c = img.Get(x, y);
      if (std::fabs(c.r - hull.r) < 0.003 && std::fabs(c.g - hull.g) < 0.003 && std::fabs(c.b - hull.b) < 0.003)
        img.Set(x, y, Scale(hull, 0.8));
    }
  Thick_Line(img, p.At(0.08, 0), p.At(0.85, 0), std::max(2.0, p.h * 0.03), trim);
}

Image Top_View(const Ship_Art& s) {
  Image img(Top_View_Width, Top_View_Height);
  img.Fill(ui::Key);
  const Outline_Place p{16, 16, Top_View_Width - 32.0, Top_View_Height - 32.0};
  Paint_Hull(img, Hull_Outline(s.shape, p), p, s.hull, s.trim);
  if (s.shape == 7) Fill_Ring(img, p.At(0.5, 0).x, p.At(0.5, 0).y, p.h * 0.3, p.h * 0.36, Scale(s.hull, 0.7));
  if (s.shape < 7) {  // engine exhausts at the stern
    for (const double v : {-0.06, 0.06}) Fill_Disc(img, p.At(0.01, v).x, p.At(0.01, v).y, p.h * 0.035, {0.6, 0.8, 1.0});
  }
  Fill_Disc(img, p.At(0.7, 0).x, p.At(0.7, 0).y, p.h * 0.05, Mix(s.trim, {1, 1, 1}, 0.4));  // the bridge
  return img;
}

Image Side_View(const Ship_Art& s) {
  Image img(Side_View_Width, Side_View_Height);
  img.Fill(ui::Key);
  const Outline_Place p{4, 8, Side_View_Width - 8.0, Side_View_Height - 16.0};
  std::vector<Point> profile = Placed(p, {{1, 0.1}, {0.7, -0.25}, {0.55, -0.5}, {0.4, -0.5}, {0.3, -0.2}, {0, -0.3}, {0, 0.35},
                                          {0.2, 0.5}, {0.85, 0.4}});
  Paint_Hull(img, profile, p, s.hull, s.trim);
  return img;
}

// The shield layout: the hull from above, bow up, inside four arcs, one per facing.
Image Shield_Layout(int large) {
  Image img(Shield_Layout_Width, Shield_Layout_Height);
  img.Fill(ui::Key);
  const double cx = Shield_Layout_Width / 2.0, cy = Shield_Layout_Height / 2.0;
  const double len = large ? 70 : 54, wid = large ? 44 : 32;
  Fill_Polygon(img, {{cx, cy - len / 2}, {cx + wid / 4, cy - len / 6}, {cx + wid / 2, cy + len / 3}, {cx + wid / 6, cy + len / 2},
                     {cx - wid / 6, cy + len / 2}, {cx - wid / 2, cy + len / 3}, {cx - wid / 4, cy - len / 6}},
               {0.62, 0.68, 0.78});
  Thick_Line(img, {cx, cy - len / 2 + 6}, {cx, cy + len / 2 - 4}, 2, {0.3, 0.45, 0.8});
  const Rgb shield{0.3, 0.85, 0.45};
  for (int f = 0; f < 4; ++f)
    for (int y = 0; y < Shield_Layout_Height; ++y)
      for (int x = 0; x < Shield_Layout_Width; ++x) {
        const double dx = (x + 0.5 - cx) / (Shield_Layout_Width / 2.0 - 2), dy = (y + 0.5 - cy) / (Shield_Layout_Height / 2.0 - 2);
        const double r = std::hypot(dx, dy), a = std::atan2(dx, -dy) / (std::numbers::pi / 2);
        const double centre = f == 0 ? 0 : f == 1 ? 1 : f == 2 ? 2 : -1;
        double off = std::fabs(a - centre);
        if (f == 2) off = std::min(off, std::fabs(a + 2));
        if (r > 0.9 && r <= 1.0 && off < 0.38) img.Set(x, y, shield);
      }
  return img;
}

Image System_Portrait(const Portrait_Art& p, uint32_t seed) {
  Image img(Portrait_Side, Portrait_Side);
  for (int y = 0; y < Portrait_Side; ++y)
    for (int x = 0; x < Portrait_Side; ++x) img.Set(x, y, Scale(Rgb{0.05, 0.07, 0.12}, 0.6 + 0.6 * Fractal(x / 32.0, y / 32.0, seed, 3)));
  Stars(img, seed, 40, 0.7);
  for (int y = 0; y < Portrait_Side; ++y)
    for (int x = 0; x < Portrait_Side; ++x) {
      const double d = std::hypot(x - 64.0, y - 70.0) / 48.0;
      const double light = std::clamp(1.15 - std::hypot(x - 44.0, y - 50.0) / 80.0, 0.2, 1.0);
      if (d < 1) img.Set(x, y, Scale(p.colour, (0.5 + 0.5 * Fractal(x / 12.0, y / 12.0, seed + 3, 3)) * light));
    }
  img.Frame_Rect(0, 0, Portrait_Side, Portrait_Side, {0.6, 0.6, 0.7});
  return img;
}

Image Face_Portrait(const Portrait_Art& p, uint32_t seed) {
  Image img(Portrait_Side, Portrait_Side);
  Vertical_Blend(img, 0, 0, Portrait_Side, Portrait_Side, {0.08, 0.1, 0.16}, {0.16, 0.2, 0.28});
  Stars(img, seed, 20, 0.5);
  const Rgb suit = Scale(p.colour, 0.55), helmet{0.62, 0.66, 0.72};
  Fill_Polygon(img, {{14, 128}, {24, 100}, {104, 100}, {114, 128}}, suit);          // shoulders
  Fill_Disc(img, 64, 58, 42, helmet);                                                 // helmet
  Fill_Polygon(img, {{40, 40}, {88, 40}, {92, 82}, {64, 98}, {36, 82}}, p.colour);   // face
  img.Fill_Rect(44, 56, 56, 61, {0.08, 0.08, 0.1});                                   // eyes
  img.Fill_Rect(72, 56, 84, 61, {0.08, 0.08, 0.1});
  img.Fill_Rect(56, 80, 72, 83, Scale(p.colour, 0.55));                              // mouth
  Fill_Ring(img, 64, 58, 38, 42, Scale(helmet, 0.7));
  img.Fill_Rect(30, 104, 98, 110, Scale(suit, 1.4));                                  // collar
  img.Frame_Rect(0, 0, Portrait_Side, Portrait_Side, {0.6, 0.6, 0.7});
  return img;
}

// A ship of the credits seen from the side, its size and superstructure from the hull class.
Image Profile(const Profile_Race& race, const std::string& hull, uint32_t seed) {
  Image img(Profile_Width, Profile_Height);
  for (int y = 0; y < Profile_Height; ++y)
    for (int x = 0; x < Profile_Width; ++x) img.Set(x, y, Scale(Rgb{0.04, 0.05, 0.1}, 0.6 + 0.5 * Fractal(x / 40.0, y / 40.0, seed, 3)));
  Stars(img, seed + 1, 60, 0.8);
  const bool small = hull == "Fighter" || hull == "Satellite";
  const bool station = hull == "Starbase" || hull == "Portal";
  const double length = small ? 90 : hull == "Frigate" || hull == "Frigate2" || hull == "Freighter" ? 150
                        : hull == "Destroyer" ? 170 : hull == "Carrier" || hull == "Dreadnought" || hull == "Battleship" ? 210 : 190;
  const double height = small ? 22 : hull == "Freighter" ? 46 : hull == "Carrier" ? 40 : 32;
  const Outline_Place p{(Profile_Width - length) / 2, 50 - height / 2, length, height};
  if (station) {
    Fill_Disc(img, 120, 54, 34, Scale(race.hull, 0.35));
    Fill_Disc(img, 120, 54, 31, race.hull);
    Fill_Ring(img, 120, 54, 18, 22, Scale(race.hull, 0.6));
    Fill_Disc(img, 120, 54, 8, hull == "Portal" ? Rgb{0.5, 0.7, 1.0} : race.trim);
  } else {
    const std::vector<Point> outline =
        Placed(p, {{1, 0.05}, {0.82, -0.2}, {0.62, -0.3}, {0.55, -0.5}, {0.42, -0.5}, {0.36, -0.3}, {0, -0.35}, {0, 0.4},
                   {0.15, 0.5}, {0.9, 0.35}});
    Paint_Hull(img, outline, p, race.hull, race.trim);
    Fill_Disc(img, p.x0 - 2, p.At(0, 0.05).y, height * 0.18, {0.6, 0.8, 1.0});
    if (hull.find('2') != std::string::npos) Thick_Line(img, p.At(0.2, 0.45), p.At(0.7, 0.45), 3, race.trim);
  }
  std::string caption = std::string(race.race) + " " + hull;
  Draw_Label_Centred(img, Profile_Width / 2, Profile_Height - 14, caption, {0.8, 0.85, 0.9});
  return img;
}

Image Landscape(const Landscape_Art& l, uint32_t seed) {
  const int w = Landscape_Width, h = Landscape_Height;
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.Set(x, y, Mix(Scale(l.sky, 0.3), l.sky, y / (h * 0.66)));
  for (int x = 0; x < w; ++x) {
    const int top = int(h * 0.54) + int(h * 0.25 * Fractal(x / 60.0, 0.5, seed, 4));
    for (int y = top; y < h; ++y)
      img.Set(x, y, Scale(l.ground, 0.5 + 0.5 * Fractal(x / 20.0, y / 20.0, seed + 1, 3) * (1 - (y - top) / 400.0)));
  }
  const int base = int(h * 0.83);
  for (int b = 0; b < 13; ++b) {  // a settlement, or the station's docking towers
    const int x = 60 + b * 38, bw = 14 + (b * 7) % 12, bh = 30 + (b * 23) % 70;
    img.Fill_Rect(x, base - bh, x + bw, base, l.kind == 1 ? Rgb{0.35, 0.37, 0.4} : Rgb{0.25, 0.27, 0.3});
    for (int wy = base - bh + 4; wy < base - 4; wy += 8) img.Fill_Rect(x + 3, wy, x + 6, wy + 3, {1.0, 0.85, 0.4});
  }
  return img;
}

}  // namespace

void Generate_Portraits(Art_Output& out) {
  for (const Ship_Art& s : Ships) {
    out.Write_Bmp(std::string("Portraits/Ship_") + s.name + ".bmp", Top_View(s));
    out.Write_Bmp(std::string("Portraits/Side_") + s.name + ".bmp", Side_View(s));
  }
  for (size_t i = 0; i < Shield_Layouts.size(); ++i)
    out.Write_Bmp(std::string("Portraits/Shields_") + Shield_Layouts[i] + ".bmp", Shield_Layout(int(i)));
  uint32_t seed = 80;
  for (const Portrait_Art& p : Systems) out.Write_Bmp(std::string("Portraits/System_") + p.name + ".bmp", System_Portrait(p, seed++));
  for (const Portrait_Art& p : Faces) out.Write_Bmp(std::string("Portraits/Face_") + p.name + ".bmp", Face_Portrait(p, seed++));
  for (const Profile_Race& r : Profile_Races)
    for (const char* hull : r.hulls)
      if (hull) out.Write_Bmp(std::string("Portraits/ShipPortraitProfile_") + r.race + "_" + hull + ".bmp", Profile(r, hull, seed++));
  for (const Landscape_Art& l : Landscapes) {
    const std::string path = std::string("Landscapes/") + l.file;
    const Image img = Landscape(l, seed++);
    if (path.ends_with(".jpg"))
      out.Write_Jpeg(path, img, 88);
    else
      out.Write_Bmp(path, img);
  }
}

}  // namespace gen
