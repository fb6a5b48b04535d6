#include "translation/Ttranslatedcontrolslist.h"

#include <algorithm>
#include <unordered_set>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/FormWriter.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/ThirdPartyControls.h"
#include "translation/Itemtexts.h"
#include "translation/Recordlines.h"
#include "translation/Ttranslatedcomboboxitem.h"
#include "translation/Ttranslatedcontrolwithoutcaption.h"
#include "translation/Ttranslatedcustomcombobox.h"
#include "translation/Ttranslatedcustomlistbox.h"
#include "translation/Ttranslatedcxgridcolumn.h"
#include "translation/Ttranslatedform.h"
#include "translation/Ttranslatedframe.h"
#include "translation/Ttranslatedlabel.h"
#include "translation/Ttranslatedlabelededit.h"
#include "translation/Ttranslatedlistboxitem.h"
#include "translation/Ttranslatedmenuitem.h"
#include "translation/Ttranslatedradiogroup.h"
#include "translation/Ttranslatedradiogroupitem.h"
#include "translation/Ttranslatedrzbutton.h"
#include "translation/Ttranslatedrzcheckgroup.h"
#include "translation/Ttranslatedrzcheckgroupitem.h"
#include "translation/Ttranslatedrzdialogbuttons.h"
#include "translation/Ttranslatedrzgroup.h"
#include "translation/Ttranslatedrzgroupbar.h"
#include "translation/Ttranslatedrzgroupitem.h"
#include "translation/Ttranslatedrzradiogroup.h"
#include "translation/Ttranslatedrzradiogroupitem.h"
#include "translation/Ttranslatedstatusbar.h"
#include "translation/Ttranslatedstatusbarpanel.h"
#include "translation/Ttranslatedtabcontrol.h"
#include "translation/Ttranslatedtabcontrolitem.h"
#include "translation/Ttranslatedtoolbutton.h"
#include "translation/Ttoposettingstranslator.h"
#include "translation/Ttranslatedtoposettingsconfigurationbutton.h"
#include "translation/Ttranslatedtoposettingsselectiongroup.h"

namespace {

using TEntryMaker = std::unique_ptr<TTranslatedControl> (*)(const UnicodeString& name);
using TItemMaker = std::unique_ptr<TTranslatedControl> (*)(const UnicodeString& name, int index);
using TTextsOf = TItemTexts (*)(TComponent* component);

template <class T>
std::unique_ptr<TTranslatedControl> NewEntry(const UnicodeString& name) {
  return std::make_unique<T>(name);
}

template <class T>
std::unique_ptr<TTranslatedControl> NewItem(const UnicodeString& name, int index) {
  return std::make_unique<T>(name, index);
}

// Whether the entry of a part of the component is still wanted: the check of a kind with parts of its own.
using TPartKept = bool (*)(const TTranslatedControl& entry, TComponent* component);

bool IsLabelPart(const TTranslatedControl& entry, TComponent*) { return entry.NamePath.Pos(L"Label") > 0; }

bool IsShownButtonPart(const TTranslatedControl& entry, TComponent*) {
  const UnicodeString& name = entry.NamePath;
  return name.Pos(L"Cancel_Btn") > 0 || name.Pos(L"Help_Btn") > 0 || name.Pos(L"OK_Btn") > 0;
}

bool IsActiveTopoSettingsPart(const TTranslatedControl& entry, TComponent* component) {
  return TTranslatedControlsList::IsTranslatedTopoSettingsSectionActive(component, &entry);
}

}  // namespace

// Everything the list knows of a kind, one line of the table each:
// - the kinds of one entry: how it is made;
// - the kinds with items: the component's own entry (named with the component's name and OwnSuffix),
//   and one entry per item named with ItemSuffix and the item's number, over the texts TextsOf finds;
//   an item's entry is kept while TextsOf still has its item;
// - the kinds with parts of their own: the list's members that build and refresh their entries, and
//   the check that keeps a part's entry.
struct TTranslatedKindRule {
  TComponentType Kind;
  TEntryMaker MakeOwn = nullptr;
  const wchar_t* OwnSuffix = L"";
  TItemMaker MakeItem = nullptr;
  const wchar_t* ItemSuffix = L"";
  TTextsOf TextsOf = nullptr;
  void (TTranslatedControlsList::*Add)(TComponent* component, vx::TLanguage language) = nullptr;
  void (TTranslatedControlsList::*Adjust)(TComponent* component, int& position, vx::TLanguage language) = nullptr;
  TPartKept IsPartKept = nullptr;
};

