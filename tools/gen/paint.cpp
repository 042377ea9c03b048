/*
 * Paints procedural pictures from a deterministic integer hash, so the same seed always gives the
 * same pixels. Hash feeds Lattice values in 0..1, Value_Noise interpolates them smoothly inside
 * each grid cell, and Fractal sums octaves of that noise. Mix and Scale are per-channel colour
 * helpers. Glow and Stars use them to add light onto an Image through Image::Add.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>

namespace gen {
namespace {

uint32_t Hash(int x, int y, uint32_t seed) {
  // Unsigned arithmetic wraps modulo 2^32, so negative coordinates hash without undefined
  // overflow.
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// The low 16 bits divided by 65535 give a value from 0 to 1 inclusive.
double Lattice(int x, int y, uint32_t seed) { return (Hash(x, y, seed) & 0xFFFF) / 65535.0; }

// Smoothstep 3t^2 - 2t^3 has zero slope at t = 0 and t = 1, so cell edges show no creases.
double Smooth(double t) { return t * t * (3 - 2 * t); }

}  // namespace

double Value_Noise(double x, double y, uint32_t seed, int period_x) {
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  const double fx = Smooth(x - x0), fy = Smooth(y - y0);
  // Only x tiles. The double modulo also wraps negatives: with period 4, v = -1 gives ((-1 % 4) +
  // 4) % 4 = 3.
  auto wrap = [&](int v) { return period_x > 0 ? ((v % period_x) + period_x) % period_x : v; };
  const double a = Lattice(wrap(x0), y0, seed), b = Lattice(wrap(x0 + 1), y0, seed);
  const double c = Lattice(wrap(x0), y0 + 1, seed), d = Lattice(wrap(x0 + 1), y0 + 1, seed);
  return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

double Fractal(double x, double y, uint32_t seed, int octaves, int period_x) {
  double sum = 0, amp = 1, total = 0;
  for (int o = 0; o < octaves; ++o) {
    // Each octave gets its own seed (seed + 101·o), doubles the frequency and period and halves
    // the weight. Dividing by the weight total keeps the sum in 0..1; three octaves give a total
    // of 1.75. At least one octave is needed.
    sum += amp * Value_Noise(x, y, seed + uint32_t(o) * 101u, period_x);
    total += amp;
    x *= 2, y *= 2, amp *= 0.5;
    if (period_x > 0) period_x *= 2;
  }
  return sum / total;
}

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb Scale(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }

void Glow(Image& img, double cx, double cy, double radius, Rgb colour, double power) {
  const int x0 = int(cx - radius) - 1, x1 = int(cx + radius) + 1;
  const int y0 = int(cy - radius) - 1, y1 = int(cy + radius) + 1;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // Brightness falls as (1 - d)^power. At half the radius with power 2, a pixel gains a
      // quarter of the colour.
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius;
      if (d >= 1) continue;
      img.Add(x, y, Scale(colour, std::pow(1 - d, power)));
    }
}

void Stars(Image& img, uint32_t seed, int count, double brightness) {
  for (int i = 0; i < count; ++i) {
    // Keys 1 to 4 hash independently, giving each star its x, y, brightness (0.3 to 1 of the
    // requested brightness) and a tint that raises red as it lowers blue.
    const int x = int(Hash(i, 1, seed) % uint32_t(img.Width()));
    const int y = int(Hash(i, 2, seed) % uint32_t(img.Height()));
    const double b = brightness * (0.3 + 0.7 * Lattice(i, 3, seed));
    const double tint = Lattice(i, 4, seed);
    img.Add(x, y, {b * (0.8 + 0.2 * tint), b * 0.9, b * (1.0 - 0.2 * tint)});
  }
}

}  // namespace gen
