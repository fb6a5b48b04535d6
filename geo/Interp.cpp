#include "geo/Interp.h"

#include <cmath>

namespace vx {

double Interp(double x, double x1, double y1, double x2, double y2)
{
  if (x1 == x2)
    return (y1 + y2) * 0.5;
  return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

namespace {

// Negative values come up into [0, period); values above the period come down into (0, period],
// so a value equal to the period stays. Done with remainders so that a huge or infinite abscissa
// cannot keep us subtracting periods for ever.
double WrapIntoPeriod(double v, double period)
{
  if (v < 0.0) {
    v = std::fmod(v, period);
    if (v < 0.0)
      v += period;
  }
  if (v > period) {
    v = std::fmod(v, period);
    if (v == 0.0)
      v = period;
  }
  return v;
}

} // namespace

double InterpCirc(double x, double x1, double y1, double x2, double y2, double period)
{
  if (x1 == x2 || y1 == y2)
    return std::trunc(y1);

  x = WrapIntoPeriod(x, period);
  x1 = WrapIntoPeriod(x1, period);
  x2 = WrapIntoPeriod(x2, period);

  // Two abscissae a whole number of periods apart are one angle: there is no bracket to
  // interpolate in, so take the mean as the plain form does for equal abscissae.
  if (x1 == x2)
    return std::trunc((y1 + y2) * 0.5);

  double xl = x1, yl = y1, xh = x2, yh = y2;
  if (!(x1 < x2)) {
    xl = x2; yl = y2; xh = x1; yh = y1;
  }
  if (x < xl)
    xh -= period;
  else if (x > xh)
    xl += period;
  return std::trunc(yl + (x - xl) * (yh - yl) / (xh - xl));
}

} // namespace vx
