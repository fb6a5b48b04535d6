/*
 * Finds the enclosing circle in up to three stages, each run only while some point still lies more
 * than a metre outside the current circle. The first stage is the circle on the furthest pair. The
 * second is the circumcircle of that pair and the worst point outside. The third widens the radius
 * to the next worst point. GetSmallestRadius drives the stages, and each call writes the index
 * fields so that a caller can see which points set the answer. Points come either from a list this
 * object owns or from a caller's list held by pointer.
 */
#include "geo/Tsmallestcircle.h"

#include "geo/Deltabear.h"
#include "geo/Earthmodel.h"
#include "geo/Fcccoord.h"
#include "geo/Furthestpair.h"
#include "geo/Gcbear.h"
#include "geo/Gccoord.h"
#include "geo/Gcdist.h"
#include "platform/rtl/Exception.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace vx {

namespace {
// One metre in km. It is the margin a point must exceed to count as outside, and the tolerance for
// the circumcentre's distance to the third point.
const double Outside_km = 0.001;
// Below this the flat earth places the centre more precisely than the sphere.
const double FlatEarthRadius_km = 0.5;
} // namespace

// OwnedList is declared before Points, so it is built first and get() already returns the new
// list.
TSmallestCircle::TSmallestCircle() : OwnedList(std::make_unique<TList>()), Points(OwnedList.get()) {}

// The list is not owned here; it must outlive every call that reads Points.
TSmallestCircle::TSmallestCircle(TList* points) : Points(points) {}

void TSmallestCircle::ClearList()
{
  Points->Clear();
}

int TSmallestCircle::Add(const TGeoCoord* point)
{
  Points->Add(const_cast<TGeoCoord*>(point));
  return Points->Count();
}

int TSmallestCircle::GetListCount() const
{
  return Points->Count();
}

const TGeoCoord& TSmallestCircle::Point(int index) const
{
  return *static_cast<const TGeoCoord*>(Points->Get(index));
}

void TSmallestCircle::GetSmallestRadius(double& radius, TGeoCoord& centre)
{
  // Clearing the indices here means every index field describes only this call.
  FurthestIndex1 = FurthestIndex2 = OutsideIndex1 = OutsideIndex2 = -1;
  const int count = GetListCount();
  if (count == 0)
    throw Exception(L"Error in class TSmallestCircle:\n\n  No Geographical Data Point Defined.\n");
  if (count == 1) {
    SolutionCase = 0;
    FurthestIndex1 = 0;
    radius = 0;
    centre = Point(0);
    return;
  }

  TGeoCoord a(0, 0), b(0, 0);
  // With exactly two points the furthest pair is those two, so the half-way circle is already the
  // answer.
  GetThe2FurthestApartPoints(a, b, radius, centre);
  if (count == 2) {
    SolutionCase = 1;
    return;
  }
  OutsideIndex1 = GetIndexOfWorstPointOutside(radius, centre);
  if (OutsideIndex1 == -1) {
    SolutionCase = 2;
    return;
  }
  // On failure, radius and centre still hold the furthest-pair circle, and the next check measures
  // against it.
  if (CalculateSphericalTriangleCircumcirle(a, b, Point(OutsideIndex1), radius, centre))
    SolutionCase = 3;
  OutsideIndex2 = GetIndexOfWorstPointOutside(radius, centre);
  if (OutsideIndex2 == -1)
    return;
  SolutionCase = 4;
  // The centre is kept and only the radius grows to reach the worst remaining point.
  radius = GcDist(centre, Point(OutsideIndex2));
}

void TSmallestCircle::GetThe2FurthestApartPoints(TGeoCoord& a, TGeoCoord& b, double& radius, TGeoCoord& centre)
{
  std::vector<const TGeoCoord*> points(GetListCount());
  for (int k = 0; k < GetListCount(); ++k)
    points[k] = &Point(k);
  double best;
  FurthestApartPair(points, FurthestIndex1, FurthestIndex2, best);
  a = Point(FurthestIndex1);
  b = Point(FurthestIndex2);
  double distance = best;
  const double bearing = GcBear(a, b, distance);
  // The centre lies half-way along the path from a toward b. For points 3 km apart the radius is
  // 1.5 km and GcCoord places the centre. For points 0.8 km apart the radius is 0.4 km, which is
  // below 0.5, so FccCoord places it.
  radius = distance * 0.5;
  if (radius < FlatEarthRadius_km)
    FccCoord(a, radius, bearing, centre);
  else
    GcCoord(a, radius, bearing, centre);
}

