#include "geo/Tcontourjoiner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using vx::TContour;
using vx::TContourJoiner;
using vx::TLine;
using vx::TPoint;

namespace {

bool SameLevel(double a, double b) { return std::fabs(a - b) <= 1e-7; }

bool RepeatsEndEdge(const TContour &c, const TLine &s) {
  const int n = c.GetPointCount();
  return n >= 2 && (TLine(*c.GetPoint(0), *c.GetPoint(1)) == s || TLine(*c.GetPoint(n - 2), *c.GetPoint(n - 1)) == s);
}

// The joining written as a plain walk over every contour in order: what the joiner must reproduce.
struct TWalkingJoiner {
  std::vector<TContour> Contours;

  void AddLine(TLine s, double level, bool circular) {
    if (circular) {
      if (s.P1.X >= 360) s.P1.X -= 360;
      if (s.P2.X >= 360) s.P2.X -= 360;
    }
    for (TContour &c : Contours)
      if (SameLevel(c.Level, level) && c.AddLine(s)) return;
    for (const TContour &c : Contours)
      if (SameLevel(c.Level, level) && RepeatsEndEdge(c, s)) return;
    Contours.emplace_back(level);
    Contours.back().AddLine(s);
  }

  void MergeAll(bool circular) {
    for (std::size_t p = 0; p < Contours.size(); ++p) {
      if (Contours[p].GetPointCount() == 0) continue;
      for (std::size_t q = p + 1; q < Contours.size() && SameLevel(Contours[q].Level, Contours[p].Level);) {
        if (Contours[q].GetPointCount() > 0 && TContourJoiner::Merge(Contours[p], Contours[q], circular)) {
          Contours.erase(Contours.begin() + q);
          q = p + 1;
        } else {
          ++q;
        }
      }
    }
  }
};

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
      std::mt19937 random(seed);
      auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
      TContourJoiner fast({});
      TWalkingJoiner walk;
      double level = 0;
      for (int l = 0; l < 4; ++l) {
        level += scenario.NearLevels && pick(2) ? 5e-8 : 1;
        for (int batch = 0; batch < 6; ++batch) {
          for (int k = 0; k < 12; ++k) {
            // Short segments on a small lattice, so that ends meet often; some on y = 0, past 360 or NaN.
            TPoint a(pick(5) + (scenario.Circular && pick(4) == 0 ? 360 : 0), pick(4));
            TPoint b(a.X + pick(3) - 1, a.Y + pick(3) - 1);
            if (pick(40) == 0) b.Y = NAN;
            fast.AddLine(TLine(a, b), level, scenario.Circular);
            walk.AddLine(TLine(a, b), level, scenario.Circular);
          }
          fast.MergeAll(scenario.Circular);
          walk.MergeAll(scenario.Circular);
        }
      }
      const std::vector<TContour> result = fast.Release();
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
