// Textures, effect sprite sheets, sky boxes and clouds.

#include <numbers>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "catalogue.h"
#include "image_writer.h"
#include "paint.h"

namespace gen {
namespace {


// Paints a hull texture: panel lines over mottled plating in the race's colours.
Image Hull_Texture(Rgb base, Rgb trim, uint32_t seed) {
  Image img(256, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      // Samples the noise at a 32-pixel scale, so the mottling changes over about one panel
      // height.
      const double n = Fractal(x / 32.0, y / 32.0, seed, 4, 8);
      // Noise shades the plating between 70% of the base colour and the full base colour.
      Rgb c = Mix(Scale(base, 0.7), base, n);
      // Every 64th column and every 32nd row is darkened to 55%, which cuts the sheet into 64 x 32
      // panels, four across and eight down.
      if (x % 64 == 0 || y % 32 == 0) c = Scale(c, 0.55);
      // Trim fills the lowest seven rows (y % 32 from 25 to 31) of each panel whose column and row
      // numbers add up to a multiple of 5, such as panels (0,0), (1,4) and (4,1). It comes after
      // the line test, so trim also covers panel lines there.
      if ((x / 64 + y / 32) % 5 == 0 && y % 32 > 24) c = trim;
      img.Set(x, y, c);
    }
  return img;
}

// An equirectangular planet surface; kind picks the palette. It is made at about the size it is
// seen at a landing distance, where the planet fills the screen: the half in view, 1024 texels
// across, spans about the screen's width.
Image Planet_Texture(int kind, uint32_t seed) {
  constexpr int w = 2048, h = 1024;
  constexpr double cell = w / 8.0;  // eight noise cells around, joined where the picture wraps
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Distance from the equator, from 0 at the middle rows to nearly 1 at the top and bottom.
      // Row 0 gives 511.5 / 512, about 0.999; row 511 gives 0.5 / 512.
      const double lat = std::fabs(y - (h - 1) / 2.0) / (h / 2.0);
      const double n = Fractal(x / cell, y / cell, seed, 8, 8);
      Rgb c;
      switch (kind) {
        case 0:  // temperate: seas, land, ice caps
          // The noise is split at 0.5: the lower half is stretched by n * 2 across the sea shades,
          // and the upper half by (n - 0.5) * 2 across the land shades.
          c = n < 0.5 ? Mix(Rgb{0.02, 0.1, 0.35}, Rgb{0.1, 0.3, 0.6}, n * 2)
                      : Mix(Rgb{0.15, 0.45, 0.12}, Rgb{0.5, 0.4, 0.25}, (n - 0.5) * 2);
          // The cap line moves with the noise. At n = 0.5 the ice starts at lat 0.8; at n = 1 it
          // starts at 0.75, so high ground reaches farther toward the equator.
          if (lat > 0.85 - 0.1 * n) c = {0.9, 0.92, 0.95};
          break;
        case 1:  // desert
          c = Mix(Rgb{0.75, 0.55, 0.3}, Rgb{0.45, 0.28, 0.15}, n);
          break;
        case 2:  // ice
          c = Mix(Rgb{0.7, 0.8, 0.9}, Rgb{0.95, 0.97, 1.0}, n);
          break;
        case 3: {  // gas giant bands
          // h / 25.6 is 40 rows, so one sine period is about 251 rows, roughly four bands down the
          // 1024 rows. The 4 * n term shifts the phase by up to 4 radians, which makes the band
          // edges wavy.
          const double band = 0.5 + 0.5 * std::sin(y / (h / 25.6) + 4 * n);
          c = Mix(Rgb{0.8, 0.6, 0.4}, Rgb{0.55, 0.35, 0.25}, band);
          break;
        }
        default:  // lava
          // Above 0.55 the noise glows from orange toward yellow. (n - 0.55) * 2 reaches only 0.9
          // at n = 1, so the colour never becomes fully yellow. Below 0.55 the crust darkens in
          // step with n.
          c = n > 0.55 ? Mix(Rgb{0.9, 0.3, 0.05}, Rgb{1.0, 0.8, 0.2}, (n - 0.55) * 2) : Rgb{0.12 * n, 0.08 * n, 0.06 * n};
          break;
      }
      img.Set(x, y, c);
    }
  return img;
}

Image Star_Texture(Rgb colour, uint32_t seed) {
  Image img(256, 128);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 256; ++x) {
      const double n = Fractal(x / 16.0, y / 16.0, seed, 4, 16);
      // Squaring the noise keeps most texels near 75% of the star colour and lets only the
      // strongest noise reach the near-white.
      img.Set(x, y, Mix(Scale(colour, 0.75), Rgb{1, 1, 0.9}, n * n));
    }
  return img;
}

