/*
 * Checks vx::TGeoPolygon, a list of TGeoCoord vertices with a tag and an internal cursor. The
 * tests cover indexing and walking the cursor, and closing or opening a ring through a repeated
 * first vertex. They also cover generating arc points around a centre, point-in-polygon tests,
 * finding a point strictly inside, area and the smallest enclosing radius, and conversion to the
 * GPC clipping form. Polygon() builds test polygons from (lat, lon) radian pairs, and its tag
 * decides the hole flag in the GPC form.
 */
#include "geo/Tgeopolygon.h"

#include "geo/Gccoord.h"
#include "geo/Gcdist.h"
#include "tests/geo/GeoTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <random>
#include <utility>

namespace {

using geotest::Deg;
using geotest::MessageOf;
using std::numbers::pi;

// Vertices as (latitude, longitude) pairs in radians.
vx::TGeoPolygon Polygon(std::initializer_list<std::pair<double, double>> vertices, int tag = 0)
{
  vx::TGeoPolygon polygon;
  polygon.Tag = tag;
  for (const auto& v : vertices)
    polygon.AddCoord(vx::TGeoCoord(v.first, v.second));
  return polygon;
}

TEST(TGeoPolygon, AccessAndCursor)
{
  vx::TGeoPolygon polygon = Polygon({{0.1, 0.1}, {0.2, 0.2}, {0.3, 0.1}}, 1);
  EXPECT_EQ(polygon.GetCoordCount(), 3);
  // operator[] and operator() return the same pointer, and an index outside 0..count-1 yields
  // nullptr rather than throwing.
  EXPECT_EQ(polygon[1]->Lat, 0.2);
  EXPECT_EQ(polygon(2), polygon[2]);
  EXPECT_EQ(polygon[3], nullptr);
  EXPECT_EQ(polygon[-1], nullptr);

  // FirstCoord resets the cursor and NextCoord advances it, returning nullptr past the end and on
  // every later call.
  int walked = 0;
  for (vx::TGeoCoord* c = polygon.FirstCoord(); c; c = polygon.NextCoord())
    ++walked;
  EXPECT_EQ(walked, 3);
  EXPECT_EQ(polygon.NextCoord(), nullptr);

  // The copy constructor keeps the tag as well as the vertices.
  const vx::TGeoPolygon copy(polygon);
  EXPECT_EQ(copy.Tag, 1);
  EXPECT_EQ(copy.GetCoordCount(), 3);

  // RemoveLastCoord returns the vertex that is last after the removal, not the removed one.
  EXPECT_EQ(polygon.RemoveLastCoord(), polygon[1]);
  polygon.Clear();
  EXPECT_EQ(polygon.FirstCoord(), nullptr);
  EXPECT_EQ(polygon.LastCoord(), nullptr);
  // On an empty polygon RemoveLastCoord returns nullptr.
  EXPECT_EQ(polygon.RemoveLastCoord(), nullptr);
}

TEST(TGeoPolygon, OpeningAndClosing)
{
  vx::TGeoPolygon polygon = Polygon({{0.1, 0.1}, {0.2, 0.2}, {0.3, 0.1}});
  // Three distinct vertices read as open; closing appends a copy of the first, and closing again
  // adds nothing.
  EXPECT_FALSE(polygon.GetIsClosedPolygon());
  polygon.SetIsClosedPolygon(true);
  EXPECT_EQ(polygon.GetCoordCount(), 4);
  EXPECT_TRUE(polygon.GetIsClosedPolygon());
  polygon.SetIsClosedPolygon(true);
  EXPECT_EQ(polygon.GetCoordCount(), 4);
  // Opening removes the closing copy.
  polygon.SetIsClosedPolygon(false);
  EXPECT_EQ(polygon.GetCoordCount(), 3);

  // Opening strips every trailing vertex equal to the first, so both repeats of (0.1, 0.1) go and
  // 2 vertices remain.
  vx::TGeoPolygon repeats = Polygon({{0.1, 0.1}, {0.2, 0.2}, {0.1, 0.1}, {0.1, 0.1}});
  repeats.SetIsClosedPolygon(false);
  EXPECT_EQ(repeats.GetCoordCount(), 2);

  // A single vertex and an empty polygon both count as closed; opening the single vertex removes
  // it, since it equals the first.
  vx::TGeoPolygon single = Polygon({{0.1, 0.1}});
  EXPECT_TRUE(single.GetIsClosedPolygon());
  single.SetIsClosedPolygon(false);
  EXPECT_EQ(single.GetCoordCount(), 0);
  EXPECT_TRUE(vx::TGeoPolygon().GetIsClosedPolygon());
}

TEST(TGeoPolygon, ArcPoints)
{
  const vx::TGeoCoord centre(Deg(45), Deg(-73));
  struct Case {
    double start, end, step;
    std::vector<double> bearings;  // degrees
  };
  // Each case gives start, end and step in degrees with the bearings expected. A step landing 0.4
  // degrees short of the end is replaced by the end, while one 1 degree short is kept. 350 to 10
  // runs on through 360 to 370 without wrapping, a start of 370 becomes 10, and equal start and
  // end give one point.
  const Case cases[] = {
    {350, 10, 5, {350, 355, 360, 365, 370}},
    {0, 10.4, 5, {0, 5, 10.4}},
    {0, 11, 5, {0, 5, 10, 11}},
    {30, 30, 5, {30}},
    {370, 20, 5, {10, 15, 20}},
  };
  for (const Case& c : cases) {
    // GenerateArcPoints replaces the seed vertex, so the count and the indices start from 0.
    vx::TGeoPolygon polygon = Polygon({{0.5, 0.5}});
    const int count = polygon.GenerateArcPoints(Deg(c.start), Deg(c.end), 25, centre, c.step);
    ASSERT_EQ(count, static_cast<int>(c.bearings.size())) << c.start << " " << c.end;
    for (int i = 0; i < count; ++i)
      EXPECT_TRUE(*polygon[i] == vx::GcCoord(centre, 25, Deg(c.bearings[i]))) << c.start << " " << i;
  }
  vx::TGeoPolygon polygon;
  polygon.AddArcPoints(0, Deg(10), 25, centre, 5);
  // AddArcPoints appends and returns the total vertex count: the first call adds 0, 5 and 10, and
  // the second brings the total to 6.
  EXPECT_EQ(polygon.AddArcPoints(0, Deg(10), 25, centre, 5), 6);
}

TEST(TGeoPolygon, ArcStepsThatNeverAdvanceRaise)
{
  const vx::TGeoCoord centre(0, 0);
  vx::TGeoPolygon polygon;
  // A zero, negative or NaN step would never advance the bearing, so each is refused with the same
  // message.
  for (double step : {0.0, -5.0, std::nan("")})
    EXPECT_EQ(MessageOf([&] { polygon.AddArcPoints(0, 1, 10, centre, step); }),
              "The step between arc points must be a positive angle.")
        << step;
  // An infinite start bearing is refused as well.
  EXPECT_THROW(polygon.AddArcPoints(INFINITY, 1, 10, centre, 5), Exception);
}

TEST(TGeoPolygon, PointInPolygon)
{
  // A notched shape, (lat, lon) in tenths of a radian below, with a vertex on a tested parallel.
  const vx::TGeoPolygon open = Polygon({{0, 0}, {0, 0.4}, {0.4, 0.4}, {0.2, 0.2}, {0.4, 0}});
  // The closed copy must give the same answers, so the repeated first vertex adds no spurious edge
  // crossing.
  vx::TGeoPolygon closed(open);
  closed.SetIsClosedPolygon(true);
  struct Case {
    double lat, lon;
    bool inside;
  };
  // Coordinates are in tenths of a radian. At latitude 3 the notch edges pass longitudes 1 and 3,
  // so 0.5 and 3.5 are inside and 2 falls in the notch.
  const Case cases[] = {
    {1, 1, true}, {3, 0.5, true}, {3, 2, false}, {3, 3.5, true}, {5, 1, false}, {1, 5, false}, {-1, 1, false},
    // On the parallel of the notch vertex (2, 2): its neighbours both lie above, both edges count.
    {2, 3, true}, {2, 1, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(open.IsGeoCoordInPolygon(vx::TGeoCoord(c.lat * 0.1, c.lon * 0.1)), c.inside) << c.lat << " " << c.lon;
    EXPECT_EQ(closed.IsGeoCoordInPolygon(vx::TGeoCoord(c.lat * 0.1, c.lon * 0.1)), c.inside) << c.lat << " " << c.lon;
  }
  // An empty polygon contains nothing.
  EXPECT_FALSE(vx::TGeoPolygon().IsGeoCoordInPolygon(vx::TGeoCoord(0, 0)));

  // A vertex whose neighbours both lie below its parallel: both edges count, and the parallel stays inside.
  const vx::TGeoPolygon peak = Polygon({{0, 0}, {0.2, 0.2}, {0, 0.4}, {0.4, 0.4}, {0.4, 0}});
  EXPECT_TRUE(peak.IsGeoCoordInPolygon(vx::TGeoCoord(0.2, 0.1)));
  EXPECT_TRUE(peak.IsGeoCoordInPolygon(vx::TGeoCoord(0.2, 0.3)));
  // (1, 2) lies under the peak vertex, between its two falling edges, which is outside.
  EXPECT_FALSE(peak.IsGeoCoordInPolygon(vx::TGeoCoord(0.1, 0.2)));
}

TEST(TGeoPolygon, PointInsideIsStrictlyInside)
{
  // The notch and the C are not convex, so a point that seems central can fall outside; each found
  // point must test inside and match no vertex.
  const std::vector<vx::TGeoPolygon> polygons = {
    Polygon({{0, 0}, {0, 0.1}, {0.1, 0.1}, {0.1, 0}}),                 // a rectangle of parallels and meridians
    Polygon({{0, 0}, {0, 0.1}, {0.1, 0.1}, {0.1, 0}, {0, 0}}),         // the same, closed
    Polygon({{0, 0}, {0.1, 0.05}, {0, 0.1}}),                            // a triangle
    Polygon({{0, 0}, {0, 0.4}, {0.4, 0.4}, {0.2, 0.2}, {0.4, 0}}),      // a notch
    Polygon({{0, 0}, {0.3, 0}, {0.3, 0.1}, {0.1, 0.1}, {0.1, 0.3}, {0.3, 0.3}, {0.3, 0.4}, {0, 0.4}}),  // a C
  };
  for (size_t k = 0; k < polygons.size(); ++k) {
    const vx::TGeoCoord inside = polygons[k].GetGeoCoordInPolygon();
    EXPECT_TRUE(polygons[k].IsGeoCoordInPolygon(inside)) << k;
    for (int i = 0; i < polygons[k].GetCoordCount(); ++i)
      EXPECT_FALSE(*polygons[k][i] == inside) << k;
  }

  // Random star-shaped rings.
  std::mt19937 random(31);
  std::uniform_real_distribution<double> radius(0.01, 0.3);
  std::uniform_int_distribution<int> size(3, 30);
  for (int k = 0; k < 300; ++k) {
    vx::TGeoPolygon polygon;
    const int n = size(random);
    for (int i = 0; i < n; ++i) {
      const double a = 2 * pi * i / n, r = radius(random);
      polygon.AddCoord(vx::TGeoCoord(0.5 + r * std::sin(a), 1 + r * std::cos(a)));
    }
    ASSERT_TRUE(polygon.IsGeoCoordInPolygon(polygon.GetGeoCoordInPolygon())) << k;
  }
}

TEST(TGeoPolygon, PointInsideOfDegenerateOrEmptyPolygons)
{
  const vx::TGeoPolygon single = Polygon({{0.2, 0.3}});
  // A one-vertex polygon gives that vertex as its inside point, while an empty one throws.
  EXPECT_TRUE(single.GetGeoCoordInPolygon() == vx::TGeoCoord(0.2, 0.3));
  EXPECT_EQ(MessageOf([] { vx::TGeoPolygon().GetGeoCoordInPolygon(); }),
            "Cannot find a point inside a polygon that has no points.");
}

TEST(TGeoPolygon, AreaAndSmallestRadius)
{
  // The area is taken on the radian values as plane coordinates and is unsigned: the unit square
  // gives exactly 1 in either winding order.
  EXPECT_EQ(Polygon({{0, 0}, {0, 1}, {1, 1}, {1, 0}}).Area(), 1);
  EXPECT_EQ(Polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).Area(), 1);
  EXPECT_EQ(vx::TGeoPolygon().Area(), 0);

  const vx::TGeoPolygon pair = Polygon({{0.1, 0.2}, {0.1, 0.21}});
  double radius;
  vx::TGeoCoord centre(0, 0);
  // For two points the smallest circle has them as a diameter, so the radius is half their
  // great-circle distance.
  pair.GetSmallestRadius(radius, centre);
  EXPECT_NEAR(radius, vx::GcDist(*pair[0], *pair[1]) / 2, 1e-9);
  // An empty polygon has no circle and throws.
  EXPECT_THROW(vx::TGeoPolygon().GetSmallestRadius(radius, centre), Exception);
}

// The point found halfway between a vertex and an edge uses the edge's longitude exactly as the inside
// test computes it; the other order of the same operations differs here in the last bit.
TEST(TGeoPolygon, PointInsideUsesTheInsideTestsEdgeCrossing)
{
  const vx::TGeoPolygon notched = Polygon({{-1, -1}, {-0.83, 1.04}, {0.66, 0.88}, {1, -1}, {0.25, 0}});
  // This is where the edge from (0.66, 0.88) to (-0.83, 1.04) crosses latitude 0.25, with the
  // ratio taken first and then scaled by the longitude span; the assertion checks that the other
  // order gives a different double.
  const double crossing = 0.88 + (0.25 - 0.66) / (-0.83 - 0.66) * (1.04 - 0.88);
  ASSERT_NE(crossing, 0.88 + (0.25 - 0.66) * (1.04 - 0.88) / (-0.83 - 0.66)) << "the case no longer tells the orders apart";
  const vx::TGeoCoord inside = notched.GetGeoCoordInPolygon();
  // The inside point sits on the parallel of vertex (0.25, 0), halfway to the edge crossing, so
  // its longitude is exactly crossing / 2.
  EXPECT_EQ(inside.Lat, 0.25);
  EXPECT_EQ(inside.Lon, crossing * 0.5);
}

TEST(TGeoPolygon, ClipperForm)
{
  // The GPC form stores x as longitude and y as latitude; the hole flag is 0 for tag 1 and 1 for
  // tags 0 and 2.
  for (const auto& [tag, hole] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{2, 1}}) {
    const vx::TGeoPolygon polygon = Polygon({{0.1, 0.2}, {0.3, 0.4}, {0.5, 0.2}}, tag);
    vx::TGpcPolygonPtr gpc = polygon.GeoPolygon2Gpc();
    ASSERT_EQ(gpc->num_contours, 1);
    EXPECT_EQ(gpc->hole[0], hole);
    ASSERT_EQ(gpc->contour[0].num_vertices, 3);
    EXPECT_EQ(gpc->contour[0].vertex[1].x, 0.4);
    EXPECT_EQ(gpc->contour[0].vertex[1].y, 0.3);
  }
  // An empty polygon still yields a contour at index 0, with no vertices.
  EXPECT_EQ(vx::TGeoPolygon().GeoPolygon2Gpc()->contour[0].num_vertices, 0);
}

} // namespace