namespace {

using TKindRule = TTranslatedKindRule;
using TControlsList = TTranslatedControlsList;

template <class TEntry, class TItem>
constexpr TKindRule ItemsKind(TComponentType kind, const wchar_t* itemSuffix, const wchar_t* ownSuffix = L"") {
  return {.Kind = kind,
          .MakeOwn = NewEntry<TEntry>,
          .OwnSuffix = ownSuffix,
          .MakeItem = NewItem<TItem>,
          .ItemSuffix = itemSuffix,
          .TextsOf = TItem::TextsOf};
}

const TKindRule KindRules[] = {
    {.Kind = ctForm, .MakeOwn = NewEntry<TTranslatedForm>},
    {.Kind = ctFrame, .MakeOwn = NewEntry<TTranslatedFrame>},
    {.Kind = ctCaptionedControl, .MakeOwn = NewEntry<TTranslatedControl>},
    {.Kind = ctAngleEdit, .MakeOwn = NewEntry<TTranslatedControlWithoutCaption>},
    {.Kind = ctControlWithoutCaption, .MakeOwn = NewEntry<TTranslatedControlWithoutCaption>},
    {.Kind = ctMenuItem, .MakeOwn = NewEntry<TTranslatedMenuItem>},
    {.Kind = ctLabel, .MakeOwn = NewEntry<TTranslatedLabel>},
    {.Kind = ctRzGroupBar, .MakeOwn = NewEntry<TTranslatedRzGroupBar>},
    {.Kind = ctToolButton, .MakeOwn = NewEntry<TTranslatedToolButton>},
    {.Kind = ctGridColumn, .MakeOwn = NewEntry<TTranslatedcxGridColumn>},
    {.Kind = ctRzButton, .MakeOwn = NewEntry<TTranslatedRzButton>},
    ItemsKind<TTranslatedRadioGroup, TTranslatedRadioGroupItem>(ctRadioGroup, L"->Item"),
    ItemsKind<TTranslatedRzRadioGroup, TTranslatedRzRadioGroupItem>(ctRzRadioGroup, L"->Item"),
    ItemsKind<TTranslatedCustomComboBox, TTranslatedComboBoxItem>(ctComboBox, L"->Item"),
    ItemsKind<TTranslatedCustomListBox, TTranslatedListBoxItem>(ctListBox, L"->Item"),
    ItemsKind<TTranslatedRzCheckGroup, TTranslatedRzCheckGroupItem>(ctRzCheckGroup, L"->Item"),
    ItemsKind<TTranslatedRzGroup, TTranslatedRzGroupItem>(ctRzGroup, L"->Item"),
    ItemsKind<TTranslatedTabControl, TTranslatedTabControlItem>(ctTabControl, L"->Tab"),
    // A status bar's own entry holds its simple text.
    ItemsKind<TTranslatedStatusBar, TTranslatedStatusBarPanel>(ctStatusBar, L"->Panel", L"->SimpleText"),
    {.Kind = ctLabeledEdit,
     .Add = &TControlsList::AddLabeledEdit,
     .Adjust = &TControlsList::AdjustLabeledEdit,
     .IsPartKept = IsLabelPart},
    {.Kind = ctRzDialogButtons,
     .Add = &TControlsList::AddRzDialogButtons,
     .Adjust = &TControlsList::AdjustRzDialogButtons,
     .IsPartKept = IsShownButtonPart},
    {.Kind = ctTopoSettings,
     .Add = &TControlsList::AddTopoSettings,
     .Adjust = &TControlsList::AdjustTopoSettings,
     .IsPartKept = IsActiveTopoSettingsPart},
};

// Null for the kinds that get no entry.
const TKindRule* RuleOf(TComponentType kind) {
  for (const TKindRule& rule : KindRules)
    if (rule.Kind == kind) return &rule;
  return nullptr;
}

// The line of a kind that the caller takes to have one.
const TKindRule& RuleOfListed(TComponentType kind) {
  if (const TKindRule* rule = RuleOf(kind)) return *rule;
  throw EArgumentException(L"Translation entries are made for no component of kind " + IntToStr(static_cast<int>(kind)));
}

}  // namespace

