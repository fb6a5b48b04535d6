/*
 * Checks that TTicks picks a round increment, a step count and tick values for linear and
 * logarithmic axes, and keeps the logarithms of a log axis's ends. It also checks that ranges with
 * no round step are refused and leave the axis's previous state.
 */
#include "geo/Ttick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/rtl/Exception.h"

namespace {

struct TTickCase {
  double Min, Max;
  int Count;
  bool Log;
  // Inc and Needed are the expected ReturnInc and ReturnCount; a descending range gives a negative
  // increment.
  double Inc;
  int Needed;
  std::vector<double> Ticks;  // from tick 0
};

const TTickCase TickCases[] = {
    {0, 100, 5, false, 25, 4, {0, 25, 50, 75, 100}},
    {3, 97, 5, false, 20, 5, {0, 20, 40}},  // tick 0 lies below the start
    {100, 0, 5, false, -25, 4, {100, 75, 50}},
    {0, 7, 2, false, 5, 2, {0, 5}},
    {0, 0.5, 2, false, 0.5, 1, {0, 0.5}},
    {0, 10, 1, false, 10, 1, {0, 10}},  // a count below 2 counts as 2
    {-7, -3, 5, false, 1, 4, {-6, -5, -4}},  // toward zero: tick 0 lies after a negative start
    {1, 1000, 4, true, 1, 3, {2, 20, 200}},
};

}  // namespace

TEST(TTicks, ChoosesRoundIncrementAndTickValues) {
  for (const TTickCase &c : TickCases) {
    const vx::TTicks t(c.Min, c.Max, c.Count, c.Log);
    SCOPED_TRACE(testing::Message() << c.Min << ".." << c.Max << " count " << c.Count << (c.Log ? " log" : ""));
    // Results are compared with a tolerance, since the increments and ticks are floating-point
    // values.
    EXPECT_NEAR(t.ReturnInc(), c.Inc, 1e-12);
    EXPECT_EQ(t.ReturnCount(), c.Needed);
    for (std::size_t i = 0; i < c.Ticks.size(); ++i) EXPECT_NEAR(t[static_cast<int>(i)], c.Ticks[i], 1e-9) << i;
  }
}

TEST(TTicks, LogAxisKeepsLogarithmsOfItsEnds) {
  vx::TTicks t;
  t.SetValue(1, 1000, 4, true);
  // The ends 1 and 1000 are held as their base-10 logarithms, 0 and 3.
  EXPECT_DOUBLE_EQ(t.ReturnMin(), 0);
  EXPECT_DOUBLE_EQ(t.ReturnMax(), 3);
}

TEST(TTicks, RefusesRangesWithoutRoundStep) {
  struct TBad {
    double Min, Max;
    bool Log;
  };
  // The refused cases are empty ranges, log ranges that touch zero or negative values, and
  // non-finite ends.
  const TBad bad[] = {{5, 5, false}, {10, 10, true}, {0, 1000, true}, {-1, 10, true}, {1, 0, true},
                      {NAN, 1, false}, {0, INFINITY, false}};
  for (const TBad &b : bad) {
    // Each case starts from a fresh 0..100 axis with increment 25, so the check after the throw
    // can see it unchanged.
    vx::TTicks t(0, 100, 5, false);
    EXPECT_THROW(t.SetValue(b.Min, b.Max, 5, b.Log), Exception) << b.Min << ".." << b.Max;
    EXPECT_DOUBLE_EQ(t.ReturnInc(), 25) << "a refused range leaves the axis as it was";
  }
}
