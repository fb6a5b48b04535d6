#include "geo/Tpoint.h"

#include <cmath>

namespace vx {

namespace {
const double PointTolerance = 1e-7;
}

double TPoint::Distance(const TPoint& other) const
{
  const double dx = X - other.X;
  const double dy = Y - other.Y;
  return std::sqrt(dx * dx + dy * dy);
}

bool TPoint::operator==(const TPoint& other) const
{
  return std::fabs(other.X - X) < PointTolerance && std::fabs(other.Y - Y) < PointTolerance;
}

TPoint operator*(const double& s, const TPoint& p)
{
  return TPoint(p.X * s, p.Y * s);
}

TPoint operator/(const double& s, const TPoint& p)
{
  return TPoint(p.X / s, p.Y / s);
}

} // namespace vx
