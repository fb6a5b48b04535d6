/*
 * Checks vx::TGeoPolygonList, a list of TGeoPolygon. It builds polygons from the contours of a
 * TContoursManager placed around an origin, optionally filling the gap between a contour's ends
 * with arc points. The tests also cover clipping polygons and lists with the GPC operations,
 * conversion to and from the GPC form with tags and holes, ownership of added polygons and the
 * cursor, and simplification through a Lambert projection. The helpers build contours from
 * (azimuth in degrees, distance in km) points and rectangles from a corner in degrees, and measure
 * area in square degrees.
 */
#include "geo/Tgeopolygonlist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geo/Deltabear.h"
#include "geo/Earthmodel.h"
#include "geo/Fcccoord.h"
#include "geo/Projlam.h"
#include "geo/Tcontoursmanager.h"
#include "platform/rtl/Exception.h"

using vx::TContoursManager;
using vx::TGeoCoord;
using vx::TGeoPolygon;
using vx::TGeoPolygonList;
using vx::TGpcPolygonPtr;
using vx::TLine;
using namespace vx::gpc;

namespace {

// Radians per degree, turning the degree figures below into radians.
const double Deg = vx::RadiansPerDegree;
const TGeoCoord Origin(45 * Deg, -75 * Deg);

// One contour through the given (azimuth in degrees, distance in km) points, in order.
void AddContour(TContoursManager &m, const std::vector<vx::TPoint> &points, double level = 1) {
  // Each consecutive pair of points becomes one line at the given level, so n points give n - 1
  // lines.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) m.AddLineToContour(TLine(points[i], points[i + 1]), level, false);
}

// A rectangle in degrees from its corner (lat, lon).
TGeoPolygon Rectangle(double lat, double lon, double height, double width, int tag = 1) {
  TGeoPolygon p;
  p.Tag = tag;
  // The corners go (lat, lon), (lat, lon + width), (lat + height, lon + width), (lat + height,
  // lon), forming an open four-vertex ring.
  for (const auto &[dLat, dLon] : {std::pair{0.0, 0.0}, {0.0, width}, {height, width}, {height, 0.0}})
    p.AddCoord(TGeoCoord((lat + dLat) * Deg, (lon + dLon) * Deg));
  return p;
}

TGeoPolygon Square(double lat, double lon, double side, int tag = 1) { return Rectangle(lat, lon, side, side, tag); }

// Area comes in squared radians, so dividing by Deg squared gives square degrees.
double AreaInSquareDegrees(const TGeoPolygon &p) { return p.Area() / (Deg * Deg); }

}  // namespace

TEST(TGeoPolygonList, FromContoursWithTheGapFilled) {
  TContoursManager m;
  // The contour stops at 325 degrees instead of returning to 0, which leaves a 35-degree gap.
  AddContour(m, {{0, 60}, {90, 50}, {180, 45}, {325, 40}});
  ASSERT_EQ(m.GetContoursCount(), 1);
  // Each following argument shows its effect in the tests: closing, the tag 7, gap filling, the
  // minimum gap to fill, and the arc step.
  TGeoPolygonList list(Origin, m, false, 7, true, 10 * Deg, 10 * Deg);
  ASSERT_EQ(list.GetPolygonCount(), 1);
  TGeoPolygon &p = *list[0];
  EXPECT_EQ(p.Tag, 7);
  ASSERT_EQ(p.GetCoordCount(), 7);
  EXPECT_EQ(*p[0], vx::FccCoord(Origin, 60, 0));
  EXPECT_EQ(*p[3], vx::FccCoord(Origin, 40, 325 * Deg));
  // The filled points step 10 degrees from 325, and their distances rise toward the 60 km of the
  // first vertex; none is added at 0, where the first vertex already lies.
  const double filled[][2] = {{335, 45}, {345, 51}, {355, 57}};
  for (int k = 0; k < 3; ++k) EXPECT_EQ(*p[4 + k], vx::FccCoord(Origin, filled[k][1], filled[k][0] * Deg)) << k;

  // Closing adds a copy of the first vertex, giving 8.
  TGeoPolygonList closed(Origin, m, true, 1, true, 10 * Deg, 10 * Deg);
  EXPECT_EQ(closed[0]->GetCoordCount(), 8);
  EXPECT_TRUE(closed[0]->GetIsClosedPolygon());

  double gap = 0;
  bool clockwise = false;
  // DeltaBear gives the angle from 325 degrees round to 0, which then serves as the minimum gap.
  vx::DeltaBear(325 * Deg, 0, gap, clockwise);
  TGeoPolygonList exact(Origin, m, false, 1, true, gap, 10 * Deg);
  EXPECT_EQ(exact[0]->GetCoordCount(), 4) << "a gap equal to the minimum is not filled";
}

