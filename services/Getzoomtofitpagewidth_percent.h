// The zoom at which a report preview shows a whole US Letter page width on the screen, by the
// screen's width and resolution (taken from Screen).
#pragma once

namespace vx {

// Orientation 0 is portrait, 1 landscape. Screens 800, 1024, 1152 and 1280 pixels wide have their
// own figures (one set at 120 pixels per inch, one for every other resolution); any other width, or
// another orientation value, gives 100.
double GetZoomToFitPageWidth_percent(const int& orientation);

}  // namespace vx
