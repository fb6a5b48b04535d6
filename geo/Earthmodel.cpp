/*
 * Turns nautical miles per degree, given as cosine series in latitude m, into kilometres; at the
 * equator one degree of latitude is about 110.55 km.
 */
#include "geo/Earthmodel.h"

#include <cmath>

namespace vx {

namespace {
const double KmPerNauticalMile = 1.852;
}

double KmPerDegreeLat(double m)
{
  return (60.0 - 0.3058796 * std::cos(2.0 * m)) * KmPerNauticalMile;
}

double KmPerDegreeLon(double m)
{
  return (60.1592 * std::cos(m) - 0.0512696 * std::cos(3.0 * m)) * KmPerNauticalMile;
}

} // namespace vx