bool TranslationNamePrecedes(const UnicodeString& a, const UnicodeString& b) {
  return CompareText(Trim(a), Trim(b)) < 0;
}

bool SameTranslationName(const UnicodeString& a, const UnicodeString& b) { return SameText(Trim(a), Trim(b)); }

bool IsTranslationPartOf(const UnicodeString& entryName, const UnicodeString& componentName) {
  // A prefix, not a containment: "OptionsTabControl1->Tab000" is no part of "TabControl1".
  const UnicodeString prefix = UpperCase(Trim(componentName)) + L"->";
  return UpperCase(Trim(entryName)).Std().starts_with(prefix.Std());
}

void TTranslatedControlsList::ClearList() { FEntries.clear(); }

TTranslatedControl* TTranslatedControlsList::operator[](unsigned int index) const {
  return index < FEntries.size() ? FEntries[index].get() : nullptr;
}

bool TTranslatedControlsList::TranslatedControlPrecedes(const TTranslatedControl& a,
                                                       const TTranslatedControl& b) const {
  auto isOwner = [this](const TTranslatedControl& entry) {
    return FOwner && SameTranslationName(entry.NamePath, FOwner->Name());
  };
  const bool ownerA = isOwner(a), ownerB = isOwner(b);
  if (ownerA || ownerB) return ownerA && !ownerB;
  return TranslationNamePrecedes(a.NamePath, b.NamePath);
}

void TTranslatedControlsList::Sort() {
  std::stable_sort(FEntries.begin(), FEntries.end(),
                   [this](const auto& a, const auto& b) { return TranslatedControlPrecedes(*a, *b); });
}

// ---- the "Components" property ----

void TTranslatedControlsList::LoadFromDfm(TReader* reader) {
  std::vector<UnicodeString> lines;
  reader->ReadListBegin();
  while (!reader->EndOfList()) lines.push_back(reader->ReadString());
  reader->ReadListEnd();
  LoadFromLines(std::move(lines));
}

void TTranslatedControlsList::LoadFromLines(std::vector<UnicodeString> lines) {
  ClearList();
  TRecordLineReader reader(std::move(lines));
  while (!reader.AtEnd()) {
    const UnicodeString line = reader.Read();
    // Lines of a record that nothing could be built for are skipped up to the next header.
    const int name = line.Pos(L"Name");
    if (name == 0) continue;
    const UnicodeString typeName = Trim(line.SubString(1, name - 1));
    const int colon = line.Pos(L":");
    const UnicodeString entryName = colon > 0 ? Trim(line.SubString(colon + 1, line.Length())) : UnicodeString();
    std::unique_ptr<TTranslatedControl> entry = GetProperTranslatedControl(entryName, typeName);
    if (!entry) continue;
    entry->ReadDataFromDfmFile(reader);
    FEntries.push_back(std::move(entry));
  }
  if (!FEntries.empty()) Sort();
}

std::vector<UnicodeString> TTranslatedControlsList::GetLines() const {
  std::vector<UnicodeString> lines;
  for (const auto& entry : FEntries) {
    std::vector<UnicodeString> record = entry->GetRecordLines();
    lines.insert(lines.end(), record.begin(), record.end());
  }
  return lines;
}

void TTranslatedControlsList::SaveToDfm(TWriter* writer) const {
  writer->WriteListBegin();
  for (const auto& entry : FEntries) entry->WriteDataToDfmFile(writer);
  writer->WriteListEnd();
}

// ---- applying a language ----

void TTranslatedControlsList::ChangeLanguage(const TObjectsList& objects, vx::TLanguage language) {
  // Both lists run in the same order, so the walk never goes back; a component's further entries (its
  // parts and items) match it again from where its own entry matched.
  size_t start = 0;
  for (const auto& entry : FEntries) {
    for (size_t i = start; i < objects.size(); ++i) {
      const TNamedComponent& object = objects[i];
      if (!SameTranslationName(entry->NamePath, object.Name) && !IsTranslationPartOf(entry->NamePath, object.Name))
        continue;
      // Rebuilding a combo box's items loses its selection.
      auto* comboBox = GetComponentType(object.Component) == ctComboBox
                           ? dynamic_cast<TCustomComboBox*>(object.Component)
                           : nullptr;
      const int itemIndex = comboBox ? comboBox->ItemIndex() : -1;
      entry->ChangeLanguage(object.Component, language);
      if (comboBox) comboBox->SetItemIndex(itemIndex);
      start = i;
      break;
    }
  }
}

