#include "geo/Gcdist.h"

#include "geo/Earthmodel.h"

#include <cmath>

namespace vx {

double GcDist(const TGeoCoord& a, const TGeoCoord& b)
{
  if (a.Lon == b.Lon)
    return a.Lat == b.Lat ? 0.0 : std::fabs(a.Lat - b.Lat) * EarthRadius_km;

  // Extended precision keeps paths of a few metres from rounding to nothing.
  const long double latA = a.Lat, latB = b.Lat;
  const long double dLon = static_cast<long double>(a.Lon) - b.Lon;
  const long double c = std::cos(latA) * std::cos(latB) * std::cos(dLon) + std::sin(latA) * std::sin(latB);
  if (c >= 1.0L)
    return 0.0;
  // Rounding can push the cosine of antipodal points just below -1.
  if (c <= -1.0L)
    return HalfCircumference_km;
  return static_cast<double>(std::acos(c) * EarthRadius_km);
}

double GcDist(const double& latA, const double& lonA, const double& latB, const double& lonB)
{
  return GcDist(TGeoCoord(latA, lonA), TGeoCoord(latB, lonB));
}

} // namespace vx
