/*
 * Holds one column of samples per x, each column a set of (y, z) pairs ordered exactly by y, with
 * equality tolerant in y for lookups. Samples are added with replacement at the same exact y,
 * walked with a cursor through GetFirstPoint then GetNextPoint, fetched by position, or searched
 * for the z nearest a given y. Columns compare by x within 1e-7, so a sorted sequence of them can
 * be searched tolerantly.
 */
#include "geo/Tcontourcolumn.h"

#include <cmath>

namespace vx {

namespace {
constexpr double Tolerance = 1e-7;
}

bool TPointWrapper::operator==(const TPointWrapper &other) const {
  return std::fabs(Point.X - other.Point.X) <= Tolerance;
}

TListOfYzForGivenX &TListOfYzForGivenX::operator=(const TListOfYzForGivenX &other) {
  if (this != &other) {
    GivenX = other.GivenX;
    Points = other.Points;
    // An iterator into the other object's set cannot serve here, so iteration must restart with
    // GetFirstPoint.
    PointCursor = Points.end();
  }
  return *this;
}

TListOfYzForGivenX &TListOfYzForGivenX::operator=(TListOfYzForGivenX &&other) noexcept {
  if (this != &other) {
    GivenX = other.GivenX;
    Points = std::move(other.Points);
    PointCursor = Points.end();
  }
  return *this;
}

void TListOfYzForGivenX::AddYzPoint(const double &y, const double &z) {
  const TPointWrapper sample(y, z);
  // Insert alone leaves an element of equal y in place, so adding (2, 5) then (2, 7) would keep 5;
  // erasing first keeps 7.
  Points.erase(sample);
  Points.insert(sample);
}

const vx::TPoint *TListOfYzForGivenX::GetFirstPoint() {
  PointCursor = Points.begin();
  return PointCursor == Points.end() ? nullptr : &PointCursor->Point;
}

const vx::TPoint *TListOfYzForGivenX::GetNextPoint() {
  if (PointCursor == Points.end()) return nullptr;
  ++PointCursor;
  return PointCursor == Points.end() ? nullptr : &PointCursor->Point;
}

const vx::TPoint *TListOfYzForGivenX::GetPoint(const int &index) const {
  if (index < 0 || index >= GetPointsCount()) return nullptr;
  auto it = Points.begin();
  // Walks a set node by node, so the cost grows with index.
  std::advance(it, index);
  return &it->Point;
}

bool TListOfYzForGivenX::GetZ(const double &y, double &z) const {
  const TPointWrapper wanted(y, 0.0);
  // Everything within the tolerance lies near [y - tol, y + tol]: walk only there, with room for rounding.
  for (auto it = Points.lower_bound(TPointWrapper(y - 2 * Tolerance, 0.0)); it != Points.end(); ++it) {
    if (*it == wanted) {
      z = it->Point.Y;
      return true;
    }
    // Samples beyond y plus twice the tolerance cannot match, so the walk stops there.
    if (it->Point.X > y + 2 * Tolerance) break;
  }
  return false;
}

bool TListOfYzForGivenX::operator==(const TListOfYzForGivenX &other) const {
  return std::fabs(GivenX - other.GivenX) <= Tolerance;
}

bool TListOfYzForGivenX::operator<(const TListOfYzForGivenX &other) const {
  // Values within the tolerance are equivalent: neither 1.0 nor 1.00000005 is less than the other.
  return GivenX < other.GivenX && std::fabs(GivenX - other.GivenX) > Tolerance;
}

}  // namespace vx