// ---- searching, creating and refreshing entries ----

bool TTranslatedControlsList::SearchTranslatedControl(int& position, const UnicodeString& name,
                                                      TComponentType kind) const {
  // A status bar has only part and panel entries, and a tab control's own entry may be missing while
  // its tabs are there.
  const bool parts = kind == ctTabControl || kind == ctStatusBar;
  for (position = 0; position < GetCount(); ++position) {
    const UnicodeString& entryName = FEntries[static_cast<size_t>(position)]->NamePath;
    if (SameTranslationName(entryName, name) || (parts && IsTranslationPartOf(entryName, name))) return true;
  }
  return false;
}

void TTranslatedControlsList::AddComponent(TComponent* component, vx::TLanguage language) {
  const TComponentType kind = GetComponentType(component);
  if (RuleOf(kind)) AddKind(kind, component, language);
}

void TTranslatedControlsList::AdjustList(const TObjectsList& objects, vx::TLanguage language) {
  if (objects.empty()) return;
  const bool wasEmpty = FEntries.empty();
  if (!wasEmpty) RemoveAllDeletedControl(objects, language);
  for (const TNamedComponent& object : objects) {
    const TComponentType kind = GetComponentType(object.Component);
    int position = 0;
    if (wasEmpty || !SearchTranslatedControl(position, object.Name, kind)) {
      AddComponent(object.Component, language);
      continue;
    }
    if (RuleOf(kind)) AdjustKind(kind, object.Component, position, language);
  }
  if (!FEntries.empty()) Sort();
}

bool TTranslatedControlsList::IsRetained(TTranslatedControl& entry, const TObjectsList& objects,
                                         vx::TLanguage language) const {
  for (const TNamedComponent& object : objects) {
    if (SameTranslationName(entry.NamePath, object.Name)) return true;
    if (IsTranslationPartOf(entry.NamePath, object.Name) && IsPartRetained(entry, object, language)) return true;
  }
  return false;
}

bool TTranslatedControlsList::IsPartRetained(TTranslatedControl& entry, const TNamedComponent& object,
                                             vx::TLanguage language) {
  const TKindRule* rule = RuleOf(GetComponentType(object.Component));
  if (!rule) return false;
  if (rule->IsPartKept) return rule->IsPartKept(entry, object.Component);
  if (!rule->MakeItem) return false;
  // A status bar keeps its own entry by the whole name its list gives it, not by "SimpleText" found
  // anywhere in the name: in a bar named "SimpleTextBar" every panel entry holds it, and the entries of
  // removed panels would stay and hand their translations to the panels that moved up.
  if (*rule->OwnSuffix && SameTranslationName(entry.NamePath, Trim(object.Name) + rule->OwnSuffix)) return true;
  // Only item entries stand for items (the matchers renumber them); an entry of another class under an
  // item's name is dropped.
  auto* item = dynamic_cast<TTranslatedControlItem*>(&entry);
  return item && IsItemStillThere(item, rule->TextsOf(object.Component), language);
}

void TTranslatedControlsList::RemoveAllDeletedControl(const TObjectsList& objects, vx::TLanguage language) {
  std::vector<std::unique_ptr<TTranslatedControl>> kept;
  // Renumbering can give two entries one item's name; a second one would only be applied over the
  // first with stale texts, so the first is kept.
  std::unordered_set<std::wstring> names;
  for (auto& entry : FEntries)
    if (IsRetained(*entry, objects, language) && names.insert(UpperCase(Trim(entry->NamePath)).Std()).second)
      kept.push_back(std::move(entry));
  FEntries = std::move(kept);
}

// ---- the matchers of item entries ----

bool TTranslatedControlsList::IsTranslatedControlItemInControlList(TTranslatedControlItem* entry, TStrings& items,
                                                                   vx::TLanguage language) {
  return IsItemStillThere(entry, TItemTexts(&items), language);
}

