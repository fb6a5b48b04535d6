/*
 * Steps a start point along a bearing on a flat earth, splitting the distance into north and east
 * kilometres and turning each into radians by the kilometres per degree.
 */
#include "geo/Fcccoord.h"

#include "geo/Earthmodel.h"
#include "geo/Angles.h"

#include <cmath>

namespace vx {

namespace {
const double NegligibleDistance_km = 0.00001;
// Beyond this the factors at the start latitude are no longer good enough over the whole path.
const double MeanLatitudeDistance_km = 100.0;
}

void FccCoord(const TGeoCoord& from, const double& distance, const double& bearing, TGeoCoord& destination)
{
  // Below 0.00001 km, which is 1 cm, the start is copied unchanged.
  if (distance < NegligibleDistance_km) {
    destination.SetLatRadian(from.Lat);
    destination.SetLonRadian(from.Lon);
    return;
  }
  const double b = NormaliseBearing(bearing);
  const double north = std::cos(b) * distance;
  destination.SetLatRadian(from.Lat + north / KmPerDegreeLat(from.Lat) * RadiansPerDegree);
  double m = from.Lat;
  // The first latitude only serves to find the mean latitude m, which then gives both the final
  // latitude and the longitude factor.
  if (distance > MeanLatitudeDistance_km) {
    m = (from.Lat + destination.Lat) / 2;
    destination.SetLatRadian(from.Lat + north / KmPerDegreeLat(m) * RadiansPerDegree);
  }
  const double east = std::sin(b) * distance;
  destination.SetLonRadian(from.Lon + east / KmPerDegreeLon(m) * RadiansPerDegree);
}

TGeoCoord FccCoord(const TGeoCoord& from, const double& distance, const double& bearing)
{
  TGeoCoord destination(from);
  FccCoord(from, distance, bearing, destination);
  return destination;
}

} // namespace vx
