// The station-table check against a plain C loop that reads the same table in blocks and applies the
// same three tests, the whole unattended program over two large tables with its peak memory, and the
// recipient list's check at two sizes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

#include "app/dBaseQuorv.h"
#include "bench/ScratchFolder.h"
#include "platform/net/NetClasses.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "platform/vcl/VclClasses.h"
#include "tools/DbfTableWriter.h"

namespace {

namespace fs = std::filesystem;

using bench::ScratchFolder;

// A folder of clean station tables of the given size, made once per size.
fs::path TablesOf(int records) {
  static std::map<int, fs::path> folders;
  auto& folder = folders[records];
  if (!folder.empty()) return folder;
  folder = ScratchFolder() / ("tables-" + std::to_string(records));
  fs::create_directories(folder);
  tools::TDbfTableWriter table = tools::StationTable();
  for (int i = 0; i < records; ++i)
    table.AddRecord({"CB" + std::to_string(i % 100000), std::to_string(2 + i % 60), "88.100", "Montreal"});
  table.Save(folder / "ZOVEDEZA.DBF");
  fs::copy_file(folder / "ZOVEDEZA.DBF", folder / "TVSTATIO.DBF", fs::copy_options::overwrite_existing);
  return folder;
}

// The three tests of the check, written as plain C over the stored bytes: what the check would cost
// with no reader, no text conversion and no form around it.
bool IsBlankOrControl(unsigned char c) { return c <= 32; }

void Trim(const char*& begin, const char*& end) {
  while (begin < end && IsBlankOrControl(static_cast<unsigned char>(*begin))) ++begin;
  while (end > begin && IsBlankOrControl(static_cast<unsigned char>(end[-1]))) --end;
}

// The field's text as a C string (fields are at most 255 bytes).
struct TFieldText {
  char Text[256];
  std::size_t Length;
  TFieldText(const char* begin, const char* end) : Length(static_cast<std::size_t>(end - begin)) {
    std::memcpy(Text, begin, Length);
    Text[Length] = '\0';
  }
};

// Optional sign, then decimal digits, or hexadecimal ones after '$', 'x' or "0x"; the value in 32 bits.
bool IsStrictInteger(const TFieldText& field) {
  const char* p = field.Text;
  if (*p == '+' || *p == '-') ++p;
  int base = 10;
  if (*p == '$' || *p == 'x' || *p == 'X') {
    base = 16;
    ++p;
  } else if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    base = 16;
    p += 2;
  }
  if (!std::isxdigit(static_cast<unsigned char>(*p))) return false;
  char* end;
  errno = 0;
  const long long value = std::strtoll(p, &end, base);
  return end == field.Text + field.Length && errno == 0 && value <= 0xFFFFFFFFLL;
}

// Optional sign, digits with '.', optional exponent, nothing else; the value as strtod gives it.
bool IsStrictFloat(const TFieldText& field, double& value) {
  const char* p = field.Text;
  if (*p == '+' || *p == '-') ++p;
  bool digits = false;
  while (std::isdigit(static_cast<unsigned char>(*p))) ++p, digits = true;
  if (*p == '.') ++p;
  while (std::isdigit(static_cast<unsigned char>(*p))) ++p, digits = true;
  if (!digits) return false;
  if (*p == 'e' || *p == 'E') {
    ++p;
    if (*p == '+' || *p == '-') ++p;
    if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
    while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
  }
  if (p != field.Text + field.Length) return false;
  value = std::strtod(field.Text, nullptr);
  return true;
}

// Processor seconds of this thread: on a busy machine they tell the costs of two pieces of work apart
// where the clock on the wall mostly measures the waits for a processor.
double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct TTimes {
  double Wall = 0, Cpu = 0;
};

// Reads the table in blocks of 32000 bytes of whole records and tests the three fields of each record;
// returns the time it took and the bad values it found.
TTimes TimesOfPlainLoop(const fs::path& file, long long& bad) {
  static std::vector<char> block(32000);
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = CpuSeconds();
  std::FILE* f = std::fopen(file.c_str(), "rb");
  unsigned char header[32];
  if (!f || std::fread(header, 1, 32, f) != 32) std::abort();
  const long records = header[4] | (header[5] << 8) | (header[6] << 16) | (static_cast<long>(header[7]) << 24);
  const int headerLength = header[8] | (header[9] << 8), recordLength = header[10] | (header[11] << 8);
  // Where CALL_SIGN, CHANNEL and FREQUENCY lie in a record, from the field descriptors.
  int offset[3] = {}, length[3] = {};
  const char* names[3] = {"CALL_SIGN", "CHANNEL", "FREQUENCY"};
  int position = 1;
  for (int field = 0; field < (headerLength - 32) / 32; ++field) {
    unsigned char descriptor[32];
    if (std::fread(descriptor, 1, 32, f) != 32) std::abort();
    for (int k = 0; k < 3; ++k)
      if (std::strncmp(reinterpret_cast<const char*>(descriptor), names[k], 11) == 0) {
        offset[k] = position;
        length[k] = descriptor[16];
      }
    position += descriptor[16];
  }
  const long perBlock = 32000 / recordLength;
  bad = 0;
  for (long first = 0; first < records; first += perBlock) {
    const long count = std::min(perBlock, records - first);
    std::fseek(f, headerLength + first * recordLength, SEEK_SET);
    if (std::fread(block.data(), static_cast<std::size_t>(recordLength), static_cast<std::size_t>(count), f) !=
        static_cast<std::size_t>(count))
      std::abort();
    for (long r = 0; r < count; ++r) {
      const char* record = block.data() + r * recordLength;
      const char* b[3];
      const char* e[3];
      for (int k = 0; k < 3; ++k) {
        b[k] = record + offset[k];
        e[k] = b[k] + length[k];
        Trim(b[k], e[k]);
      }
      double frequency = 0;
      bad += IsStrictInteger(TFieldText(b[0], e[0])) + !IsStrictInteger(TFieldText(b[1], e[1])) +
             !IsStrictFloat(TFieldText(b[2], e[2]), frequency);
      benchmark::DoNotOptimize(frequency);
    }
  }
  std::fclose(f);
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), CpuSeconds() - cpuStart};
}

