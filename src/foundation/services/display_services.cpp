/*
 * Plane geometry for the display: the heading takes asin of the vertical share of the distance and
 * picks its quadrant from the signs of dx and dy.
 */
#include "foundation/services/display_services.h"

#include <cmath>
#include <numbers>

double TDisplay_Services::Angle_Between(double x1, double y1, double x2, double y2) {
    constexpr double pi = std::numbers::pi;
    const double dx = x2 - x1, dy = y2 - y1;
    const double r = std::hypot(dx, dy);
    // The quotient can round a hair above 1 on axis-aligned directions.
    const double a = r == 0 ? 0.0 : std::asin(std::fmin(1.0, std::fabs(dy) / r));
    // From (0,0) to (1,1), a is pi/4, so this gives 7 pi/4.
    if (dx >= 0) return dy >= 0 ? 3 * pi / 2 + a : 3 * pi / 2 - a;
    return dy >= 0 ? pi / 2 - a : pi / 2 + a;
}

double TDisplay_Services::Distance_2D(double x1, double y1, double x2, double y2) {
    return std::hypot(x1 - x2, y1 - y2);
}
