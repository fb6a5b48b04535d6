#include "geo/Deltabear.h"

#include <cmath>
#include <numbers>

namespace vx {

namespace {

using std::numbers::pi;

// Into [0, 2pi): a negative bearing must not keep its sign, or the short way comes out reversed.
double BearingInOneTurn(double bearing)
{
  double a = std::fmod(bearing, 2 * pi);
  if (a < 0)
    a += 2 * pi;
  if (a >= 2 * pi)
    a = 0;
  return a;
}

} // namespace

void DeltaBear(const double& bearing1, const double& bearing2, double& delta, bool& clockwise)
{
  const double a = BearingInOneTurn(bearing1);
  const double b = BearingInOneTurn(bearing2);
  delta = std::fabs(b - a);
  clockwise = true;
  if (delta > pi) {
    delta = 2 * pi - delta;
    if (a < b)
      clockwise = false;
  } else if (a > b) {
    clockwise = false;
  }
}

} // namespace vx