Image Rock_Texture(Rgb colour, uint32_t seed) {
  Image img(128, 128);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      const double n = Fractal(x / 16.0, y / 16.0, seed, 5, 8);
      // Brightness follows the noise linearly: n = 0 gives 40% of the colour and n = 1 gives 120%.
      img.Set(x, y, Scale(colour, 0.4 + 0.8 * n));
    }
  return img;
}

// A sheet of cols x rows frames of size px; paint(img, cx, cy, px, t) draws frame t in 0..1.
using Painter = std::function<void(Image&, double, double, double, double)>;

void Sheet(const std::string& path, int cols, int rows, int px, const Painter& paint) {
  // Cells are square, px wide, in cols columns and rows rows.
  Image img(cols * px, rows * px);
  const int n = cols * rows;
  for (int i = 0; i < n; ++i) {
    // t runs evenly from 0 on the first frame to 1 on the last, so a 4 x 4 sheet steps by 1/15. A
    // sheet with a single frame gets t = 0, which avoids dividing by zero.
    const double t = n > 1 ? double(i) / (n - 1) : 0.0;
    // Frames go in row-major order, and each painter gets its cell centre. For i = 5, cols = 4, px
    // = 64 this is column 1, row 1, centre (96, 96).
    paint(img, (i % cols) * px + px / 2.0, (i / cols) * px + px / 2.0, px, t);
  }
  Write_Bmp(path, img);
}

Painter Fireball(Rgb hot, Rgb cool, uint32_t seed) {
  return [=](Image& img, double cx, double cy, double px, double t) {
    // The radius grows with the square root of t, from 0.2 px to 0.48 px (12.8 to 30.7 pixels in a
    // 64-pixel cell). It stays under half a cell, so the ball never runs into the next frame.
    const double r = px * (0.2 + 0.28 * std::sqrt(t));
    const double fade = 1.0 - t;
    // The loop bounds are exactly the frame's own cell, because cx and cy lie at the cell centre.
    for (int y = int(cy - px / 2); y < int(cy + px / 2); ++y)
      for (int x = int(cx - px / 2); x < int(cx + px / 2); ++x) {
        const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
        // Adding int(t * 16) to the seed gives each of the sixteen frames its own noise pattern:
        // frame i gets i * 16 / 15 rounded down, that is 0, 1, ... 14, then 16 for the last.
        const double n = Fractal(x / 8.0, y / 8.0, seed + uint32_t(t * 16), 3);
        // The value falls from 1 at the centre to 0 at the radius. The noise adds up to ±0.2,
        // which makes the rim ragged, and pixels at or below 0 are skipped.
        const double v = (1.0 - d) + 0.4 * (n - 0.5);
        if (v <= 0) continue;
        // The core is pushed toward the hot colour, and fade pulls later frames toward the cool
        // colour. Brightness also drops as fade falls, down to 30%.
        img.Add(x, y, Scale(Mix(cool, hot, std::min(1.0, v * 1.5) * fade), std::min(1.0, v * 2) * (0.3 + 0.7 * fade)));
      }
  };
}

