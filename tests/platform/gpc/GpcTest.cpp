/*
 * Exercises the gpc clipper through its C-style interface. Polygons are built from calloc'd
 * arrays, the way callers build them, and released with gpc_free_polygon. Results are judged by
 * area and even-odd point membership, so any vertex order or starting vertex the clipper picks
 * passes. Cases cover the four operations, a hole, an empty result, radian-scale precision,
 * rejected input and freeing.
 */
#include "platform/gpc/Gpc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

using namespace vx::gpc;

namespace {

using TRing = std::vector<gpc_vertex>;

// Owns a polygon built the way callers build them: arrays from the C allocator.
struct TPolygon {
  // Zeroed, so a default TPolygon is an empty polygon, usable as an operand or as a result to be
  // filled.
  gpc_polygon P{0, nullptr, nullptr};
  explicit TPolygon(const std::vector<TRing> &rings) {
    P.num_contours = static_cast<int>(rings.size());
    // calloc zeroes the hole flags, so every contour starts as an outer one.
    P.hole = static_cast<int *>(std::calloc(rings.size(), sizeof(int)));
    P.contour = static_cast<gpc_vertex_list *>(std::calloc(rings.size(), sizeof(gpc_vertex_list)));
    for (std::size_t c = 0; c < rings.size(); ++c) {
      P.contour[c].num_vertices = static_cast<int>(rings[c].size());
      P.contour[c].vertex = static_cast<gpc_vertex *>(std::calloc(rings[c].size(), sizeof(gpc_vertex)));
      for (std::size_t v = 0; v < rings[c].size(); ++v) P.contour[c].vertex[v] = rings[c][v];
    }
  }
  TPolygon() = default;
  // Also frees whatever gpc_polygon_clip wrote into a result's P.
  ~TPolygon() { gpc_free_polygon(&P); }
};

TRing Square(double x0, double y0, double size) {
  return {{x0, y0}, {x0 + size, y0}, {x0 + size, y0 + size}, {x0, y0 + size}};
}

// Relative to the first vertex, so that small rings far from the origin do not cancel out.
double RingArea(const gpc_vertex_list &l) {
  double sum = 0;
  const gpc_vertex &o = l.vertex[0];
  for (int i = 0; i < l.num_vertices; ++i) {
    const gpc_vertex &a = l.vertex[i], &b = l.vertex[(i + 1) % l.num_vertices];
    // Shoelace term on coordinates shifted by vertex 0; for Square(0, 0, 2) the terms sum to 8,
    // giving area 4.
    sum += (a.x - o.x) * (b.y - o.y) - (b.x - o.x) * (a.y - o.y);
  }
  return std::fabs(sum) / 2;
}

// Outer contours add their area, holes take theirs away.
double Area(const gpc_polygon &p) {
  double area = 0;
  for (int c = 0; c < p.num_contours; ++c) area += (p.hole[c] ? -1 : 1) * RingArea(p.contour[c]);
  return area;
}

bool Inside(const gpc_polygon &p, double x, double y) {
  bool inside = false;
  for (int c = 0; c < p.num_contours; ++c) {
    const gpc_vertex_list &l = p.contour[c];
    for (int i = 0, j = l.num_vertices - 1; i < l.num_vertices; j = i++) {
      const gpc_vertex &a = l.vertex[i], &b = l.vertex[j];
      // Counts crossings of a ray to the right of (x, y) over all contours together, so a point
      // inside a nested ring comes out as outside whatever that ring's hole flag says.
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
  }
  return inside;
}

}  // namespace

TEST(GpcClip, OperationsOnOverlappingSquaresByAreaAndMembership) {
  struct TCase {
    gpc_op Op;
    double Area;
    bool InA, InB, InBoth;  // (0.5, 0.5) only in A, (2.5, 2.5) only in B, (1.5, 1.5) in both
  };
  // A is [0,2]² and B is [1,3]², overlapping in a unit square: difference 4 - 1 = 3, intersection
  // 1, xor 3 + 3 = 6, union 4 + 4 - 1 = 7.
  const TCase cases[] = {
      {GPC_DIFF, 3, true, false, false},
      {GPC_INT, 1, false, false, true},
      {GPC_XOR, 6, true, true, false},
      {GPC_UNION, 7, true, true, true},
  };
  for (const TCase &c : cases) {
    TPolygon a({Square(0, 0, 2)}), b({Square(1, 1, 2)}), r;
    gpc_polygon_clip(c.Op, &a.P, &b.P, &r.P);
    EXPECT_NEAR(Area(r.P), c.Area, 1e-12) << c.Op;
    EXPECT_EQ(Inside(r.P, 0.5, 0.5), c.InA) << c.Op;
    EXPECT_EQ(Inside(r.P, 2.5, 2.5), c.InB) << c.Op;
    EXPECT_EQ(Inside(r.P, 1.5, 1.5), c.InBoth) << c.Op;
  }
}

TEST(GpcClip, SquareMinusInnerSquareGivesOuterThenHole) {
  TPolygon outer({Square(0, 0, 10)}), inner({Square(3, 3, 2)}), r;
  gpc_polygon_clip(GPC_DIFF, &outer.P, &inner.P, &r.P);
  // The outer ring comes first, with flag 0, and the hole after it.
  ASSERT_EQ(r.P.num_contours, 2);
  EXPECT_EQ(r.P.hole[0], 0);
  EXPECT_EQ(r.P.hole[1], 1);
  EXPECT_DOUBLE_EQ(RingArea(r.P.contour[0]), 100);
  EXPECT_DOUBLE_EQ(RingArea(r.P.contour[1]), 4);
  EXPECT_FALSE(Inside(r.P, 4, 4));
  EXPECT_TRUE(Inside(r.P, 1, 1));
}

TEST(GpcClip, DisjointSquaresIntersectToNothing) {
  TPolygon a({Square(0, 0, 1)}), b({Square(5, 5, 1)}), r;
  gpc_polygon_clip(GPC_INT, &a.P, &b.P, &r.P);
  // An empty result holds no arrays at all.
  EXPECT_EQ(r.P.num_contours, 0);
  EXPECT_EQ(r.P.contour, nullptr);
  EXPECT_EQ(r.P.hole, nullptr);
}

TEST(GpcClip, InputHoleFlagsAreIgnoredUnderEvenOdd) {
  // A nested square counts as a hole because of even-odd, whatever its flag says.
  TPolygon a({Square(0, 0, 10), Square(3, 3, 2)}), empty, r;
  // Marks the inner ring as outer, yet the union with nothing still gives 100 - 4 = 96.
  a.P.hole[1] = 0;
  gpc_polygon_clip(GPC_UNION, &a.P, &empty.P, &r.P);
  EXPECT_NEAR(Area(r.P), 96, 1e-12);
  EXPECT_FALSE(Inside(r.P, 4, 4));
}

TEST(GpcClip, SmallRadianCoordinatesKeepTheirPrecision) {
  // Geographic polygons come in radians: a square of about 6 m on the earth must survive exactly.
  const double s = 1e-6;
  // b is shifted by half a side in x, so the overlap is s/2 by s, an area of s²/2 = 5e-13, checked
  // to one part in a million.
  TPolygon a({Square(-1.2, 0.8, s)}), b({Square(-1.2 + s / 2, 0.8, s)}), r;
  gpc_polygon_clip(GPC_INT, &a.P, &b.P, &r.P);
  ASSERT_EQ(r.P.num_contours, 1);
  EXPECT_NEAR(Area(r.P), s * s / 2, 1e-6 * s * s);
}

TEST(GpcClip, BadInputRaisesAndLeavesResultUntouched) {
  TPolygon a({Square(0, 0, 1)}), b({Square(0, 0, 1)});
  b.P.contour[0].vertex[2].x = NAN;
  // Seven contours with null arrays act as a marker that the failing calls must not overwrite.
  gpc_polygon r{7, nullptr, nullptr};
  EXPECT_THROW(gpc_polygon_clip(GPC_INT, &a.P, &b.P, &r), std::invalid_argument);
  // An unknown operation code is refused the same way.
  EXPECT_THROW(gpc_polygon_clip(static_cast<gpc_op>(9), &a.P, &a.P, &r), std::invalid_argument);
  EXPECT_EQ(r.num_contours, 7);
}

TEST(GpcFree, EmptiesThePolygonAndAcceptsAnEmptyOne) {
  TPolygon a({Square(0, 0, 1)});
  gpc_free_polygon(&a.P);
  EXPECT_EQ(a.P.num_contours, 0);
  EXPECT_EQ(a.P.contour, nullptr);
  // Freeing an already emptied polygon, or a null pointer, must do nothing.
  gpc_free_polygon(&a.P);
  gpc_free_polygon(nullptr);
}