bool TTranslatedControlsList::IsTranslatedControlItemInCollection(TTranslatedControlItem* entry, TCollection* items,
                                                                  TComponentType kind, vx::TLanguage language) {
  return IsItemStillThere(entry, CollectionItemTexts(items, kind), language);
}

bool TTranslatedControlsList::IsTabSheetsRemoved(TComponent* component, TTranslatedControlItem* entry,
                                                 vx::TLanguage language) {
  return IsItemStillThere(entry, TTranslatedTabControlItem::TextsOf(component), language);
}

bool TTranslatedControlsList::IsItemStillThere(TTranslatedControlItem* entry, const TItemTexts& texts,
                                               vx::TLanguage language) {
  const UnicodeString caption = Trim(entry->Properties(language).Caption);
  const int count = texts.Count();
  // An empty caption is an item left blank, or one not yet captured in this language: right after the
  // first switch to a language every item entry is, while the designer types the items' new texts.
  // Matching only blank items would drop those entries, and their other language with them.
  if (caption.IsEmpty()) return entry->Index >= 0 && entry->Index < count;
  // An item that still sits at the entry's index keeps it, so that two items of the same text do not
  // both go to the first of them.
  if (entry->Index >= 0 && entry->Index < count && Trim(texts.Get(entry->Index)) == caption) {
    entry->SetIndex(entry->Index);
    return true;
  }
  for (int i = 0; i < count; ++i) {
    if (Trim(texts.Get(i)) != caption) continue;
    entry->SetIndex(i);
    return true;
  }
  return false;
}

// ---- a kind's entries, by its line of the table ----

void TTranslatedControlsList::AddKind(TComponentType kind, TComponent* component, vx::TLanguage language) {
  const TKindRule& rule = RuleOfListed(kind);
  if (rule.Add) (this->*rule.Add)(component, language);
  else AddByRule(rule, component, language);
}

void TTranslatedControlsList::AdjustKind(TComponentType kind, TComponent* component, int& position,
                                         vx::TLanguage language) {
  const TKindRule& rule = RuleOfListed(kind);
  if (rule.Adjust) (this->*rule.Adjust)(component, position, language);
  else AdjustByRule(rule, component, position, language);
}

// ---- making and refreshing entries ----

int TTranslatedControlsList::FindEntry(const UnicodeString& name, int from) const {
  // From the hint to the end, then from the start: a component's entries follow each other.
  const int count = GetCount();
  const int start = from >= 0 && from < count ? from : 0;
  for (int n = 0; n < count; ++n) {
    const int i = (start + n) % count;
    if (SameTranslationName(FEntries[static_cast<size_t>(i)]->NamePath, name)) return i;
  }
  return -1;
}

void TTranslatedControlsList::Append(std::unique_ptr<TTranslatedControl> entry, TComponent* component,
                                     vx::TLanguage language) {
  TTranslatedControl* added = entry.get();
  FEntries.push_back(std::move(entry));
  added->SetStartingValues(component, language);
}

int TTranslatedControlsList::AdjustOrAppend(const UnicodeString& name, TComponent* component, vx::TLanguage language,
                                            const std::function<std::unique_ptr<TTranslatedControl>()>& make,
                                            int from) {
  const int found = FindEntry(name, from);
  if (found >= 0) {
    FEntries[static_cast<size_t>(found)]->AdjustComponentLanguageProperties(component, language);
    return found;
  }
  Append(make(), component, language);
  return GetCount() - 1;
}

void TTranslatedControlsList::AddByRule(const TKindRule& rule, TComponent* component, vx::TLanguage language) {
  const UnicodeString name = Trim(component->Name());
  Append(rule.MakeOwn(name + rule.OwnSuffix), component, language);
  if (!rule.MakeItem) return;
  const TItemTexts texts = rule.TextsOf(component);
  for (int i = 0; i < texts.Count(); ++i)
    Append(rule.MakeItem(name + rule.ItemSuffix + FormatItemIndex(i), i), component, language);
}

