/*
 * Tests TPointWrapper's ordering and TListOfYzForGivenX, a column of samples for one given x. Each
 * sample is stored as a point whose X holds the y and whose Y holds the z, kept sorted by y.
 * Adding a sample with an exactly repeated y replaces its z. GetZ looks up a y within a tolerance
 * of 1e-7. Columns themselves compare by GivenX with the same tolerance.
 */
#include "geo/Tcontourcolumn.h"

#include <gtest/gtest.h>

using vx::TListOfYzForGivenX;
using vx::TPointWrapper;

TEST(TPointWrapper, OrderIsExactEqualityTolerant) {
  // a < b uses the exact values, while == accepts differences up to 1e-7 inclusive: 1e-7 is equal,
  // 1.1e-7 is not.
  const TPointWrapper a(0, 1), b(0.00000001, 2), c(1e-7, 3), d(0.00000011, 3);
  EXPECT_TRUE(a < b);
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a == c) << "the tolerance is inclusive";
  EXPECT_FALSE(a == d);
}

TEST(TListOfYzForGivenX, RepeatedYReplacesItsZ) {
  TListOfYzForGivenX column(0);
  column.AddYzPoint(5, 10);
  column.AddYzPoint(5, 12);
  ASSERT_EQ(column.GetPointsCount(), 1);
  EXPECT_EQ(column.GetPoint(0)->Y, 12);
  column.AddYzPoint(vx::TPoint(5.00000001, 13));  // replacement is exact in y
  ASSERT_EQ(column.GetPointsCount(), 2);
  // y = 1 goes in front of the others, so the list stays sorted by y.
  column.AddYzPoint(1, 0);
  EXPECT_EQ(column.GetPoint(0)->X, 1);
  EXPECT_EQ(column.GetPoint(2)->X, 5.00000001);
  EXPECT_EQ(column.GetPoint(3), nullptr);
  EXPECT_EQ(column.GetPoint(-1), nullptr);

  // RemovePoint needs an exact y; 4 matches nothing and the count stays 2.
  column.RemovePoint(5.00000001);
  EXPECT_EQ(column.GetPointsCount(), 2);
  column.RemovePoint(4);
  EXPECT_EQ(column.GetPointsCount(), 2);
  column.ClearAll();
  EXPECT_EQ(column.GetFirstPoint(), nullptr);
  EXPECT_EQ(column.GetNextPoint(), nullptr);
}

TEST(TListOfYzForGivenX, GetZFindsTheFirstSampleWithinTolerance) {
  TListOfYzForGivenX column(0);
  column.AddYzPoint(5, 10);
  column.AddYzPoint(5.00000009, 11);
  double z = -1;
  // 5.00000001 lies within 1e-7 of both samples, and the first in y order gives z = 10. 5.00000018
  // is 1.8e-7 from 5 but only 9e-8 from the second, so it finds 11.
  EXPECT_TRUE(column.GetZ(5.00000001, z));
  EXPECT_EQ(z, 10);
  EXPECT_TRUE(column.GetZ(5.00000018, z));
  EXPECT_EQ(z, 11);
  z = -1;
  // On a miss GetZ returns false and leaves z untouched.
  EXPECT_FALSE(column.GetZ(5.0000003, z));
  EXPECT_EQ(z, -1);
}

TEST(TListOfYzForGivenX, CursorCopyAndComparison) {
  TListOfYzForGivenX column(2);
  column.AddYzPoint(3, 30);
  column.AddYzPoint(1, 10);
  ASSERT_NE(column.GetFirstPoint(), nullptr);
  EXPECT_EQ(column.GetFirstPoint()->X, 1);
  EXPECT_EQ(column.GetNextPoint()->X, 3);
  EXPECT_EQ(column.GetNextPoint(), nullptr);
  EXPECT_EQ(column.GetNextPoint(), nullptr);

  // The copy is independent, so adding to it leaves column at two points.
  TListOfYzForGivenX copy(column);
  copy.AddYzPoint(2, 20);
  EXPECT_EQ(column.GetPointsCount(), 2);
  TListOfYzForGivenX assigned(9);
  assigned = copy;
  EXPECT_EQ(assigned.GivenX, 2);
  EXPECT_EQ(assigned.GetPointsCount(), 3);

  // 1e-7 apart counts as equal, and 5e-8 apart is not "less"; only a gap beyond the tolerance
  // orders two columns.
  EXPECT_TRUE(TListOfYzForGivenX(0.0) == TListOfYzForGivenX(1e-7));
  EXPECT_FALSE(TListOfYzForGivenX(1.0) < TListOfYzForGivenX(1.00000005));
  EXPECT_TRUE(TListOfYzForGivenX(1.0) < TListOfYzForGivenX(1.0000002));
}
