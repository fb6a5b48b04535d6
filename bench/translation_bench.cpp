// Switching a large form's language at run time, and reading its translator's records.
#include <benchmark/benchmark.h>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "translation/Ttranslator.h"

namespace {

// Nine lines per button: its name record, then an English and a French section, each with caption,
// hint and position & size, so count buttons give 9 * count lines; the hint keeps a literal
// backslash-n.
std::vector<UnicodeString> Records(int count) {
  std::vector<UnicodeString> lines;
  for (int i = 0; i < count; ++i) {
    const UnicodeString n = IntToStr(i);
    for (const UnicodeString& line :
         {L"TControl Name : Button" + n, UnicodeString(L" English-Section"), L" - Caption: Button " + n,
          UnicodeString(L" - Hint: Press\\nhere"), UnicodeString(L" - Position & Size: 10,20,75,25"),
          UnicodeString(L" French-Section"), L" - Caption: Bouton " + n, UnicodeString(L" - Hint: Appuyer"),
          UnicodeString(L" - Position & Size: 10,20,90,25")})
      lines.push_back(line);
  }
  return lines;
}

void SwitchLanguage(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  // Buttons are named Button0, Button1 and so on, matching the records, and are owned by the form,
  // which frees them along with the translator.
  TForm form(nullptr);
  form.SetName(L"Form1");
  for (int i = 0; i < count; ++i) {
    auto* button = new TButton(&form);
    button->SetName(L"Button" + IntToStr(i));
    button->SetParent(&form);
  }
  auto* translator = new TTranslator(&form);
  translator->TranslatedControls().LoadFromLines(Records(count));
  // Starting in French and alternating makes every iteration a real change of language rather than
  // applying the current one again.
  vx::TLanguage language = vx::lgFrench;
  for (auto _ : state) {
    translator->Translate(language);
    language = language == vx::lgFrench ? vx::lgEnglish : vx::lgFrench;
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(SwitchLanguage)->Arg(50)->Arg(500);

void ReadRecords(benchmark::State& state) {
  const std::vector<UnicodeString> lines = Records(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // A fresh list per iteration, so each load starts empty; the lines themselves are built once,
    // outside the timing.
    TTranslatedControlsList list;
    list.LoadFromLines(lines);
    benchmark::DoNotOptimize(list.GetCount());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReadRecords)->Arg(50)->Arg(500);

}  // namespace

BENCHMARK_MAIN();