void Generate_Effect_Sheets(const std::string& dir) {
  Sheet(dir + "Explosion_Fire.bmp", 4, 4, 64, Fireball({1, 0.95, 0.6}, {0.7, 0.2, 0.02}, 11));
  Sheet(dir + "Explosion_Plasma.bmp", 4, 4, 64, Fireball({0.8, 0.95, 1}, {0.2, 0.25, 0.8}, 12));
  Sheet(dir + "Explosion_Small.bmp", 4, 4, 32, Fireball({1, 1, 0.8}, {0.8, 0.4, 0.1}, 13));
  Sheet(dir + "Ring_Explosion.bmp", 4, 4, 64, [](Image& img, double cx, double cy, double px, double t) {
    // The ring's radius grows from 0.1 px to 0.48 px over the sheet, and its half-width is 0.06 px
    // (about 3.8 pixels at 64).
    const double r = px * (0.1 + 0.38 * t), w = px * 0.06;
    for (int y = int(cy - px / 2); y < int(cy + px / 2); ++y)
      for (int x = int(cx - px / 2); x < int(cx + px / 2); ++x) {
        // The distance from the ring line is measured in half-widths, so only pixels with d < 1
        // are lit, brightest on the line.
        const double d = std::fabs(std::hypot(x + 0.5 - cx, y + 0.5 - cy) - r) / w;
        if (d < 1) img.Add(x, y, Scale(Rgb{0.6, 0.8, 1.0}, (1 - d) * (1 - 0.8 * t)));
      }
  });
  Sheet(dir + "Ring_Center.bmp", 4, 4, 64, [](Image& img, double cx, double cy, double px, double t) {
    Glow(img, cx, cy, px * (0.2 + 0.28 * t), Scale(Rgb{1, 1, 0.9}, 1 - t), 1.5);
  });
  Sheet(dir + "Smoke.bmp", 4, 4, 64, [](Image& img, double cx, double cy, double px, double t) {
    // The puff grows from 0.25 px to 0.47 px. The noise term below scales its density between 0.5
    // and 1.5 times, and late frames fade to 15%.
    const double r = px * (0.25 + 0.22 * t);
    for (int y = int(cy - px / 2); y < int(cy + px / 2); ++y)
      for (int x = int(cx - px / 2); x < int(cx + px / 2); ++x) {
        const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
        const double n = Fractal(x / 10.0, y / 10.0, 21, 3);
        const double v = (1 - d) * (0.5 + n) * (1 - 0.85 * t);
        if (v > 0) img.Add(x, y, Scale(Rgb{0.45, 0.43, 0.4}, v));
      }
  });
  // A single frame always gets t = 0, so the painter ignores t. A wide soft glow sits under a
  // small core.
  Sheet(dir + "Engine_Glow.bmp", 1, 1, 64, [](Image& img, double cx, double cy, double px, double) {
    Glow(img, cx, cy, px / 2, {0.5, 0.7, 1.0}, 2.0);
    Glow(img, cx, cy, px / 6, {0.6, 0.6, 0.5}, 1.0);
  });
  Sheet(dir + "Star_Glow.bmp", 1, 1, 128, [](Image& img, double cx, double cy, double px, double) {
    Glow(img, cx, cy, px / 2, {1.0, 0.9, 0.6}, 2.5);
    // Four lines through the centre at 0, 45, 90 and 135 degrees make an eight-pointed spike. Each
    // line fades linearly from the centre to its ends.
    for (int k = 0; k < 4; ++k) {
      const double a = k * std::numbers::pi / 4;
      for (double s = -px / 2; s < px / 2; s += 0.5)
        img.Add(int(cx + s * std::cos(a)), int(cy + s * std::sin(a)), Scale(Rgb{0.3, 0.28, 0.2}, 1 - std::fabs(s) / (px / 2)));
    }
  });
  Sheet(dir + "Firing_Flare.bmp", 2, 2, 64, [](Image& img, double cx, double cy, double px, double t) {
    Glow(img, cx, cy, px * (0.5 - 0.2 * t), Scale(Rgb{1.0, 0.9, 0.6}, 1 - 0.6 * t), 3.0);
  });
  Sheet(dir + "Spark.bmp", 2, 2, 32, [](Image& img, double cx, double cy, double px, double t) {
    Glow(img, cx, cy, px * 0.45, Scale(Rgb{1.0, 0.8, 0.4}, 1 - 0.7 * t), 4.0);
  });
  // A 4 x 2 sheet has eight frames, so t steps by 1/7.
  Sheet(dir + "Shield_Hit.bmp", 4, 2, 64, [](Image& img, double cx, double cy, double px, double t) {
    const double r = px * (0.15 + 0.3 * t);
    for (int y = int(cy - px / 2); y < int(cy + px / 2); ++y)
      for (int x = int(cx - px / 2); x < int(cx + px / 2); ++x) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = std::hypot(dx, dy);
        // The product of two cosines along skewed axes gives a lattice pattern between 0 and 1.
        const double hex = 0.5 + 0.5 * std::cos(dx * 0.8) * std::cos((dx * 0.5 + dy * 0.87) * 0.8);
        // Inside the radius, brightness rises toward the rim. Outside it falls to zero within 4
        // pixels. The lattice then modulates it between 60% and 100%, and everything fades out
        // with t.
        const double v = (d < r ? d / r : std::max(0.0, 1 - (d - r) / 4)) * (0.6 + 0.4 * hex) * (1 - t);
        if (v > 0) img.Add(x, y, Scale(Rgb{0.3, 0.7, 1.0}, v));
      }
  });
  {
    // Four blinking lights, one colour a row (red, blue, green, yellow): lit, then dim.
    const Rgb colours[4] = {{1, 0.15, 0.1}, {0.2, 0.4, 1}, {0.2, 1, 0.3}, {1, 0.9, 0.2}};
    // Two columns and four rows of 32-pixel cells, each light centred 16 pixels into its cell.
    Image img(64, 128);
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 2; ++col)
        Glow(img, col * 32 + 16, row * 32 + 16, 15, Scale(colours[row], col == 0 ? 1.0 : 0.35), 1.8);
    Write_Bmp(dir + "Blinking_Lights.bmp", img);
  }
  Sheet(dir + "Weapon_Torpedo.bmp", 2, 2, 32, [](Image& img, double cx, double cy, double px, double t) {
    // The sine completes one period over the sheet, so the radius pulses between 0.36 px and 0.48
    // px, and the first and last frames match.
    Glow(img, cx, cy, px * (0.42 + 0.06 * std::sin(t * 2 * std::numbers::pi)), {1.0, 0.55, 0.15}, 2.0);
    Glow(img, cx, cy, px * 0.15, {0.5, 0.5, 0.4}, 1.0);
  });
  Sheet(dir + "Weapon_Seeker.bmp", 2, 2, 32, [](Image& img, double cx, double cy, double px, double t) {
    Glow(img, cx, cy, px * (0.4 + 0.08 * std::cos(t * 2 * std::numbers::pi)), {0.3, 1.0, 0.4}, 2.0);
    Glow(img, cx, cy, px * 0.12, {0.6, 0.6, 0.6}, 1.0);
  });
  Sheet(dir + "Weapon_Bolt.bmp", 2, 2, 32, [](Image& img, double cx, double cy, double px, double t) {
    // Faint glows in 0.5-pixel steps along the vertical axis build a streak that tapers toward
    // both ends.
    for (double s = -px * 0.45; s < px * 0.45; s += 0.5)
      Glow(img, cx, cy + s, px * 0.12, Scale(Rgb{0.3, 0.9, 1.0}, 0.08 * (1 - std::fabs(s) / (px * 0.45))), 1.0);
    // The head starts 0.2 px above the centre at t = 0 and reaches the centre at t = 1.
    Glow(img, cx, cy - px * 0.2 * (1 - t), px * 0.2, {0.6, 0.9, 1.0}, 2.0);
  });
  Sheet(dir + "Weapon_Beam.bmp", 1, 4, 32, [](Image& img, double cx, double cy, double px, double t) {
    // The beam overwrites its whole cell with Set. Brightness falls off vertically from the centre
    // row, and a ripple along x shifts with t between frames.
    for (int y = int(cy - px / 2); y < int(cy + px / 2); ++y) {
      const double d = std::fabs(y + 0.5 - cy) / (px / 2);
      for (int x = int(cx - px / 2); x < int(cx + px / 2); ++x)
        img.Set(x, y, Scale(Rgb{1.0, 0.35 + 0.3 * t, 0.5}, std::pow(std::max(0.0, 1 - d), 1.5) * (0.8 + 0.2 * std::sin(x * 0.4 + t * 6))));
    }
  });
  Sheet(dir + "Weapon_Mine.bmp", 1, 1, 32, [](Image& img, double cx, double cy, double px, double) {
    Glow(img, cx, cy, px * 0.45, {1.0, 0.9, 0.2}, 2.0);
  });
  Sheet(dir + "Warp_Flash.bmp", 1, 1, 128, [](Image& img, double cx, double cy, double px, double) {
    Glow(img, cx, cy, px / 2, {0.7, 0.85, 1.0}, 1.5);
    Glow(img, cx, cy, px / 5, {0.5, 0.5, 0.5}, 1.0);
  });
  Sheet(dir + "Waypoint.bmp", 1, 1, 64, [](Image& img, double cx, double cy, double px, double) {
    // A single frame sits at the origin, so looping from 0 to px covers the cell. Its centre is
    // (32, 32).
    for (int y = 0; y < int(px); ++y)
      for (int x = 0; x < int(px); ++x) {
        const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
        // A ring of radius 0.4 px (25.6 pixels), 4 pixels thick, plus a cross 3 pixels thick whose
        // arms reach 0.15 px (9.6 pixels) from the centre.
        if (std::fabs(d - px * 0.4) < 2.0 || (std::fabs(x + 0.5 - cx) < 1.5 && std::fabs(y + 0.5 - cy) < px * 0.15) ||
            (std::fabs(y + 0.5 - cy) < 1.5 && std::fabs(x + 0.5 - cx) < px * 0.15))
          img.Set(x, y, {0.3, 1.0, 0.4});
      }
  });
}

