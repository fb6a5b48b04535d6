// Great-circle distance in kilometres on the spherical earth.
#pragma once

#include "geo/Tgeocoord.h"

namespace vx {

double GcDist(const TGeoCoord& a, const TGeoCoord& b);
// The raw numbers go through the checked setters first.
double GcDist(const double& latA, const double& lonA, const double& latB, const double& lonB);

} // namespace vx
