// Speed of the geodesy: great-circle distance, bearing and destination per call, and the smallest
// enclosing circle (up to a million points) and polyline simplification over 10,000 points.
#include "geo/Gcbear.h"
#include "geo/Gccoord.h"
#include "geo/Gcdist.h"
#include "geo/Sspolysimplify.h"
#include "geo/Tgeopolygon.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

using std::numbers::pi;

const int Pool = 4096;  // points cycled through, so no call sees the same input twice in a row

std::vector<vx::TGeoCoord> RandomCoords(int count, unsigned seed)
{
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> lat(-1.5, 1.5), lon(-pi, pi);
  std::vector<vx::TGeoCoord> coords;
  coords.reserve(count);
  for (int i = 0; i < count; ++i)
    coords.emplace_back(lat(random), lon(random));
  return coords;
}

// Calls call(i) for i cycling through the pool, and reports the calls per second.
template <typename TCall>
void CycleCalls(benchmark::State& state, TCall call)
{
  int i = 0;
  for (auto _ : state) {
    call(i);
    i = (i + 1) & (Pool - 1);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["calls_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                          benchmark::Counter::kIsRate);
}

void BM_GcDist(benchmark::State& state)
{
  const std::vector<vx::TGeoCoord> a = RandomCoords(Pool, 1), b = RandomCoords(Pool, 2);
  CycleCalls(state, [&](int i) { benchmark::DoNotOptimize(vx::GcDist(a[i], b[i])); });
}
BENCHMARK(BM_GcDist);

// Paths of 10 m to 5 km, where the cosine is formed again in extended precision.
void BM_GcDistShort(benchmark::State& state)
{
  const std::vector<vx::TGeoCoord> a = RandomCoords(Pool, 9);
  std::mt19937 random(10);
  std::uniform_real_distribution<double> distance(0.01, 5), bearing(0, 2 * pi);
  std::vector<vx::TGeoCoord> b;
  for (int k = 0; k < Pool; ++k)
    b.push_back(vx::GcCoord(a[k], distance(random), bearing(random)));
  CycleCalls(state, [&](int i) { benchmark::DoNotOptimize(vx::GcDist(a[i], b[i])); });
}
BENCHMARK(BM_GcDistShort);

void BM_GcBear(benchmark::State& state)
{
  const std::vector<vx::TGeoCoord> a = RandomCoords(Pool, 3), b = RandomCoords(Pool, 4);
  // The distance is computed too.
  CycleCalls(state, [&](int i) { benchmark::DoNotOptimize(vx::GcBear(a[i], b[i])); });
}
BENCHMARK(BM_GcBear);

void BM_GcCoord(benchmark::State& state)
{
  const std::vector<vx::TGeoCoord> a = RandomCoords(Pool, 5);
  std::mt19937 random(6);
  std::uniform_real_distribution<double> distance(0, 5000), bearing(0, 2 * pi);
  std::vector<double> d(Pool), b(Pool);
  for (int k = 0; k < Pool; ++k) {
    d[k] = distance(random);
    b[k] = bearing(random);
  }
  double lat, lon;
  CycleCalls(state, [&](int i) {
    vx::GcCoord(a[i].Lat, a[i].Lon, d[i], b[i], lat, lon);
    benchmark::DoNotOptimize(lat);
    benchmark::DoNotOptimize(lon);
  });
}
BENCHMARK(BM_GcCoord);

// A ragged ring of n points some 100 km around a centre.
vx::TGeoPolygon RaggedRing(int n)
{
  std::mt19937 random(7);
  std::uniform_real_distribution<double> radius(60, 140);
  const vx::TGeoCoord centre(0.8, -1.2);
  vx::TGeoPolygon ring;
  for (int i = 0; i < n; ++i)
    ring.AddCoord(vx::GcCoord(centre, radius(random), 2 * pi * i / n));
  return ring;
}

void BM_SmallestCircle(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  const vx::TGeoPolygon ring = RaggedRing(n);
  double radius;
  vx::TGeoCoord centre(0, 0);
  for (auto _ : state) {
    ring.GetSmallestRadius(radius, centre);
    benchmark::DoNotOptimize(radius);
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_SmallestCircle)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

void BM_PolySimplify(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  std::mt19937 random(8);
  std::normal_distribution<double> noise(0, 20);
  std::vector<vx::ss::TSsPoint> points, result(n);
  points.reserve(n);
  for (int i = 0; i < n; ++i) {
    const double a = 2 * pi * i / n;
    points.emplace_back(100000 * std::cos(a) + noise(random), 100000 * std::sin(a) + noise(random));
  }
  int kept = 0;
  for (auto _ : state) {
    kept = vx::ss::poly_simplify(50, points.data(), n, result.data());
    benchmark::DoNotOptimize(kept);
  }
  state.counters["kept_points"] = kept;
}
BENCHMARK(BM_PolySimplify)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
