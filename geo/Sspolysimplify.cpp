/*
 * Simplifies a polyline in two passes. The first drops each vertex closer than the tolerance to
 * the last vertex kept. The second runs a recursive Douglas-Peucker search that marks the farthest
 * vertex of each stretch beyond the tolerance. Both passes compare squared distances, and the
 * marked vertices are copied to the result in their original order.
 */
#include "geo/Sspolysimplify.h"

#include "geo/Tssvector.h"

#include <vector>

namespace vx::ss {

namespace {

// Keeps v's dimension on the product, since the three-coordinate constructor does not take one.
TSsVector operator*(double s, TSsVector v)
{
  TSsVector product(s * v.x, s * v.y, s * v.z);
  product.dimension = v.dimension;
  return product;
}

// Whatever the dimensions, over all three coordinates.
double Distance2(const TSsPoint& a, const TSsPoint& b)
{
  return (a - b).len2();
}

void DouglasPeucker(double tolerance2, const std::vector<TSsPoint>& w, int j, int e, std::vector<char>& marks)
{
  // A stretch with no vertex strictly inside has nothing to test.
  if (e <= j + 1)
    return;
  const Segment segment{w[j], w[e]};
  const TSsPoint& p0 = segment.P0;
  const TSsPoint& p1 = segment.P1;
  const TSsVector u = p1 - p0;
  // When both ends coincide cu is 0; every cw is then 0, so the distance to p0 is used and nothing
  // divides by cu.
  const double cu = u * u;
  double maxd2 = 0;
  int maxi = j;
  for (int i = j + 1; i < e; ++i) {
    const TSsVector toPoint = w[i] - p0;
    const double cw = toPoint * u;
    double dv2;
    // The projection parameter picks the nearest spot: before p0, past p1, or on the segment at cw
    // / cu of its length.
    if (cw <= 0)
      dv2 = Distance2(w[i], p0);
    else if (cw >= cu)
      dv2 = Distance2(w[i], p1);
    else
      dv2 = Distance2(w[i], p0 + (cw / cu) * u);
    if (dv2 > maxd2) {
      maxi = i;
      maxd2 = dv2;
    }
  }
  // Only a vertex farther than the tolerance is kept, and it splits the stretch into two that are
  // searched in turn.
  if (maxd2 > tolerance2) {
    marks[maxi] = 1;
    DouglasPeucker(tolerance2, w, j, maxi, marks);
    DouglasPeucker(tolerance2, w, maxi, e, marks);
  }
}

} // namespace

int poly_simplify(double tolerance, const TSsPoint* v, int n, TSsPoint* result)
{
  if (n < 1)
    return 0;
  const double tolerance2 = tolerance * tolerance;

  // Vertex reduction: drop points closer than the tolerance to the last kept one.
  std::vector<TSsPoint> w;
  w.reserve(n);
  w.push_back(v[0]);
  int p = 0;
  for (int i = 1; i < n; ++i) {
    if (Distance2(v[i], v[p]) < tolerance2)
      continue;
    w.push_back(v[i]);
    p = i;
  }
  // The last input vertex is appended when vertex reduction dropped it, so it always survives.
  // Example: n = 1 keeps just that one point.
  if (p < n - 1)
    w.push_back(v[n - 1]);

  const int k = static_cast<int>(w.size());
  std::vector<char> marks(k, 0);
  // With k = 1 both marks fall on the same point.
  marks[0] = marks[k - 1] = 1;
  DouglasPeucker(tolerance2, w, 0, k - 1, marks);

  int m = 0;
  for (int i = 0; i < k; ++i)
    if (marks[i])
      result[m++] = w[i];
  return m;
}

} // namespace vx::ss
