#include "simulation/objects/heading.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double Heading_Two_Pi = 2.0 * std::numbers::pi;
}

double Wrap_Heading(double h) {
    // Inside a turn, or a turn either side of one, a single step is what fmod gives: a turn
    // taken from one within two is exact, one added to a negative within a turn rounds as below.
    if (h >= 0.0) {
        if (h < Heading_Two_Pi) return h;
        if (h < 2.0 * Heading_Two_Pi) return h - Heading_Two_Pi;
    } else if (h > -Heading_Two_Pi) {
        h += Heading_Two_Pi;
        return h < Heading_Two_Pi ? h : 0.0;
    }
    if (!std::isfinite(h)) return 0.0;
    h = std::fmod(h, Heading_Two_Pi);  // exact, for a heading of any size
    if (h < 0.0) h += Heading_Two_Pi;
    // Rounding can land exactly on a whole turn.
    if (h >= Heading_Two_Pi || h < 0.0) h = 0.0;
    return h;
}

double Short_Heading_Difference(double heading, double goal) {
    double d = goal - heading;
    if (std::fabs(d) > std::numbers::pi) d = (Heading_Two_Pi - std::fabs(d)) * (d > 0.0 ? -1.0 : 1.0);
    return d;
}

double Turn_Toward_Heading(double heading, double goal, double step) {
    const double d = Short_Heading_Difference(heading, goal);
    if (std::fabs(d) <= step) return goal;
    return d > 0.0 ? heading + step : heading - step;
}
