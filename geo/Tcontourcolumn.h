// The samples of the contour manager: one column of (y, z) pairs, ordered by y, for each distinct x.
#pragma once

#include <set>

#include "geo/Tpoint.h"

namespace vx {

// One sample of a column: X holds the sample's y and Y its z.
class TPointWrapper {
public:
  TPointWrapper() = default;
  TPointWrapper(const vx::TPoint &p) : Point(p) {}
  TPointWrapper(const double &y, const double &z) : Point(y, z) {}

  // Exact in y, so that every stored y keeps a place of its own.
  bool operator<(const TPointWrapper &other) const { return Point.X < other.Point.X; }
  // Tolerant in y (1e-7, inclusive); z takes no part.
  bool operator==(const TPointWrapper &other) const;

  vx::TPoint Point;
};

class TListOfYzForGivenX {
public:
  explicit TListOfYzForGivenX(const double &x) : GivenX(x), PointCursor(Points.end()) {}
  TListOfYzForGivenX(const TListOfYzForGivenX &other)
      : GivenX(other.GivenX), Points(other.Points), PointCursor(Points.end()) {}
  TListOfYzForGivenX(TListOfYzForGivenX &&other) noexcept
      : GivenX(other.GivenX), Points(std::move(other.Points)), PointCursor(Points.end()) {}
  TListOfYzForGivenX &operator=(const TListOfYzForGivenX &other);
  TListOfYzForGivenX &operator=(TListOfYzForGivenX &&other) noexcept;

  // A sample at exactly the same y replaces the one there.
  void AddYzPoint(const double &y, const double &z);
  void AddYzPoint(const vx::TPoint &yz) { AddYzPoint(yz.X, yz.Y); }
  void RemovePoint(const double &y) { Points.erase(TPointWrapper(y, 0.0)); }
  void RemovePoint(const vx::TPoint &yz) { RemovePoint(yz.X); }
  void ClearAll() { Points.clear(); }

  const vx::TPoint *GetFirstPoint();
  const vx::TPoint *GetNextPoint();  // call GetFirstPoint first
  const vx::TPoint *GetPoint(const int &index) const;
  // The z of the first sample within 1e-7 of y; false, z untouched, when there is none.
  bool GetZ(const double &y, double &z) const;
  int GetPointsCount() const { return static_cast<int>(Points.size()); }

  // Columns compare by x with a tolerance of 1e-7.
  bool operator==(const TListOfYzForGivenX &other) const;
  bool operator<(const TListOfYzForGivenX &other) const;

  double GivenX;
  std::set<TPointWrapper> Points;  // ascending by y

private:
  std::set<TPointWrapper>::const_iterator PointCursor;
};

}  // namespace vx
