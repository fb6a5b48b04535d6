/*
 * Checks TSmallestCircle, which finds the smallest circle on the earth enclosing coordinates added
 * by pointer, through the solution case it reports: 0 for one point, 1 for two, 2 when a third
 * lies in the two-point circle, 3 when one lies outside, and a case 4 that random sets must reach.
 * Expected circles come from direct geometry: the two-point midpoint, a flat-earth centre for
 * close pairs, a vector circumcircle for acute triangles, and a brute-force search for the
 * furthest pair. Distances are kilometres, so 1e-3 tolerances allow a metre.
 */
#include "geo/Tsmallestcircle.h"

#include "geo/Earthmodel.h"
#include "geo/Fcccoord.h"
#include "geo/Gcbear.h"
#include "geo/Gccoord.h"
#include "geo/Gcdist.h"
#include "tests/geo/GeoTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

using geotest::Deg;
using geotest::MessageOf;
using std::numbers::pi;

using TVec = std::array<double, 3>;

TVec ToVec(const vx::TGeoCoord& p)
{
  // Unit vector for a latitude and longitude in radians, with z along the polar axis.
  return {std::cos(p.Lat) * std::cos(p.Lon), std::cos(p.Lat) * std::sin(p.Lon), std::sin(p.Lat)};
}

