// Entries of list-like controls: item lists, tab controls and status bars built, refreshed against
// stored entries, matched to their items by text, and applied.
#include "tests/translation/EntryListFixture.h"

#include <functional>
#include <tuple>

#include "platform/rtl/Exception.h"
#include "platform/vcl/ThirdPartyControls.h"
#include "translation/Ttranslatedcomboboxitem.h"

namespace {

class ItemEntriesTest : public EntryListFixture {};

// The kinds with items through their lines of the table, by the members named for each kind: Add builds a
// control's entries; after the control gained an item, the search finds its first entry and Adjust
// refreshes them and adds the new item's. A kind without a line says so instead of building anything.
TEST_F(ItemEntriesTest, TheKindsByTheirLinesOfTheTable) {
  struct TKind {
    TComponentType Kind;
    TComponent* Control;
    std::function<void(const UnicodeString&)> AddItem;
    UnicodeString OwnName;
    UnicodeString ItemPrefix;
    void (TTranslatedControlsList::*AddNamed)(TComponent*, vx::TLanguage);
    void (TTranslatedControlsList::*AdjustNamed)(TComponent*, int&, vx::TLanguage);
  };
  using L = TTranslatedControlsList;
  auto* radio = Add<TRadioGroup>(L"RG");
  auto* rzRadio = Add<TRzRadioGroup>(L"RzRG");
  auto* tabs = Add<TTabControl>(L"TC");
  auto* combo = Add<TComboBox>(L"CB");
  auto* listBox = Add<TListBox>(L"LB");
  auto* bar = Add<TStatusBar>(L"SB");
  auto* check = Add<TRzCheckGroup>(L"CG");
  auto* group = Add<TRzGroup>(L"G");
  const TKind kinds[] = {
      {ctRadioGroup, radio, [&](auto& t) { radio->Items()->Add(t); }, L"RG", L"RG->Item",
       &L::AddRadioGroup, &L::AdjustRadioGroup},
      {ctRzRadioGroup, rzRadio, [&](auto& t) { rzRadio->Items()->Add(t); }, L"RzRG", L"RzRG->Item",
       &L::AddRzRadioGroup, &L::AdjustRzRadioGroup},
      {ctTabControl, tabs, [&](auto& t) { tabs->Tabs()->Add(t); }, L"TC", L"TC->Tab",
       &L::AddTabControl, &L::AdjustTabControl},
      {ctComboBox, combo, [&](auto& t) { combo->Items()->Add(t); }, L"CB", L"CB->Item",
       &L::AddCustomComboBox, &L::AdjustCustomComboBox},
      {ctListBox, listBox, [&](auto& t) { listBox->Items()->Add(t); }, L"LB", L"LB->Item",
       &L::AddCustomListBox, &L::AdjustCustomListBox},
      {ctStatusBar, bar, [&](auto& t) { bar->Panels()->Add()->SetText(t); }, L"SB->SimpleText", L"SB->Panel",
       &L::AddStatusBar, &L::AdjustStatusBar},
      {ctRzCheckGroup, check, [&](auto& t) { check->Items()->Add(t); }, L"CG", L"CG->Item",
       &L::AddRzCheckGroup, &L::AdjustRzCheckGroup},
      {ctRzGroup, group, [&](auto& t) { group->Items()->Add()->SetCaption(t); }, L"G", L"G->Item",
       &L::AddRzGroup, &L::AdjustRzGroup},
  };
  for (const TKind& kind : kinds) {
    SCOPED_TRACE(kind.OwnName.c_str());
    list.ClearList();
    kind.AddItem(L"One");
    (list.*kind.AddNamed)(kind.Control, vx::lgEnglish);
    ASSERT_EQ(2, list.GetCount());
    ASSERT_NE(nullptr, Entry(kind.OwnName));
    ASSERT_NE(nullptr, Entry(kind.ItemPrefix + L"000"));
    EXPECT_EQ(L"One", Entry(kind.ItemPrefix + L"000")->EnglishProperties.Caption);

    kind.AddItem(L"Two");
    int position = -1;
    ASSERT_TRUE(list.SearchTranslatedControl(position, kind.Control->Name(), kind.Kind));
    (list.*kind.AdjustNamed)(kind.Control, position, vx::lgEnglish);
    ASSERT_EQ(3, list.GetCount());
    ASSERT_NE(nullptr, Entry(kind.ItemPrefix + L"001"));
    EXPECT_EQ(L"Two", Entry(kind.ItemPrefix + L"001")->EnglishProperties.Caption);
    EXPECT_EQ(L"", Entry(kind.ItemPrefix + L"001")->FrenchProperties.Caption);
  }

  list.ClearList();
  int position = 0;
  EXPECT_THROW(list.AddKind(ctNotTranslated, radio, vx::lgEnglish), EArgumentException);
  EXPECT_THROW(list.AdjustKind(ctTranslator, radio, position, vx::lgEnglish), EArgumentException);
  EXPECT_EQ(0, list.GetCount());
}

// The matchers by the names their callers know: over a control's strings, over a collection of the kind
// that tells its texts (no other kind's), and a tab control's, which is true while the tab is there.
TEST_F(ItemEntriesTest, TheMatchersByTheirNames) {
  using L = TTranslatedControlsList;
  auto* tabs = Add<TTabControl>(L"TC");
  tabs->Tabs()->Add(L"One");
  auto* bar = Add<TStatusBar>(L"SB");
  bar->Panels()->Add()->SetText(L"Ready");
  list.AddTabControl(tabs, vx::lgEnglish);
  list.AddStatusBar(bar, vx::lgEnglish);
  auto* tab = dynamic_cast<TTranslatedControlItem*>(Entry(L"TC->Tab000"));
  auto* panel = dynamic_cast<TTranslatedControlItem*>(Entry(L"SB->Panel000"));
  ASSERT_NE(nullptr, tab);
  ASSERT_NE(nullptr, panel);
  EXPECT_TRUE(L::IsTabSheetsRemoved(tabs, tab, vx::lgEnglish));
  EXPECT_TRUE(L::IsTranslatedControlItemInControlList(tab, *tabs->Tabs(), vx::lgEnglish));
  EXPECT_TRUE(L::IsTranslatedControlItemInCollection(panel, bar->Panels(), ctStatusBar, vx::lgEnglish));
  EXPECT_FALSE(L::IsTranslatedControlItemInCollection(panel, bar->Panels(), ctRadioGroup, vx::lgEnglish));
  tabs->Tabs()->Clear();
  EXPECT_FALSE(L::IsTabSheetsRemoved(tabs, tab, vx::lgEnglish));
}

// An item's entry is kept at the next adjustment while its item is there, of every kind with items (a
// Raize group's as much as a radio group's): renumbered to the item's new place, with the language it
// was not adjusted in. The entry of an item taken away is dropped.
TEST_F(ItemEntriesTest, EveryKindKeepsTheEntriesOfItsRemainingItems) {
  struct TKind {
    std::function<void(std::initializer_list<const wchar_t*>)> SetItems;
    const wchar_t* ItemType;
    UnicodeString ItemPrefix;
  };
  const auto strings = [](TStrings* items) {
    return [items](std::initializer_list<const wchar_t*> texts) {
      items->Clear();
      for (const wchar_t* text : texts) items->Add(text);
    };
  };
  auto* bar = Add<TStatusBar>(L"SB");
  auto* group = Add<TRzGroup>(L"G");
  const TKind kinds[] = {
      {strings(Add<TRadioGroup>(L"RG")->Items()), L"TRadioGroupItem", L"RG->Item"},
      {strings(Add<TRzRadioGroup>(L"RzRG")->Items()), L"TRzRadioGroupItem", L"RzRG->Item"},
      {strings(Add<TTabControl>(L"TC")->Tabs()), L"TTabControlItem", L"TC->Tab"},
      {strings(Add<TComboBox>(L"CB")->Items()), L"TComboBoxItem", L"CB->Item"},
      {strings(Add<TListBox>(L"LB")->Items()), L"TListBoxItem", L"LB->Item"},
      {strings(Add<TRzCheckGroup>(L"CG")->Items()), L"TRzCheckGroupItem", L"CG->Item"},
      {[bar](auto texts) {
         bar->Panels()->Clear();
         for (const wchar_t* text : texts) bar->Panels()->Add()->SetText(text);
       },
       L"TStatusBarPanel", L"SB->Panel"},
      {[group](auto texts) {
         group->Items()->Clear();
         for (const wchar_t* text : texts) group->Items()->Add()->SetCaption(text);
       },
       L"TRzGroupItem", L"G->Item"},
  };
  std::vector<UnicodeString> lines;
  for (const TKind& kind : kinds) {
    kind.SetItems({L"A", L"B", L"C"});
    for (const auto& [index, english, french] : {std::tuple{L"000", L"A", L"Aa"}, {L"001", L"B", L"Bb"}, {L"002", L"C", L"Cc"}}) {
      const std::vector<UnicodeString> record = Captions(kind.ItemType, kind.ItemPrefix + index, english, french);
      lines.insert(lines.end(), record.begin(), record.end());
    }
  }
  list.LoadFromLines(lines);
  for (const TKind& kind : kinds) kind.SetItems({L"A", L"C"});
  Adjust(vx::lgEnglish);
  for (const TKind& kind : kinds) {
    SCOPED_TRACE(kind.ItemPrefix.c_str());
    ASSERT_NE(nullptr, Entry(kind.ItemPrefix + L"000"));
    EXPECT_EQ(L"Aa", Entry(kind.ItemPrefix + L"000")->FrenchProperties.Caption);
    ASSERT_NE(nullptr, Entry(kind.ItemPrefix + L"001"));
    EXPECT_EQ(L"C", Entry(kind.ItemPrefix + L"001")->EnglishProperties.Caption);
    EXPECT_EQ(L"Cc", Entry(kind.ItemPrefix + L"001")->FrenchProperties.Caption) << "the kept entry of the third item";
    EXPECT_EQ(nullptr, Entry(kind.ItemPrefix + L"002"));
  }
}

TEST_F(ItemEntriesTest, AddingAControlGivesItsEntryThenOneEntryPerItem) {
  auto* group = Add<TRadioGroup>(L"RadioGroup1");
  group->SetCaption(L"Answer");
  group->Items()->SetText(L"Yes\nNo");
  Adjust(vx::lgEnglish);
  EXPECT_EQ((std::vector<UnicodeString>{L"RadioGroup1", L"RadioGroup1->Item000", L"RadioGroup1->Item001"}), Names());
  EXPECT_EQ(L"Answer", list[0]->EnglishProperties.Caption);
  EXPECT_EQ(L"No", list[2]->EnglishProperties.Caption);
  EXPECT_EQ(L"", list[2]->FrenchProperties.Caption);
  EXPECT_EQ((std::vector<UnicodeString>{L"TRadioGroupItem Name : RadioGroup1->Item001", L" English-Section",
                                        L" - Caption: No", L" French-Section", L" - Caption: "}),
            list[2]->GetRecordLines());
}

// Stored entries for items 0 and 2 of three, and a look-alike control whose name begins with the
// group's: every item ends with exactly one entry, the stored texts kept.
TEST_F(ItemEntriesTest, AdjustingPairsItemsWithTheirEntriesByIndex) {
  auto* group = Add<TRzRadioGroup>(L"RG1");
  group->Items()->SetText(L"A\nB\nC");
  Add<TButton>(L"RG1X")->SetCaption(L"Other");
  Load({Captions(L"TRzRadioGroup", L"RG1", L"Group", L"Groupe"), Captions(L"TRzRadioGroupItem", L"RG1->Item000", L"A", L"Aa"),
        Captions(L"TRzRadioGroupItem", L"RG1->Item002", L"C", L"Cc"), Captions(L"TControl", L"RG1X", L"Other", L"Autre")});
  Adjust(vx::lgEnglish);
  EXPECT_EQ((std::vector<UnicodeString>{L"RG1", L"RG1->Item000", L"RG1->Item001", L"RG1->Item002", L"RG1X"}), Names());
  EXPECT_EQ(L"B", Entry(L"RG1->Item001")->EnglishProperties.Caption);
  EXPECT_EQ(L"", Entry(L"RG1->Item001")->FrenchProperties.Caption);
  EXPECT_EQ(L"Cc", Entry(L"RG1->Item002")->FrenchProperties.Caption);
  EXPECT_EQ(L"Autre", Entry(L"RG1X")->FrenchProperties.Caption);

  // Items the control gained get entries; entries of items it lost are dropped at the next adjustment.
  group->Items()->SetText(L"A\nC");
  Adjust(vx::lgEnglish);
  EXPECT_EQ((std::vector<UnicodeString>{L"RG1", L"RG1->Item000", L"RG1->Item001", L"RG1X"}), Names());
  EXPECT_EQ(L"Cc", Entry(L"RG1->Item001")->FrenchProperties.Caption) << "renumbered to where C went";
}

TEST_F(ItemEntriesTest, TwoItemsOfTheSameTextKeepTheirOwnTranslations) {
  Add<TListBox>(L"ListBox1")->Items()->SetText(L"Same\nSame");
  Load({Captions(L"TCustomListBox", L"ListBox1", L"", L""), Captions(L"TListBoxItem", L"ListBox1->Item000", L"Same", L"Pareil 1"),
        Captions(L"TListBoxItem", L"ListBox1->Item001", L"Same", L"Pareil 2")});
  Adjust(vx::lgEnglish);
  EXPECT_EQ((std::vector<UnicodeString>{L"ListBox1", L"ListBox1->Item000", L"ListBox1->Item001"}), Names());
  EXPECT_EQ(L"Pareil 1", list[1]->FrenchProperties.Caption);
  EXPECT_EQ(L"Pareil 2", list[2]->FrenchProperties.Caption);
}

// The designer's first switch to French: the French item captions are still empty while the items
// are given their French texts, and the next save must keep the English ones.
TEST_F(ItemEntriesTest, ItemsNotYetCapturedInALanguageSurviveTheNextSave) {
  auto* combo = Add<TComboBox>(L"ComboBox1");
  combo->Items()->SetText(L"Red\nGreen");
  Adjust(vx::lgEnglish);
  Apply(vx::lgFrench);
  EXPECT_EQ(L"", combo->Items()->Get(0));
  combo->Items()->SetText(L"Rouge\nVert");
  Adjust(vx::lgFrench);
  Apply(vx::lgEnglish);
  EXPECT_EQ(L"Red\r\nGreen\r\n", combo->Items()->Text());
  Apply(vx::lgFrench);
  EXPECT_EQ(L"Rouge\r\nVert\r\n", combo->Items()->Text());
}

TEST_F(ItemEntriesTest, AComboBoxKeepsItsSelectionAndTextAlone) {
  auto* combo = Add<TComboBox>(L"ComboBox1");
  combo->Items()->SetText(L"Red\nGreen\nBlue");
  combo->SetItemIndex(2);
  Adjust(vx::lgEnglish);
  for (int i = 0; i < 3; ++i) list[i + 1]->FrenchProperties.Caption = UnicodeString(L"fr") + IntToStr(i);
  Apply(vx::lgFrench);
  EXPECT_EQ(2, combo->ItemIndex());
  EXPECT_EQ(L"fr2", combo->Items()->Get(2));

  // An entry for an item the combo box no longer has changes nothing.
  TTranslatedComboBoxItem beyond(L"ComboBox1->Item005", -1);
  beyond.EnglishProperties.Caption = L"Ghost";
  beyond.ChangeLanguage(combo, vx::lgEnglish);
  beyond.FrenchProperties.Caption = L"kept";
  beyond.AdjustComponentLanguageProperties(combo, vx::lgFrench);
  EXPECT_EQ(3, combo->Items()->Count());
  EXPECT_EQ(L"kept", beyond.FrenchProperties.Caption);
}

// An adjustment keeps a stored item entry whose item it finds by the entry's trimmed caption, and
// renumbers it to the item. Two cases keep entries a match by text alone would lose: an empty caption
// (an item not yet captured in the language) keeps its entry while its index is among the items, and an
// item that still sits at the entry's index keeps it when an earlier item has the same text. Panels and
// Raize group items are found by their texts as list items are.
TEST_F(ItemEntriesTest, AnItemEntryIsKeptByItsTrimmedCaptionAndRenumbered) {
  Add<TRadioGroup>(L"RG1")->Items()->SetText(L"North\nSouth\n  \nSouth");
  auto* bar = Add<TStatusBar>(L"SB1");
  bar->Panels()->Add()->SetText(L"Ready");
  bar->Panels()->Add()->SetText(L"Line 1");
  Add<TRzGroup>(L"G1")->Items()->Add()->SetCaption(L"Print");
  struct TCase {
    const wchar_t* ItemType;
    const wchar_t* Prefix;
    const wchar_t* Caption;  // in the language adjusted, English
    int Index;
    bool Kept;
    int NewIndex;
  } cases[] = {
      {L"TRadioGroupItem", L"RG1->Item", L" South ", 0, true, 1}, {L"TRadioGroupItem", L"RG1->Item", L"south", 1, false, 1},
      {L"TRadioGroupItem", L"RG1->Item", L"", 2, true, 2},        {L"TRadioGroupItem", L"RG1->Item", L"", 4, false, 4},
      {L"TRadioGroupItem", L"RG1->Item", L"North", 7, true, 0},   {L"TRadioGroupItem", L"RG1->Item", L"", 0, true, 0},
      {L"TRadioGroupItem", L"RG1->Item", L"South", 3, true, 3},   {L"TStatusBarPanel", L"SB1->Panel", L"Line 1", 0, true, 1},
      {L"TRzGroupItem", L"G1->Item", L" Print", 3, true, 0},
  };
  for (const TCase& c : cases) {
    const UnicodeString stored = c.Prefix + TTranslatedControlsList::SetItemIndexNumber(c.Index);
    SCOPED_TRACE(stored + L" \"" + c.Caption + L"\"");
    // The French caption marks the stored entry: adjusting in English leaves it as it was.
    Load({Captions(c.ItemType, stored, c.Caption, L"kept")});
    ASSERT_EQ(1, list.GetCount());
    Adjust(vx::lgEnglish);
    std::vector<UnicodeString> marked;
    for (int i = 0; i < list.GetCount(); ++i)
      if (list[i]->FrenchProperties.Caption == L"kept") marked.push_back(list[i]->NamePath);
    EXPECT_EQ(c.Kept ? std::vector<UnicodeString>{c.Prefix + TTranslatedControlsList::SetItemIndexNumber(c.NewIndex)}
                     : std::vector<UnicodeString>{},
              marked);
  }
}

TEST_F(ItemEntriesTest, ARaizeGroupKeepsItsHintLineBreakAndItsOpenedHeight) {
  auto* group = Add<TRzGroup>(L"RzGroup1");
  group->SetHint(L"Two\rlines");
  group->SetOpenedHeight(120);
  group->SetHeight(20);
  group->Items()->Add()->SetCaption(L"Print");
  Adjust(vx::lgEnglish);
  const std::vector<UnicodeString> record = list[0]->GetRecordLines();
  EXPECT_EQ(L" - Hint: Two\rlines", record[3]);
  EXPECT_EQ(L" - Position & Size: ,,150,120", record[4]) << "no place; the width, then the opened height";
  list[0]->FrenchProperties = {L"Outils", L"Deux\rlignes", L"", L"", L"140", L""};
  list[1]->FrenchProperties.Caption = L"Imprimer";
  Apply(vx::lgFrench);
  EXPECT_EQ(L"Outils", group->Caption());
  EXPECT_EQ(L"Deux\rlignes", group->Hint());
  EXPECT_EQ(140, group->OpenedHeight());
  EXPECT_EQ(20, group->Height());
  EXPECT_EQ(L"Imprimer", group->Items()->Items(0)->Caption());
}

TEST_F(ItemEntriesTest, TabControlsOfBothSources) {
  auto* tabs = Add<TTabControl>(L"TabControl1");
  tabs->Tabs()->SetText(L"A\nB");
  tabs->SetBounds(0, 0, 414, 135);
  auto* raize = Add<TRzTabControl>(L"RzTabControl1");
  raize->Tabs()->Add()->SetCaption(L"All");
  Adjust(vx::lgEnglish);
  EXPECT_EQ((std::vector<UnicodeString>{L"RzTabControl1", L"RzTabControl1->Tab000", L"TabControl1", L"TabControl1->Tab000",
                                        L"TabControl1->Tab001"}),
            Names());
  const TTranslatedControl& own = *Entry(L"TabControl1");
  EXPECT_EQ(L"414", own.FrenchProperties.Width);
  EXPECT_EQ(L"", own.FrenchProperties.Hint);
  Entry(L"RzTabControl1->Tab000")->FrenchProperties.Caption = L"Tous";
  Entry(L"TabControl1->Tab001")->FrenchProperties.Caption = L"Bé";
  Apply(vx::lgFrench);
  EXPECT_EQ(L"Tous", raize->Tabs()->Items(0)->Caption());
  EXPECT_EQ(L"Bé", tabs->Tabs()->Get(1));
}

// A stored list with only some tab entries and without the control's own entry.
TEST_F(ItemEntriesTest, ATabControlWithoutItsOwnEntryGetsOneBack) {
  Add<TTabControl>(L"TC1")->Tabs()->SetText(L"A\nB\nC");
  Load({Captions(L"TTabControlItem", L"TC1->Tab000", L"A", L"Aa"), Captions(L"TTabControlItem", L"TC1->Tab002", L"C", L"Cc")});
  int position = -1;
  EXPECT_TRUE(list.SearchTranslatedControl(position, L"TC1", ctTabControl));
  Adjust(vx::lgEnglish);
  EXPECT_EQ((std::vector<UnicodeString>{L"TC1", L"TC1->Tab000", L"TC1->Tab001", L"TC1->Tab002"}), Names());
  EXPECT_EQ(L"TTabControl", list[0]->TypeName);
  EXPECT_EQ(L"Cc", list[3]->FrenchProperties.Caption);
}

// A tab taken away loses its entry at the next adjustment, on both kinds of tab control; the tab that
// moved up keeps its own translation.
TEST_F(ItemEntriesTest, ARemovedTabLosesItsEntry) {
  auto* tabs = Add<TTabControl>(L"TC1");
  tabs->Tabs()->SetText(L"A\nB\nC");
  auto* raize = Add<TRzTabControl>(L"RzTC1");
  for (const wchar_t* caption : {L"A", L"B", L"C"}) raize->Tabs()->Add()->SetCaption(caption);
  Load({Captions(L"TTabControlItem", L"TC1->Tab000", L"A", L"Aa"), Captions(L"TTabControlItem", L"TC1->Tab001", L"B", L"Bb"),
        Captions(L"TTabControlItem", L"TC1->Tab002", L"C", L"Cc"), Captions(L"TTabControlItem", L"RzTC1->Tab000", L"A", L"Aa"),
        Captions(L"TTabControlItem", L"RzTC1->Tab001", L"B", L"Bb"), Captions(L"TTabControlItem", L"RzTC1->Tab002", L"C", L"Cc")});
  Adjust(vx::lgEnglish);
  tabs->Tabs()->Delete(1);
  raize->Tabs()->Delete(1);
  Adjust(vx::lgEnglish);
  EXPECT_EQ((std::vector<UnicodeString>{L"RzTC1", L"RzTC1->Tab000", L"RzTC1->Tab001", L"TC1", L"TC1->Tab000", L"TC1->Tab001"}),
            Names());
  EXPECT_EQ(L"Cc", Entry(L"TC1->Tab001")->FrenchProperties.Caption);
  EXPECT_EQ(L"Cc", Entry(L"RzTC1->Tab001")->FrenchProperties.Caption);
}

TEST_F(ItemEntriesTest, StatusBarPanelsThenItsSimpleText) {
  auto* bar = Add<TStatusBar>(L"StatusBar1");
  bar->SetSimpleText(L"Ready  ");
  bar->Panels()->Add()->SetText(L"One");
  bar->Panels()->Add()->SetText(L"Two");
  bar->Panels()->Items(1)->SetWidth(80);
  Adjust(vx::lgEnglish);
  EXPECT_EQ((std::vector<UnicodeString>{L"StatusBar1->Panel000", L"StatusBar1->Panel001", L"StatusBar1->SimpleText"}),
            Names());
  EXPECT_EQ(L"Ready", list[2]->EnglishProperties.Caption) << "stored trimmed";
  EXPECT_EQ(L"80", list[1]->FrenchProperties.Width);
  EXPECT_EQ(L" - Position & Size: ,,80,", list[1]->GetRecordLines()[3]);

  // A third panel: the stored ones are refreshed, the new one gets an entry, the bar's own comes last.
  bar->Panels()->Add()->SetText(L"Three");
  bar->SetSimpleText(L"Set");
  Adjust(vx::lgEnglish);
  EXPECT_EQ(4, list.GetCount());
  EXPECT_EQ(L"Three", Entry(L"StatusBar1->Panel002")->EnglishProperties.Caption);
  EXPECT_EQ(L"Set", Entry(L"StatusBar1->SimpleText")->EnglishProperties.Caption);

  list[1]->FrenchProperties.Width = L"";
  list[1]->FrenchProperties.Caption = L"Deux";
  Entry(L"StatusBar1->SimpleText")->FrenchProperties.Caption = L"Prêt ";
  Apply(vx::lgFrench);
  EXPECT_EQ(L"Deux", bar->Panels()->Items(1)->Text());
  EXPECT_EQ(80, bar->Panels()->Items(1)->Width()) << "an empty width keeps the panel's";
  EXPECT_EQ(L"Prêt ", bar->SimpleText()) << "applied as stored";
}

// A bar keeps its own entry by its whole name: in a bar whose name holds "SimpleText" the entry of a
// removed panel goes, and the panel that moved up keeps its own translation.
TEST_F(ItemEntriesTest, ARemovedPanelOfABarNamedSimpleTextLosesItsEntry) {
  auto* bar = Add<TStatusBar>(L"SimpleTextBar");
  for (const wchar_t* text : {L"A", L"B", L"C"}) bar->Panels()->Add()->SetText(text);
  Adjust(vx::lgEnglish);
  const wchar_t* french[] = {L"Aa", L"Bb", L"Cc"};
  for (int i = 0; i < 3; ++i) list[i]->FrenchProperties.Caption = french[i];
  bar->Panels()->Delete(1);
  Adjust(vx::lgEnglish);
  EXPECT_EQ((std::vector<UnicodeString>{L"SimpleTextBar->Panel000", L"SimpleTextBar->Panel001", L"SimpleTextBar->SimpleText"}),
            Names());
  Apply(vx::lgFrench);
  EXPECT_EQ(L"Cc", bar->Panels()->Items(1)->Text());
}

// Without its "->SimpleText" entry, the bar's refresh must not take over the entry that follows its
// panels, another control's.
TEST_F(ItemEntriesTest, AStatusBarWithoutItsOwnEntryLeavesTheNextEntryAlone) {
  auto* bar = Add<TStatusBar>(L"SB1");
  bar->Panels()->Add()->SetText(L"One");
  bar->SetSimpleText(L"Bar text");
  Add<TButton>(L"SB1Z")->SetCaption(L"Go");
  Load({Captions(L"TStatusBarPanel", L"SB1->Panel000", L"One", L"Un"), Captions(L"TControl", L"SB1Z", L"Go", L"Aller")});
  Adjust(vx::lgEnglish);
  EXPECT_EQ((std::vector<UnicodeString>{L"SB1->Panel000", L"SB1->SimpleText", L"SB1Z"}), Names());
  EXPECT_EQ(L"Go", Entry(L"SB1Z")->EnglishProperties.Caption);
  EXPECT_EQ(L"Bar text", Entry(L"SB1->SimpleText")->EnglishProperties.Caption);
}

}  // namespace
