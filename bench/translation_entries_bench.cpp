// Refreshing the entries of item-bearing controls before a save: a list box of many lines whose
// entries are already stored, and applying a language to it.
#include <benchmark/benchmark.h>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "translation/Ttranslatedcontrolslist.h"

namespace {

struct TListBoxForm {
  explicit TListBoxForm(int lines) {
    auto* box = new TListBox(&form);
    box->SetName(L"ListBox1");
    for (int i = 0; i < lines; ++i) box->Items()->Add(L"Line " + IntToStr(i));
    objects.push_back({L"ListBox1", box});
    list.AdjustList(objects, vx::lgEnglish);
  }
  TForm form{nullptr};
  TObjectsList objects;
  TTranslatedControlsList list;
};

void AdjustItems(benchmark::State& state) {
  TListBoxForm box(static_cast<int>(state.range(0)));
  for (auto _ : state) box.list.AdjustList(box.objects, vx::lgEnglish);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(AdjustItems)->Arg(100)->Arg(2000);

void ApplyItems(benchmark::State& state) {
  TListBoxForm box(static_cast<int>(state.range(0)));
  vx::TLanguage language = vx::lgFrench;
  for (auto _ : state) {
    box.list.ChangeLanguage(box.objects, language);
    language = language == vx::lgFrench ? vx::lgEnglish : vx::lgFrench;
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ApplyItems)->Arg(100)->Arg(2000);

}  // namespace

BENCHMARK_MAIN();