int TSmallestCircle::GetIndexOfWorstPointOutside(const double& radius, const TGeoCoord& centre) const
{
  double worst = -1;
  int index = -1;
  const int count = GetListCount();
  for (int i = 0; i < count; ++i) {
    const double d = GcDist(centre, Point(i));
    // Example with radius 10 km: a point at 10.0005 km is not outside, one at 10.002 is. Since
    // worst starts at -1, the first outside point is always taken.
    if (radius + Outside_km < d && d > worst + Outside_km) {
      worst = d;
      index = i;
    }
  }
  return index;
}

bool TSmallestCircle::CalculateSphericalTriangleCircumcirle(const TGeoCoord& a, const TGeoCoord& b,
                                                            const TGeoCoord& c, double& radius,
                                                            TGeoCoord& centre) const
{
  using std::numbers::pi;
  double dAB = -1, dAC = -1, dBC = -1;
  double bAB, bAC, bBA, bBC, bCA, bCB;
  // Bearings in both directions along each side give the interior angle at every vertex through
  // DeltaBear.
  GcBear(a, b, dAB, bAB);
  GcBear(b, a, dAB, bBA);
  GcBear(a, c, dAC, bAC);
  GcBear(c, a, dAC, bCA);
  GcBear(b, c, dBC, bBC);
  GcBear(c, b, dBC, bCB);

  const double sideC = dAB * InvEarthRadius_km;

  double angleA, angleB, angleC;
  bool clockwiseA, ignored;
  // clockwiseA tells on which side of AB the point C lies, and so which way to turn from AB toward
  // the centre.
  DeltaBear(bAB, bAC, angleA, clockwiseA);
  DeltaBear(bBA, bBC, angleB, ignored);
  DeltaBear(bCA, bCB, angleC, ignored);
  // Half the spherical excess, E/2.
  const double excess = (angleA + angleB + angleC - pi) * 0.5;

  // Angular circumradius t from tan t = tan(c/2) / sin(C - E/2).
  const double t = std::atan2(std::tan(sideC * 0.5), std::sin(angleC - excess));
  const double radius_km = t * EarthRadius_km;
  // The centre O with A and B forms an isosceles triangle with sides t, t and c; s is its
  // half-perimeter. That triangle only exists when 2t is at least c.
  const double s = (sideC + t + t) * 0.5;
  if (s == 0 || t + t < sideC || sideC == 0)
    return false;

  // A negative square (the centre's half-angle beyond half a turn) has no bearing to offer.
  const double q2 = std::sin(s) * std::sin(s - t) / (std::sin(sideC) * std::sin(t));
  // The negated comparison also rejects NaN.
  if (!(q2 >= 0))
    return false;
  const double q = std::sqrt(q2);
  // A q that rounding pushes to 1 or above means a zero angle, so the centre lies on AB itself.
  const double alpha = q >= 1 ? 0 : 2 * std::acos(q);

  double bearing;
  // The turn from AB's bearing goes toward C's side, and the result is wrapped back into the range
  // 0 to 2π.
  if (clockwiseA) {
    bearing = bAB + alpha;
    while (bearing > 2 * pi)
      bearing -= 2 * pi;
  } else {
    bearing = bAB - alpha;
    while (bearing < 0)
      bearing += 2 * pi;
  }

  const TGeoCoord o = GcCoord(a, radius_km, bearing);
  // The centre must also be within a metre of the right distance from C. The negated test also
  // rejects NaN.
  if (!(std::fabs(GcDist(o, c) - radius_km) < Outside_km))
    return false;
  centre = o;
  radius = radius_km;
  return true;
}

} // namespace vx
