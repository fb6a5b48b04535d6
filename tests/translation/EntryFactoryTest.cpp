// Every persisted type name builds its entry class, which writes that name again: each record, written
// between two other records, reads back into the same class with the same texts.
#include <gtest/gtest.h>

#include <typeinfo>

#include "translation/Ttranslatedcontrolitem.h"
#include "translation/Ttranslatedcontrolslist.h"
#include "translation/Ttranslatedlabelededit.h"
#include "translation/Ttranslatedrzdialogbuttons.h"
#include "translation/Ttranslatedtoposettings.h"

namespace {

// Every record type name that must build an entry. The list matches the one in ComponentTypeTest.
const wchar_t* const PersistedTypeNames[] = {
    L"TControl",       L"TControlWithoutCaption", L"TCustomComboBox",   L"TCustomListBox",
    L"TcxGridColumn",  L"TForm",                  L"TFrame",            L"TLabel",
    L"TLabeledEdit",   L"TMenuItem",              L"TRadioGroup",       L"TRzRadioGroup",
    L"TRzCheckGroup",  L"TRzButton",              L"TRzDialogButtons",  L"TRzGroup",
    L"TRzGroupItem",   L"TRzGroupBar",            L"TStatusBar",        L"TToolButton",
    L"TComboBoxItem",  L"TListBoxItem",           L"TRadioGroupItem",   L"TRzCheckGroupItem",
    L"TStatusBarPanel", L"TRzRadioGroupItem",     L"TTabControlItem",   L"TTabControl",
    L"TTopoSettingsCheckGroup",                   L"TTopoSettingsRadioGroup",
    L"TTopoSettingsCheckGroupSelectionGroup",     L"TTopoSettingsRadioGroupSelectionGroup",
    L"TTopoSettingsCheckGroupConfButton",         L"TTopoSettingsRadioGroupConfButton",
};

// Texts in every field the entry keeps; a record holds no others.
void Fill(TTranslatedControl& entry, TComponentProperties& properties, const UnicodeString& tag) {
  // Only fields the entry marks as translated get text, so unmarked fields stay at their defaults
  // on both sides of the comparison. The caption carries a comma and a colon, and the hint a
  // literal backslash followed by n, so the record format must carry these characters through
  // unchanged.
  if (entry.TranslateCaption) properties.Caption = L"Caption, with: " + tag;
  if (entry.TranslateHint) properties.Hint = L"Hint\\n" + tag;
  if (entry.TranslateTop) properties.Top = L"1";
  if (entry.TranslateLeft) properties.Left = L"2";
  if (entry.TranslateHeight) properties.Height = L"3";
  if (entry.TranslateWidth) properties.Width = L"4";
}

// Compares all six fields, including those Fill left at their defaults.
void ExpectSame(const TComponentProperties& want, const TComponentProperties& got, const UnicodeString& typeName) {
  EXPECT_EQ(want.Caption, got.Caption) << typeName;
  EXPECT_EQ(want.Hint, got.Hint) << typeName;
  EXPECT_EQ(want.Top, got.Top) << typeName;
  EXPECT_EQ(want.Left, got.Left) << typeName;
  EXPECT_EQ(want.Height, got.Height) << typeName;
  EXPECT_EQ(want.Width, got.Width) << typeName;
}

TEST(EntryFactory, EveryPersistedTypeNameReadsBackIntoItsClass) {
  for (const wchar_t* typeName : PersistedTypeNames) {
    // Names as the kinds give them, so that the entries that read their part from the name find one.
    const UnicodeString name = UnicodeString(L"Ctl1->Part") + L"->Item007";
    std::unique_ptr<TTranslatedControl> entry = TTranslatedControlsList::GetProperTranslatedControl(name, typeName);
    ASSERT_NE(nullptr, entry) << UnicodeString(typeName);
    EXPECT_EQ(typeName, entry->TypeName);
    EXPECT_EQ(name, entry->NamePath);
    Fill(*entry, entry->EnglishProperties, L"en");
    Fill(*entry, entry->FrenchProperties, L"fr");

    // Two plain neighbours frame the entry's record. If it wrote or read one line too many or too
    // few, the French caption of the last record would come out wrong.
    TTranslatedControl before(L"Before"), after(L"Zafter");
    before.EnglishProperties.Caption = L"b";
    after.FrenchProperties.Caption = L"a";
    std::vector<UnicodeString> lines;
    // Records are concatenated in the order before, entry, after. "Before", "Ctl1…" and "Zafter"
    // are also in ascending name order.
    for (const TTranslatedControl* e : {&before, entry.get(), &after}) {
      const std::vector<UnicodeString> record = e->GetRecordLines();
      lines.insert(lines.end(), record.begin(), record.end());
    }
    TTranslatedControlsList list;
    // Reads all three records back from the joined lines.
    list.LoadFromLines(lines);
    ASSERT_EQ(3, list.GetCount()) << UnicodeString(typeName);
    const TTranslatedControl& read = *list[1];
    EXPECT_EQ(typeid(*entry), typeid(read)) << UnicodeString(typeName);
    EXPECT_EQ(typeName, read.TypeName);
    ExpectSame(entry->EnglishProperties, read.EnglishProperties, typeName);
    ExpectSame(entry->FrenchProperties, read.FrenchProperties, typeName);
    // The last record's caption shows the reader resumed at the right line after the entry's
    // record.
    EXPECT_EQ(L"a", list[2]->FrenchProperties.Caption) << "the next record after " << UnicodeString(typeName);
    // Only item entries carry an Index to check.
    if (auto* item = dynamic_cast<const TTranslatedControlItem*>(&read)) {
      EXPECT_EQ(7, item->Index) << UnicodeString(typeName);
    }
  }
}

// Case changes, an extra suffix, a name that is not in the list and the empty name must all give
// nullptr.
TEST(EntryFactory, TypeNamesAreComparedExactly) {
  for (const wchar_t* typeName : {L"tform", L"TLABEL", L"TTabControlItems", L"TControlItem", L""})
    EXPECT_EQ(nullptr, TTranslatedControlsList::GetProperTranslatedControl(L"X", typeName)) << UnicodeString(typeName);
}

// TLabeledEdit builds two different entries depending on the name: "LE1" is the edit, with no
// caption, and "LE1->Label" is the label, with no Top or Left.
TEST(EntryFactory, EntriesThatReadTheirPartFromTheName) {
  auto edit = TTranslatedControlsList::GetProperTranslatedControl(L"LE1", L"TLabeledEdit");
  auto label = TTranslatedControlsList::GetProperTranslatedControl(L"LE1->Label", L"TLabeledEdit");
  EXPECT_FALSE(dynamic_cast<TTranslatedLabeledEdit&>(*edit).IsLabelEntry);
  EXPECT_FALSE(edit->TranslateCaption);
  EXPECT_TRUE(dynamic_cast<TTranslatedLabeledEdit&>(*label).IsLabelEntry);
  EXPECT_FALSE(label->TranslateTop || label->TranslateLeft);

  // The section comes from the last part of the name. A part that is not recognised, such as
  // "Broken", falls back to dbsPanel, the same as a name with no part.
  const std::pair<const wchar_t*, TDialogButtonsSection> sections[] = {
      {L"DB1", dbsPanel}, {L"DB1->Cancel_Btn", dbsCancel}, {L"DB1->Help_Btn", dbsHelp}, {L"DB1->OK_Btn", dbsOk},
      {L"DB1->Broken", dbsPanel}};
  for (auto [name, section] : sections)
    EXPECT_EQ(section, dynamic_cast<TTranslatedRzDialogButtons&>(
                           *TTranslatedControlsList::GetProperTranslatedControl(name, L"TRzDialogButtons"))
                           .Section)
        << UnicodeString(name);

  // The radio-group topo settings entry is expected to set SettingsType to tsRadioGroup and to
  // keep the full type name it was built from.
  auto radio = TTranslatedControlsList::GetProperTranslatedControl(L"Topo1", L"TTopoSettingsRadioGroup");
  EXPECT_EQ(tsRadioGroup, dynamic_cast<TTranslatedTopoSettings&>(*radio).SettingsType);
  EXPECT_EQ(L"TTopoSettingsRadioGroup", radio->TypeName);
}

}  // namespace
