// Polyline simplification: vertex reduction followed by the recursive Douglas-Peucker algorithm.
#pragma once

#include "geo/Tsspoint.h"

namespace vx::ss {

// The stretch of polyline that the Douglas-Peucker step measures its points against.
struct Segment {
  TSsPoint P0;  // start
  TSsPoint P1;  // end
};

// Writes the kept points of v[0..n-1], in order, to result (room for n points) and returns how many
// there are. The first and last points are always kept; nothing is written when n < 1.
int poly_simplify(double tolerance, const TSsPoint* v, int n, TSsPoint* result);

} // namespace vx::ss
