#include "geo/Gcdist.h"

#include "geo/Earthmodel.h"

#include <cmath>

namespace vx {

namespace {

// Within this of +-1 the cosine's last bits are the whole distance (paths under some 9 km, or as close
// to the antipode): there it is formed again in extended precision. Elsewhere doubles lose under a
// micrometre, at a fraction of the cost.
const double ExtendedPrecisionBand = 1e-6;

double DistanceFromCosine(long double c)
{
  if (c >= 1.0L)
    return 0.0;
  // Rounding can push the cosine of antipodal points just below -1.
  if (c <= -1.0L)
    return HalfCircumference_km;
  return static_cast<double>(std::acos(c) * EarthRadius_km);
}

} // namespace

double GcDist(const TGeoCoord& a, const TGeoCoord& b)
{
  if (a.Lon == b.Lon)
    return a.Lat == b.Lat ? 0.0 : std::fabs(a.Lat - b.Lat) * EarthRadius_km;

  const double dLon = a.Lon - b.Lon;
  const double c = std::cos(a.Lat) * std::cos(b.Lat) * std::cos(dLon) + std::sin(a.Lat) * std::sin(b.Lat);
  if (std::fabs(c) < 1.0 - ExtendedPrecisionBand)
    return std::acos(c) * EarthRadius_km;

  if (c > 0) {
    // Short path: 1 - c from half-angle sines keeps every digit of the small difference, and the
    // cosine is rebuilt from it in extended precision for the arc cosine.
    const double sLat = std::sin((a.Lat - b.Lat) / 2), sLon = std::sin(dLon / 2);
    const long double h = static_cast<long double>(sLat) * sLat +
                          static_cast<long double>(std::cos(a.Lat) * std::cos(b.Lat)) * sLon * sLon;
    return DistanceFromCosine(1.0L - 2.0L * h);
  }
  const long double latA = a.Lat, latB = b.Lat;
  const long double dLonL = static_cast<long double>(a.Lon) - b.Lon;
  return DistanceFromCosine(std::cos(latA) * std::cos(latB) * std::cos(dLonL) + std::sin(latA) * std::sin(latB));
}

double GcDist(const double& latA, const double& lonA, const double& latB, const double& lonB)
{
  return GcDist(TGeoCoord(latA, lonA), TGeoCoord(latB, lonB));
}

} // namespace vx