TEST(TGeoPolygonList, FromContoursFailures) {
  TContoursManager none;
  // A manager with no contours gives no polygons.
  EXPECT_EQ(TGeoPolygonList(Origin, none, true, 1, true, 0, 10 * Deg).GetPolygonCount(), 0);

  TContoursManager m;
  AddContour(m, {{0, 60}, {180, 50}});
  // With filling on, a zero, negative or NaN step raises.
  for (double step : {0.0, -1.0, double(NAN)})
    EXPECT_THROW(TGeoPolygonList(Origin, m, false, 1, true, 0, step), Exception) << step;
  EXPECT_EQ(TGeoPolygonList(Origin, m, false, 1, false, 0, 0).GetPolygonCount(), 1) << "no filling, no step needed";

  AddContour(m, {{0, 5000}, {10, 6000}}, 2);  // beyond the pole
  // Even with filling off, a point that cannot be placed makes construction throw.
  EXPECT_THROW(TGeoPolygonList(Origin, m, false, 1, false, 0, 0), Exception);
}

TEST(TGeoPolygonList, ClipByAreaAndMembership) {
  TGeoPolygonList list;
  // gpcClip fills the list with the result and returns true; the two 2-degree squares overlap in a
  // 1-degree square around (41.5, -78.5).
  ASSERT_TRUE(list.gpcClip(Square(40, -80, 2), Square(41, -79, 2), GPC_INT));
  ASSERT_EQ(list.GetPolygonCount(), 1);
  EXPECT_EQ(list[0]->Tag, 1);
  EXPECT_NEAR(AreaInSquareDegrees(*list[0]), 1, 1e-9);
  EXPECT_TRUE(list[0]->IsGeoCoordInPolygon(TGeoCoord(41.5 * Deg, -78.5 * Deg)));
  EXPECT_FALSE(list[0]->IsGeoCoordInPolygon(TGeoCoord(40.5 * Deg, -79.5 * Deg)));

  TGeoPolygonList holed;
  // A difference that cuts a hole gives two polygons: the 4-degree outer ring tagged 1 and the
  // 1-degree hole tagged 0, each with an unsigned area.
  ASSERT_TRUE(holed.gpcClip(Square(40, -80, 4), Square(41, -79, 1), GPC_DIFF));
  ASSERT_EQ(holed.GetPolygonCount(), 2);
  EXPECT_EQ(holed[0]->Tag, 1);
  EXPECT_EQ(holed[1]->Tag, 0);
  EXPECT_NEAR(AreaInSquareDegrees(*holed[0]), 16, 1e-9);
  EXPECT_NEAR(AreaInSquareDegrees(*holed[1]), 1, 1e-9);

  TGeoPolygonList disjoint;
  // An empty intersection still succeeds, leaving the list empty.
  EXPECT_TRUE(disjoint.gpcClip(Square(40, -80, 1), Square(50, -70, 1), GPC_INT));
  EXPECT_EQ(disjoint.GetPolygonCount(), 0);

  // The list forms: two disjoint squares and a bridge overlapping both.
  TGeoPolygonList pair;
  // The squares at -80 and -78 leave a 1-degree gap. The bridge covers -79.5 to -77.5 at latitudes
  // 40.25 to 40.75, so the union is 1 + 1 + 0.5 and the part of the bridge outside the squares is
  // 0.5.
  pair.AddGeoPolygon(Square(40, -80, 1));
  pair.AddGeoPolygon(Square(40, -78, 1));
  TGeoPolygonList bridged;
  const TGeoPolygon bridge = Rectangle(40.25, -79.5, 0.5, 2);
  ASSERT_TRUE(bridged.gpcClip(pair, bridge, GPC_UNION));
  ASSERT_EQ(bridged.GetPolygonCount(), 1);
  EXPECT_NEAR(AreaInSquareDegrees(*bridged[0]), 2.5, 1e-9);
  TGeoPolygonList gap;
  ASSERT_TRUE(gap.gpcClip(bridge, pair, GPC_DIFF));
  ASSERT_EQ(gap.GetPolygonCount(), 1);
  EXPECT_NEAR(AreaInSquareDegrees(*gap[0]), 0.5, 1e-9);
  TGeoPolygonList both;
  // XOR of a list with itself leaves nothing.
  ASSERT_TRUE(both.gpcClip(pair, pair, GPC_XOR));
  EXPECT_EQ(both.GetPolygonCount(), 0);
}

