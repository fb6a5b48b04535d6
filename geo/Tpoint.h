// Plane point of two doubles: the vertices, window corners and samples of the contour code.
// Always written vx::TPoint, since the platform has an unrelated integer point of the same name.
#pragma once

#include <cmath>

namespace vx {

class TPoint {
public:
  double X = 0.0;
  double Y = 0.0;

  TPoint() = default;
  TPoint(double x, double y) : X(x), Y(y) {}

  void Set(double x, double y) { X = x; Y = y; }
  void SetX(double x) { X = x; }
  void SetY(double y) { Y = y; }

  double Distance(const TPoint& other) const;

  // Tolerant: two points closer than 1e-7 in both coordinates are the same vertex.
  static constexpr double Tolerance = 1e-7;
  bool operator==(const TPoint& other) const
  {
    return std::fabs(other.X - X) < Tolerance && std::fabs(other.Y - Y) < Tolerance;
  }
  bool operator!=(const TPoint& other) const { return !(*this == other); }
  // Exactly the origin, no tolerance: (0, 0) marks an unset point.
  bool operator!() const { return X == 0.0 && Y == 0.0; }

  TPoint operator+(const TPoint& other) const { return TPoint(X + other.X, Y + other.Y); }
  TPoint operator-(const TPoint& other) const { return TPoint(X - other.X, Y - other.Y); }
  TPoint operator*(const double& s) const { return TPoint(X * s, Y * s); }
  TPoint operator/(const double& s) const { return TPoint(X / s, Y / s); }
};

inline TPoint operator*(const double& s, const TPoint& p) { return TPoint(p.X * s, p.Y * s); }
// Divides the point by the scalar, like p / s: the scalar only stands on the left.
inline TPoint operator/(const double& s, const TPoint& p) { return TPoint(p.X / s, p.Y / s); }

} // namespace vx
