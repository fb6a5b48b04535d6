// Linear interpolation between two abscissae: of a value, of a plane point, and over a periodic
// abscissa such as an azimuth.
#pragma once

#include <cmath>

#include "geo/Tpoint.h"

namespace vx {

// Equal abscissae give the mean of the two ordinates; outside [x1, x2] the line extrapolates.
double Interp(double x, double x1, double y1, double x2, double y2);

// Each point is followed by its abscissa. An infinite x1 stands for a point at the far end. Inline: the
// contour tracing calls it for nearly every vertex it makes.
inline vx::TPoint Interp(double x, const vx::TPoint& p1, double x1, const vx::TPoint& p2, double x2)
{
  if (x1 == x2)
    return (p1 + p2) / 2.0;
  if (std::isinf(x1))
    return (std::isinf(x) || std::isinf(x2)) ? p1 : p2;
  return p1 + ((x - x1) * (p2 - p1)) / (x2 - x1);
}

// Abscissae wrap into [0, period]; the result is truncated toward zero to a whole number.
double InterpCirc(double x, double x1, double y1, double x2, double y2, double period);

} // namespace vx
