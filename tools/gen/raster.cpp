/*
 * Draws hard-edged shapes by testing each pixel centre (x + 0.5, y + 0.5) inside a bounding box
 * and setting the pixels that pass with Image::Set. Nothing is blended, so a filled area stays one
 * colour. Fill_Disc is Fill_Ring with no inner hole. Fill_Polygon scans rows using crossings and
 * the even-odd rule. Bevel and Vertical_Blend are built from Fill_Rect, whose far edges are
 * exclusive.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "paint.h"

namespace gen {

// An inner radius of -1 lets every distance, including 0 at the centre, pass the d > inner test.
void Fill_Disc(Image& img, double cx, double cy, double radius, Rgb c) { Fill_Ring(img, cx, cy, -1, radius, c); }

void Fill_Ring(Image& img, double cx, double cy, double inner, double outer, Rgb c) {
  for (int y = int(std::floor(cy - outer)); y <= int(std::ceil(cy + outer)); ++y)
    for (int x = int(std::floor(cx - outer)); x <= int(std::ceil(cx + outer)); ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      // The inner edge is exclusive and the outer edge inclusive, so two rings that share a radius
      // never set the same pixel.
      if (d <= outer && d > inner) img.Set(x, y, c);
    }
}

void Thick_Line(Image& img, Point a, Point b, double width, Rgb c) {
  const double half = width / 2, dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  const int x0 = int(std::floor(std::min(a.x, b.x) - half)), x1 = int(std::ceil(std::max(a.x, b.x) + half));
  const int y0 = int(std::floor(std::min(a.y, b.y) - half)), y1 = int(std::ceil(std::max(a.y, b.y) + half));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const double px = x + 0.5 - a.x, py = y + 0.5 - a.y;
      // Clamping the projection to the segment rounds both ends into half-discs. A zero-length
      // segment draws a disc.
      const double t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0, 1.0) : 0.0;
      if (std::hypot(px - t * dx, py - t * dy) <= half) img.Set(x, y, c);
    }
}

void Fill_Polygon(Image& img, std::span<const Point> p, Rgb c) {
  if (p.size() < 3) return;
  double top = p[0].y, bottom = p[0].y;
  for (const Point& q : p) top = std::min(top, q.y), bottom = std::max(bottom, q.y);
  std::vector<double> cuts;
  for (int y = int(std::floor(top)); y <= int(std::ceil(bottom)); ++y) {
    const double sy = y + 0.5;
    cuts.clear();
    for (size_t i = 0; i < p.size(); ++i) {
      const Point& a = p[i];
      const Point& b = p[(i + 1) % p.size()];
      // The half-open test counts a vertex that lies exactly on the sample row once and skips
      // horizontal edges. This also guarantees that b.y - a.y is nonzero in the division.
      if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) cuts.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(cuts.begin(), cuts.end());
    // Pixels are filled between each pair of sorted crossings when their centre lies in [cut, next
    // cut). With cuts 2.3 and 5.0, x runs from ceil(1.8) = 2 up to 4, because 5.5 is not below
    // 5.0.
    for (size_t i = 0; i + 1 < cuts.size(); i += 2)
      for (int x = int(std::ceil(cuts[i] - 0.5)); x + 0.5 < cuts[i + 1]; ++x) img.Set(x, y, c);
  }
}

void Bevel(Image& img, int x0, int y0, int x1, int y1, Rgb light, Rgb dark, bool raised) {
  const Rgb a = raised ? light : dark, b = raised ? dark : light;
  // The top row and left column take colour a; the bottom row and right column, drawn afterwards,
  // take colour b. The right column starts one row down, so the top-right pixel keeps a and the
  // bottom-left pixel becomes b.
  img.Fill_Rect(x0, y0, x1, y0 + 1, a);
  img.Fill_Rect(x0, y0, x0 + 1, y1, a);
  img.Fill_Rect(x0, y1 - 1, x1, y1, b);
  img.Fill_Rect(x1 - 1, y0 + 1, x1, y1, b);
}

void Vertical_Blend(Image& img, int x0, int y0, int x1, int y1, Rgb top, Rgb bottom) {
  // The divisor is the height minus one, so the last row gets exactly Bottom. With y0 = 0 and y1 =
  // 5, t runs 0, 0.25, 0.5, 0.75, 1. The max avoids dividing by zero for a one-row fill.
  const int h = std::max(1, y1 - y0 - 1);
  for (int y = y0; y < y1; ++y) img.Fill_Rect(x0, y, x1, y + 1, Mix(top, bottom, double(y - y0) / h));
}

}  // namespace gen
