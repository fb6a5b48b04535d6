// One sample of a radiation pattern: an angle in degrees and the gain measured there.
#pragma once

#include <iosfwd>

namespace vx {

class TPolarPoint {
public:
  // Two angles closer than this stand for the same direction.
  static constexpr double AngleTolerance = 0.0001;

  TPolarPoint() = default;
  TPolarPoint(double angle, double value) : FAngle(angle), FValue(value) {}

  double GetAngle() const { return FAngle; }
  double GetValue() const { return FValue; }
  // Brings the angle into [0, 360).
  void SetAngle(double angle);
  void SetValue(double value) { FValue = value; }

  // Same direction: angles within the tolerance; the values do not count.
  bool operator==(const TPolarPoint& other) const;
  // Strictly before, by more than the tolerance.
  bool operator<(const TPolarPoint& other) const;

private:
  double FAngle = 0.0;
  double FValue = 0.0;
};

std::wostream& operator<<(std::wostream& os, const TPolarPoint& point);
// Leaves the stream throwing on failbit and badbit, so that a bad number stops a whole file read.
std::wistream& operator>>(std::wistream& is, TPolarPoint& point);

}  // namespace vx
