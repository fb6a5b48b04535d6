// Destination on the spherical earth: the point a distance (km) away from a start on an initial
// bearing (radians clockwise from north).
#pragma once

#include "geo/Tgeocoord.h"

namespace vx {

void GcCoord(const double& lat, const double& lon, const double& distance, const double& bearing, double& lat2,
             double& lon2);
TGeoCoord GcCoord(const TGeoCoord& from, const double& distance, const double& bearing);
void GcCoord(const TGeoCoord& from, const double& distance, const double& bearing, TGeoCoord& destination);
void GcCoord(const TGeoCoord& from, const double& distance, const double& bearing, double& lat2, double& lon2);
void GcCoord(const double& lat, const double& lon, const double& distance, const double& bearing,
             TGeoCoord& destination);

} // namespace vx
