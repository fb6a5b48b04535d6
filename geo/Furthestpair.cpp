#include "geo/Furthestpair.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "geo/Earthmodel.h"
#include "geo/Gcdist.h"

namespace vx {

namespace {

// Below this many points every pair costs less than building the tree.
constexpr int EveryPairUpTo = 64;
// Great-circle distances are good to far better than this (in radians, some 6 mm); pairs closer than the
// best pair known by more than it cannot be the furthest and are never measured.
constexpr double AngleMargin = 1e-9;
constexpr int LeafSize = 8;

using TVec = std::array<double, 3>;

TVec UnitVector(const TGeoCoord &p) {
  const double c = std::cos(p.Lat);
  return {c * std::cos(p.Lon), c * std::sin(p.Lon), std::sin(p.Lat)};
}

double Chord2(const TVec &a, const TVec &b) {
  const double x = a[0] - b[0], y = a[1] - b[1], z = a[2] - b[2];
  return x * x + y * y + z * z;
}

// A k-d tree over the unit vectors, to list for a point every other point at least a given chord away.
class TFarTree {
public:
  explicit TFarTree(const std::vector<TVec> &v, std::vector<int> ids) : FV(v), FIds(std::move(ids)) {
    if (!FIds.empty()) Build(0, static_cast<int>(FIds.size()));
  }

  // Every point j > i at a squared chord of at least minChord2 from point i, in no particular order.
  void Far(int i, double minChord2, std::vector<int> &out) const {
    if (!FNodes.empty()) Visit(0, i, minChord2, out);
  }

private:
  struct TNode {
    TVec Low, High;
    int Begin, End;        // range of FIds
    int Left = -1, Right = -1;
  };

  int Build(int begin, int end) {
    const int index = static_cast<int>(FNodes.size());
    FNodes.push_back({});
    TVec low = FV[FIds[begin]], high = low;
    for (int k = begin; k < end; ++k)
      for (int d = 0; d < 3; ++d) {
        low[d] = std::min(low[d], FV[FIds[k]][d]);
        high[d] = std::max(high[d], FV[FIds[k]][d]);
      }
    int left = -1, right = -1;
    if (end - begin > LeafSize) {
      int axis = 0;
      for (int d = 1; d < 3; ++d)
        if (high[d] - low[d] > high[axis] - low[axis]) axis = d;
      const int middle = (begin + end) / 2;
      std::nth_element(FIds.begin() + begin, FIds.begin() + middle, FIds.begin() + end,
                       [&](int a, int b) { return FV[a][axis] < FV[b][axis]; });
      left = Build(begin, middle);
      right = Build(middle, end);
    }
    FNodes[index] = {low, high, begin, end, left, right};
    return index;
  }

  // The squared distance from q to the furthest corner of the box.
  static double FurthestCorner2(const TVec &q, const TNode &n) {
    double sum = 0;
    for (int d = 0; d < 3; ++d) {
      const double e = std::max(std::fabs(q[d] - n.Low[d]), std::fabs(q[d] - n.High[d]));
      sum += e * e;
    }
    return sum;
  }

  void Visit(int node, int i, double minChord2, std::vector<int> &out) const {
    const TNode &n = FNodes[node];
    const TVec &q = FV[i];
    if (FurthestCorner2(q, n) * (1 + 1e-12) < minChord2) return;
    if (n.Left < 0) {
      for (int k = n.Begin; k < n.End; ++k) {
        const int j = FIds[k];
        if (j > i && Chord2(q, FV[j]) >= minChord2) out.push_back(j);
      }
      return;
    }
    Visit(n.Left, i, minChord2, out);
    Visit(n.Right, i, minChord2, out);
  }

  const std::vector<TVec> &FV;
  std::vector<int> FIds;
  std::vector<TNode> FNodes;
};

}  // namespace

void FurthestApartPairByEveryPair(const std::vector<const TGeoCoord *> &points, int &first, int &second,
                                  double &distance_km) {
  const int count = static_cast<int>(points.size());
  first = second = -1;
  distance_km = -1;
  for (int i = 0; i < count - 1; ++i) {
    const TGeoCoord &p = *points[i];
    for (int j = i + 1; j < count; ++j) {
      const double d = GcDist(p, *points[j]);
      if (d > distance_km) {
        distance_km = d;
        first = i;
        second = j;
      }
    }
  }
}

void FurthestApartPair(const std::vector<const TGeoCoord *> &points, int &first, int &second, double &distance_km) {
  const int count = static_cast<int>(points.size());
  if (count <= EveryPairUpTo) return FurthestApartPairByEveryPair(points, first, second, distance_km);

  std::vector<TVec> v(count);
  for (int k = 0; k < count; ++k) {
    v[k] = UnitVector(*points[k]);
    // A point without a place is never in the pair, but would spoil the bounds below.
    if (!std::isfinite(v[k][0] + v[k][1] + v[k][2]))
      return FurthestApartPairByEveryPair(points, first, second, distance_km);
  }

  // A pair nearly as far apart as any: from the first point to the furthest from it, and on from there.
  double known = -1;
  for (int from = 0, step = 0; step < 3; ++step) {
    int far = from;
    double best = -1;
    for (int k = 0; k < count; ++k) {
      const double c = Chord2(v[from], v[k]);
      if (c > best) best = c, far = k;
    }
    known = std::max(known, GcDist(*points[from], *points[far]));
    from = far;
  }
  const double angle = known * InvEarthRadius_km - AngleMargin;
  if (!(angle > 0)) return FurthestApartPairByEveryPair(points, first, second, distance_km);
  const double chord = 2 * std::sin(std::min(angle, std::numbers::pi) * 0.5);
  const double minChord2 = chord * chord * (1 - 1e-12);

  // A point can only be in such a pair when it lies that far from some point: nowhere near when it sits
  // close to the middle of the set.
  TVec middle = {0, 0, 0};
  for (const TVec &p : v)
    for (int d = 0; d < 3; ++d) middle[d] += p[d] / count;
  std::vector<double> fromMiddle(count);
  double reach = 0;
  for (int k = 0; k < count; ++k) reach = std::max(reach, fromMiddle[k] = std::sqrt(Chord2(v[k], middle)));
  std::vector<int> kept;
  const double minChord = std::sqrt(minChord2);
  for (int k = 0; k < count; ++k)
    if ((fromMiddle[k] + reach) * (1 + 1e-12) >= minChord) kept.push_back(k);

  const TFarTree tree(v, kept);
  first = second = -1;
  distance_km = -1;
  std::vector<int> far;
  for (int i : kept) {
    far.clear();
    tree.Far(i, minChord2, far);
    std::sort(far.begin(), far.end());
    for (int j : far) {
      const double d = GcDist(*points[i], *points[j]);
      if (d > distance_km) {
        distance_km = d;
        first = i;
        second = j;
      }
    }
  }
}

}  // namespace vx