void TTranslatedControlsList::AdjustByRule(const TKindRule& rule, TComponent* component, int& position,
                                           vx::TLanguage language) {
  // The search may have stopped on an item's entry: the own entry can be missing.
  const UnicodeString name = Trim(component->Name());
  const UnicodeString own = name + rule.OwnSuffix;
  position = AdjustOrAppend(own, component, language, [&] { return rule.MakeOwn(own); }, position);
  if (!rule.MakeItem) return;
  const TItemTexts texts = rule.TextsOf(component);
  // In the sorted list an item's entry follows the previous item's.
  int next = position;
  for (int i = 0; i < texts.Count(); ++i) {
    const UnicodeString expected = name + rule.ItemSuffix + FormatItemIndex(i);
    next = AdjustOrAppend(expected, component, language, [&] { return rule.MakeItem(expected, i); }, next) + 1;
  }
  position = FindEntry(own, position);
}

void TTranslatedControlsList::AddLabeledEdit(TComponent* component, vx::TLanguage language) {
  const UnicodeString name = Trim(component->Name());
  // The edit's geometry is not copied into the other language, which stays empty until designed.
  auto edit = std::make_unique<TTranslatedLabeledEdit>(name);
  edit->AdjustComponentLanguageProperties(component, language);
  FEntries.push_back(std::move(edit));
  Append(std::make_unique<TTranslatedLabeledEdit>(name + L"->Label"), component, language);
}

void TTranslatedControlsList::AddRzDialogButtons(TComponent* component, vx::TLanguage language) {
  auto* panel = dynamic_cast<TRzDialogButtons*>(component);
  const UnicodeString name = Trim(component->Name());
  Append(std::make_unique<TTranslatedRzDialogButtons>(name, dbsPanel), component, language);
  if (!panel) return;
  // The panel numbers its buttons 1 OK, 2 Cancel, 3 Help.
  const std::pair<int, TDialogButtonsSection> buttons[] = {{2, dbsCancel}, {3, dbsHelp}, {1, dbsOk}};
  for (auto [index, section] : buttons)
    if (panel->ButtonShown(index))
      Append(std::make_unique<TTranslatedRzDialogButtons>(name, section), component, language);
}

void TTranslatedControlsList::AdjustLabeledEdit(TComponent* component, int& position, vx::TLanguage language) {
  FEntries[static_cast<size_t>(position)]->AdjustComponentLanguageProperties(component, language);
  // A label entry missing from a form file is made again, or the label would never be translated.
  const UnicodeString label = Trim(component->Name()) + L"->Label";
  AdjustOrAppend(label, component, language, [&] { return std::make_unique<TTranslatedLabeledEdit>(label); });
}

void TTranslatedControlsList::AdjustRzDialogButtons(TComponent* component, int& position, vx::TLanguage language) {
  FEntries[static_cast<size_t>(position)]->AdjustComponentLanguageProperties(component, language);
  const UnicodeString name = Trim(component->Name());
  for (TDialogButtonsSection section : {dbsCancel, dbsHelp, dbsOk}) {
    const int found = FindEntry(name + TTranslatedRzDialogButtons::SectionSuffix(section));
    if (found >= 0) FEntries[static_cast<size_t>(found)]->AdjustComponentLanguageProperties(component, language);
  }
}

// ---- the topographic-database selector ----

namespace {

TTopoSettingsType SettingsTypeOfClass(const TComponent* component, const wchar_t* checkClass, TTopoSettingsType match,
                                      TTopoSettingsType otherwise) {
  return component && SameText(component->ClassName(), checkClass) ? match : otherwise;
}

}  // namespace

void TTranslatedControlsList::AddTopoSettings(TComponent* component, vx::TLanguage language) {
  const TTopoSettingsType type = SettingsTypeOfClass(component, L"TTopoSettingsCheckGroup", tsCheckGroup, tsRadioGroup);
  const UnicodeString name = Trim(component->Name());
  Append(std::make_unique<TTranslatedTopoSettings>(name, type), component, language);
  for (int i = 0; i < component->ComponentCount(); ++i) {
    TComponent* part = component->Components(i);
    if (!SameText(part->ClassName(), L"TRzPanel")) {
      AddTopoSettingsSelectionGroup(name, part, language, type);
      continue;
    }
    for (int j = 0; j < part->ComponentCount(); ++j) {
      if (!SameText(part->Components(j)->ClassName(), L"TRzBitBtn")) continue;
      AddTopoSettingsConfigurationButton(name, part->Components(j), language, type);
      break;
    }
  }
}

