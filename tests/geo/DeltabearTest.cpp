/*
 * Tests DeltaBear, which gives the size and direction of the turn from one bearing to another, and
 * PointLineDist. PointLineDist places a point by its distance and bearing from a line's start and
 * reports its distance to that great-circle segment and the nearest point on it. Tables of
 * expected values are checked, along with a sweep that compares the reported distance with GcDist
 * to the nearest point.
 */
#include "geo/Deltabear.h"
#include "geo/Earthmodel.h"
#include "geo/Gccoord.h"
#include "geo/Gcdist.h"
#include "geo/Pointlinedist.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using std::numbers::pi;

TEST(DeltaBear, Table)
{
  struct Case {
    double b1, b2, delta;
    bool clockwise;
  };
  // The delta is the smaller turn. From 0.1 to 2π − 0.1 is 0.2 anticlockwise. From −4 to 4 the raw
  // gap of 8 is more than π, so the turn is 8 − 2π clockwise. Equal bearings give 0, reported as
  // clockwise.
  const Case cases[] = {
    {0.1, 2 * pi - 0.1, 0.2, false},
    {2 * pi - 0.1, 0.1, 0.2, true},
    {1.0, 1.0, 0.0, true},
    {1.0, 2.0, 1.0, true},
    {2.0, 1.0, 1.0, false},
    {0.1 + 4 * pi, 0.3, 0.2, true},
    // Negative bearings are the same directions as their positive turns.
    {-0.1, 0.1, 0.2, true},
    {-4.0, 4.0, 8.0 - 2 * pi, true},
    {4.0, -4.0, 8.0 - 2 * pi, false},
    {-0.5, -0.5 - 4 * pi, 0.0, true},
  };
  for (const Case& c : cases) {
    double delta;
    bool clockwise;
    vx::DeltaBear(c.b1, c.b2, delta, clockwise);
    EXPECT_NEAR(delta, c.delta, 1e-12) << c.b1 << " " << c.b2;
    EXPECT_EQ(clockwise, c.clockwise) << c.b1 << " " << c.b2;
  }
}

TEST(PointLineDist, Table)
{
  const vx::TGeoCoord start(0.5, 0.2);
  const double length = 100, lineBearing = 1.0;
  const vx::TGeoCoord end = vx::GcCoord(start, length, lineBearing);
  struct Case {
    double d, bearing, distance;
    const vx::TGeoCoord* nearest;
  };
  // A null nearest pointer means only the distance is checked; a distance of 0.0000005 counts as
  // the start itself.
  const Case cases[] = {
    {0.0000005, 2.0, 0, &start},  // the point is the start
    {30, 1.0, 0, nullptr},        // on the line
    {130, 1.0, 30, &end},         // on the extension beyond the end
    {30, 1.0 + pi / 2, 30, &start},  // at right angles
    {30, 1.0 + pi, 30, &start},      // behind
  };
  for (const Case& c : cases) {
    double distance;
    vx::TGeoCoord nearest(0, 0);
    vx::PointLineDist(c.d, c.bearing, start, length, lineBearing, distance, nearest);
    EXPECT_NEAR(distance, c.distance, 1e-9) << c.d << " " << c.bearing;
    if (c.nearest) {
      EXPECT_TRUE(nearest == *c.nearest) << c.d << " " << c.bearing;
    }
  }

  // The latitude/longitude form with a line of almost no length leaves the point at its own
  // distance of 10 from the start, with the start as the nearest point.
  double distance, nearLat, nearLon;
  vx::PointLineDist(10, 0, start.Lat, start.Lon, 0.0000005, lineBearing, distance, nearLat, nearLon);
  EXPECT_EQ(distance, 10);
  EXPECT_EQ(nearLat, start.Lat);
}

// Points before, along and beyond the 500 km line on several sides: the reported distance must
// match GcDist to the nearest point, and that point must lie within the line's length.
TEST(PointLineDist, AgreesWithTheDistanceToTheNearestPoint)
{
  const vx::TGeoCoord start(-0.3, 2.9);
  const double length = 500, lineBearing = 0.4;
  for (double d : {50.0, 300.0, 480.0, 700.0}) {
    for (double bearing : {0.0, 0.5, 1.2, 6.0}) {
      const vx::TGeoCoord point = vx::GcCoord(start, d, bearing);
      double distance;
      vx::TGeoCoord nearest(0, 0);
      vx::PointLineDist(d, bearing, start, length, lineBearing, distance, nearest);
      EXPECT_NEAR(distance, vx::GcDist(nearest, point), 1e-6) << d << " " << bearing;
      EXPECT_LE(vx::GcDist(start, nearest), length + 1e-6);
    }
  }
}

} // namespace
