// Foundation helpers on the paths that see volume: reading one-byte text files line by line through the
// Windows-1252 codec, keyed records, and hot-list searches as the user types.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/Getnextrecord.h"
#include "bench/ScratchFolder.h"
#include "foundation/Livelist.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/TextFileStream.h"

namespace {

// Writes count CRLF-ended lines, each with a "Gain:" key, a value stepping by 0.25 and some
// non-ASCII single bytes; binary mode keeps the "\r\n" as written, and the count in the file name
// keeps the two runs' files apart.
std::filesystem::path WriteLines(int count) {
  auto path = bench::ScratchFolder() / ("quorvel-bench-" + std::to_string(count) + ".txt");
  std::ofstream out(path, std::ios::binary);
  for (int i = 0; i < count; ++i) out << "Gain:  " << i * 0.25 << "  \xE9t\xE9\r\n";
  return path;
}

void TextFileLines(benchmark::State& state) {
  const auto path = WriteLines(static_cast<int>(state.range(0)));
  // The file is written once, outside the timing; each iteration opens it again so reading starts
  // from the first line, then asks for exactly one record per line.
  for (auto _ : state) {
    std::wifstream in = rtl::OpenTextFileForReading(UnicodeString::FromUtf8(path.string()));
    UnicodeString value;
    for (int i = 0; i < state.range(0); ++i) vx::GetNextRecord(in, L"Gain:", value);
    benchmark::DoNotOptimize(value);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  std::filesystem::remove(path);
}
BENCHMARK(TextFileLines)->Arg(360)->Arg(36000);

void HotListSearch(benchmark::State& state) {
  TListBox box(nullptr);
  vx::TCCHotList list(box);
  const wchar_t* cities[] = {L"Montréal", L"Orléans", L"Québec", L"Ottawa", L"Trois-Rivières", L"Sherbrooke"};
  for (int i = 0; i < state.range(0); ++i)
    list.AddItemToList(UnicodeString(L"C") + IntToStr(100000 + i), L"91.5", cities[i % 6], L"3", L"FM");
  // Sorted once before timing, so each iteration measures only the search for the same prefix over
  // the whole list.
  list.SortByCity();
  for (auto _ : state) list.ShowItemsStartingBy(L"orl");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(HotListSearch)->Arg(1000)->Arg(20000);

}  // namespace

BENCHMARK_MAIN();
