// Shrinking antenna patterns: the examples, degenerate patterns, and the fast choice of the point to
// drop against a plain re-measure of every point.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "antenna/Tantennapattern.h"
#include "geo/Interp.h"

namespace {

using vx::TAntennaPattern;

// Sets the orientation first, then adds each pair with the overwrite flag set, so a later pair at
// an equivalent angle replaces an earlier one.
TAntennaPattern Make(vx::TPatternOrientation orientation, std::initializer_list<std::pair<double, double>> points) {
  TAntennaPattern pattern;
  pattern.SetOrientation(orientation);
  for (auto [angle, value] : points) pattern.Add(angle, value, true);
  return pattern;
}

// Flattens the points into (angle, value) pairs in the ascending angle order GetPoints yields, so
// that a whole pattern compares with one EXPECT_EQ.
std::vector<std::pair<double, double>> Points(const vx::TPattern& pattern) {
  std::vector<std::pair<double, double>> points;
  for (const vx::TPolarPoint& p : pattern.GetPoints()) points.emplace_back(p.GetAngle(), p.GetValue());
  return points;
}

// The rule as stated: measure every point against the line between its neighbours, drop the first
// point of smallest error, again until few enough remain.
std::vector<std::pair<double, double>> ShrinkByRemeasuring(std::vector<std::pair<double, double>> points, int maximum) {
  // Stops below two points because a lone point has only itself as neighbour. A negative maximum
  // therefore still leaves one point: two points shrunk to -5 end at one.
  while (static_cast<int>(points.size()) > maximum && points.size() >= 2) {
    const int n = static_cast<int>(points.size());
    // NaN errors never compare below this start value, so if every gain is NaN, chosen stays -1
    // and the loop ends below.
    double best = 999.9;
    int chosen = -1;
    for (int i = 0; i < n; ++i) {
      // Neighbours wrap through the index modulo n. The 360 shifts put the previous angle below
      // the current one and the next angle above it, so the line can cross the 0/360 seam.
      auto [pa, pv] = points[(i + n - 1) % n];
      auto [qa, qv] = points[(i + 1) % n];
      auto [ca, cv] = points[i];
      if (pa > ca) pa -= 360;
      if (qa < ca) qa += 360;
      const double error = std::fabs(cv - vx::Interp(ca, pa, pv, qa, qv));
      // The strict comparison keeps the lowest index among equal errors, and ShrinkHorPattern has
      // to match that tie rule.
      if (error < best) {
        best = error;
        chosen = i;
      }
    }
    if (chosen < 0) break;
    // Every error is measured again after each removal, because dropping a point changes the lines
    // its two neighbours are measured against.
    points.erase(points.begin() + chosen);
  }
  return points;
}

TEST(ShrinkHorPattern, DropsThePointThatChangesThePatternLeast) {
  // The errors here are 5.5 at 0 (the line from 270, shifted to -90 at -10, up to 90 at -1), 1 at
  // 90, 5.5 at 180 and 10 at 270, so only the point at 90 is dropped.
  TAntennaPattern pattern = Make(vx::poHorizontal, {{0, 0}, {90, -1}, {180, 0}, {270, -10}});
  pattern.ShrinkHorPattern(3);
  EXPECT_EQ(Points(pattern), (std::vector<std::pair<double, double>>{{0, 0}, {180, 0}, {270, -10}}));
  TAntennaPattern eight = Make(vx::poHorizontal,
                               {{0, 1}, {45, 2}, {90, 3}, {135, 4}, {180, 5}, {225, 6}, {270, 7}, {315, 8}});
  const auto before = Points(eight);
  eight.ShrinkHorPattern(10);
  EXPECT_EQ(Points(eight), before);
}

TEST(ShrinkHorPattern, ChoosesAsRemeasuringEveryPointWould) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> gain(-30, 0);
  for (int round = 0; round < 20; ++round) {
    TAntennaPattern pattern;
    // Steps of 5 degrees and gains on a coarse grid give many equal errors, so ties are exercised too.
    for (int angle = 0; angle < 360; angle += 5) pattern.Add(angle, std::round(gain(random)) / 2, true);
    // The 72 points are shrunk to 0, 3, up to 57, so every round removes points, and a maximum of
    // 0 stops at one point.
    const int maximum = round * 3;
    const auto expected = ShrinkByRemeasuring(Points(pattern), maximum);
    pattern.ShrinkHorPattern(maximum);
    EXPECT_EQ(Points(pattern), expected) << "down to " << maximum;
  }
}

TEST(ShrinkHorPattern, StopsWhenNoPointCanBeChosen) {
  TAntennaPattern empty;
  empty.ShrinkHorPattern(-1);
  EXPECT_EQ(empty.GetCount(), 0);
  TAntennaPattern one = Make(vx::poHorizontal, {{10, 1}});
  one.ShrinkHorPattern(0);
  EXPECT_EQ(one.GetCount(), 1);
  // Every error is NaN, so, as in the reference loop, no point is chosen and all three stay even
  // though the maximum is 1.
  TAntennaPattern unmeasurable = Make(vx::poHorizontal, {{0, NAN}, {90, NAN}, {180, NAN}});
  unmeasurable.ShrinkHorPattern(1);
  EXPECT_EQ(unmeasurable.GetCount(), 3);
  TAntennaPattern two = Make(vx::poHorizontal, {{0, 1}, {180, 2}});
  two.ShrinkHorPattern(-5);
  EXPECT_EQ(two.GetCount(), 1);
}