TEST(TGeoPolygonList, FailedClipLeavesTheListAsItWas) {
  TGeoPolygonList list;
  list.AddGeoPolygon(Square(0, 0, 1));
  TGeoPolygon farOut = Square(40, 178.5, 1);  // the union reaches past the 180th meridian
  farOut[1]->Lon = 181 * Deg;
  farOut[2]->Lon = 181 * Deg;
  // A failed clip returns false and keeps the list's earlier polygon.
  EXPECT_FALSE(list.gpcClip(Square(40, 178, 1), farOut, GPC_UNION));
  EXPECT_EQ(list.GetPolygonCount(), 1);

  TGeoPolygon broken = Square(40, -80, 1);
  // A NaN latitude fails the same way.
  broken[2]->Lat = NAN;
  EXPECT_FALSE(list.gpcClip(Square(40, -80, 1), broken, GPC_INT));
  EXPECT_EQ(list.GetPolygonCount(), 1);

  // An op value that is none of the four GPC operations is refused too.
  EXPECT_FALSE(list.gpcClip(Square(40, -80, 1), Square(41, -79, 1), static_cast<gpc_op>(9)));
  EXPECT_EQ(list.GetPolygonCount(), 1);
}

TEST(TGeoPolygonList, GpcFormsKeepTagsAndHoles) {
  TGeoPolygonList list;
  list.AddGeoPolygon(Square(40, -80, 1, 1));
  list.AddGeoPolygon(Square(40.2, -79.8, 0.5, 0));
  list.AddGeoPolygon(Square(10, 10, 1, 2));
  // In the list's GPC form only tag 1 is a non-hole, so tags 0 and 2 both become holes; vertices
  // are (lon, lat) in radians.
  TGpcPolygonPtr g = list.GeoPolygonList2Gpc();
  ASSERT_EQ(g->num_contours, 3);
  EXPECT_EQ(g->hole[0], 0);
  EXPECT_EQ(g->hole[1], 1);
  EXPECT_EQ(g->hole[2], 1);
  ASSERT_EQ(g->contour[1].num_vertices, 4);
  EXPECT_DOUBLE_EQ(g->contour[1].vertex[0].x, -79.8 * Deg);
  EXPECT_DOUBLE_EQ(g->contour[1].vertex[0].y, 40.2 * Deg);

  TGeoPolygonList back;
  // Reading the GPC form back gives a non-hole tag 1 and a hole tag 0, with the vertices in their
  // order.
  back.AddGpc2GeoPolygonList(g.get());
  ASSERT_EQ(back.GetPolygonCount(), 3);
  EXPECT_EQ(back[0]->Tag, 1);
  EXPECT_EQ(back[1]->Tag, 0);
  EXPECT_EQ(*back[1]->FirstCoord(), TGeoCoord(40.2 * Deg, -79.8 * Deg));

  TGeoPolygonList empty;
  EXPECT_EQ(empty.GeoPolygonList2Gpc()->num_contours, 0);
}

