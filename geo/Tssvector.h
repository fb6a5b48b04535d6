// Vector of one to three dimensions for the polyline simplification: the difference of two points.
#pragma once

#include "geo/Tsspoint.h"

#include <cmath>

namespace vx::ss {

class TSsVector : public TSsPoint {
public:
  using TSsPoint::TSsPoint;
  TSsVector() = default;

  TSsVector operator-() const;
  // Two-dimensional perpendicular (-y, x).
  TSsVector operator~();
  TSsVector operator+(TSsVector w) const;
  TSsVector operator-(TSsVector w) const;
  double operator*(TSsVector w) const;  // dot product
  double operator|(TSsVector w);        // two-dimensional cross product
  TSsVector operator^(TSsVector w) const;  // three-dimensional cross product

  TSsVector& operator*=(double c);
  TSsVector& operator/=(double c);
  TSsVector& operator+=(TSsVector w);
  TSsVector& operator-=(TSsVector w);
  TSsVector& operator^=(TSsVector w);

  double len() const { return std::sqrt(x * x + y * y + z * z); }
  double len2() const { return x * x + y * y + z * z; }
  void normalize();

private:
  TSsVector& Replace(const TSsVector& v);
};

} // namespace vx::ss
