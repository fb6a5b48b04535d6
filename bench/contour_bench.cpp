// Contour computation speed: smooth 1000 x 1000 and 2000 x 2000 grids at 20 and 50 levels, and a noisy
// 300 x 300 grid whose levels break into thousands of pieces that the joining must find by their ends.
// With --write-grids=DIR the grids and their levels are also written there, for
// bench/contour_reference.py to contour the very same heights with the reference library.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "geo/Tcontoursmanager.h"

namespace {

struct TBenchGrid {
  std::string Name;
  int Size;
  std::set<double> Levels;
  std::vector<double> Heights;  // (i, j) at i * Size + j
};

std::set<double> Levels(double from, double to, int count) {
  std::set<double> levels;
  for (int k = 0; k < count; ++k) levels.insert(from + (to - from) * (k + 0.5) / count);
  return levels;
}

TBenchGrid Smooth(const std::string &name, int n, int levels) {
  TBenchGrid g{name, n, Levels(-1, 1.5, levels), {}};
  const double scale = 1000.0 / n;  // the same landscape, sampled more finely
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      g.Heights.push_back(std::sin(i * scale * 0.01) * std::cos(j * scale * 0.013) + 0.0005 * i * scale);
  return g;
}

TBenchGrid Noisy() {
  TBenchGrid g{"noisy300", 300, Levels(0, 1, 20), {}};
  std::mt19937 random(7);
  std::uniform_real_distribution<double> noise(0, 1);
  for (int k = 0; k < 300 * 300; ++k) g.Heights.push_back(noise(random));
  return g;
}

const TBenchGrid &Grid(int which) {
  static const TBenchGrid grids[] = {Smooth("smooth1000", 1000, 20), Noisy(), Smooth("smooth2000", 2000, 50)};
  return grids[which];
}

void Run(benchmark::State &state, const TBenchGrid &g) {
  vx::TContoursManager m;
  for (int i = 0; i < g.Size; ++i)
    for (int j = 0; j < g.Size; ++j) m.AddData(i, j, g.Heights[std::size_t(i) * g.Size + j]);
  m.SetStartingPoint(0, 0);
  m.SetEndingPoint(g.Size - 1, g.Size - 1);
  for (auto _ : state) m.Compute(g.Levels);
  long long points = 0;
  for (int k = 0; k < m.GetContoursCount(); ++k) points += m.GetContour(k)->GetPointCount();
  state.counters["contours"] = m.GetContoursCount();
  state.counters["points"] = static_cast<double>(points);
}

void BM_SmoothGrid1000(benchmark::State &state) { Run(state, Grid(0)); }
BENCHMARK(BM_SmoothGrid1000)->Unit(benchmark::kMillisecond);

void BM_NoisyGrid300(benchmark::State &state) { Run(state, Grid(1)); }
BENCHMARK(BM_NoisyGrid300)->Unit(benchmark::kMillisecond);

void BM_SmoothGrid2000(benchmark::State &state) { Run(state, Grid(2)); }
BENCHMARK(BM_SmoothGrid2000)->Unit(benchmark::kMillisecond);

// Heights as a NumPy file (float64, rows of constant x) and the levels one to a line.
bool WriteGrid(const std::string &folder, const TBenchGrid &g) {
  std::string header = "{'descr': '<f8', 'fortran_order': False, 'shape': (" + std::to_string(g.Size) + ", " +
                       std::to_string(g.Size) + "), }";
  header.append(63 - (10 + header.size()) % 64, ' ');
  header += '\n';
  std::ofstream npy(folder + "/" + g.Name + ".npy", std::ios::binary);
  const unsigned short length = static_cast<unsigned short>(header.size());
  npy.write("\x93NUMPY\x01\x00", 8);
  npy.put(static_cast<char>(length & 0xff)).put(static_cast<char>(length >> 8));
  npy << header;
  npy.write(reinterpret_cast<const char *>(g.Heights.data()), std::streamsize(g.Heights.size() * sizeof(double)));
  std::ofstream levels(folder + "/" + g.Name + ".levels");
  levels.precision(17);
  for (double level : g.Levels) levels << level << '\n';
  return npy.good() && levels.good();
}

}  // namespace

int main(int argc, char **argv) {
  const char *flag = "--write-grids=";
  std::vector<char *> rest;
  for (int k = 0; k < argc; ++k) {
    if (std::strncmp(argv[k], flag, std::strlen(flag)) != 0) {
      rest.push_back(argv[k]);
      continue;
    }
    const std::string folder = argv[k] + std::strlen(flag);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
      std::fprintf(stderr, "contour_bench: cannot create the folder %s: %s\n", folder.c_str(), error.message().c_str());
      return 1;
    }
    for (int which = 0; which < 3; ++which) {
      if (!WriteGrid(folder, Grid(which))) {
        std::fprintf(stderr, "contour_bench: cannot write the grids to %s\n", folder.c_str());
        return 1;
      }
    }
  }
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
