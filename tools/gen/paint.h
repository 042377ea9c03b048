// Painting helpers for the generated pictures: smooth noise, blends and soft discs.
#pragma once

#include <cstdint>

#include "image_writer.h"

namespace gen {

// Smooth value noise in 0..1, tiling with the given period (in cells) along x.
double Value_Noise(double x, double y, uint32_t seed, int period_x = 0);
// Several octaves of value noise, 0..1.
double Fractal(double x, double y, uint32_t seed, int octaves, int period_x = 0);
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Scale(Rgb a, double k);
// Adds a soft glowing disc (brightness falls with the distance) centred at (cx, cy).
void Glow(Image& img, double cx, double cy, double radius, Rgb colour, double power = 2.0);
// Scatters single-pixel stars.
void Stars(Image& img, uint32_t seed, int count, double brightness);

}  // namespace gen
