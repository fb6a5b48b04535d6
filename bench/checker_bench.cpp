// The station-table check against plain reading of the same bytes, and the whole unattended program
// over two large tables with its peak memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

#include "app/dBaseQuorv.h"
#include "platform/net/NetClasses.h"
#include "platform/vcl/VclClasses.h"
#include "tools/DbfTableWriter.h"

namespace {

namespace fs = std::filesystem;

// A folder of clean station tables of the given size, made once per size.
fs::path TablesOf(int records) {
  static std::map<int, fs::path> folders;
  auto& folder = folders[records];
  if (!folder.empty()) return folder;
  folder = fs::temp_directory_path() / ("quorvel-bench-" + std::to_string(getpid()) + "-" + std::to_string(records));
  fs::create_directories(folder);
  tools::TDbfTableWriter table = tools::StationTable();
  for (int i = 0; i < records; ++i)
    table.AddRecord({"CB" + std::to_string(i % 100000), std::to_string(2 + i % 60), "88.100", "Montreal"});
  table.Save(folder / "ZOVEDEZA.DBF");
  fs::copy_file(folder / "ZOVEDEZA.DBF", folder / "TVSTATIO.DBF", fs::copy_options::overwrite_existing);
  return folder;
}

double SecondsToReadBytes(const fs::path& file) {
  static std::vector<char> buffer(1 << 16);
  const auto start = std::chrono::steady_clock::now();
  std::FILE* f = std::fopen(file.c_str(), "rb");
  std::size_t total = 0, n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0) total += n;
  std::fclose(f);
  benchmark::DoNotOptimize(total);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ReadTableBytes(benchmark::State& state) {
  const fs::path file = TablesOf(static_cast<int>(state.range(0))) / "ZOVEDEZA.DBF";
  for (auto _ : state) state.SetIterationTime(SecondsToReadBytes(file));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(file)));
}
BENCHMARK(BM_ReadTableBytes)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Open, walk, read the three fields and test them: the check of one clean table. The counter
// "times_reading" compares it with reading the same file's bytes, measured in the same run.
void BM_CheckCleanTable(benchmark::State& state) {
  RegisterVclClasses();
  RegisterNetClasses();
  const fs::path file = TablesOf(static_cast<int>(state.range(0))) / "ZOVEDEZA.DBF";
  double reading = 1e9;
  for (int i = 0; i < 5; ++i) reading = std::min(reading, SecondsToReadBytes(file));
  TForm1 form(nullptr);
  double checking = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    form.CheckStationFile(UnicodeString::FromUtf8(file.string()));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    checking += seconds;
    state.SetIterationTime(seconds);
    form.Memo1->Lines()->Clear();
  }
  state.counters["times_reading"] = checking / static_cast<double>(state.iterations()) / reading;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CheckCleanTable)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The built program, headless, over two tables (the e-mail goes to a closed port and fails at once).
void BM_AutorunTwoTables(benchmark::State& state) {
  const fs::path folder = TablesOf(static_cast<int>(state.range(0)));
  long peakKiB = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
      if (chdir(folder.c_str()) != 0) _exit(126);
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 2);
      unsetenv("DISPLAY");
      unsetenv("WAYLAND_DISPLAY");
      setenv("QUORVEL_SMTP_HOST", "127.0.0.1", 1);
      setenv("QUORVEL_SMTP_PORT", "9", 1);
      execl(QUORVEL_EXE, QUORVEL_EXE, "AUTORUN", static_cast<char*>(nullptr));
      _exit(127);
    }
    int status;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    peakKiB = std::max(peakKiB, usage.ru_maxrss);
  }
  state.counters["peak_memory_KiB"] = static_cast<double>(peakKiB);
}
BENCHMARK(BM_AutorunTwoTables)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
