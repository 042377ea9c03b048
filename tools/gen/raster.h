// Flat 2D drawing on a picture: discs, rings, thick lines, polygons, bevels and wells. Every shape
// is either fully set or left alone per pixel, so flat areas stay exactly one colour.
#pragma once

#include <initializer_list>
#include <span>

#include "image_writer.h"

namespace gen {

struct Point {
  double x = 0, y = 0;
};

// Pixels whose centre lies within Radius of (cx, cy).
void Fill_Disc(Image& img, double cx, double cy, double radius, Rgb c);
// Pixels whose centre lies between Inner and Outer from (cx, cy).
void Fill_Ring(Image& img, double cx, double cy, double inner, double outer, Rgb c);
// Pixels whose centre lies within Width / 2 of the segment A-B.
void Thick_Line(Image& img, Point a, Point b, double width, Rgb c);
// Pixels whose centre lies inside the polygon (even-odd rule).
void Fill_Polygon(Image& img, std::span<const Point> points, Rgb c);
inline void Fill_Polygon(Image& img, std::initializer_list<Point> points, Rgb c) {
  Fill_Polygon(img, std::span<const Point>(points.begin(), points.size()), c);
}
// A one-pixel bevel round (x0, y0)-(x1, y1), x1 and y1 exclusive: light top and left when raised.
void Bevel(Image& img, int x0, int y0, int x1, int y1, Rgb light, Rgb dark, bool raised);
// Fills the rectangle with a vertical blend from Top to Bottom.
void Vertical_Blend(Image& img, int x0, int y0, int x1, int y1, Rgb top, Rgb bottom);

}  // namespace gen