TVec Minus(const TVec& a, const TVec& b)
{
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

// Circumcircle on the sphere: its pole is the normal of the plane through the three points.
void CircumcircleByVectors(const vx::TGeoCoord& a, const vx::TGeoCoord& b, const vx::TGeoCoord& c,
                           double& radius, vx::TGeoCoord& centre)
{
  const TVec u = Minus(ToVec(b), ToVec(a)), v = Minus(ToVec(c), ToVec(a));
  // The cross product of two chords from a is normal to the plane through all three points, and
  // that plane cuts the sphere in their circumcircle.
  TVec n = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
  const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  for (double& x : n)
    x /= len;
  const TVec pa = ToVec(a);
  // Of the circle's two opposite poles, keep the one on a's side; the other would give the
  // antipodal centre and a radius spanning the rest of the great circle.
  if (n[0] * pa[0] + n[1] * pa[1] + n[2] * pa[2] < 0)
    for (double& x : n)
      x = -x;
  centre = vx::TGeoCoord(std::asin(n[2]), std::atan2(n[1], n[0]));
  radius = vx::GcDist(centre, a);
}

struct TCircleFixture {
  std::vector<vx::TGeoCoord> Coords;
  vx::TSmallestCircle Circle;
  double Radius = 0;
  vx::TGeoCoord Centre{0, 0};

  // Add takes addresses of Coords elements, so after Coords is reassigned the list is cleared and
  // rebuilt before solving.
  void Solve()
  {
    Circle.ClearList();
    for (const vx::TGeoCoord& c : Coords)
      Circle.Add(&c);
    Circle.GetSmallestRadius(Radius, Centre);
  }
};

TEST(TSmallestCircle, NoPoints)
{
  vx::TSmallestCircle circle;
  double radius;
  vx::TGeoCoord centre(0, 0);
  // With no points GetSmallestRadius raises, and the test compares the exact message text.
  EXPECT_EQ(MessageOf([&] { circle.GetSmallestRadius(radius, centre); }),
            "Error in class TSmallestCircle:\n\n  No Geographical Data Point Defined.\n");
}

TEST(TSmallestCircle, OneAndTwoPoints)
{
  TCircleFixture f;
  f.Coords = {vx::TGeoCoord(0.5, 0.5)};
  f.Solve();
  EXPECT_EQ(f.Circle.SolutionCase, 0);
  EXPECT_EQ(f.Circle.FurthestIndex1, 0);
  EXPECT_EQ(f.Radius, 0);
  EXPECT_TRUE(f.Centre == f.Coords[0]);

  const vx::TGeoCoord a(Deg(45), Deg(-73));
  // The second point is 100 km due north of a, so the centre is expected 50 km north of a.
  f.Coords = {a, vx::GcCoord(a, 100, 0)};
  f.Solve();
  EXPECT_EQ(f.Circle.SolutionCase, 1);
  EXPECT_NEAR(f.Radius, 50, 1e-9);
  EXPECT_TRUE(f.Centre == vx::GcCoord(a, 50, 0));

  // Close points: the centre comes from the flat earth.
  f.Coords = {a, vx::GcCoord(a, 0.8, 1.0)};
  f.Solve();
  EXPECT_NEAR(f.Radius, 0.4, 1e-9);
  // For a 0.8 km pair the test demands exact equality with FccCoord along the great-circle
  // bearing, so the class must take this flat path for close pairs.
  const vx::TGeoCoord flat = vx::FccCoord(a, f.Radius, vx::GcBear(f.Coords[0], f.Coords[1]));
  EXPECT_EQ(f.Centre.Lat, flat.Lat);
  EXPECT_EQ(f.Centre.Lon, flat.Lon);
}

TEST(TSmallestCircle, ThirdPointInsideOrWithinAMetre)
{
  const vx::TGeoCoord a(0.2, 0.3);
  TCircleFixture f;
  // The third point is 50 km from a at bearing 0.2, near the middle of the 100 km diameter, so it
  // is inside and OutsideIndex1 stays -1.
  f.Coords = {a, vx::GcCoord(a, 100, 0), vx::GcCoord(a, 50, 0.2)};
  f.Solve();
  EXPECT_EQ(f.Circle.SolutionCase, 2);
  EXPECT_EQ(f.Circle.OutsideIndex1, -1);

  // Half a metre beyond the circle does not count as outside.
  const vx::TGeoCoord centre = vx::GcCoord(a, 50, 0);
  // Due east of the centre, 50.0005 km is 0.5 m past the radius and still gives case 2, while
  // 50.002 km, 2 m past, gives case 3 with the third point reported outside.
  f.Coords[2] = vx::GcCoord(centre, 50.0005, pi / 2);
  f.Solve();
  EXPECT_EQ(f.Circle.SolutionCase, 2);
  f.Coords[2] = vx::GcCoord(centre, 50.002, pi / 2);
  f.Solve();
  EXPECT_EQ(f.Circle.SolutionCase, 3);
  EXPECT_EQ(f.Circle.OutsideIndex1, 2);
}

TEST(TSmallestCircle, AcuteTrianglesGiveTheirCircumcircle)
{
  std::mt19937 random(17);
  std::uniform_real_distribution<double> lat(-1.2, 1.2), lon(-3, 3), offset(0.2, 2.5), size(1, 2000);
  int tried = 0;
  for (int i = 0; i < 400; ++i) {
    // Three points on a circle, no arc between neighbours reaching half a turn: an acute triangle.
    const vx::TGeoCoord middle(lat(random), lon(random));
    const double r = size(random), b0 = offset(random);
    const double b1 = b0 + offset(random), b2 = b1 + offset(random);
    // Each bearing gap lies in 0.2..2.5, and the span must lie between pi + 0.2 and 2 pi - 0.3, so
    // the closing gap of 2 pi minus the span also lies between 0.3 and pi - 0.2.
    if (b2 - b0 < pi + 0.2 || b2 - b0 > 2 * pi - 0.3)
      continue;
    TCircleFixture f;
    f.Coords = {vx::GcCoord(middle, r, b0), vx::GcCoord(middle, r, b1), vx::GcCoord(middle, r, b2)};
    f.Solve();
    double radius;
    vx::TGeoCoord centre(0, 0);
    CircumcircleByVectors(f.Coords[0], f.Coords[1], f.Coords[2], radius, centre);
    ++tried;
    ASSERT_EQ(f.Circle.SolutionCase, 3) << i;
    ASSERT_NEAR(f.Radius, radius, 1e-3) << i;
    ASSERT_LT(vx::GcDist(f.Centre, centre), 1e-3) << i;
    for (const vx::TGeoCoord& p : f.Coords)
      ASSERT_NEAR(vx::GcDist(f.Centre, p), f.Radius, 1e-3) << i;
  }
  // Ensures the filter above leaves enough triangles for the check to mean something.
  EXPECT_GT(tried, 50);
}

TEST(TSmallestCircle, EveryPointInsideOnRandomSets)
{
  std::mt19937 random(23);
  std::uniform_real_distribution<double> lat(-1.3, 1.3), lon(-3, 3), bearing(0, 2 * pi), spread(0.1, 300);
  std::uniform_int_distribution<int> size(3, 60);
  int widened = 0;
  for (int i = 0; i < 300; ++i) {
    const vx::TGeoCoord middle(lat(random), lon(random));
    const double extent = spread(random);
    std::uniform_real_distribution<double> distance(0, extent);
    TCircleFixture f;
    const int n = size(random);
    for (int k = 0; k < n; ++k)
      f.Coords.push_back(vx::GcCoord(middle, distance(random), bearing(random)));
    f.Solve();
    widened += f.Circle.SolutionCase == 4;
    for (const vx::TGeoCoord& p : f.Coords)
      ASSERT_LE(vx::GcDist(f.Centre, p), f.Radius + 0.001) << i;
    // Every point lies within extent of middle, so a circle of that radius about middle would
    // enclose them all; the one found may exceed it by at most a fifth.
    ASSERT_LE(f.Radius, extent * 1.2) << i;
  }
  EXPECT_GT(widened, 0);
}

TEST(TSmallestCircle, CallersList)
{
  const vx::TGeoCoord a(0.1, 0.1), b(0.2, 0.2);
  TList list;
  list.Add(const_cast<vx::TGeoCoord*>(&a));
  vx::TSmallestCircle circle(&list);
  // Built on the caller's list, the circle adds into it: Add returns the new count, and the
  // caller's list grows with it.
  EXPECT_EQ(circle.Add(&b), 2);
  EXPECT_EQ(list.Count(), 2);
  double radius;
  vx::TGeoCoord centre(0, 0);
  circle.GetSmallestRadius(radius, centre);
  EXPECT_EQ(circle.SolutionCase, 1);
  EXPECT_NEAR(radius, vx::GcDist(a, b) / 2, 1e-9);
  circle.ClearList();
  // ClearList empties the caller's list in place, and the test expects OwnedList to be null
  // afterwards.
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(circle.OwnedList, nullptr);
}

} // namespace