// The processor seconds of the plain loop over the file, the best of five.
double BestPlainLoop(const fs::path& file) {
  double best = 1e9;
  long long bad = 0;
  for (int i = 0; i < 5; ++i) best = std::min(best, TimesOfPlainLoop(file, bad).Cpu);
  if (bad != 0) std::abort();  // the tables are clean
  return best;
}

void BM_PlainLoop(benchmark::State& state) {
  const fs::path file = TablesOf(static_cast<int>(state.range(0))) / "ZOVEDEZA.DBF";
  long long bad = 0;
  for (auto _ : state) state.SetIterationTime(TimesOfPlainLoop(file, bad).Wall);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainLoop)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Open, walk, read the three fields and test them: the check of one clean table. The counter
// "times_plain_loop" compares its processor time with the plain loop's over the same file, measured in
// the same run.
void BM_CheckCleanTable(benchmark::State& state) {
  RegisterVclClasses();
  RegisterNetClasses();
  const fs::path file = TablesOf(static_cast<int>(state.range(0))) / "ZOVEDEZA.DBF";
  const double loop = BestPlainLoop(file);
  TForm1 form(nullptr);
  double checking = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = CpuSeconds();
    form.CheckStationFile(UnicodeString::FromUtf8(file.string()));
    checking += CpuSeconds() - cpuStart;
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    form.Memo1->Lines()->Clear();
  }
  state.counters["times_plain_loop"] = checking / static_cast<double>(state.iterations()) / loop;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CheckCleanTable)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The built program, headless, over two tables (the e-mail goes to a closed port and fails at once);
// "times_plain_loop" compares its processor time (its own and its threads') with the plain loop's over
// both tables.
void BM_AutorunTwoTables(benchmark::State& state) {
  const fs::path folder = TablesOf(static_cast<int>(state.range(0)));
  const double loop = BestPlainLoop(folder / "ZOVEDEZA.DBF") + BestPlainLoop(folder / "TVSTATIO.DBF");
  double running = 0;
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
    running += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    peakKiB = std::max(peakKiB, usage.ru_maxrss);
  }
  state.counters["peak_memory_KiB"] = static_cast<double>(peakKiB);
  state.counters["times_plain_loop"] = running / static_cast<double>(state.iterations()) / loop;
}
BENCHMARK(BM_AutorunTwoTables)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A folder whose recipient list holds this many short entries that are no addresses ("x;" repeated),
// made once per size.
fs::path RecipientListOf(int entries) {
  static std::map<int, fs::path> folders;
  auto& folder = folders[entries];
  if (!folder.empty()) return folder;
  folder = ScratchFolder() / ("recipients-" + std::to_string(entries));
  fs::create_directories(folder);
  std::string list;
  for (int i = 0; i < entries; ++i) list += "x;";
  std::FILE* f = std::fopen((folder / "dBaseStatusRecipients.txt").c_str(), "wb");
  if (!f || std::fwrite(list.data(), 1, list.size(), f) != list.size() || std::fclose(f) != 0) std::abort();
  return folder;
}

// The processor seconds the e-mail's preparation takes in the folder: reading the list, splitting it and
// leaving out every entry that is no address.
double CpuSecondsOfPreparingTheEmail(TForm1& form, const fs::path& folder) {
  if (chdir(folder.c_str()) != 0) std::abort();
  const double start = CpuSeconds();
  form.PrepareStatusEmail();
  return CpuSeconds() - start;
}

// The recipient list's check, for a list of 32k and one of 256k entries in turn in the same run: the
// counter "times_32k" is how many times the larger list costs the smaller (the best time of each), 8
// when the work grows linearly.
void BM_LeaveOutInvalidRecipients(benchmark::State& state) {
  RegisterVclClasses();
  RegisterNetClasses();
  TScriptedDialogsScope dialogs;  // the message is recorded, not printed
  const fs::path small = RecipientListOf(32 * 1024), large = RecipientListOf(256 * 1024);
  const fs::path home = fs::current_path();
  TForm1 form(nullptr);
  double smallBest = 1e9, largeBest = 1e9;
  for (auto _ : state) {
    const double smallRun = CpuSecondsOfPreparingTheEmail(form, small);
    const double largeRun = CpuSecondsOfPreparingTheEmail(form, large);
    smallBest = std::min(smallBest, smallRun);
    largeBest = std::min(largeBest, largeRun);
    state.SetIterationTime(smallRun + largeRun);
    dialogs->Shown.clear();
  }
  fs::current_path(home);
  state.counters["ms_32k"] = smallBest * 1e3;
  state.counters["ms_256k"] = largeBest * 1e3;
  state.counters["times_32k"] = largeBest / smallBest;
}
BENCHMARK(BM_LeaveOutInvalidRecipients)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
