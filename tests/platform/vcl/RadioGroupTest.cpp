// The chosen item of both radio groups: an index read before the items is kept while the form is
// read, brought into range once it is read without telling a change (reading a form tells none), and
// every change after reading is told.
#include <gtest/gtest.h>

#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ThirdPartyControls.h"

namespace {

// In each object ItemIndex comes before Items.Strings, so the index is read while the group has no
// items. Index 1 is kept. Index 5 lies beyond the two items and ends as -1. Neither event runs
// during reading, even for the Raize groups that have them wired.
TEST(RadioGroup, ReadingTellsNoChangeEvenWhenTheIndexIsBeyondTheItems) {
  TForm form(nullptr);
  std::vector<int> asked;
  int changes = 0;
  // Registering the methods by name lets "OnChange = GroupChange" and "OnChanging = GroupChanging"
  // in the text resolve to these lambdas.
  form.RegisterMethod(L"GroupChange", TNotifyEvent([&](TObject*) { ++changes; }));
  form.RegisterMethod(L"GroupChanging",
                      TRzRadioGroupChangingEvent([&](TObject*, int index, bool&) { asked.push_back(index); }));
  auto group = [](const wchar_t* name, const wchar_t* className, int index, bool events) {
    return UnicodeString(L"  object ") + name + L": " + className + L"\n    ItemIndex = " + IntToStr(index) +
           L"\n    Items.Strings = (\n      'Portrait'\n      'Landscape')\n" +
           (events ? L"    OnChange = GroupChange\n    OnChanging = GroupChanging\n" : L"") + L"  end\n";
  };
  form.ReadFormFile(L"object Form1: TForm\n" + group(L"RzKept", L"TRzRadioGroup", 1, true) +
                    group(L"RzBeyond", L"TRzRadioGroup", 5, true) + group(L"Kept", L"TRadioGroup", 1, false) +
                    group(L"Beyond", L"TRadioGroup", 5, false) + L"end\n");
  EXPECT_EQ(1, form.FindComponentAs<TRzRadioGroup>(L"RzKept")->ItemIndex());
  EXPECT_EQ(-1, form.FindComponentAs<TRzRadioGroup>(L"RzBeyond")->ItemIndex());
  EXPECT_EQ(1, form.FindComponentAs<TRadioGroup>(L"Kept")->ItemIndex());
  EXPECT_EQ(-1, form.FindComponentAs<TRadioGroup>(L"Beyond")->ItemIndex());
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(0, changes);

  // RzBeyond holds -1 after reading, so choosing 0 is asked about once and told once. This shows
  // the events were connected, only silent while reading.
  form.FindComponentAs<TRzRadioGroup>(L"RzBeyond")->SetItemIndex(0);
  EXPECT_EQ(std::vector<int>{0}, asked);
  EXPECT_EQ(1, changes);
}

// The same table runs on both group classes over three items. Setting 2 is told (1). Setting 2
// again is not. Setting 9 is out of range, chooses none and is told (2). Setting -5 while already
// at -1 is not told. Setting 0 is told (3).
template <class TGroup>
void ExpectEveryChangeTold() {
  TForm form(nullptr);
  auto* group = new TGroup(&form);
  group->Items()->SetText(L"a\nb\nc");
  int changes = 0;
  group->OnChange = [&](TObject*) { ++changes; };
  const struct {
    int Set, Chosen, Told;
  } steps[] = {{2, 2, 1}, {2, 2, 1}, {9, -1, 2}, {-5, -1, 2}, {0, 0, 3}};
  for (const auto& step : steps) {
    group->SetItemIndex(step.Set);
    EXPECT_EQ(step.Chosen, group->ItemIndex()) << TGroup::StaticClass().ClassName() << " set " << step.Set;
    EXPECT_EQ(step.Told, changes) << TGroup::StaticClass().ClassName() << " set " << step.Set;
  }
}

TEST(RadioGroup, AfterReadingEveryChangeIsToldAndAnIndexOutOfRangeChoosesNone) {
  ExpectEveryChangeTold<TRadioGroup>();
  ExpectEveryChangeTold<TRzRadioGroup>();
}

}  // namespace
