// Flat-earth destination: a distance (km) from a start on a bearing, with kilometres per degree
// taken around the start (or the mean latitude beyond 100 km).
#pragma once

#include "geo/Tgeocoord.h"

namespace vx {

// Not wrapped: a destination beyond a pole or the 180th meridian raises the coordinate range error.
void FccCoord(const TGeoCoord& from, const double& distance, const double& bearing, TGeoCoord& destination);
TGeoCoord FccCoord(const TGeoCoord& from, const double& distance, const double& bearing);

} // namespace vx
