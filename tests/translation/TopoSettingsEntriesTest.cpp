// Entries of the topographic-database selector: built for both variants, refreshed without doubles,
// re-made when lost, dropped with a hidden button, and applied to the selector's parts.
#include "tests/translation/EntryListFixture.h"

#include "platform/vcl/Menus.h"
#include "platform/vcl/ThirdPartyControls.h"
#include "translation/Ttranslatedtoposettingsselectiongroup.h"

namespace {

// Selectors as the framework expects them: a panel holding the configuration button, and the selection
// group, each found by its name.
template <class TGroup>
class TTopoSelector : public TRzCustomGroupBox {
public:
  // Builds the bottom-aligned panel RzPanelButton holding the button RzBitBtnConfTopoDB, then the
  // group SelectionGroup, all under the names the translation looks up.
  explicit TTopoSelector(TComponent* owner) : TRzCustomGroupBox(owner) {
    Panel = new TRzPanel(this);
    Panel->SetName(L"RzPanelButton");
    Panel->SetParent(this);
    Panel->SetAlign(alBottom);
    Button = new TRzBitBtn(Panel);
    Button->SetName(L"RzBitBtnConfTopoDB");
    Button->SetParent(Panel);
    Group = new TGroup(this);
    Group->SetName(L"SelectionGroup");
    Group->SetParent(this);
  }
  TRzPanel* Panel;
  TRzBitBtn* Button;
  TGroup* Group;
};

class TTopoSettingsRadioGroup : public TTopoSelector<TRzRadioGroup> {
  VX_CLASS(TTopoSettingsRadioGroup, TRzCustomGroupBox)
public:
  using TTopoSelector::TTopoSelector;
};

class TTopoSettingsCheckGroup : public TTopoSelector<TRzCheckGroup> {
  VX_CLASS(TTopoSettingsCheckGroup, TRzCustomGroupBox)
public:
  explicit TTopoSettingsCheckGroup(TComponent* owner) : TTopoSelector(owner) {
    // Three popup items are added in order; the test below expects the third to take the same
    // French caption as the second.
    for (const wchar_t* name : {L"MenuItemSelectAll", L"MenuItemUnselectAll", L"MenuItemOther"}) {
      auto* item = new TMenuItem(&Popup);
      item->SetName(name);
      Popup.Items()->Add(item);
    }
    Group->SetPopupMenu(&Popup);
  }
  // Constructed before the constructor body runs, so items can be added to it and the group can
  // point to it there.
  TPopupMenu Popup{nullptr};
};

VX_IMPLEMENT_CLASS(TTopoSettingsRadioGroup, TRzCustomGroupBox)
VX_IMPLEMENT_CLASS(TTopoSettingsCheckGroup, TRzCustomGroupBox)

const wchar_t* const SixItems = L"No Terrain\nCDED Web Server - online\nCDED - 1:250 000\nHLT - heights\n"
                                L"DTED - level 1\nSRTM3 - 3 seconds";

class TopoSettingsEntriesTest : public EntryListFixture {
protected:
  // Adds a radio selector named Topo1 with English captions on the box and the group, and the
  // given items one per line.
  TTopoSettingsRadioGroup* AddRadio(const wchar_t* items) {
    auto* selector = Add<TTopoSettingsRadioGroup>(L"Topo1");
    selector->SetCaption(L"Topographic Databases");
    selector->Group->SetCaption(L"Select a Database");
    selector->Group->Items()->SetText(items);
    return selector;
  }
  // The records of the list but those whose name holds part, as a form file that lost them.
  std::vector<UnicodeString> LinesWithout(const wchar_t* part) const {
    std::vector<UnicodeString> lines;
    for (int i = 0; i < list.GetCount(); ++i) {
      // Pos is 1-based and gives 0 when the text is missing, so every record whose name contains
      // part is skipped.
      if (list[i]->NamePath.Pos(part) > 0) continue;
      std::vector<UnicodeString> record = list[i]->GetRecordLines();
      lines.insert(lines.end(), record.begin(), record.end());
    }
    return lines;
  }
};

// Six items give eight entries: the selector, its button, the group, and one suffix entry for each
// item after No Terrain, listed here in name order.
TEST_F(TopoSettingsEntriesTest, ARadioSelectorWithSixItemsInBothLanguages) {
  auto* selector = AddRadio(SixItems);
  Adjust(vx::lgEnglish);
  EXPECT_EQ((std::vector<UnicodeString>{L"Topo1", L"Topo1->ConfigurationButton", L"Topo1->SelectionGroup",
                                        L"Topo1->SelectionGroup->CDEDItemSuffix", L"Topo1->SelectionGroup->CDEDWebItemSuffix",
                                        L"Topo1->SelectionGroup->DTEDItemSuffix", L"Topo1->SelectionGroup->HLTItemSuffix",
                                        L"Topo1->SelectionGroup->SRTM3ItemSuffix"}),
            Names());
  EXPECT_EQ(L"TTopoSettingsRadioGroupConfButton", list[1]->TypeName);
  // The three French captions are filled in at the first adjustment, before anything is typed.
  EXPECT_EQ(L"Bases de données topographiques", list[0]->FrenchProperties.Caption);
  EXPECT_EQ(L"Configurer les bases de données", list[1]->FrenchProperties.Caption);
  EXPECT_EQ(L"Choisir une base de données", list[2]->FrenchProperties.Caption);
  // The suffix entry holds only the description after " - ", here "1:250 000".
  EXPECT_EQ(L"1:250 000", list[3]->EnglishProperties.Caption);
  list[3]->FrenchProperties.Caption = L"1/250 000";
  list[4]->FrenchProperties.Caption = L"en ligne";

  Apply(vx::lgFrench);
  const TStrings& items = *selector->Group->Items();
  EXPECT_EQ(L"Aucun terrain", items.Get(0));
  // The label part is translated by the code, and the description comes from the entry's French
  // caption.
  EXPECT_EQ(L"Serveur Web CDED - en ligne", items.Get(1));
  EXPECT_EQ(L"CDED - 1/250 000", items.Get(2));
  EXPECT_EQ(L"Choisir une base de données", selector->Group->Caption());
  EXPECT_EQ(L"Bases de données topographiques", selector->Caption());
  EXPECT_EQ(L"Configurer les bases de données", selector->Button->Caption());
  // The panel is the button height plus 6, and the button is centered: Left is half the space the
  // button leaves in the panel.
  EXPECT_EQ(selector->Button->Height() + 6, selector->Panel->Height()) << "the bottom panel fits the button";
  EXPECT_EQ((selector->Panel->Width() - selector->Button->Width()) / 2, selector->Button->Left());

  // Reading the item back gives its description alone.
  Adjust(vx::lgFrench);
  EXPECT_EQ(8, list.GetCount()) << "a second adjustment makes nothing new";
  EXPECT_EQ(L"1/250 000", Entry(L"Topo1->SelectionGroup->CDEDItemSuffix")->FrenchProperties.Caption);
  Apply(vx::lgEnglish);
  EXPECT_EQ(L"No Terrain", items.Get(0));
  EXPECT_EQ(L"CDED - 1:250 000", items.Get(2));
  EXPECT_EQ(L"Select a Database", selector->Group->Caption());
}

// A lost CDED entry is made again although the CDED Web Server entry, whose name contains its suffix,
// is there.
TEST_F(TopoSettingsEntriesTest, ALostDescriptionIsMadeAgain) {
  AddRadio(SixItems);
  Adjust(vx::lgEnglish);
  // "->CDEDItemSuffix" does not occur in "->CDEDWebItemSuffix", so only one of the eight records
  // is dropped, leaving 7.
  list.LoadFromLines(LinesWithout(L"->CDEDItemSuffix"));
  ASSERT_EQ(7, list.GetCount());
  Adjust(vx::lgEnglish);
  ASSERT_EQ(8, list.GetCount());
  EXPECT_EQ(L"1:250 000", Entry(L"Topo1->SelectionGroup->CDEDItemSuffix")->EnglishProperties.Caption);
  // The remade entry carries the group's type name, not the plain selector's.
  EXPECT_EQ(L"TTopoSettingsRadioGroupSelectionGroup", Entry(L"Topo1->SelectionGroup->CDEDItemSuffix")->TypeName);
}

// The check variant numbers its six items as the radio variant does, when it builds its entries and when
// it makes a lost one again.
TEST_F(TopoSettingsEntriesTest, TheCheckVariantWithSixItemsRemakesALostDescription) {
  auto* selector = Add<TTopoSettingsCheckGroup>(L"Topo2");
  selector->Group->Items()->SetText(SixItems);
  Adjust(vx::lgEnglish);
  // The check selector has the same six items, so its descriptions come out as the radio
  // selector's do.
  EXPECT_EQ(L"online", Entry(L"Topo2->SelectionGroup->CDEDWebItemSuffix")->EnglishProperties.Caption);
  EXPECT_EQ(L"3 seconds", Entry(L"Topo2->SelectionGroup->SRTM3ItemSuffix")->EnglishProperties.Caption);
  // Only the CDEDWeb record is dropped, so the count after adjusting must be one more than what
  // was kept.
  list.LoadFromLines(LinesWithout(L"->CDEDWebItemSuffix"));
  const int kept = list.GetCount();
  Adjust(vx::lgEnglish);
  ASSERT_EQ(kept + 1, list.GetCount());
  EXPECT_EQ(L"online", Entry(L"Topo2->SelectionGroup->CDEDWebItemSuffix")->EnglishProperties.Caption);
  EXPECT_EQ(L"1:250 000", Entry(L"Topo2->SelectionGroup->CDEDItemSuffix")->EnglishProperties.Caption);
}

TEST_F(TopoSettingsEntriesTest, FiveItemsStartWithTheWebServer) {
  // Without a No Terrain line the list starts at the web server, yet every description still lands
  // on its own suffix entry.
  AddRadio(L"CDED Web Server - online\nCDED - 1:250 000\nHLT - heights\nDTED - level 1\nSRTM3 - 3 seconds");
  Adjust(vx::lgEnglish);
  EXPECT_EQ(L"online", Entry(L"Topo1->SelectionGroup->CDEDWebItemSuffix")->EnglishProperties.Caption);
  EXPECT_EQ(L"heights", Entry(L"Topo1->SelectionGroup->HLTItemSuffix")->EnglishProperties.Caption);
  EXPECT_EQ(-1, TTranslatedTopoSettingsSelectionGroup::ItemPosition(1, 5)) << "no No Terrain among five";
}

// A hidden configuration button loses its existing entry on the next adjustment and is not made
// again from an empty list.
TEST_F(TopoSettingsEntriesTest, AHiddenButtonHasNoEntry) {
  auto* selector = AddRadio(SixItems);
  Adjust(vx::lgEnglish);
  ASSERT_NE(nullptr, Entry(L"Topo1->ConfigurationButton"));
  selector->Button->SetVisible(false);
  Adjust(vx::lgEnglish);
  EXPECT_EQ(nullptr, Entry(L"Topo1->ConfigurationButton"));
  list.ClearList();
  Adjust(vx::lgEnglish);
  EXPECT_EQ(nullptr, Entry(L"Topo1->ConfigurationButton"));
}

TEST_F(TopoSettingsEntriesTest, TheCheckVariantTranslatesItsPopupMenu) {
  auto* selector = Add<TTopoSettingsCheckGroup>(L"Topo2");
  selector->Group->Items()->SetText(L"CDED Web Server - online\nCDED - 1:250 000");
  Adjust(vx::lgEnglish);
  // The check variant is recorded under its own class name, and its group gets a French caption of
  // its own.
  EXPECT_EQ(L"TTopoSettingsCheckGroup", list[0]->TypeName);
  EXPECT_EQ(L"Choisir au moins une base de données", Entry(L"Topo2->SelectionGroup")->FrenchProperties.Caption);
  Apply(vx::lgFrench);
  const TMenuItem& menu = *selector->Popup.Items();
  EXPECT_EQ(L"&Sélectionner tous", menu.Items(0)->Caption());
  EXPECT_EQ(L"&Désélectionner tous", menu.Items(1)->Caption());
  // The third popup item takes the same French caption as the second, while its English one is
  // "&Unselect All".
  EXPECT_EQ(L"&Désélectionner tous", menu.Items(2)->Caption());
  // The web server's description entry has no French caption, so only the translated label and the
  // separator remain.
  EXPECT_EQ(L"Serveur Web CDED - ", selector->Group->Items()->Get(0)) << "its description has no French yet";
  Apply(vx::lgEnglish);
  EXPECT_EQ(L"&Unselect All", menu.Items(2)->Caption());
  EXPECT_EQ(L"CDED Web Server - online", selector->Group->Items()->Get(0));
}

// The new label replaces the text before " - " and the description after it is kept; spaces around
// both are trimmed, and a caption without " - " is replaced whole.
TEST(TopoItemCaption, LabelReplacedDescriptionKept) {
  using T = TTranslatedTopoSettingsSelectionGroup;
  EXPECT_EQ(L"Aucun terrain", T::ChangeTopographicItemCaption(L"No Terrain", L"Aucun terrain"));
  EXPECT_EQ(L"Serveur Web CDED - x", T::ChangeTopographicItemCaption(L" CDED Web Server - x ", L" Serveur Web CDED"));
}

}  // namespace
