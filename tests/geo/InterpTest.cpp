#include "geo/Interp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Interp, Scalar)
{
  EXPECT_DOUBLE_EQ(vx::Interp(5, 2, 10, 2, 20), 15);  // equal abscissae: the mean
  EXPECT_DOUBLE_EQ(vx::Interp(3, 1, 10, 2, 20), 30);  // extrapolation
  EXPECT_DOUBLE_EQ(vx::Interp(1.5, 1, 10, 2, 20), 15);
}

TEST(Interp, Point)
{
  const vx::TPoint p1(0, 10), p2(10, 30);
  EXPECT_TRUE(vx::Interp(1.5, p1, 1, p2, 2) == vx::TPoint(5, 20));
  EXPECT_TRUE(vx::Interp(7, p1, 2, p2, 2) == vx::TPoint(5, 20));

  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(vx::Interp(3, p1, inf, p2, 4) == p2);
  EXPECT_TRUE(vx::Interp(inf, p1, inf, p2, 4) == p1);
  EXPECT_TRUE(vx::Interp(3, p1, inf, p2, -inf) == p1);
}

TEST(InterpCirc, Table)
{
  struct Case {
    double x, x1, y1, x2, y2, expected;
  };
  const Case cases[] = {
    {355, 350, 40, 0, 60, 50},   // bracket 350..360
    {5, 350, 40, 10, 60, 55},    // below the lower abscissa: the upper one moves to -10
    {10, 0, 10.9, 20, 10.9, 10}, // equal values: the first, truncated
    {10, 5, 10.9, 5, 30, 10},    // equal abscissae: the first value, truncated
    {-10, 0, 100, 20, 20, 97},   // x is 350; 97.6 truncated
    {15, 10, 0, 20, 100, 50},
    {-705, 10, 0, 20, 100, 50},  // many periods below
    {1095, 10, 0, 20, 100, 50},  // many periods above
    // Abscissae one period apart are the same angle: the mean instead of 0/0.
    {100, 10, 20, 370, 40, 30},
    {100, -350, 21, 10, 40, 30},
  };
  for (const Case& c : cases)
    EXPECT_EQ(vx::InterpCirc(c.x, c.x1, c.y1, c.x2, c.y2, 360), c.expected)
        << c.x << " " << c.x1 << " " << c.x2;
}

TEST(InterpCirc, InfiniteAbscissaDoesNotHang)
{
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(std::isnan(vx::InterpCirc(inf, 10, 0, 20, 100, 360)));
}

} // namespace
