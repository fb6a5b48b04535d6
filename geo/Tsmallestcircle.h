// A small circle on the sphere enclosing a set of geographic points: the circle on the two points
// furthest apart, then the circumcircle of the triangle with the worst point outside, then the radius
// widened to the worst point still outside. Records which of these gave the answer.
#pragma once

#include "geo/Tgeocoord.h"
#include "platform/rtl/List.h"

#include <memory>

namespace vx {

class TSmallestCircle {
public:
  std::unique_ptr<TList> OwnedList;  // only when we made the list ourselves
  TList* Points;                     // pointers to the caller's vx::TGeoCoord values
  int FurthestIndex1 = -1;
  int FurthestIndex2 = -1;
  int OutsideIndex1 = -1;  // worst point outside the circle on the furthest pair
  int OutsideIndex2 = -1;  // worst point outside the second circle
  // 0 one point, 1 two points, 2 circle on the furthest pair, 3 circumcircle, 4 radius widened.
  int SolutionCase = -1;

  TSmallestCircle();
  explicit TSmallestCircle(TList* points);
  TSmallestCircle(const TSmallestCircle&) = delete;
  TSmallestCircle& operator=(const TSmallestCircle&) = delete;

  void ClearList();
  int Add(const TGeoCoord* point);
  int GetListCount() const;

  // Raises when there are no points. Radius in km.
  void GetSmallestRadius(double& radius, TGeoCoord& centre);
  // The pair furthest apart, the first in order on a tie, as the search over every pair finds it.
  void GetThe2FurthestApartPoints(TGeoCoord& a, TGeoCoord& b, double& radius, TGeoCoord& centre);
  // The point furthest outside the circle by more than a metre, or -1.
  int GetIndexOfWorstPointOutside(const double& radius, const TGeoCoord& centre) const;
  // False, with the outputs untouched, when the three points give no usable circumcircle.
  bool CalculateSphericalTriangleCircumcirle(const TGeoCoord& a, const TGeoCoord& b, const TGeoCoord& c,
                                             double& radius, TGeoCoord& centre) const;

private:
  const TGeoCoord& Point(int index) const;
};

} // namespace vx
