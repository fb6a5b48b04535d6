/*
 * Tests the polyline simplifier and the TSsPoint and TSsVector types it works on. Each table case
 * goes through Simplify, which hands poly_simplify an output buffer the size of the input and
 * trims it to the count returned; the result is then compared point by point with exact equality.
 * The TSsPoint tests cover how dimensions are set and how operations record an error code instead
 * of failing. The TSsVector test covers each arithmetic operator and shows that compound forms
 * keep an error already set.
 */
#include "geo/Sspolysimplify.h"
#include "geo/Tssvector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using vx::ss::TSsPoint;
using vx::ss::TSsVector;

std::vector<TSsPoint> Simplify(double tolerance, const std::vector<TSsPoint>& points)
{
  // The buffer is as long as the input, which is the most points any case expects back; the
  // returned count m then cuts it to what was written.
  std::vector<TSsPoint> result(points.size());
  const int m = vx::ss::poly_simplify(tolerance, points.data(), static_cast<int>(points.size()), result.data());
  result.resize(m);
  return result;
}

TEST(PolySimplify, Table)
{
  struct Case {
    const char* what;
    double tolerance;
    std::vector<TSsPoint> input, expected;
  };
  // In each case the first and last points stay. "a sharp corner" drops (0.5, 0.5) because it lies
  // 0.5 from the line (0,0)-(3,0), within tolerance 1. "the last point stays" drops (3, 0) and
  // keeps (3.2, 0), even though the two lie only 0.2 apart. A tolerance of 1.5 flattens the
  // zig-zag, whose corners deviate by 1, while 0.5 keeps every corner.
  const std::vector<Case> cases = {
    {"one point", 5, {{1.0, 1.0}}, {{1.0, 1.0}}},
    {"two points", 100, {{0.0, 0.0}, {1.0, 0.0}}, {{0.0, 0.0}, {1.0, 0.0}}},
    {"collinear", 0.5, {{0.0, 0.0}, {1.0, 0.0}, {2.0, 0.0}, {3.0, 0.0}}, {{0.0, 0.0}, {3.0, 0.0}}},
    {"tolerance 0 keeps a corner", 0, {{0.0, 0.0}, {1.0, 1.0}, {2.0, 0.0}}, {{0.0, 0.0}, {1.0, 1.0}, {2.0, 0.0}}},
    {"tolerance 0 drops points on the segment", 0,
     {{0.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {2.0, 0.0}}, {{0.0, 0.0}, {2.0, 0.0}}},
    {"a sharp corner within the tolerance goes", 1, {{0.0, 0.0}, {0.5, 0.5}, {3.0, 0.0}}, {{0.0, 0.0}, {3.0, 0.0}}},
    {"the last point stays", 1, {{0.0, 0.0}, {3.0, 0.0}, {3.2, 0.0}}, {{0.0, 0.0}, {3.2, 0.0}}},
    {"zig-zag", 0.5,
     {{0.0, 0.0}, {1.0, 0.2}, {2.0, -0.2}, {3.0, 3.0}, {4.0, 0.1}, {5.0, 0.0}},
     {{0.0, 0.0}, {2.0, -0.2}, {3.0, 3.0}, {4.0, 0.1}, {5.0, 0.0}}},
    {"zig-zag, equal deviations keep the first", 0.5,
     {{0.0, 0.0}, {1.0, 1.0}, {2.0, 0.0}, {3.0, 1.0}, {4.0, 0.0}},
     {{0.0, 0.0}, {1.0, 1.0}, {2.0, 0.0}, {3.0, 1.0}, {4.0, 0.0}}},
    {"zig-zag under a wide tolerance", 1.5,
     {{0.0, 0.0}, {1.0, 1.0}, {2.0, 0.0}, {3.0, 1.0}, {4.0, 0.0}}, {{0.0, 0.0}, {4.0, 0.0}}},
    {"three dimensions", 0.5,
     {{0.0, 0.0, 0.0}, {1.0, 0.0, 2.0}, {2.0, 0.0, 0.0}}, {{0.0, 0.0, 0.0}, {1.0, 0.0, 2.0}, {2.0, 0.0, 0.0}}},
  };
  for (const Case& c : cases) {
    const std::vector<TSsPoint> result = Simplify(c.tolerance, c.input);
    ASSERT_EQ(result.size(), c.expected.size()) << c.what;
    for (size_t i = 0; i < result.size(); ++i)
      EXPECT_TRUE(result[i] == c.expected[i]) << c.what << " " << i;
  }
  // An empty input with null buffers returns 0, so the pointers are never read.
  EXPECT_EQ(vx::ss::poly_simplify(1, nullptr, 0, nullptr), 0);
}

TEST(TSsPoint, ConstructionAndDimensions)
{
  // A default point has three dimensions, and a single coordinate gives one.
  EXPECT_EQ(TSsPoint().dim(), 3);
  EXPECT_EQ(TSsPoint(2).dim(), 1);
  EXPECT_EQ(TSsPoint(2.5, 1.5).dim(), 2);
  const double coords[] = {1, 2, 3};
  // The array constructor reads only the first dim coordinates, so y is 2 and z stays 0.
  const TSsPoint fromArray(2, coords);
  EXPECT_EQ(fromArray.dim(), 2);
  EXPECT_EQ(fromArray.y, 2);
  EXPECT_EQ(fromArray.z, 0);
  const int ints[] = {4, 5, 6, 7};
  // Four dimensions are refused: the error is set to 1, dim still reports 4, and x is left at 0.
  TSsPoint bad(4, ints);
  EXPECT_EQ(bad.geterr(), 1);
  EXPECT_EQ(bad.dim(), 4);
  EXPECT_EQ(bad.x, 0);

  TSsPoint p(1.0, 2.0, 3.0);
  // Lowering to two dimensions returns the new dim and zeroes z. Asking for 4 returns -1, sets the
  // error and keeps dim at 2.
  EXPECT_EQ(p.setdim(2), 2);
  EXPECT_EQ(p.z, 0);
  EXPECT_EQ(p.setdim(4), -1);
  EXPECT_EQ(p.geterr(), 1);
  EXPECT_EQ(p.dim(), 2);
  p.clerr();
  EXPECT_EQ(p.geterr(), 0);
}

TEST(TSsPoint, ComparisonAndErrors)
{
  EXPECT_TRUE(TSsPoint(1.0, 2.0) == TSsPoint(1.0, 2.0));
  EXPECT_FALSE(TSsPoint(1.0, 0.0) == TSsPoint(1.0, 0.0, 0.0));  // dimensions differ
  EXPECT_TRUE(TSsPoint(1.0, 2.0) != TSsPoint(1.0, 2.5));

  TSsPoint p(0.0, 1.0);
  // isLeft gives 1 for a point left of the directed line a->b, -1 for one to the right and 0 for
  // one on the line, even beyond b.
  EXPECT_EQ(p.isLeft(TSsPoint(0.0, 0.0), TSsPoint(1.0, 0.0)), 1);
  EXPECT_EQ(TSsPoint(0.0, -1.0).isLeft(TSsPoint(0.0, 0.0), TSsPoint(1.0, 0.0)), -1);
  EXPECT_EQ(TSsPoint(2.0, 0.0).isLeft(TSsPoint(0.0, 0.0), TSsPoint(1.0, 0.0)), 0);
  EXPECT_EQ(p.geterr(), 0);
  TSsPoint flat(0.0, 1.0, 0.0);
  EXPECT_EQ(flat.isLeft(TSsPoint(0.0, 0.0), TSsPoint(1.0, 0.0)), 1);  // still computed
  EXPECT_EQ(flat.geterr(), 1);

  // errstr maps error 0, 1 and 2 to their own texts and any other value to a generic one.
  EXPECT_EQ(std::wstring(p.errstr()), L"no error");
  EXPECT_EQ(std::wstring(flat.errstr()), L"error: invalid dimension for operation");
  p.error = 2;
  EXPECT_EQ(std::wstring(p.errstr()), L"error: TSsPoint sum is not affine");
  p.error = 7;
  EXPECT_EQ(std::wstring(p.errstr()), L"error: unknown err value");
}

TEST(TSsVector, Arithmetic)
{
  const TSsPoint a(1.0, 2.0), b(4.0, 6.0, 1.0);
  // A 2-D point taken from a 3-D point gives a 3-D vector, here (3, 4, 1): its len2 is 9+16+1 =
  // 26.
  const TSsVector d = b - a;
  EXPECT_EQ(d.dim(), 3);
  EXPECT_EQ(d.len(), std::sqrt(26.0));
  EXPECT_EQ(d.len2(), 26);
  EXPECT_TRUE(a + d == b);
  // Subtracting the 3-D vector makes a 3-D point, so it equals only (1, 2, 0), not the 2-D a.
  EXPECT_TRUE(b - d == TSsPoint(1.0, 2.0, 0.0));

  TSsVector u(1.0, 0.0), v(0.0, 2.0);
  // For u = (1,0) and v = (0,2): the dot product is 0, and u|v gives 1*2 - 0*0 = 2. u^v is the 3-D
  // cross product (0,0,2). ~u turns u a quarter turn into (-0, 1).
  EXPECT_EQ(u * v, 0);
  EXPECT_EQ(u | v, 2);
  EXPECT_TRUE((u ^ v) == TSsVector(0.0, 0.0, 2.0));
  EXPECT_TRUE(~u == TSsVector(-0.0, 1.0));
  EXPECT_TRUE(-u == TSsVector(-1.0, -0.0));

  TSsVector w(3.0, 4.0, 0.0);
  w.normalize();
  EXPECT_DOUBLE_EQ(w.len(), 1);
  TSsVector zero(0.0, 0.0);
  // Normalizing a zero vector leaves it at length 0.
  zero.normalize();
  EXPECT_EQ(zero.len(), 0);
  // ~ needs two dimensions, so on the 3-D w it only sets the error.
  ~w;
  EXPECT_EQ(w.geterr(), 1);  // not two-dimensional
  w += u;
  EXPECT_EQ(w.geterr(), 1);  // compound forms keep the error
  TSsVector c(1.0, 0.0);
  // ^= promotes c to three dimensions and stores the cross product: z becomes 2.
  c ^= v;
  EXPECT_EQ(c.dim(), 3);
  EXPECT_EQ(c.z, 2);
  // z goes from 2 to 4 and then to 1.
  c *= 2;
  c /= 4;
  EXPECT_EQ(c.z, 1);
  TSsPoint p(0.0, 0.0);
  // (0,0) + (1,0) - (0,2) = (1,-2).
  p += u;
  p -= v;
  EXPECT_TRUE(p == TSsPoint(1.0, -2.0));
}

} // namespace