TEST(TGeoPolygonList, OwnershipCopiesAndCursor) {
  TGeoPolygonList list;
  EXPECT_EQ(list.FirstGeoPolygon(), nullptr);
  // Adding a null pointer is ignored and returns nullptr.
  EXPECT_EQ(list.AddGeoPolygon(static_cast<TGeoPolygon *>(nullptr)), nullptr);
  EXPECT_EQ(list.GetPolygonCount(), 0);
  // CreateGeoPolygon adds an empty polygon and returns its index, 0 here; with the two adds below
  // the list holds three, which the self-add doubles to six.
  EXPECT_EQ(list.CreateGeoPolygon(), 0);
  TGeoPolygon *owned = new TGeoPolygon(Square(1, 1, 1));
  // A pointer is taken into the list as it is, while a reference is copied into a new polygon.
  EXPECT_EQ(list.AddGeoPolygon(owned), owned);
  const TGeoPolygon original = Square(2, 2, 1, 5);
  TGeoPolygon *copy = list.AddGeoPolygon(original);
  EXPECT_NE(copy, &original);
  EXPECT_EQ(copy->Tag, 5);
  // Adding the list to itself copies only the polygons it held when the call began.
  list.AddGeoPolygonList(list);
  EXPECT_EQ(list.GetPolygonCount(), 6);
  // An index outside 0..count-1 gives nullptr through both [] and ().
  EXPECT_EQ(list[-1], nullptr);
  EXPECT_EQ(list(6), nullptr);

  list.SetAllTags(3);
  int count = 0;
  for (TGeoPolygon *p = list.FirstGeoPolygon(); p; p = list.NextGeoPolygon(), ++count) EXPECT_EQ(p->Tag, 3);
  EXPECT_EQ(count, 6);
  EXPECT_EQ(list.NextGeoPolygon(), nullptr);
  list.ClearAll();
  EXPECT_EQ(list.GetPolygonCount(), 0);
}

TEST(TGeoPolygonList, SimplifyGivesOpenCopiesWithTheirTags) {
  TGeoPolygonList list;
  // Closing the ring gives five vertices, the last a copy of the first.
  TGeoPolygon ring = Square(45, -75, 1, 4);
  ring.SetIsClosedPolygon(true);
  list.AddGeoPolygon(ring);
  const vx::TProjLambert projection(200, TGeoCoord(45.5 * Deg, -74.5 * Deg));

  TGeoPolygonList kept;
  // A zero tolerance keeps every corner but drops the closing copy, so the output is open with
  // four vertices.
  list.SimplifyPolygons(projection, kept, 0);
  ASSERT_EQ(kept.GetPolygonCount(), 1);
  EXPECT_EQ(kept[0]->Tag, 4);
  ASSERT_EQ(kept[0]->GetCoordCount(), 4) << "the closing copy goes";
  for (int i = 0; i < 4; ++i) EXPECT_EQ(*(*kept[0])[i], *ring[i]) << i;

  TGeoPolygonList coarse;
  list.SimplifyPolygons(projection, coarse, 10);  // a tolerance far wider than the square
  // A tolerance of 10 removes at least one corner.
  EXPECT_LT(coarse[0]->GetCoordCount(), 4);

  list.SimplifyPolygons(projection, list, 0);  // into itself: the copies come after the originals
  // Only the polygon present at the start is simplified, so exactly one copy is added.
  EXPECT_EQ(list.GetPolygonCount(), 2);

  TGeoPolygonList withEmpty;
  withEmpty.NewGeoPolygon();
  // An empty polygon makes simplification throw, and kept is left with the one polygon it held
  // before.
  EXPECT_THROW(withEmpty.SimplifyPolygons(projection, kept, 0), Exception);
  EXPECT_EQ(kept.GetPolygonCount(), 1);
}
