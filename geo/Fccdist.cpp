/*
 * Finds the flat-earth distance: latitude and longitude differences in radians become degrees,
 * then kilometres by the factors at the mean latitude, and the two are combined by Pythagoras.
 */
#include "geo/Fccdist.h"

#include "geo/Earthmodel.h"

#include <cmath>

namespace vx {

double FccDist(const TGeoCoord& a, const TGeoCoord& b)
{
  const double m = (a.Lat + b.Lat) / 2;
  const double north = (a.Lat - b.Lat) * KmPerDegreeLat(m) * DegreesPerRadian;
  const double east = (a.Lon - b.Lon) * KmPerDegreeLon(m) * DegreesPerRadian;
  return std::sqrt(north * north + east * east);
}

double FccDist(const double& latA, const double& lonA, const double& latB, const double& lonB)
{
  return FccDist(TGeoCoord(latA, lonA), TGeoCoord(latB, lonB));
}

} // namespace vx
