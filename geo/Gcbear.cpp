/*
 * Finds the initial great-circle bearing by the spherical law of cosines on the arc s between the
 * points, after first settling the same-meridian and polar cases, which the formula cannot
 * resolve.
 */
#include "geo/Gcbear.h"

#include "geo/Earthmodel.h"
#include "geo/Gcdist.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vx {

namespace {
const double PoleTolerance = 1e-10;
}

void GcBear(const TGeoCoord& from, const TGeoCoord& to, double& distance, double& bearing)
{
  using std::numbers::pi;
  if (distance < 0)
    distance = GcDist(from, to);

  // Cases are tried in order: coincident points, then the same meridian (north unless heading to a
  // lower latitude), then each pole as start or end, all within 1e-10 rad.
  if (distance == 0)
    bearing = 0;
  else if (std::fabs(from.Lon - to.Lon) < PoleTolerance)
    bearing = from.Lat <= to.Lat ? 0 : pi;
  else if (std::fabs(from.Lat - pi / 2) < PoleTolerance)
    bearing = pi;
  else if (std::fabs(from.Lat + pi / 2) < PoleTolerance)
    bearing = 0;
  else if (std::fabs(to.Lat - pi / 2) < PoleTolerance)
    bearing = 0;
  else if (std::fabs(to.Lat + pi / 2) < PoleTolerance)
    bearing = pi;
  else {
    const double s = distance * InvEarthRadius_km;
    // The bearing's cosine is (sin lat2 - cos s sin lat1) / (sin s cos lat1); it is clamped
    // because rounding can leave it just outside [-1, 1].
    const double numerator = std::sin(to.Lat) - std::cos(s) * std::sin(from.Lat);
    const double denominator = std::sin(s) * std::cos(from.Lat);
    double cosine;
    if (denominator == 0)
      cosine = numerator > 0 ? 1.0 : -1.0;
    else
      cosine = std::clamp(numerator / denominator, -1.0, 1.0);
    bearing = std::acos(cosine);
    // acos only gives 0 to pi, so when the target lies west, where sin(lon1 - lon2) > 0, the
    // bearing is mirrored to 2pi - bearing.
    if (std::sin(from.Lon - to.Lon) > 0)
      bearing = 2 * pi - bearing;
  }
}

double GcBear(const TGeoCoord& from, const TGeoCoord& to, double& distance)
{
  double bearing;
  GcBear(from, to, distance, bearing);
  return bearing;
}

double GcBear(const TGeoCoord& from, const TGeoCoord& to)
{
  double distance = -1;
  return GcBear(from, to, distance);
}

void GcBear(const TGeoCoord& from, const TGeoCoord& to, double& distance, double& forward, double& back)
{
  GcBear(from, to, distance, forward);
  // The first call has already set distance, so the back bearing reuses it instead of computing it
  // again.
  GcBear(to, from, distance, back);
}

void GcBear(const double& latA, const double& lonA, const double& latB, const double& lonB, double& distance,
            double& bearing)
{
  GcBear(TGeoCoord(latA, lonA), TGeoCoord(latB, lonB), distance, bearing);
}

} // namespace vx
