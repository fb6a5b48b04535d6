// Segment between two plane points: one traced piece of an iso-line.
#pragma once

#include "geo/Tpoint.h"

namespace vx {

class TLine {
public:
  vx::TPoint P1;
  vx::TPoint P2;

  TLine() = default;
  TLine(const vx::TPoint& p1, const vx::TPoint& p2) : P1(p1), P2(p2) {}
  TLine(double x1, double y1, double x2, double y2) : P1(x1, y1), P2(x2, y2) {}
  TLine(const TLine&) = default;
  TLine& operator=(const TLine&) = default;
  virtual ~TLine() = default;

  // Both ends unset.
  bool operator!() const { return !P1 && !P2; }
  // Segments have no direction: the ends may come in either order.
  bool operator==(const TLine& other) const;
};

} // namespace vx
