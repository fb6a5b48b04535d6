// The smallest angle between two bearings, and whether turning the short way from the first to the
// second is clockwise.
#pragma once

namespace vx {

// Bearings may be any number of turns away from [0, 2pi), negative ones included.
void DeltaBear(const double& bearing1, const double& bearing2, double& delta, bool& clockwise);

} // namespace vx