// "SkyboxEmptySpace.bmp": scattered stars on black, shown on the quarters of every face in high
// detail.
Image Empty_Space() {
  Image img(256, 256);
  Stars(img, 65, 200, 0.8);
  return img;
}

// Six sky box faces: a faint nebula wash that varies across the faces and more stars, over the
// empty space. In high detail a face's picture covers the middle half of the face, over the inner
// halves of the four quarters that each carry the whole empty space; so its picture is that empty
// space turned half a picture round, and the wash and its own stars fade out toward the border,
// where the picture goes on as the quarters around it without an edge.
void Sky_Box(const std::string& dir, const std::string& name, Rgb wash, uint32_t seed, const Image& empty) {
  const char* faces[6] = {"Left", "Right", "Top", "Bottom", "Front", "Back"};
  const int w = empty.Width(), h = empty.Height();
  for (int f = 0; f < 6; ++f) {
    Image own(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) own.Set(x, y, Scale(wash, std::pow(Fractal(x / 64.0 + f * 4, y / 64.0, seed, 4), 3.0) * 0.8));
    // Each face seeds its own stars with seed * 7 + f.
    Stars(own, seed * 7 + uint32_t(f), 140, 0.9);
    Image img(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Distance to the nearest edge, in units of 64 pixels.
        const double border = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y)) / 64.0;
        // A smoothstep fade, 3b² − 2b³, from 0 at the edge to 1 at 64 pixels in. For example, a
        // pixel 32 pixels in has border 0.5 and fade 0.5.
        const double fade = border >= 1.0 ? 1.0 : border * border * (3.0 - 2.0 * border);
        // Sampling the empty space at (x + w/2, y + h/2) mod size turns it half a picture round.
        img.Set(x, y, empty.Get((x + w / 2) % w, (y + h / 2) % h));
        img.Add(x, y, Scale(own.Get(x, y), fade));
      }
    Write_Bmp(dir + "Sky_" + name + "_" + faces[f] + ".bmp", img);
  }
}

