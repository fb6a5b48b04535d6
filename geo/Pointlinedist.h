// Distance from a point to a great-circle segment, both given from the segment's start: the point d km
// away on bearingToPoint, the segment lineLength km long on lineBearing.
#pragma once

#include "geo/Tgeocoord.h"

namespace vx {

void PointLineDist(const double& d, const double& bearingToPoint, const double& lineLat, const double& lineLon,
                   const double& lineLength, const double& lineBearing, double& distance, double& nearLat,
                   double& nearLon);
void PointLineDist(const double& d, const double& bearingToPoint, const TGeoCoord& lineStart,
                   const double& lineLength, const double& lineBearing, double& distance, TGeoCoord& nearest);

} // namespace vx
