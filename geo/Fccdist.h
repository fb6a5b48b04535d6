// Flat-earth distance in kilometres, with kilometres per degree taken at the mean latitude.
#pragma once

#include "geo/Tgeocoord.h"

namespace vx {

// The longitude difference is used as it is, without wrapping across the 180th meridian.
double FccDist(const TGeoCoord& a, const TGeoCoord& b);
double FccDist(const double& latA, const double& lonA, const double& latB, const double& lonB);

} // namespace vx
