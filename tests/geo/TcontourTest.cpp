/*
 * Tests how a TContour grows one segment at a time. AddLine accepts a segment when the contour is
 * empty or when one end of the segment meets the first or last vertex, and it then adds the other
 * end at that side. Make chains each consecutive pair of a path into a contour at level 1.5 and
 * expects every segment to be accepted; Vertices copies the points out by index, and ExpectExactly
 * compares coordinates with exact equality.
 */
#include "geo/Tcontour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using vx::TContour;
using vx::TLine;
using vx::TPoint;

namespace {

TContour Make(const std::vector<TPoint> &path) {
  TContour c(1.5);
  // A path of n points gives n-1 segments, and a path of fewer than two points gives an empty
  // contour.
  for (std::size_t i = 0; i + 1 < path.size(); ++i) EXPECT_TRUE(c.AddLine(TLine(path[i], path[i + 1])));
  return c;
}

std::vector<TPoint> Vertices(const TContour &c) {
  std::vector<TPoint> v;
  for (int i = 0; i < c.GetPointCount(); ++i) v.push_back(*c.GetPoint(i));
  return v;
}

void ExpectExactly(const std::vector<TPoint> &actual, const std::vector<TPoint> &expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_EQ(actual[i].X, expected[i].X) << i;
    EXPECT_EQ(actual[i].Y, expected[i].Y) << i;
  }
}

}  // namespace

TEST(TContour, AddLineJoinsTheRightEnd) {
  const TPoint A(0, 0), B(1, 0), C(1, 1);
  struct TCase {
    const char *Name;
    std::vector<TPoint> Start;
    TLine Segment;
    bool Taken;
    std::vector<TPoint> Result;
  };
  // "closing joins the front": both ends of C->A touch the contour {A,B,C}, and C is added before
  // A, giving {C,A,B,C}. Segments that retrace the single edge in either direction are refused. So
  // are segments that miss both ends, and NaN segments, even on an empty contour.
  const TCase cases[] = {
      {"empty", {}, TLine(0, 0, 1, 0), true, {{0, 0}, {1, 0}}},
      {"append", {{0, 0}, {1, 0}}, TLine(1, 0, 2, 0), true, {{0, 0}, {1, 0}, {2, 0}}},
      {"prepend", {{0, 0}, {1, 0}}, TLine(-1, 0, 0, 0), true, {{-1, 0}, {0, 0}, {1, 0}}},
      {"retrace refused", {{0, 0}, {1, 0}}, TLine(1, 0, 0, 0), false, {{0, 0}, {1, 0}}},
      {"retrace both ways", {{0, 0}, {1, 0}}, TLine(0, 0, 1, 0), false, {{0, 0}, {1, 0}}},
      {"closing joins the front", {A, B, C}, TLine(C, A), true, {C, A, B, C}},
      {"elsewhere", {{0, 0}, {1, 0}}, TLine(5, 5, 6, 6), false, {{0, 0}, {1, 0}}},
      {"NaN on empty", {}, TLine(NAN, 0, 1, 0), false, {}},
      {"NaN at an end", {{0, 0}, {1, 0}}, TLine(1, 0, 2, NAN), false, {{0, 0}, {1, 0}}},
      // within the tolerance the vertex added is the segment's other end exactly as given
      {"near the first vertex", {{0, 0}, {1, 0}}, TLine(0.00000005, 0, -1, 0.25), true, {{-1, 0.25}, {0, 0}, {1, 0}}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TContour contour = c.Start.empty() ? TContour(1.5) : Make(c.Start);
    EXPECT_EQ(contour.AddLine(c.Segment), c.Taken);
    ExpectExactly(Vertices(contour), c.Result);
  }
}

TEST(TContour, CursorAndIndexAccess) {
  TContour c = Make({{0, 0}, {1, 0}, {2, 0}});
  // An index outside 0..count-1 gives nullptr.
  EXPECT_EQ(c.GetPoint(-1), nullptr);
  EXPECT_EQ(c.GetPoint(3), nullptr);
  ASSERT_NE(c.GetFirstPoint(), nullptr);
  EXPECT_EQ(c.GetFirstPoint()->X, 0);
  // GetNextPoint moves on from the cursor that GetFirstPoint set. Once past the end it keeps
  // returning nullptr.
  EXPECT_EQ(c.GetNextPoint()->X, 1);
  EXPECT_EQ(c.GetNextPoint()->X, 2);
  EXPECT_EQ(c.GetNextPoint(), nullptr);
  EXPECT_EQ(c.GetNextPoint(), nullptr);

  TContour empty(2);
  EXPECT_EQ(empty.GetFirstPoint(), nullptr);
  EXPECT_EQ(empty.GetNextPoint(), nullptr);
}

TEST(TContour, CopiesAreIndependent) {
  TContour a = Make({{0, 0}, {1, 0}});
  // b is a deep copy, so adding to it leaves a at two points.
  TContour b(a);
  b.AddLine(TLine(1, 0, 2, 0));
  EXPECT_EQ(a.GetPointCount(), 2);
  EXPECT_EQ(b.GetPointCount(), 3);
  TContour c(7);
  c = b;
  // Assignment copies Level as well, replacing the 7.
  EXPECT_EQ(c.Level, 1.5);
  EXPECT_EQ(c.GetPointCount(), 3);
  // Self-assignment keeps the points.
  c = c;
  EXPECT_EQ(c.GetPointCount(), 3);
  EXPECT_EQ(c.GetFirstPoint()->X, 0);
}
