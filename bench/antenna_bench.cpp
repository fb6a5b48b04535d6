// Antenna patterns: shrinking a fine horizontal pattern, and loading and saving a 3600-point file.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "antenna/Tantennapattern.h"
#include "bench/ScratchFolder.h"

namespace {

// A four-lobed horizontal pattern sampled every tenth of a degree.
vx::TAntennaPattern FinePattern() {
  vx::TAntennaPattern pattern;
  pattern.SetType(vx::aptPrecise);
  for (int i = 0; i < 3600; ++i) {
    const double angle = i / 10.0;
    // Gain in decibels of |cos(2θ)| plus a floor of 0.05, which keeps the logarithm away from
    // zero. At 45° the cosine is 0 and the gain is 20·log10(0.05) ≈ -26 dB; at 0° it is
    // 20·log10(1.05) ≈ 0.42 dB. The doubled angle gives peaks at 0, 90, 180 and 270 degrees, hence
    // four lobes.
    pattern.Add(angle, 20 * std::log10(0.05 + std::fabs(std::cos(2 * angle * M_PI / 180))), true);
  }
  return pattern;
}

void ShrinkHorPattern(benchmark::State& state) {
  const vx::TAntennaPattern fine = FinePattern();
  const int maximum = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // Each iteration copies the fine pattern, so every shrink starts from the same unshrunk
    // pattern rather than from the previous result.
    vx::TAntennaPattern pattern = fine;
    pattern.ShrinkHorPattern(maximum);
    benchmark::DoNotOptimize(pattern.GetCount());
  }
}
BENCHMARK(ShrinkHorPattern)->Arg(36)->Arg(360)->Unit(benchmark::kMillisecond);

UnicodeString BenchFile() {
  return UnicodeString::FromUtf8((bench::ScratchFolder() / "antenna_bench.HorAntPat").string());
}

void SaveAntennaPatternFile(benchmark::State& state) {
  const vx::TAntennaPattern pattern = FinePattern();
  for (auto _ : state) pattern.SaveToFile(BenchFile());
  state.SetItemsProcessed(state.iterations() * pattern.GetCount());
}
BENCHMARK(SaveAntennaPatternFile)->Unit(benchmark::kMillisecond);

void LoadAntennaPatternFile(benchmark::State& state) {
  // The file is written once before timing, so every iteration loads the same file; it is removed
  // after the loop.
  FinePattern().SaveToFile(BenchFile());
  vx::TAntennaPattern pattern;
  for (auto _ : state) {
    pattern.LoadFromFile(BenchFile());
    benchmark::DoNotOptimize(pattern.GetCount());
  }
  state.SetItemsProcessed(state.iterations() * pattern.GetCount());
  std::filesystem::remove(BenchFile().ToUtf8());
}
BENCHMARK(LoadAntennaPatternFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
