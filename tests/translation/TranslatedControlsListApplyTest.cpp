// Applying, adjusting and pruning the entries of a list against an objects list.
#include <gtest/gtest.h>

#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/ThirdPartyControls.h"
#include "translation/Ttranslatedcontrolslist.h"

namespace {

// A record with caption lines only, and no hint or geometry line.
std::vector<UnicodeString> Record(const UnicodeString& name, const UnicodeString& english, const UnicodeString& french) {
  return {L"TControl Name : " + name, L" English-Section", L" - Caption: " + english, L" French-Section",
          L" - Caption: " + french};
}

class TranslatedControlsListApplyTest : public testing::Test {
protected:
  // The button is owned by the form, which deletes it. It is also entered in the objects list
  // under its name.
  TButton* Add(const wchar_t* name, const wchar_t* caption) {
    auto* button = new TButton(&form);
    button->SetName(name);
    button->SetCaption(caption);
    objects.push_back({name, button});
    return button;
  }
  // The records are joined into one stream and loaded at once.
  void Load(std::initializer_list<std::vector<UnicodeString>> records) {
    std::vector<UnicodeString> lines;
    for (const auto& record : records) lines.insert(lines.end(), record.begin(), record.end());
    list.LoadFromLines(lines);
  }
  std::vector<UnicodeString> Names() const {
    std::vector<UnicodeString> names;
    for (int i = 0; i < list.GetCount(); ++i) names.push_back(list[i]->NamePath);
    return names;
  }

  TForm form{nullptr};
  TObjectsList objects;
  TTranslatedControlsList list;
};

// B2 has no component, and the Options tab's name ends with TabControl1 without being one of its
// parts. Neither may stop the walk from reaching B3.
TEST_F(TranslatedControlsListApplyTest, EntriesOfVanishedOrLookAlikeComponentsDoNotStopTheWalk) {
  auto* b1 = Add(L"B1", L"One");
  auto* b3 = Add(L"B3", L"Three");
  auto* tab = Add(L"TabControl1", L"Tabs");
  Load({Record(L"B1", L"One", L"Un"), Record(L"B2", L"Two", L"Deux"), Record(L"B3", L"Three", L"Trois"),
        Record(L"OptionsTabControl1->Tab000", L"Tab", L"Onglet")});
  list.ChangeLanguage(objects, vx::lgFrench);
  EXPECT_EQ(L"Un", b1->Caption());
  EXPECT_EQ(L"Trois", b3->Caption());
  EXPECT_EQ(L"Tabs", tab->Caption()) << "another control's tab";
  // With an empty objects list nothing is applied, so B1 keeps its French caption.
  list.ChangeLanguage({}, vx::lgEnglish);
  EXPECT_EQ(L"Un", b1->Caption());
}

TEST_F(TranslatedControlsListApplyTest, AdjustingDropsVanishedAddsNewAndCaptures) {
  Add(L"B3", L"Three");
  Add(L"B1", L"One");
  // Although B3 was added first, the list comes out in name order. English is captured from each
  // button, the French caption starts empty, and geometry is copied into both languages.
  list.AdjustList(objects, vx::lgEnglish);
  EXPECT_EQ((std::vector<UnicodeString>{L"B1", L"B3"}), Names());
  EXPECT_EQ(L"One", list[0]->EnglishProperties.Caption);
  EXPECT_EQ(L"", list[0]->FrenchProperties.Caption);
  EXPECT_EQ(list[0]->EnglishProperties.Width, list[0]->FrenchProperties.Width);

  list[0]->FrenchProperties.Caption = L"Un";
  // This removes B3, the first object pushed.
  objects.erase(objects.begin());  // B3 is gone
  auto* b0 = Add(L"B0", L"Zero");
  b0->SetLeft(17);
  list.AdjustList(objects, vx::lgEnglish);
  EXPECT_EQ((std::vector<UnicodeString>{L"B0", L"B1"}), Names());
  // The new B0's Left of 17 is captured into both languages, while B1's French caption, edited
  // before, is kept.
  EXPECT_EQ(L"17", list[0]->EnglishProperties.Left);
  EXPECT_EQ(L"17", list[0]->FrenchProperties.Left);
  EXPECT_EQ(L"Un", list[1]->FrenchProperties.Caption);
}

TEST_F(TranslatedControlsListApplyTest, PartsAreKeptWhileTheirComponentHasThem) {
  for (auto [name, component] : {std::pair<const wchar_t*, TComponent*>{L"DB1", new TRzDialogButtons(&form)},
                                  {L"LE1", new TLabeledEdit(&form)}, {L"SB1", new TStatusBar(&form)}}) {
    component->SetName(name);
    objects.push_back({name, component});
  }
  // The expectations keep DB1->OK_Btn, LE1->Label and SB1->SimpleText. They drop DB1->Other,
  // LE1->Edit, SB1->Panel000, and LE10->Label, whose component does not exist.
  Load({Record(L"DB1->OK_Btn", L"OK", L""), Record(L"DB1->Other", L"", L""), Record(L"LE1->Label", L"", L""),
        Record(L"LE1->Edit", L"", L""), Record(L"LE10->Label", L"", L""), Record(L"SB1->SimpleText", L"", L""),
        Record(L"SB1->Panel000", L"", L"")});
  list.RemoveAllDeletedControl(objects, vx::lgEnglish);
  EXPECT_EQ((std::vector<UnicodeString>{L"DB1->OK_Btn", L"LE1->Label", L"SB1->SimpleText"}), Names());

  int position = -1;
  // The name matches without regard to case, and position receives the entry's index 2.
  EXPECT_TRUE(list.SearchTranslatedControl(position, L"sb1", ctStatusBar));
  EXPECT_EQ(2, position);
  // When the type does not match, the search fails and position is set to the entry count.
  EXPECT_FALSE(list.SearchTranslatedControl(position, L"SB1", ctCaptionedControl));
  EXPECT_EQ(list.GetCount(), position);
}

}  // namespace
