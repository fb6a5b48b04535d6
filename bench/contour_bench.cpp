// Contour computation speed: a smooth 1000 x 1000 grid at 20 levels, and a noisy 300 x 300 grid whose
// levels break into thousands of pieces that the joining must find by their ends.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <set>

#include "geo/Tcontoursmanager.h"

namespace {

template <typename F>
void Fill(vx::TContoursManager &m, int n, F z) {
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) m.AddData(i, j, z(i, j));
  m.SetStartingPoint(0, 0);
  m.SetEndingPoint(n - 1, n - 1);
}

std::set<double> Levels(double from, double to, int count) {
  std::set<double> levels;
  for (int k = 0; k < count; ++k) levels.insert(from + (to - from) * (k + 0.5) / count);
  return levels;
}

void ReportContours(benchmark::State &state, const vx::TContoursManager &m) {
  state.counters["contours"] = m.GetContoursCount();
}

void BM_SmoothGrid1000(benchmark::State &state) {
  vx::TContoursManager m;
  Fill(m, 1000, [](int i, int j) { return std::sin(i * 0.01) * std::cos(j * 0.013) + 0.0005 * i; });
  const std::set<double> levels = Levels(-1, 1.5, 20);
  for (auto _ : state) m.Compute(levels);
  ReportContours(state, m);
}
BENCHMARK(BM_SmoothGrid1000)->Unit(benchmark::kMillisecond);

void BM_NoisyGrid300(benchmark::State &state) {
  vx::TContoursManager m;
  std::mt19937 random(7);
  std::uniform_real_distribution<double> noise(0, 1);
  Fill(m, 300, [&](int, int) { return noise(random); });
  const std::set<double> levels = Levels(0, 1, 20);
  for (auto _ : state) m.Compute(levels);
  ReportContours(state, m);
}
BENCHMARK(BM_NoisyGrid300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
