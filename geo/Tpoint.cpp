/*
 * Euclidean distance between points: root of the summed squared coordinate differences.
 */
#include "geo/Tpoint.h"

#include <cmath>

namespace vx {

double TPoint::Distance(const TPoint& other) const
{
  const double dx = X - other.X;
  const double dy = Y - other.Y;
  return std::sqrt(dx * dx + dy * dy);
}

} // namespace vx
