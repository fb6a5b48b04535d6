// Bringing bearings and longitudes back into their ranges by whole turns.
#pragma once

namespace vx {

// Into [0, 2pi]: negative bearings come up by whole turns, larger ones down (exactly 2pi stays).
double NormaliseBearing(double bearing);
// Into [-pi, pi] by whole turns, the side taken from the sign; exactly +-pi stay.
double WrapLongitude(double lon);

} // namespace vx
