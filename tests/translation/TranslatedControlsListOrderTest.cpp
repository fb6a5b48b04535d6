// The order of the entries: the owner's first, then one ordinal order of upper-cased names that keeps
// the parts and items of a component right behind it, as the merge walk needs.
#include <gtest/gtest.h>

#include "platform/vcl/Classes.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "translation/Ttranslatedcontrolslist.h"

namespace {

std::vector<UnicodeString> Record(const UnicodeString& name, const UnicodeString& caption) {
  return {L"TControl Name : " + name, L" English-Section", L" - Caption: " + caption, L" French-Section",
          L" - Caption: "};
}

TEST(TranslatedControlsListOrder, OwnerFirstThenOrdinalUpperCase) {
  TComponent owner(nullptr);
  owner.SetName(L"zForm");
  std::vector<UnicodeString> lines;
  for (auto [name, caption] : {std::pair{L"X_A", L"1"}, {L"X0", L"2"}, {L"X->Item000", L"3"}, {L"zForm", L"4"},
                               {L"X", L"5"}, {L"AX->Item000", L"6"}, {L" x ", L"7"}}) {
    auto record = Record(name, caption);
    lines.insert(lines.end(), record.begin(), record.end());
  }
  TTranslatedControlsList list;
  list.SetOwner(&owner);
  list.LoadFromLines(lines);

  std::vector<UnicodeString> order;
  for (int i = 0; i < list.GetCount(); ++i) order.push_back(list[i]->NamePath + L"=" + list[i]->EnglishProperties.Caption);
  EXPECT_EQ((std::vector<UnicodeString>{L"zForm=4", L"AX->Item000=6", L"X=5", L"x=7", L"X->Item000=3", L"X0=2",
                                        L"X_A=1"}),
            order);
}

TEST(TranslatedControlsListOrder, TheOrderIsOneComparisonOfTwoEntries) {
  TComponent owner(nullptr);
  owner.SetName(L"zForm");
  TTranslatedControlsList list;
  list.SetOwner(&owner);
  std::vector<UnicodeString> lines;
  for (const wchar_t* name : {L"zForm", L" button1 ", L"Button2"}) {
    auto record = Record(name, L"c");
    lines.insert(lines.end(), record.begin(), record.end());
  }
  list.LoadFromLines(lines);
  const TTranslatedControl& form = *list[0];
  const TTranslatedControl& first = *list[1];
  const TTranslatedControl& second = *list[2];
  EXPECT_TRUE(list.TranslatedControlPrecedes(form, first)) << "the owner's entry comes first";
  EXPECT_FALSE(list.TranslatedControlPrecedes(first, form));
  EXPECT_TRUE(list.TranslatedControlPrecedes(first, second)) << "trimmed names, without regard to case";
  EXPECT_FALSE(list.TranslatedControlPrecedes(second, first));
  EXPECT_FALSE(list.TranslatedControlPrecedes(first, first));
}

// Each list puts its own form first. Were the owner one for all lists, a translator made on a second
// form would move the first form's entry to its place by name, and the walk that applies a language,
// which starts at the form, would pass it by.
TEST(TranslatedControlsListOrder, EachListKeepsItsOwnFormFirst) {
  TForm main(nullptr);
  main.SetName(L"zMain");
  auto* button = new TButton(&main);
  button->SetName(L"Button1");
  button->SetParent(&main);
  const TObjectsList objects{{L"zMain", &main}, {L"Button1", button}};
  TTranslatedControlsList list;
  list.SetOwner(&main);
  list.AdjustList(objects, vx::lgEnglish);

  TForm dialog(nullptr);
  dialog.SetName(L"Dialog");
  TTranslatedControlsList other;
  other.SetOwner(&dialog);
  list[0]->FrenchProperties.Caption = L"Principal";
  list[1]->FrenchProperties.Caption = L"Fermer";
  list.AdjustList(objects, vx::lgEnglish);
  EXPECT_EQ(&main, list.GetOwner());
  EXPECT_EQ(L"zMain", list[0]->NamePath);
  list.ChangeLanguage(objects, vx::lgFrench);
  EXPECT_EQ(L"Principal", main.Caption());
  EXPECT_EQ(L"Fermer", button->Caption());
}

TEST(TranslatedControlsListOrder, UnknownTypesAreSkippedAndEmptyListsStayEmpty) {
  TTranslatedControlsList list;
  list.LoadFromLines({L"TGadget Name : G1", L" English-Section", L" - Caption: Name of it", L" French-Section",
                      L" - Caption: Nom", L"TControl Name : B", L" English-Section", L" - Caption: Two",
                      L" French-Section", L" - Caption: Deux", L"tcontrol Name : C", L" English-Section"});
  ASSERT_EQ(1, list.GetCount());
  EXPECT_EQ(L"B", list[0]->NamePath);
  EXPECT_EQ(L"Deux", list[0]->FrenchProperties.Caption);
  EXPECT_EQ(nullptr, list[1]);

  list.LoadFromLines({});
  EXPECT_EQ(0, list.GetCount());
}

TEST(TranslatedControlsListOrder, PartsMatchByPrefixOnly) {
  EXPECT_TRUE(IsTranslationPartOf(L" tabcontrol1->Tab000", L"TabControl1 "));
  EXPECT_FALSE(IsTranslationPartOf(L"OptionsTabControl1->Tab000", L"TabControl1"));
  EXPECT_FALSE(IsTranslationPartOf(L"TabControl1", L"TabControl1"));
  EXPECT_TRUE(SameTranslationName(L" Button1", L"BUTTON1 "));
}

}  // namespace
