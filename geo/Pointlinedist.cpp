/*
 * Measures how far a point lies from a great-circle segment on a sphere of the earth's radius, and
 * finds the nearest point of that segment. Both the point and the segment are given as distance
 * and bearing from the segment's start. Cases are picked from the angle between the two bearings:
 * behind the start, along the line, within the segment's span, or past its end. The nearest point
 * is found by walking the along-track distance from the start with GcCoord.
 */
#include "geo/Pointlinedist.h"

#include "geo/Deltabear.h"
#include "geo/Earthmodel.h"
#include "geo/Gccoord.h"

#include <cmath>
#include <numbers>

namespace vx {

namespace {
const double Negligible = 1e-6;
}

void PointLineDist(const double& d, const double& bearingToPoint, const TGeoCoord& lineStart,
                   const double& lineLength, const double& lineBearing, double& distance, TGeoCoord& nearest)
{
  using std::numbers::pi;
  // A point at the start or a segment of no length leaves the start as the nearest point; the
  // distance is then 0 or d.
  if (d <= Negligible || lineLength <= Negligible) {
    distance = d <= Negligible ? 0.0 : d;
    nearest = lineStart;
    return;
  }
  double delta;
  bool clockwise;
  DeltaBear(lineBearing, bearingToPoint, delta, clockwise);
  if (delta >= pi / 2) {
    // Behind the start: the start is the nearest point of the segment.
    distance = d;
    nearest = lineStart;
    return;
  }

  double along;
  if (delta <= Negligible) {
    along = d <= lineLength ? d : lineLength;
    // On the line itself: 0 within the segment, otherwise the overshoot. Example: d = 12,
    // lineLength = 10 gives along 10 and distance 2.
    distance = d <= lineLength ? 0.0 : d - lineLength;
  } else {
    const double angleD = d * InvEarthRadius_km;
    // Along-track and cross-track distances come from the right spherical triangle with hypotenuse
    // angleD and angle delta at the start.
    along = std::atan(std::tan(angleD) * std::cos(delta)) * EarthRadius_km;
    if (along <= lineLength) {
      distance = std::asin(std::sin(delta) * std::sin(angleD)) * EarthRadius_km;
    } else {
      // Past the end: measure from the end of the segment.
      along = lineLength;
      const double angleL = lineLength * InvEarthRadius_km;
      // Spherical law of cosines between the segment's end and the point; clamping c keeps acos
      // inside its domain.
      const double c = std::cos(angleD) * std::cos(angleL) + std::sin(angleD) * std::sin(angleL) * std::cos(delta);
      if (c >= 1)
        distance = 0.0;
      else if (c <= -1)
        distance = HalfCircumference_km;
      else
        distance = std::acos(c) * EarthRadius_km;
    }
  }
  GcCoord(lineStart, along, lineBearing, nearest);
}

void PointLineDist(const double& d, const double& bearingToPoint, const double& lineLat, const double& lineLon,
                   const double& lineLength, const double& lineBearing, double& distance, double& nearLat,
                   double& nearLon)
{
  const TGeoCoord start(lineLat, lineLon);
  // Starts as the segment's start so the overload always has a valid coordinate to overwrite.
  TGeoCoord nearest(start);
  PointLineDist(d, bearingToPoint, start, lineLength, lineBearing, distance, nearest);
  nearLat = nearest.Lat;
  nearLon = nearest.Lon;
}

} // namespace vx
