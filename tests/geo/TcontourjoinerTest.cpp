/*
 * Cross-checks TContourJoiner against the reference TWalkingJoiner from ContourReference.h. For
 * each scenario and seed, both receive the same random short segments on a small lattice: 12 per
 * batch, each batch followed by MergeAll, 6 batches per level and 4 levels. The released contour
 * list must then match the walker's contours exactly, in order, level, point count and each
 * coordinate.
 */
#include "geo/Tcontourjoiner.h"

#include "tests/geo/ContourReference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using vx::TContour;
using vx::TContourJoiner;
using vx::TLine;
using vx::TPoint;
using contourtest::TWalkingJoiner;

namespace {

struct TScenario {
  const char *Name;
  bool Circular;
  bool NearLevels;  // some levels lie within the tolerance of the one before
};

}  // namespace

TEST(TContourJoiner, JoinsExactlyAsTheWalkOverAllContours) {
  const TScenario scenarios[] = {{"plain", false, false}, {"circular", true, false}, {"near levels", false, true}};
  for (const TScenario &scenario : scenarios) {
    SCOPED_TRACE(scenario.Name);
    for (unsigned seed = 1; seed <= 40; ++seed) {
      // A fixed seed per run makes any failing case reproducible from the printed seed.
      std::mt19937 random(seed);
      auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
      TContourJoiner fast({});
      TWalkingJoiner walk;
      double level = 0;
      for (int l = 0; l < 4; ++l) {
        // Each level is 1 above the last. In the near-levels scenario it is, at random, only 5e-8
        // above, within the joining tolerance.
        level += scenario.NearLevels && pick(2) ? 5e-8 : 1;
        for (int batch = 0; batch < 6; ++batch) {
          for (int k = 0; k < 12; ++k) {
            // Short segments on a small lattice, so that ends meet often; some on y = 0, past 360 or NaN.
            TPoint a(pick(5) + (scenario.Circular && pick(4) == 0 ? 360 : 0), pick(4));
            // Each coordinate of b differs from a by -1, 0 or 1, so a segment can also be a single
            // point.
            TPoint b(a.X + pick(3) - 1, a.Y + pick(3) - 1);
            // About one segment in 40 gets a NaN end.
            if (pick(40) == 0) b.Y = NAN;
            fast.AddLine(TLine(a, b), level, scenario.Circular);
            walk.AddLine(TLine(a, b), level, scenario.Circular);
          }
          fast.MergeAll(scenario.Circular);
          walk.MergeAll(scenario.Circular);
        }
      }
      const vx::TContourList result = fast.Release();
      ASSERT_EQ(result.size(), walk.Contours.size()) << "seed " << seed;
      for (std::size_t k = 0; k < result.size(); ++k) {
        const TContour &got = result[k], &want = walk.Contours[k];
        ASSERT_EQ(got.Level, want.Level) << "seed " << seed << " contour " << k;
        ASSERT_EQ(got.GetPointCount(), want.GetPointCount()) << "seed " << seed << " contour " << k;
        for (int v = 0; v < got.GetPointCount(); ++v) {
          ASSERT_EQ(got.GetPoint(v)->X, want.GetPoint(v)->X) << "seed " << seed << " contour " << k;
          ASSERT_EQ(got.GetPoint(v)->Y, want.GetPoint(v)->Y) << "seed " << seed << " contour " << k;
        }
      }
    }
  }
}