void TTranslatedControlsList::AddTopoSettingsConfigurationButton(const UnicodeString& selectorName, TComponent* button,
                                                                 vx::TLanguage language,
                                                                 TTopoSettingsType settingsType) {
  auto* control = dynamic_cast<TControl*>(button);
  if (!control || !control->Visible()) return;
  Append(std::make_unique<TTranslatedTopoSettingsConfigurationButton>(selectorName + L"->ConfigurationButton",
                                                                      settingsType),
         button, language);
}

void TTranslatedControlsList::AddTopoSettingsSelectionGroup(const UnicodeString& selectorName, TComponent* group,
                                                            vx::TLanguage language, TTopoSettingsType settingsType) {
  using TGroupEntry = TTranslatedTopoSettingsSelectionGroup;
  const UnicodeString name = selectorName + L"->SelectionGroup";
  Append(std::make_unique<TGroupEntry>(name, settingsType), group, language);
  TStrings* items = TGroupEntry::ItemsOf(group);
  for (int itemIndex = 1; itemIndex <= 6; ++itemIndex)
    if (TGroupEntry::IsItemDescribed(items, itemIndex))
      Append(std::make_unique<TGroupEntry>(name + TGroupEntry::ItemSuffix(itemIndex), settingsType), group, language);
}

void TTranslatedControlsList::AdjustTopoSettings(TComponent* component, int& position, vx::TLanguage language) {
  using TGroupEntry = TTranslatedTopoSettingsSelectionGroup;
  FEntries[static_cast<size_t>(position)]->AdjustComponentLanguageProperties(component, language);
  const TTopoSettingsTranslator selector(component);
  TControl* button = selector.GetConfigurationButton();
  TControl* group = selector.GetSelectionGroup();
  const TTopoSettingsType type = SettingsTypeOfClass(group, L"TRzRadioGroup", tsRadioGroup, tsCheckGroup);

  // Which database items carry a description, by ItemIndex.
  bool described[7] = {};
  TStrings* items = TGroupEntry::ItemsOf(group);
  for (int itemIndex = 1; itemIndex <= 6; ++itemIndex) described[itemIndex] = TGroupEntry::IsItemDescribed(items, itemIndex);
  const UnicodeString prefix = Trim(component->Name()) + L"->";
  for (const auto& entry : FEntries) {
    if (!IsTranslationPartOf(entry->NamePath, component->Name())) continue;
    if (entry->NamePath.Pos(L"->ConfigurationButton") > 0 && button)
      entry->AdjustComponentLanguageProperties(button, language);
    auto* groupEntry = dynamic_cast<TGroupEntry*>(entry.get());
    if (entry->NamePath.Pos(L"->SelectionGroup") == 0 || !groupEntry) continue;
    if (group) entry->AdjustComponentLanguageProperties(group, language);
    described[groupEntry->ItemIndex] = false;
  }
  if (!group) return;
  // Descriptions that have no entry yet.
  for (int itemIndex : {6, 1, 5, 4, 2, 3})
    if (described[itemIndex])
      Append(std::make_unique<TGroupEntry>(prefix + L"SelectionGroup" + TGroupEntry::ItemSuffix(itemIndex), type), group,
             language);
}

bool TTranslatedControlsList::IsTranslatedTopoSettingsSectionActive(TComponent* component,
                                                                    const TTranslatedControl* entry) {
  const UnicodeString& type = entry->TypeName;
  if (type == L"TTopoSettingsCheckGroup" || type == L"TTopoSettingsRadioGroup") return true;
  const TTopoSettingsTranslator selector(component);
  if (type == L"TTopoSettingsCheckGroupConfButton" || type == L"TTopoSettingsRadioGroupConfButton") {
    TControl* button = selector.GetConfigurationButton();
    return button && button->Visible();
  }
  auto* groupEntry = dynamic_cast<const TTranslatedTopoSettingsSelectionGroup*>(entry);
  if (!groupEntry) return false;
  if (groupEntry->ItemIndex == 0) return true;
  using TGroupEntry = TTranslatedTopoSettingsSelectionGroup;
  return TGroupEntry::IsItemDescribed(TGroupEntry::ItemsOf(selector.GetSelectionGroup()), groupEntry->ItemIndex);
}
