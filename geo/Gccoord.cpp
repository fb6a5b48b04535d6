#include "geo/Gccoord.h"

#include "geo/Angles.h"
#include "geo/Earthmodel.h"

#include <cmath>
#include <numbers>

namespace vx {

namespace {

using std::numbers::pi;

const double PoleCosine = 1e-6;

// True when a path of s radians of arc has passed through the far pole an odd number of times, i.e.
// s lies in [pi, 2pi) modulo whole turns. Paths go through a pole along a meridian and come out on the
// opposite one.
bool EndsOnOppositeMeridian(double s)
{
  long double halfTurns = std::fmod(static_cast<long double>(s) * (1.0L / std::numbers::pi_v<long double>), 2.0L);
  if (halfTurns < 0)
    halfTurns += 2.0L;
  return halfTurns >= 1.0L;
}

double OppositeMeridian(double lon)
{
  return lon > 0 ? lon - pi : lon + pi;
}

} // namespace

void GcCoord(const double& lat, const double& lon, const double& distance, const double& bearing, double& lat2,
             double& lon2)
{
  if (distance == 0) {
    lat2 = lat;
    lon2 = lon;
    return;
  }
  const double b = NormaliseBearing(bearing);
  const double s = distance * InvEarthRadius_km;
  const double sinS = std::sin(s), cosS = std::cos(s), sinLat = std::sin(lat), cosLat = std::cos(lat);
  const double c = std::cos(b) * sinS * cosLat + sinLat * cosS;
  const double latTo = c >= 1 ? pi / 2 : (c <= -1 ? -pi / 2 : std::asin(c));

  double lonTo;
  if (std::fabs(cosLat) < PoleCosine || std::fabs(std::cos(latTo)) < PoleCosine) {
    // From (or to) a pole the path runs along the start meridian.
    lonTo = EndsOnOppositeMeridian(s) ? OppositeMeridian(lon) : lon;
  } else {
    // The two-argument arc tangent keeps the east-west offset of a path of a few metres, which an
    // arc cosine of a cosine next to 1 rounds away, and takes the side from the signs of the bearing
    // and of the distance, so that paths beyond half a turn or backwards end on the right side.
    lonTo = lon + std::atan2(std::sin(b) * sinS * cosLat, cosS - sinLat * c);
  }
  lat2 = latTo;
  lon2 = WrapLongitude(lonTo);
}

TGeoCoord GcCoord(const TGeoCoord& from, const double& distance, const double& bearing)
{
  TGeoCoord destination(from);
  GcCoord(from, distance, bearing, destination);
  return destination;
}

void GcCoord(const TGeoCoord& from, const double& distance, const double& bearing, TGeoCoord& destination)
{
  double lat2, lon2;
  GcCoord(from.Lat, from.Lon, distance, bearing, lat2, lon2);
  destination.SetLatRadian(lat2);
  destination.SetLonRadian(lon2);
}

void GcCoord(const TGeoCoord& from, const double& distance, const double& bearing, double& lat2, double& lon2)
{
  GcCoord(from.Lat, from.Lon, distance, bearing, lat2, lon2);
}

void GcCoord(const double& lat, const double& lon, const double& distance, const double& bearing,
             TGeoCoord& destination)
{
  GcCoord(TGeoCoord(lat, lon), distance, bearing, destination);
}

} // namespace vx