TEST(ShrinkSameGain, KeepsTheEndsOfEveryRun) {
  TAntennaPattern vertical = Make(vx::poVertical, {{0, -3}, {10, -3}, {20, -3}, {30, -5}, {40, -5}});
  // The run at -3 keeps 0 and 20 and loses 10. The run at -5 has only its two ends, so both stay.
  vertical.ShrinkByRemovingConsecutivePointsWithSameGain();
  EXPECT_EQ(Points(vertical), (std::vector<std::pair<double, double>>{{0, -3}, {20, -3}, {30, -5}, {40, -5}}));
  // -3.00005 counts as the same gain, so the whole ring is one run and collapses to the point at
  // 0.
  TAntennaPattern horizontal = Make(vx::poHorizontal, {{0, -3}, {90, -3.00005}, {180, -3}, {270, -3}});
  horizontal.ShrinkByRemovingConsecutivePointsWithSameGain();
  EXPECT_EQ(Points(horizontal), (std::vector<std::pair<double, double>>{{0, -3}}));
  TAntennaPattern two = Make(vx::poHorizontal, {{0, -3}, {90, -3}});
  two.ShrinkByRemovingConsecutivePointsWithSameGain();
  EXPECT_EQ(two.GetCount(), 2);
}

TEST(ShrinkSameSlope, StraightRunsShrinkToTheirEnds) {
  TAntennaPattern pattern = Make(vx::poVertical, {{0, 0}, {10, -1}, {20, -2}, {30, -3}, {40, -10}});
  // The points 0 through 30 fall 0.1 dB per degree, so 10 and 20 go. 30 stays as the start of the
  // steeper fall to 40.
  pattern.ShrinkByRemovingPointsLocatedOnSameSlope();
  EXPECT_EQ(Points(pattern), (std::vector<std::pair<double, double>>{{0, 0}, {30, -3}, {40, -10}}));
  // The last point of a horizontal pattern leads back to the first across 360 degrees.
  TAntennaPattern ring = Make(vx::poHorizontal, {{0, 0}, {90, -6}, {180, -10}, {270, -5}});
  // 270 at -5 lies on the line from 180 at -10 to 360 at 0, since -10 + 90/180 × 10 = -5, so it is
  // dropped.
  ring.ShrinkByRemovingPointsLocatedOnSameSlope();
  EXPECT_EQ(Points(ring), (std::vector<std::pair<double, double>>{{0, 0}, {90, -6}, {180, -10}}));
}

TEST(ShrinkSameSlope, WorksInDecibelsWhateverTheUnit) {
  TAntennaPattern pattern = Make(vx::poVertical, {{0, 0}, {10, -1}, {20, -2}, {30, -90}});
  pattern.SetUnit(vx::guRelativeField);
  // Shrinking reads the gains as decibels, where 10 lies on the slope 0, -1, -2 and goes, leaving
  // 0, 20 and 30.
  pattern.ShrinkByRemovingPointsLocatedOnSameSlope();
  EXPECT_EQ(pattern.Unit(), vx::guRelativeField);
  ASSERT_EQ(pattern.GetCount(), 3);
  EXPECT_EQ(pattern.GetPoint(1)->GetAngle(), 20);
  EXPECT_NEAR(pattern.GetPoint(2)->GetValue(), 0.0001, 1e-12);  // -90 dB came back as -80 dB
}

TEST(ShrinkWithoutDistortion, UniformPatternsBecomeFourPoints) {
  TAntennaPattern precise = Make(vx::poVertical, {{0, -3}, {10, -3.00009}, {50, -2.99995}});
  precise.SetType(vx::aptPrecise);
  // All gains are within the tolerance of -3, so the pattern becomes four points at 0, 90, 180 and
  // 270 and keeps its vertical orientation.
  precise.ShrinkPatternWithoutIntroducingAnyDistortion();
  EXPECT_EQ(Points(precise), (std::vector<std::pair<double, double>>{{0, -3}, {90, -3}, {180, -3}, {270, -3}}));
  EXPECT_EQ(precise.GetOrientation(), vx::poVertical);
  TAntennaPattern brief = Make(vx::poHorizontal, {{10, -1}, {100, -7}, {200, -20}});
  brief.SetType(vx::aptBrief);
  // A brief pattern becomes the same four points with the first point's gain, -1, even though its
  // gains differ.
  brief.ShrinkPatternWithoutIntroducingAnyDistortion();
  EXPECT_EQ(Points(brief), (std::vector<std::pair<double, double>>{{0, -1}, {90, -1}, {180, -1}, {270, -1}}));
  TAntennaPattern empty;
  empty.SetType(vx::aptBrief);
  empty.ShrinkPatternWithoutIntroducingAnyDistortion();
  EXPECT_EQ(empty.GetCount(), 0);
}

TEST(ShrinkWithoutDistortion, OtherPatternsLoseRunsAndSlopes) {
  TAntennaPattern pattern = Make(vx::poVertical, {{0, 0}, {10, 0}, {20, 0}, {30, -1}, {40, -2}, {50, -3}, {60, -9}});
  // The flat run from 0 to 20 keeps its ends, then 30 and 40 lie on the slope from 20 to 50 and
  // go.
  pattern.ShrinkPatternWithoutIntroducingAnyDistortion();
  EXPECT_EQ(Points(pattern), (std::vector<std::pair<double, double>>{{0, 0}, {20, 0}, {50, -3}, {60, -9}}));
}

}  // namespace
