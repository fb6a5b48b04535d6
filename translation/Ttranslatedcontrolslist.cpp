#include "translation/Ttranslatedcontrolslist.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/FormWriter.h"
#include "platform/vcl/StdCtrls.h"
#include "translation/Recordlines.h"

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

UnicodeString TTranslatedControlsList::SetItemIndexNumber(int number) { return Format(L"%03d", number); }

void TTranslatedControlsList::Sort() {
  const UnicodeString owner = FOwner ? FOwner->Name() : UnicodeString();
  auto isOwner = [&](const TTranslatedControl& entry) { return FOwner && SameTranslationName(entry.NamePath, owner); };
  std::stable_sort(FEntries.begin(), FEntries.end(), [&](const auto& a, const auto& b) {
    const bool ownerA = isOwner(*a), ownerB = isOwner(*b);
    if (ownerA || ownerB) return ownerA && !ownerB;
    return TranslationNamePrecedes(a->NamePath, b->NamePath);
  });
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
  std::unique_ptr<TTranslatedControl> entry;
  switch (GetComponentType(component)) {
    case ctCaptionedControl: entry = std::make_unique<TTranslatedControl>(Trim(component->Name())); break;
    // The other kinds build their own entries (and groups of entries); each kind adds its case here.
    default: break;
  }
  if (!entry) return;
  TTranslatedControl* added = entry.get();
  FEntries.push_back(std::move(entry));
  added->SetStartingValues(component, language);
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
    switch (kind) {
      case ctForm:
      case ctFrame:
      case ctCaptionedControl:
      case ctAngleEdit:
      case ctMenuItem:
      case ctLabel:
      case ctControlWithoutCaption:
      case ctRzGroupBar:
      case ctToolButton:
      case ctGridColumn:
      case ctRzButton:
        FEntries[static_cast<size_t>(position)]->AdjustComponentLanguageProperties(object.Component, language);
        break;
      // The kinds with several entries refresh them their own way; each adds its case here.
      default: break;
    }
  }
  if (!FEntries.empty()) Sort();
}

bool TTranslatedControlsList::IsRetained(const TTranslatedControl& entry, const TObjectsList& objects,
                                         vx::TLanguage language) const {
  for (const TNamedComponent& object : objects) {
    if (SameTranslationName(entry.NamePath, object.Name)) return true;
    if (!IsTranslationPartOf(entry.NamePath, object.Name)) continue;
    const UnicodeString& name = entry.NamePath;
    bool retained = false;
    switch (GetComponentType(object.Component)) {
      case ctLabeledEdit: retained = name.Pos(L"Label") > 0; break;
      case ctStatusBar: retained = name.Pos(L"SimpleText") > 0; break;
      case ctRzDialogButtons:
        retained = name.Pos(L"Cancel_Btn") > 0 || name.Pos(L"Help_Btn") > 0 || name.Pos(L"OK_Btn") > 0;
        break;
      // The item-bearing kinds judge their items themselves; each adds its case here.
      default: break;
    }
    if (retained) return true;
  }
  return false;
}

void TTranslatedControlsList::RemoveAllDeletedControl(const TObjectsList& objects, vx::TLanguage language) {
  std::vector<std::unique_ptr<TTranslatedControl>> kept;
  for (auto& entry : FEntries)
    if (IsRetained(*entry, objects, language)) kept.push_back(std::move(entry));
  FEntries = std::move(kept);
}
