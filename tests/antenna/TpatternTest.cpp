// Polar points and patterns: the angle order, the lookups and the interpolation at any angle.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "antenna/Tpattern.h"

namespace {

using vx::TPattern;
using vx::TPolarPoint;

// Adds TPolarPoint objects with overwrite set, after the orientation.
TPattern MakePattern(vx::TPatternOrientation orientation, std::initializer_list<TPolarPoint> points) {
  TPattern pattern;
  pattern.SetOrientation(orientation);
  for (const TPolarPoint& point : points) pattern.Add(point, true);
  return pattern;
}

std::vector<std::pair<double, double>> Points(const TPattern& pattern) {
  std::vector<std::pair<double, double>> points;
  for (const TPolarPoint& p : pattern.GetPoints()) points.emplace_back(p.GetAngle(), p.GetValue());
  return points;
}

TEST(TPolarPoint, SetAngleNormalisesButTheConstructorKeepsTheAngle) {
  struct Case {
    double given, stored;
  };
  // SetAngle folds angles into [0, 360): -30 gives 330, -720.25 gives 359.75, and -1e-20 gives 0
  // rather than 360, which is what -1e-20 + 360 rounds to.
  for (const Case c : {Case{-30, 330}, Case{720, 0}, Case{360, 0}, Case{359.5, 359.5}, Case{-720.25, 359.75},
                       Case{1e300, std::fmod(1e300, 360.0)}, Case{-1e-20, 0}}) {
    TPolarPoint point;
    point.SetAngle(c.given);
    EXPECT_DOUBLE_EQ(point.GetAngle(), c.stored) << c.given;
    EXPECT_GE(point.GetAngle(), 0.0);
    EXPECT_LT(point.GetAngle(), 360.0);
  }
  // The constructor stores 370 as given.
  EXPECT_EQ(TPolarPoint(370, 1).GetAngle(), 370);
  TPolarPoint infinite;
  infinite.SetAngle(std::numeric_limits<double>::infinity());  // must come back at all
  EXPECT_TRUE(std::isinf(infinite.GetAngle()));
}

TEST(TPolarPoint, ComparesAnglesWithinTheTolerance) {
  // Angles within the tolerance compare equal whatever the values: 0.00009 apart is equal, 0.0002
  // is not, and < needs a gap beyond the tolerance.
  EXPECT_TRUE(TPolarPoint(10, 1) == TPolarPoint(10.00009, 5));
  EXPECT_FALSE(TPolarPoint(10, 1) == TPolarPoint(10.0002, 1));
  EXPECT_TRUE(TPolarPoint(10, 0) < TPolarPoint(10.0002, 0));
  EXPECT_FALSE(TPolarPoint(10, 0) < TPolarPoint(10.00005, 0));
}

TEST(TPolarPoint, StreamsAsAngleBlankValueAndLeavesTheStreamThrowing) {
  std::wostringstream out;
  out << TPolarPoint(12.3456789, -0.5);
  // The angle prints with six significant digits.
  EXPECT_EQ(out.str(), L"12.3457 -0.5");
  std::wistringstream in(L"370 -3 x");
  TPolarPoint point;
  in >> point;
  // Reading keeps 370 as given, as the constructor does.
  EXPECT_EQ(point.GetAngle(), 370);
  EXPECT_EQ(point.GetValue(), -3);
  // Reading "x" fails and the failure is raised as an exception, so after reading a point the
  // stream has exceptions switched on.
  EXPECT_THROW(in >> point, std::ios_base::failure);
}

TEST(TPattern, AddKeepsOrOverwritesAnEquivalentAngle) {
  TPattern pattern = MakePattern(vx::poHorizontal, {{10, 1}});
  // 10.00005 is within the tolerance of 10. Without overwrite the old point stays; with it, both
  // angle and value are replaced.
  pattern.Add(TPolarPoint(10.00005, 3), false);
  EXPECT_EQ(Points(pattern), (std::vector<std::pair<double, double>>{{10, 1}}));
  pattern.Add(TPolarPoint(10.00005, 3), true);
  EXPECT_EQ(Points(pattern), (std::vector<std::pair<double, double>>{{10.00005, 3}}));
}

TEST(TPattern, OverwriteBetweenTwoNeighboursReplacesBothAndKeepsTheNewPoint) {
  TPattern pattern = MakePattern(vx::poHorizontal, {{10, 1}, {10.00012, 2}, {20, 3}});
  // 10.00006 is 0.00006 from each neighbour, so both go and only the new point remains. 10.00011
  // then matches it and, without overwrite, is not added.
  pattern.Add(TPolarPoint(10.00006, 9), true);
  EXPECT_EQ(Points(pattern), (std::vector<std::pair<double, double>>{{10.00006, 9}, {20, 3}}));
  pattern.Add(TPolarPoint(10.00011, 7), false);
  EXPECT_EQ(pattern.GetCount(), 2);
  // A NaN angle adds nothing.
  pattern.Add(std::nan(""), 1, true);
  EXPECT_EQ(pattern.GetCount(), 2);
}

TEST(TPattern, ReplaceChangesTheValueOfAPointAtExactlyTheSameAngle) {
  TPattern pattern = MakePattern(vx::poHorizontal, {{10, 1}});
  // The two-point form fails when the new angle differs from the old one, even inside the
  // tolerance.
  EXPECT_FALSE(pattern.Replace(TPolarPoint(10, 0), TPolarPoint(10.00001, 5)));
  EXPECT_FALSE(pattern.Replace(20, 5));
  EXPECT_TRUE(pattern.Replace(10, 5));
  EXPECT_EQ(Points(pattern), (std::vector<std::pair<double, double>>{{10, 5}}));
  // Between two stored points within the tolerance, the nearer one changes and the other stays.
  pattern = MakePattern(vx::poHorizontal, {{10, 1}, {10.00012, 2}});
  EXPECT_TRUE(pattern.Replace(10.00004, 8));
  EXPECT_EQ(Points(pattern), (std::vector<std::pair<double, double>>{{10, 8}, {10.00012, 2}}));
}

TEST(TPattern, DeleteRemovesTheEquivalentPoint) {
  TPattern pattern = MakePattern(vx::poHorizontal, {{10, 1}, {20, 2}});
  // Delete finds 10 within the tolerance, and an angle with no point leaves the pattern as it was.
  pattern.Delete(10.00003);
  pattern.Delete(30);
  EXPECT_EQ(Points(pattern), (std::vector<std::pair<double, double>>{{20, 2}}));
}

TEST(TPattern, FirstAndNextWalkEveryPointAndFollowChanges) {
  TPattern pattern = MakePattern(vx::poHorizontal, {{30, 3}, {10, 1}, {20, 2}});
  TPolarPoint point;
  std::vector<double> seen;
  // First starts at the smallest angle, whatever order the points were added in.
  for (bool more = pattern.First(point); more; more = pattern.Next(point)) seen.push_back(point.GetAngle());
  EXPECT_EQ(seen, (std::vector<double>{10, 20, 30}));
  // Past the last point, Next keeps answering false.
  EXPECT_FALSE(pattern.Next(point));

  ASSERT_TRUE(pattern.First(point));
  pattern.Add(10.00001, 7, true);  // the cursor moves to the new point
  ASSERT_TRUE(pattern.Next(point));
  EXPECT_EQ(point.GetAngle(), 20);
  pattern.Delete(20);  // the cursor goes back to the first point
  ASSERT_TRUE(pattern.Next(point));
  EXPECT_EQ(point.GetAngle(), 30);
  pattern.Clear();  // a rebuilt set has no cursor left
  EXPECT_FALSE(pattern.Next(point));
  TPattern fresh = MakePattern(vx::poHorizontal, {{1, 1}});
  // Next before any First answers false.
  EXPECT_FALSE(fresh.Next(point));
}

TEST(TPattern, EmptyPatternAnswersWithDefaults) {
  TPattern pattern;
  TPolarPoint point;
  // Lookups on an empty pattern give 0 or a default point instead of failing.
  EXPECT_EQ(pattern.AtAngle_deg(45), 0);
  EXPECT_EQ(pattern.GetNearestLarger(5).GetAngle(), 0);
  EXPECT_EQ(pattern.GetNearestSmaller(5).GetValue(), 0);
  EXPECT_FALSE(pattern.First(point));
  EXPECT_FALSE(pattern.Next(point));
  EXPECT_EQ(pattern.GetPoint(0), nullptr);
}

TEST(TPattern, GetPointCountsFromTheSmallestAngle) {
  TPattern pattern = MakePattern(vx::poHorizontal, {{90, 2}, {0, 1}});
  ASSERT_NE(pattern.GetPoint(1), nullptr);
  EXPECT_EQ(pattern.GetPoint(1)->GetAngle(), 90);
  // Indices outside 0 to count − 1 give null.
  EXPECT_EQ(pattern.GetPoint(-1), nullptr);
  EXPECT_EQ(pattern.GetPoint(2), nullptr);
}

TEST(TPattern, HorizontalLookupsWrapAroundTheCircle) {
  TPattern pattern = MakePattern(vx::poHorizontal, {{0, -10}, {90, -3}, {180, -20}});
  // 315 lies between 180 at -20 and 0, taken as 360, at -10, so the value is -20 + 135/180 × 10 =
  // -12.5. -45 and 675 fold to 315.
  for (double angle : {315.0, -45.0, 675.0}) EXPECT_DOUBLE_EQ(pattern.AtAngle_deg(angle), -12.5) << angle;
  EXPECT_DOUBLE_EQ(pattern.AtAngle_deg(90), -3);
  // 45 is halfway from -10 to -3, which gives -6.5.
  EXPECT_DOUBLE_EQ(pattern.AtAngle_deg(45), -6.5);
  // Past 180 the larger neighbour wraps to 0, and an angle on a point returns that point. -1 folds
  // to 359, so the smaller neighbour is 180.
  EXPECT_EQ(pattern.GetNearestLarger(200).GetAngle(), 0);
  EXPECT_EQ(pattern.GetNearestSmaller(200).GetAngle(), 180);
  EXPECT_EQ(pattern.GetNearestLarger(90).GetAngle(), 90);
  EXPECT_EQ(pattern.GetNearestSmaller(-1).GetAngle(), 180);
}

TEST(TPattern, VerticalLookupsAreSymmetricAboutTheHorizon) {
  TPattern pattern = MakePattern(vx::poVertical, {{0, 0}, {10, -3}, {90, -20}});
  // Negative angles mirror to positive ones, so -5 reads like 5, and angles beyond the last point
  // take its value.
  EXPECT_DOUBLE_EQ(pattern.AtAngle_deg(5), -1.5);
  EXPECT_DOUBLE_EQ(pattern.AtAngle_deg(-5), -1.5);
  EXPECT_DOUBLE_EQ(pattern.AtAngle_deg(120), -20);
  TPattern high = MakePattern(vx::poVertical, {{10, -1}, {20, -2}});
  EXPECT_DOUBLE_EQ(high.AtAngle_deg(2), -1);   // below the first point
  EXPECT_DOUBLE_EQ(high.AtAngle_deg(60), -2);  // above the last point
}

TEST(TPattern, OmniGivesEightPointsOfAHorizontalPattern) {
  TPattern pattern = MakePattern(vx::poVertical, {{3, 1}, {7, 2}});
  // Omni drops the old points and the vertical orientation.
  pattern.Omni(-3);
  EXPECT_EQ(pattern.GetOrientation(), vx::poHorizontal);
  ASSERT_EQ(pattern.GetCount(), 8);
  double angle = 0;
  for (const TPolarPoint& p : pattern.GetPoints()) {
    EXPECT_EQ(p.GetAngle(), angle);
    EXPECT_EQ(p.GetValue(), -3);
    angle += 45;
  }
}

TEST(TPattern, IdenticalWithinATenThousandth) {
  TPattern a = MakePattern(vx::poHorizontal, {{0, 1}, {90, 2}});
  // Values within 1e-4 match: a difference of 0.00005 does, 0.00011 does not. Orientation and
  // point count must match too.
  TPattern b = MakePattern(vx::poHorizontal, {{0, 1}, {90, 2.00005}});
  TPattern c = MakePattern(vx::poHorizontal, {{0, 1}, {90, 2.00011}});
  EXPECT_TRUE(a.IsThisPatternCompletelyIdenticalTo(b));
  EXPECT_FALSE(a.IsThisPatternCompletelyIdenticalTo(c));
  b.SetOrientation(vx::poVertical);
  EXPECT_FALSE(a.IsThisPatternCompletelyIdenticalTo(b));
  EXPECT_FALSE(a.IsThisPatternCompletelyIdenticalTo(MakePattern(vx::poHorizontal, {{0, 1}})));
}

TEST(TPattern, CopiesAndClonesCarryPointsOrientationAndExplicitFlag) {
  TPattern a = MakePattern(vx::poVertical, {{0, 1}, {90, 2}});
  std::unique_ptr<TPattern> clone = a.Clone();
  EXPECT_TRUE(clone->IsThisPatternCompletelyIdenticalTo(a));
  TPattern b;
  b = a;
  // Self-assignment leaves the points in place.
  b = b;
  EXPECT_TRUE(b.IsThisPatternCompletelyIdenticalTo(a));
}

TEST(TPattern, OrientationNames) {
  TPattern pattern;
  EXPECT_EQ(pattern.GetOrientationString(vx::lgEnglish), L"Horizontal");
  EXPECT_EQ(pattern.GetOrientationString(vx::lgFrench), L"Horizontale");
  pattern.SetOrientation(vx::poVertical);
  EXPECT_EQ(pattern.GetOrientationString(vx::lgEnglish), L"Vertical");
  // The out-of-range language 7 gets the French name.
  EXPECT_EQ(pattern.GetOrientationString(static_cast<vx::TLanguage>(7)), L"Verticale");
  pattern.SetOrientation(static_cast<vx::TPatternOrientation>(5));
  EXPECT_EQ(pattern.GetOrientationString(vx::lgEnglish), L"Unkwnow");
  EXPECT_EQ(pattern.GetOrientationString(vx::lgFrench), L"Inconnue");
}

}  // namespace
