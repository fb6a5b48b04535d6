/*
 * Checks ThinLinePoints, which gets x and y values plus the pixels per unit on each axis. It
 * returns, in order, the points needed to draw the line within a small pixel distance. The tests
 * expect the first and last points kept, non-finite values dropped, and very short or straight
 * lines reduced to their ends.
 */
#include "platform/qt/ChartThinning.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

// t is the projection of p onto ab clamped to [0, 1], so a point beyond an end is measured to that
// end. A zero-length segment is measured to a.
double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF d = b - a;
  const double length2 = QPointF::dotProduct(d, d);
  const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length2, 0.0, 1.0) : 0.0;
  const QPointF off = p - a - t * d;
  return std::sqrt(QPointF::dotProduct(off, off));
}

TEST(ChartThinning, EveryPointLeftOutStaysWithinTheToleranceOfTheLineDrawn) {
  std::vector<double> x, y;
  for (int i = 0; i < 10000; ++i) {
    x.push_back(i);
    y.push_back(50 * std::sin(i * 0.01) + (i % 997 == 0 ? 30 : 0));  // smooth, with a few spikes
  }
  const double xPixels = 0.18, yPixels = 2.0;  // 10,000 units on 1,800 pixels
  const QList<QPointF> kept = ThinLinePoints(x, y, xPixels, yPixels);
  EXPECT_LT(kept.size(), 2000);
  EXPECT_EQ(kept.front(), QPointF(0, y.front()));
  EXPECT_EQ(kept.back(), QPointF(9999, y.back()));
  // segment only moves forward as i grows, picking the kept segment whose x range covers x[i].
  qsizetype segment = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    while (segment + 1 < kept.size() && kept[segment + 1].x() < x[i]) ++segment;
    const auto pixel = [&](QPointF p) { return QPointF(p.x() * xPixels, p.y() * yPixels); };
    const QPointF a = pixel(kept[segment]), b = pixel(kept[std::min(segment + 1, kept.size() - 1)]);
    // Distances are compared in pixels: a quarter of a pixel, plus a margin for rounding.
    ASSERT_LE(DistanceToSegment(pixel(QPointF(x[i], y[i])), a, b), 0.25 + 1e-9) << i;
  }
}

TEST(ChartThinning, ValuesThatAreNotNumbersAreLeftOutAndShortLinesKept) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  // NaN and infinity are dropped, which leaves only the two ends.
  EXPECT_EQ(ThinLinePoints({0, 1, 2, 3}, {0, nan, inf, 1}, 1, 1), (QList<QPointF>{{0, 0}, {3, 1}}));
  EXPECT_EQ(ThinLinePoints({5}, {7}, 1, 1), (QList<QPointF>{{5, 7}}));
  EXPECT_TRUE(ThinLinePoints({}, {}, 1, 1).isEmpty());
  // Points on one straight line need only its ends.
  EXPECT_EQ(ThinLinePoints({0, 1, 2, 3, 4}, {0, 2, 4, 6, 8}, 100, 100), (QList<QPointF>{{0, 0}, {4, 8}}));
}

}  // namespace