// Four cloud pictures in a 2 x 2 grid.
void Clouds(const std::string& path, Rgb a, Rgb b, uint32_t seed) {
  Image img(256, 256);
  for (int q = 0; q < 4; ++q) {
    const int ox = (q % 2) * 128, oy = (q / 2) * 128;
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x) {
        // Distance from the quadrant's centre over 64. Past radius 64 the value is zero, so each
        // cloud stays inside its 128-pixel quarter.
        const double d = std::hypot(x - 63.5, y - 63.5) / 64.0;
        // The q * 10 offset gives each quarter different noise.
        const double n = Fractal(x / 24.0 + q * 10, y / 24.0, seed, 4);
        // n * 1.6 − 0.3 cuts off low noise: any n below 0.1875 leaves the pixel black.
        const double v = std::max(0.0, (1 - d) * (n * 1.6 - 0.3));
        img.Set(ox + x, oy + y, Scale(Mix(a, b, n), v));
      }
  }
  Write_Bmp(path, img);
}

}  // namespace

void Generate_Textures(const std::string& root) {
  const std::string dir = root + "Images/";
  // The folder is made before any picture is written into it.
  Make_Folder(dir);
  Write_Bmp(dir + "Hull_Union.bmp", Hull_Texture({0.7, 0.72, 0.78}, {0.2, 0.4, 0.9}, 1));
  Write_Tga(dir + "Hull_Vaskar.tga", Hull_Texture({0.45, 0.25, 0.22}, {0.9, 0.6, 0.1}, 2));
  Write_Bmp(dir + "Hull_Myrrhan.bmp", Hull_Texture({0.6, 0.55, 0.4}, {0.2, 0.6, 0.5}, 3));
  Write_Tga(dir + "Hull_Kelvoid.tga", Rock_Texture({0.35, 0.5, 0.3}, 4));
  Write_Bmp(dir + "Hull_Station.bmp", Hull_Texture({0.55, 0.58, 0.6}, {0.8, 0.8, 0.2}, 5));
  Write_Bmp(dir + "Planet_Terran.bmp", Planet_Texture(0, 31));
  Write_Bmp(dir + "Planet_Desert.bmp", Planet_Texture(1, 32));
  Write_Tga(dir + "Planet_Ice.tga", Planet_Texture(2, 33));
  Write_Bmp(dir + "Planet_Gas.bmp", Planet_Texture(3, 34));
  Write_Jpeg(dir + "Planet_Lava.jpg", Planet_Texture(4, 35), 90);
  {
    Image rings(256, 16);
    for (int x = 0; x < 256; ++x)
      for (int y = 0; y < 16; ++y) rings.Set(x, y, Scale(Rgb{0.8, 0.75, 0.6}, 0.3 + 0.7 * Value_Noise(x / 6.0, 0, 36)));
    Write_Bmp(dir + "Planet_Rings.bmp", rings);
  }
  Write_Bmp(dir + "Star_Yellow.bmp", Star_Texture({1.0, 0.8, 0.3}, 41));
  Write_Bmp(dir + "Star_Red.bmp", Star_Texture({1.0, 0.35, 0.15}, 42));
  Write_Bmp(dir + "Star_Blue.bmp", Star_Texture({0.5, 0.7, 1.0}, 43));
  Write_Bmp(dir + "Rock_Grey.bmp", Rock_Texture({0.55, 0.53, 0.5}, 51));
  Write_Tga(dir + "Rock_Rust.tga", Rock_Texture({0.6, 0.4, 0.3}, 52));
  {
    Image cargo = Hull_Texture({0.5, 0.45, 0.2}, {0.9, 0.1, 0.1}, 53);
    Write_Bmp(dir + "Cargo.bmp", cargo);
    Write_Bmp(dir + "Mine.bmp", Hull_Texture({0.3, 0.3, 0.3}, {0.9, 0.8, 0.1}, 54));
  }
}

