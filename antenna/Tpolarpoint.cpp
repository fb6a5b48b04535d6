// One sample of a radiation pattern.
#include "antenna/Tpolarpoint.h"

#include <cmath>
#include <istream>
#include <ostream>

namespace vx {

void TPolarPoint::SetAngle(double angle) {
  // fmod rather than steps of 360: a huge angle would never come into range by steps. An infinite
  // or NaN angle has no direction at all and is kept as it is.
  if (!std::isfinite(angle)) {
    FAngle = angle;
    return;
  }
  angle = std::fmod(angle, 360.0);
  if (angle < 0.0) angle += 360.0;
  // A tiny negative angle rounds up to 360 when 360 is added.
  if (angle >= 360.0) angle = 0.0;
  FAngle = angle;
}

bool TPolarPoint::operator==(const TPolarPoint& other) const {
  return std::fabs(FAngle - other.FAngle) < AngleTolerance;
}

bool TPolarPoint::operator<(const TPolarPoint& other) const {
  return other.FAngle - FAngle >= AngleTolerance;
}

std::wostream& operator<<(std::wostream& os, const TPolarPoint& point) {
  return os << point.GetAngle() << L' ' << point.GetValue();
}

std::wistream& operator>>(std::wistream& is, TPolarPoint& point) {
  is.exceptions(std::ios::failbit | std::ios::badbit);
  double angle = 0.0;
  double value = 0.0;
  is >> angle >> value;
  point = TPolarPoint(angle, value);
  return is;
}

}  // namespace vx
