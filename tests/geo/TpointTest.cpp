/*
 * Checks TPoint's tolerant equality, exact zero test, scalar arithmetic, distance and setters, and
 * TLine's equality that ignores endpoint order, plus its unset test.
 */
#include "geo/Tline.h"
#include "geo/Tpoint.h"

#include <gtest/gtest.h>

namespace {

TEST(TPoint, EqualityToleranceIsStrictAndNotTransitive)
{
  // Equality holds only for differences below 1e-7: 9e-8 passes, 1e-7 itself fails, in either
  // coordinate.
  EXPECT_TRUE(vx::TPoint(0, 0) == vx::TPoint(0.00000009, 0));
  EXPECT_FALSE(vx::TPoint(0, 0) == vx::TPoint(0.0000001, 0));
  EXPECT_TRUE(vx::TPoint(0, 0) != vx::TPoint(0, 0.0000001));

  // a and b, and b and c, differ by 6e-8 each, but a and c by 1.2e-7, so grouping points by == can
  // chain past the tolerance.
  const vx::TPoint a(0, 0), b(0.00000006, 0), c(0.00000012, 0);
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(b == c);
  EXPECT_TRUE(a != c);
}

TEST(TPoint, ZeroTestIsExact)
{
  EXPECT_TRUE(!vx::TPoint());
  // Unlike ==, the ! test is exact, so 1e-300 in Y already counts as set.
  EXPECT_FALSE(!vx::TPoint(0, 1e-300));
}

TEST(TPoint, Arithmetic)
{
  const vx::TPoint p(4, 8);
  const vx::TPoint q = 2.0 / p;  // the point divided, not the scalar
  EXPECT_DOUBLE_EQ(q.X, 2);
  EXPECT_DOUBLE_EQ(q.Y, 4);
  const vx::TPoint r = 0.5 * p + p * 2.0 - p / 4.0 - vx::TPoint(1, 1);
  EXPECT_DOUBLE_EQ(r.X, 2 + 8 - 1 - 1);
  EXPECT_DOUBLE_EQ(r.Y, 4 + 16 - 2 - 1);
  EXPECT_DOUBLE_EQ(vx::TPoint(0, 0).Distance(vx::TPoint(3, 4)), 5);

  vx::TPoint s;
  s.Set(1, 2);
  s.SetX(3);
  // Self-assignment must leave both coordinates as they were.
  s = s;
  EXPECT_EQ(s.X, 3);
  EXPECT_EQ(s.Y, 2);
}

TEST(TLine, EqualityIsUndirected)
{
  EXPECT_TRUE(vx::TLine(0, 0, 1, 1) == vx::TLine(vx::TPoint(1, 1), vx::TPoint(0, 0)));
  EXPECT_FALSE(vx::TLine(0, 0, 1, 1) == vx::TLine(0, 0, 1, 2));
}

TEST(TLine, UnsetSegment)
{
  EXPECT_TRUE(!vx::TLine());
  EXPECT_FALSE(!vx::TLine(0, 0, 1, 0));
}

} // namespace
