// Shrinking of the antenna pattern: dropping the points whose loss changes the pattern least.
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "antenna/Tantennapattern.h"
#include "geo/Interp.h"

namespace vx {

namespace {

constexpr double SameGain = 0.0001;

bool EqualGains(double a, double b) { return std::fabs(a - b) <= SameGain; }

// The points that keep[i] says to keep, in their order.
TPattern::TPoints Kept(const std::vector<TPolarPoint>& points, const std::vector<bool>& keep) {
  TPattern::TPoints kept;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (keep[i]) kept.insert(kept.end(), points[i]);
  }
  return kept;
}

// How far the point c lies from the line between its neighbours p and q, read across the 0/360 seam.
// NaN counts as too far to ever be chosen.
double Deviation(const TPolarPoint& p, const TPolarPoint& c, const TPolarPoint& q) {
  double pAngle = p.GetAngle();
  if (pAngle > c.GetAngle()) pAngle -= 360.0;
  double qAngle = q.GetAngle();
  if (qAngle < c.GetAngle()) qAngle += 360.0;
  const double error = std::fabs(c.GetValue() - Interp(c.GetAngle(), pAngle, p.GetValue(), qAngle, q.GetValue()));
  return std::isnan(error) ? std::numeric_limits<double>::infinity() : error;
}

}  // namespace

void TAntennaPattern::ShrinkHorPattern(const int& maximumPoints) {
  if (GetCount() < 2 || GetCount() <= maximumPoints) return;
  // A point's error depends only on its two neighbours, so removing one point changes the errors of
  // its two neighbours alone: keep the errors ordered and update those two, rather than measuring
  // every point again for each removal. Ties go to the smaller angle, i.e. the smaller index.
  const std::vector<TPolarPoint> points(GetPoints().begin(), GetPoints().end());
  const int n = static_cast<int>(points.size());
  std::vector<int> previous(n), next(n);
  std::vector<double> error(n);
  std::vector<bool> keep(n, true);
  for (int i = 0; i < n; ++i) {
    previous[i] = (i + n - 1) % n;
    next[i] = (i + 1) % n;
  }
  std::set<std::pair<double, int>> byError;
  auto measure = [&](int i) {
    error[i] = Deviation(points[previous[i]], points[i], points[next[i]]);
    byError.emplace(error[i], i);
  };
  for (int i = 0; i < n; ++i) measure(i);

  constexpr double noChoice = 999.9;
  for (int count = n; count > maximumPoints && count >= 2; --count) {
    const auto [bestError, chosen] = *byError.begin();
    if (!(bestError < noChoice)) break;
    byError.erase(byError.begin());
    keep[chosen] = false;
    const int before = previous[chosen];
    const int after = next[chosen];
    next[before] = after;
    previous[after] = before;
    for (int neighbour : {before, after}) {
      byError.erase({error[neighbour], neighbour});
      measure(neighbour);
    }
  }
  SetPoints(Kept(points, keep));
}

void TAntennaPattern::ShrinkByRemovingConsecutivePointsWithSameGain() {
  if (GetCount() < 3) return;
  const std::vector<TPolarPoint> points(GetPoints().begin(), GetPoints().end());
  const std::size_t n = points.size();
  std::vector<bool> keep(n, true);
  auto sameAsNeighbours = [&](std::size_t i, std::size_t before, std::size_t after) {
    return EqualGains(points[i].GetValue(), points[before].GetValue()) &&
           EqualGains(points[i].GetValue(), points[after].GetValue());
  };
  for (std::size_t i = 1; i + 1 < n; ++i) keep[i] = !sameAsNeighbours(i, i - 1, i + 1);
  if (GetOrientation() == poHorizontal) keep[n - 1] = !sameAsNeighbours(n - 1, n - 2, 0);
  SetPoints(Kept(points, keep));
}

void TAntennaPattern::ShrinkByRemovingPointsLocatedOnSameSlope() {
  if (GetCount() < 3) return;
  // Slopes are straight in decibels, whatever unit the pattern keeps.
  const TGainUnits unit = FUnit;
  SetUnit(guDB);
  const std::vector<TPolarPoint> points(GetPoints().begin(), GetPoints().end());
  const std::size_t n = points.size();
  std::vector<bool> keep(n, true);
  std::size_t anchor = 0;
  auto step = [&](std::size_t middle, double followingAngle, double followingValue) {
    const TPolarPoint& a = points[anchor];
    const TPolarPoint& m = points[middle];
    const double predicted = Interp(m.GetAngle(), a.GetAngle(), a.GetValue(), followingAngle, followingValue);
    if (std::fabs(m.GetValue() - predicted) > SameGain) {
      anchor = middle;
    } else {
      keep[middle] = false;
    }
  };
  for (std::size_t m = 1; m + 1 < n; ++m) step(m, points[m + 1].GetAngle(), points[m + 1].GetValue());
  if (GetOrientation() == poHorizontal) step(n - 1, points[0].GetAngle() + 360.0, points[0].GetValue());
  SetPoints(Kept(points, keep));
  SetUnit(unit);
}

void TAntennaPattern::ShrinkPatternWithoutIntroducingAnyDistortion() {
  if (GetCount() < 2) return;
  const double first = GetPoints().begin()->GetValue();
  auto sameAsFirst = [first](const TPolarPoint& p) { return EqualGains(p.GetValue(), first); };
  const bool uniform = FType == aptBrief || std::all_of(GetPoints().begin(), GetPoints().end(), sameAsFirst);
  if (uniform) {
    TPoints four;
    for (int angle = 0; angle < 360; angle += 90) four.emplace_hint(four.end(), angle, first);
    SetPoints(std::move(four));
    return;
  }
  ShrinkByRemovingConsecutivePointsWithSameGain();
  ShrinkByRemovingPointsLocatedOnSameSlope();
}

}  // namespace vx
