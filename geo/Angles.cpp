/*
 * Wraps bearings and longitudes into their ranges by removing whole turns.
 */
#include "geo/Angles.h"

#include <cmath>
#include <numbers>

namespace vx {

using std::numbers::pi;

double NormaliseBearing(double bearing)
{
  if (bearing < 0)
    bearing = std::fmod(bearing, 2 * pi) + 2 * pi;
  if (bearing > 2 * pi)
    bearing = std::fmod(bearing, 2 * pi);
  return bearing;
}

double WrapLongitude(double lon)
{
  double t = std::fabs(lon);
  if (t > pi)
    t -= 2 * pi * std::ceil((t - pi) / (2 * pi));
  return lon < 0 ? -t : t;
}

} // namespace vx