// The pair, and so the circle and its case, must be the one the search over every pair finds, ties going
// to the first pair in order, on sets of every shape.
TEST(TSmallestCircle, FurthestPairAsTheSearchOverEveryPair)
{
  enum TShape { kClustered, kHemisphere, kGreatCircle, kDuplicates, kAntipodes, kFew, kShapeCount };
  const char* names[] = {"clustered", "hemisphere", "great circle", "duplicates", "antipodes", "few"};
  int sets = 0;
  for (int shape = 0; shape < kShapeCount; ++shape) {
    SCOPED_TRACE(names[shape]);
    for (unsigned seed = 1; seed <= 50; ++seed, ++sets) {
      // seed * 7 + shape never repeats, because shape stays below 7.
      std::mt19937 random(seed * 7 + shape);
      std::uniform_real_distribution<double> unit(0, 1);
      // The few shape takes 1, 2 or 3 points from seed % 3, and the others take 20 to 399.
      const int count = shape == kFew ? 1 + static_cast<int>(seed % 3) : 20 + static_cast<int>(unit(random) * 380);
      const vx::TGeoCoord origin(Deg(unit(random) * 160 - 80), Deg(unit(random) * 360 - 180));
      const double tilt = unit(random) * 2 * pi;
      TCircleFixture f;
      for (int k = 0; k < count; ++k) {
        switch (shape) {
          case kClustered:
            // Cubing the uniform draw crowds points close to origin, all within 40 km.
            f.Coords.push_back(vx::GcCoord(origin, std::pow(unit(random), 3) * 40, unit(random) * 2 * pi));
            break;
          case kHemisphere:
            // With the cosine of the angular distance uniform, points spread evenly over the
            // hemisphere around origin.
            f.Coords.push_back(vx::GcCoord(origin, std::acos(unit(random)) * vx::EarthRadius_km, unit(random) * 2 * pi));
            break;
          case kGreatCircle:
            // All points lie on one bearing, up to 1.999 half circumferences out, so they cover
            // nearly a whole great circle and the furthest pair can be almost antipodal.
            f.Coords.push_back(vx::GcCoord(origin, unit(random) * vx::HalfCircumference_km * 1.999, tilt));
            break;
          case kDuplicates:
            // A handful of places, each many times over: every furthest distance comes in many ties.
            f.Coords.push_back(vx::GcCoord(origin, 25 * static_cast<int>(unit(random) * 4), pi / 2 * static_cast<int>(unit(random) * 4)));
            break;
          case kAntipodes: {
            const vx::TGeoCoord p = vx::GcCoord(origin, unit(random) * 0.01, unit(random) * 2 * pi);
            // Odd k takes p and even k its antipode: the latitude is negated and the longitude
            // turned half a turn, staying within -pi..pi.
            f.Coords.push_back(k % 2 ? p : vx::TGeoCoord(-p.Lat, p.Lon + (p.Lon > 0 ? -pi : pi)));
            break;
          }
          default:
            f.Coords.push_back(vx::GcCoord(origin, unit(random) * 3000, unit(random) * 2 * pi));
        }
      }
      int first = -1, second = -1;
      double best = -1;
      for (int i = 0; i + 1 < count; ++i)
        for (int j = i + 1; j < count; ++j)
          if (const double d = vx::GcDist(f.Coords[i], f.Coords[j]); d > best)
            best = d, first = i, second = j;
      f.Solve();
      // Solve still runs on a single point, but there is no pair to compare.
      if (count == 1)
        continue;
      ASSERT_EQ(f.Circle.FurthestIndex1, first) << "seed " << seed << ", " << count << " points";
      ASSERT_EQ(f.Circle.FurthestIndex2, second) << "seed " << seed << ", " << count << " points";
    }
  }
  // Six shapes times fifty seeds give 300 sets.
  EXPECT_GE(sets, 300);
}
