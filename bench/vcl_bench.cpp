// Form files: reading a large form (parse and build the components) and writing it back.
#include <benchmark/benchmark.h>

#include "platform/vcl/FormReader.h"
#include "platform/vcl/FormWriter.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace {

// A form of panels, each with a label, an edit and a memo of a few lines.
UnicodeString LargeForm(int panels) {
  TForm form(nullptr);
  form.SetName(L"Large");
  for (int i = 0; i < panels; ++i) {
    auto* panel = new TPanel(&form);
    panel->SetName(L"Panel" + IntToStr(i));
    panel->SetParent(&form);
    panel->SetBounds(0, i * 40, 400, 40);
    auto* label = new TLabel(&form);
    label->SetName(L"Label" + IntToStr(i));
    label->SetParent(panel);
    label->SetCaption(L"Caption with 'quotes' and \u00e9 " + IntToStr(i));
    auto* edit = new TEdit(&form);
    edit->SetName(L"Edit" + IntToStr(i));
    edit->SetParent(panel);
    auto* memo = new TMemo(&form);
    memo->SetName(L"Memo" + IntToStr(i));
    memo->SetParent(panel);
    for (int line = 0; line < 5; ++line) memo->Lines()->Add(L"line " + IntToStr(line));
  }
  return WriteFormText(&form);
}

void ReadLargeForm(benchmark::State& state) {
  UnicodeString text = LargeForm(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TForm form(nullptr);
    ReadFormText(&form, text);
    benchmark::DoNotOptimize(form.ComponentCount());
  }
  state.SetBytesProcessed(state.iterations() * text.Length());
}

void WriteLargeForm(benchmark::State& state) {
  TForm form(nullptr);
  ReadFormText(&form, LargeForm(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(WriteFormText(&form));
}

}  // namespace

BENCHMARK(ReadLargeForm)->Arg(10)->Arg(250);
BENCHMARK(WriteLargeForm)->Arg(10)->Arg(250);
BENCHMARK_MAIN();
