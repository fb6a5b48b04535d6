// Initial great-circle bearing from one point to another, clockwise from true north in [0, 2pi].
#pragma once

#include "geo/Tgeocoord.h"

namespace vx {

// distance is in and out: a negative value asks for the great-circle distance, which is computed and
// stored back; zero or more is taken as the known distance between the points.
void GcBear(const TGeoCoord& from, const TGeoCoord& to, double& distance, double& bearing);
double GcBear(const TGeoCoord& from, const TGeoCoord& to, double& distance);
double GcBear(const TGeoCoord& from, const TGeoCoord& to);
// Forward is from -> to, back is to -> from; the distance is shared.
void GcBear(const TGeoCoord& from, const TGeoCoord& to, double& distance, double& forward, double& back);
void GcBear(const double& latA, const double& lonA, const double& latB, const double& lonB, double& distance,
            double& bearing);

} // namespace vx