void Generate_Effects(const std::string& root) {
  const std::string dir = root + "Images/Effects/";
  Make_Folder(dir);
  Generate_Effect_Sheets(dir);
}

void Generate_Stellar(const std::string& root) {
  const std::string dir = root + "Images/Stellar/";
  Make_Folder(dir);
  // The empty space is built once. It is written as a picture of its own and passed to every sky
  // box as its base.
  const Image empty = Empty_Space();
  Write_Bmp(dir + "SkyboxEmptySpace.bmp", empty);
  Sky_Box(dir, "Blue", {0.2, 0.35, 0.8}, 61, empty);
  Sky_Box(dir, "Red", {0.7, 0.2, 0.15}, 62, empty);
  Sky_Box(dir, "Green", {0.15, 0.6, 0.35}, 63, empty);
  Sky_Box(dir, "Violet", {0.5, 0.2, 0.7}, 64, empty);
  {
    Image stars(256, 256);
    Stars(stars, 66, 120, 1.0);
    Write_Bmp(dir + "BackgroundStars.bmp", stars);
  }
  Clouds(dir + "Nebula_Violet.bmp", {0.5, 0.2, 0.8}, {0.9, 0.5, 0.9}, 71);
  Clouds(dir + "Nebula_Amber.bmp", {0.8, 0.45, 0.1}, {1.0, 0.85, 0.4}, 72);
  Clouds(dir + "Nebula_Teal.bmp", {0.1, 0.5, 0.5}, {0.5, 0.95, 0.85}, 73);
  Clouds(dir + "Warp_Clouds.bmp", {0.2, 0.4, 1.0}, {0.8, 0.9, 1.0}, 74);
  {
    Image centre(256, 256);
    for (int q = 0; q < 4; ++q) {
      // The quadrant centres are at 64 and 192 on each axis.
      const double cx = (q % 2) * 128 + 64, cy = (q / 2) * 128 + 64;
      Glow(centre, cx, cy, 60, {0.3, 0.5, 1.0}, 1.5);
      for (int arm = 0; arm < 3; ++arm)
        for (double s = 0; s < 55; s += 0.5) {
          // Three arms sit 120 degrees apart, and each quadrant is turned a further 30 degrees.
          // The angle grows by s / 18, so by s = 55 an arm has turned about 3 radians into a
          // spiral.
          const double a = arm * 2 * std::numbers::pi / 3 + q * std::numbers::pi / 6 + s / 18.0;
          Glow(centre, cx + s * std::cos(a), cy + s * std::sin(a), 4, Scale(Rgb{0.5, 0.7, 1.0}, 0.06), 1.0);
        }
    }
    Write_Bmp(dir + "Warp_Center.bmp", centre);
  }
}

}  // namespace gen
