// Linear interpolation between two abscissae: of a value, of a plane point, and over a periodic
// abscissa such as an azimuth.
#pragma once

#include "geo/Tpoint.h"

namespace vx {

// Equal abscissae give the mean of the two ordinates; outside [x1, x2] the line extrapolates.
double Interp(double x, double x1, double y1, double x2, double y2);

// Each point is followed by its abscissa. An infinite x1 stands for a point at the far end.
vx::TPoint Interp(double x, const vx::TPoint& p1, double x1, const vx::TPoint& p2, double x2);

// Abscissae wrap into [0, period]; the result is truncated toward zero to a whole number.
double InterpCirc(double x, double x1, double y1, double x2, double y2, double period);

} // namespace vx
