/*
 * Thins a line with an iterative Douglas-Peucker pass over pixel coordinates. Finite points are
 * copied twice, as values to return and scaled to pixels for measuring. A stack of index ranges
 * stands in for recursion: each range whose farthest inner point lies beyond the tolerance is
 * split there, and both halves are pushed. The points marked to keep come back in their original
 * order.
 */
#include "platform/qt/ChartThinning.h"

#include <algorithm>
#include <cmath>
#include <utility>

QList<QPointF> ThinLinePoints(const std::vector<double>& x, const std::vector<double>& y, double xPixels,
                              double yPixels, double tolerancePixels) {
  std::vector<QPointF> values, pixels;
  const std::size_t count = std::min(x.size(), y.size());
  values.reserve(count);
  pixels.reserve(count);
  for (std::size_t i = 0; i < count; ++i)
    if (std::isfinite(x[i]) && std::isfinite(y[i])) {
      values.emplace_back(x[i], y[i]);
      pixels.emplace_back(x[i] * xPixels, y[i] * yPixels);
    }
  const std::size_t n = values.size();
  // With two points or fewer, or scales whose product is not finite, every finite point comes back
  // unthinned.
  if (n <= 2 || !std::isfinite(xPixels * yPixels)) return QList<QPointF>(values.begin(), values.end());

  std::vector<bool> keep(n, false);
  keep.front() = keep.back() = true;
  // Squared distances are compared with the squared tolerance: 0.25 pixels gives 0.0625.
  const double limit = tolerancePixels * tolerancePixels;
  std::vector<std::pair<std::size_t, std::size_t>> pending{{0, n - 1}};
  while (!pending.empty()) {
    const auto [first, last] = pending.back();
    pending.pop_back();
    // Two neighbouring points have nothing between them to drop.
    if (last - first < 2) continue;
    const QPointF a = pixels[first], d = pixels[last] - a;
    const double length2 = QPointF::dotProduct(d, d);
    double farthest = -1;
    std::size_t at = first;
    for (std::size_t i = first + 1; i < last; ++i) {
      const QPointF p = pixels[i] - a;
      // Distance to the segment: to its nearest point, an end when the foot falls outside it.
      const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p, d) / length2, 0.0, 1.0) : 0.0;
      const QPointF off = p - t * d;
      const double distance2 = QPointF::dotProduct(off, off);
      if (distance2 > farthest) {
        farthest = distance2;
        at = i;
      }
    }
    if (farthest > limit) {
      keep[at] = true;
      pending.emplace_back(first, at);
      pending.emplace_back(at, last);
    }
  }
  QList<QPointF> kept;
  for (std::size_t i = 0; i < n; ++i)
    if (keep[i]) kept.append(values[i]);
  return kept;
}
