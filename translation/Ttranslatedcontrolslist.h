// The translation entries of one translator, in one fixed order: read from and written to the
// "Components" property, built for components that have none, refreshed from the controls, and applied
// to the owner's components by walking the entries and the objects list side by side.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/rtl/Language.h"
#include "platform/rtl/UnicodeString.h"
#include "translation/Itemtexts.h"
#include "translation/Tcomponenttype.h"
#include "translation/Ttranslatedcontrol.h"
#include "translation/Ttranslatedcontrolitem.h"
#include "translation/Ttranslatedtoposettings.h"

class TCollection;
class TComponent;
class TReader;
class TStrings;
struct TTranslatedKindRule;
class TWriter;

// One line of the objects list a translator's manager prepares: a component under its name.
struct TNamedComponent {
  UnicodeString Name;
  TComponent* Component = nullptr;
};
using TObjectsList = std::vector<TNamedComponent>;

// The one order of names that the entries and the objects list share: ordinal comparison of the
// trimmed, upper-cased names. Blanks and '-' sort before every character of an identifier, so the
// entries "X->..." of a component follow "X" at once.
bool TranslationNamePrecedes(const UnicodeString& a, const UnicodeString& b);
// Names compared trimmed and without regard to case.
bool SameTranslationName(const UnicodeString& a, const UnicodeString& b);
// Whether entryName names a part or an item of the component componentName ("X->Item000" of "X").
bool IsTranslationPartOf(const UnicodeString& entryName, const UnicodeString& componentName);

class TTranslatedControlsList {
public:
  TTranslatedControlsList() = default;
  ~TTranslatedControlsList() = default;
  TTranslatedControlsList(const TTranslatedControlsList&) = delete;
  TTranslatedControlsList& operator=(const TTranslatedControlsList&) = delete;

  void ClearList();
  // Replaces the entries by the records of the "Components" list value.
  void LoadFromDfm(TReader* reader);
  // The same from the list's lines.
  void LoadFromLines(std::vector<UnicodeString> lines);
  void SaveToDfm(TWriter* writer) const;
  std::vector<UnicodeString> GetLines() const;

  void ChangeLanguage(const TObjectsList& objects, vx::TLanguage language);
  void AdjustList(const TObjectsList& objects, vx::TLanguage language);
  void RemoveAllDeletedControl(const TObjectsList& objects, vx::TLanguage language);
  // Index of the first entry of the component from the start of the list; position is GetCount() when
  // there is none.
  bool SearchTranslatedControl(int& position, const UnicodeString& name, TComponentType kind) const;
  void AddComponent(TComponent* component, vx::TLanguage language);
  static TComponentType GetComponentType(const TComponent* component) { return ComponentTypeOf(component); }
  static std::unique_ptr<TTranslatedControl> GetProperTranslatedControl(const UnicodeString& name,
                                                                        const UnicodeString& typeName) {
    return CreateTranslatedControl(name, typeName);
  }

  // A component's entries by its kind's line of the one table of kinds: AddKind builds the component's
  // own entry and its items' or parts'; AdjustKind refreshes them from the component (position: its
  // first entry, as the search found it) and builds the ones missing. A kind without a line in the table
  // (one that gets no entry) is an EArgumentException.
  void AddKind(TComponentType kind, TComponent* component, vx::TLanguage language);
  void AdjustKind(TComponentType kind, TComponent* component, int& position, vx::TLanguage language);
  // The same for each kind with items, by the names its callers know.
  void AddRadioGroup(TComponent* c, vx::TLanguage l) { AddKind(ctRadioGroup, c, l); }
  void AddRzRadioGroup(TComponent* c, vx::TLanguage l) { AddKind(ctRzRadioGroup, c, l); }
  void AddTabControl(TComponent* c, vx::TLanguage l) { AddKind(ctTabControl, c, l); }
  void AddCustomComboBox(TComponent* c, vx::TLanguage l) { AddKind(ctComboBox, c, l); }
  void AddCustomListBox(TComponent* c, vx::TLanguage l) { AddKind(ctListBox, c, l); }
  void AddStatusBar(TComponent* c, vx::TLanguage l) { AddKind(ctStatusBar, c, l); }
  void AddRzCheckGroup(TComponent* c, vx::TLanguage l) { AddKind(ctRzCheckGroup, c, l); }
  void AddRzGroup(TComponent* c, vx::TLanguage l) { AddKind(ctRzGroup, c, l); }
  void AdjustRadioGroup(TComponent* c, int& position, vx::TLanguage l) { AdjustKind(ctRadioGroup, c, position, l); }
  void AdjustRzRadioGroup(TComponent* c, int& position, vx::TLanguage l) { AdjustKind(ctRzRadioGroup, c, position, l); }
  void AdjustTabControl(TComponent* c, int& position, vx::TLanguage l) { AdjustKind(ctTabControl, c, position, l); }
  void AdjustCustomComboBox(TComponent* c, int& position, vx::TLanguage l) { AdjustKind(ctComboBox, c, position, l); }
  void AdjustCustomListBox(TComponent* c, int& position, vx::TLanguage l) { AdjustKind(ctListBox, c, position, l); }
  void AdjustStatusBar(TComponent* c, int& position, vx::TLanguage l) { AdjustKind(ctStatusBar, c, position, l); }
  void AdjustRzCheckGroup(TComponent* c, int& position, vx::TLanguage l) { AdjustKind(ctRzCheckGroup, c, position, l); }
  void AdjustRzGroup(TComponent* c, int& position, vx::TLanguage l) { AdjustKind(ctRzGroup, c, position, l); }

  // The entries of the kinds with parts of their own.
  void AddLabeledEdit(TComponent* component, vx::TLanguage language);
  void AddRzDialogButtons(TComponent* component, vx::TLanguage language);
  void AddTopoSettings(TComponent* component, vx::TLanguage language);
  void AddTopoSettingsConfigurationButton(const UnicodeString& selectorName, TComponent* button,
                                          vx::TLanguage language, TTopoSettingsType settingsType);
  void AddTopoSettingsSelectionGroup(const UnicodeString& selectorName, TComponent* group, vx::TLanguage language,
                                     TTopoSettingsType settingsType);
  void AdjustLabeledEdit(TComponent* component, int& position, vx::TLanguage language);
  void AdjustRzDialogButtons(TComponent* component, int& position, vx::TLanguage language);
  void AdjustTopoSettings(TComponent* component, int& position, vx::TLanguage language);

  // The item matcher (IsItemStillThere) over a control's item strings, and over a collection whose item
  // texts the kind tells: tab captions of a Raize tab control, status-bar panel texts, Raize group item
  // captions; no item of any other kind matches.
  static bool IsTranslatedControlItemInControlList(TTranslatedControlItem* entry, TStrings& items,
                                                   vx::TLanguage language);
  static bool IsTranslatedControlItemInCollection(TTranslatedControlItem* entry, TCollection* items,
                                                  TComponentType kind, vx::TLanguage language);
  // True when a stored tab entry still has its tab (so it stays in the list), whatever the name says:
  // the name is the one its callers know.
  static bool IsTabSheetsRemoved(TComponent* component, TTranslatedControlItem* entry, vx::TLanguage language);

  // The digits that end an item entry's name: 7 gives "007", 1000 "1000".
  static UnicodeString SetItemIndexNumber(int number) { return FormatItemIndex(number); }

  // Whether an entry of a topographic-database selector still has its part: the button while it is
  // shown, a database description while its item has one.
  static bool IsTranslatedTopoSettingsSectionActive(TComponent* component, const TTranslatedControl* entry);

  // Null outside 0..GetCount()-1.
  TTranslatedControl* operator[](unsigned int index) const;
  int GetCount() const { return static_cast<int>(FEntries.size()); }

  // The component whose own entry sorts first: the translator's owner. Each list keeps its own, so
  // that a translator made later on another form does not move this form's entry out of first place.
  TComponent* GetOwner() const { return FOwner; }
  void SetOwner(TComponent* owner) { FOwner = owner; }

  // The order of the list: the owner's entry first, all others by TranslationNamePrecedes.
  bool TranslatedControlPrecedes(const TTranslatedControl& a, const TTranslatedControl& b) const;
  // Stable sort by TranslatedControlPrecedes.
  void Sort();

private:
  // Whether a stored item entry still has its item, found by its trimmed caption in the language (the
  // entry is renumbered to the item's place). An item that still sits at the entry's index keeps it, so
  // that two items of one text keep their own entries; an empty caption, an item not yet captured in
  // the language, keeps the entry while its index is among the items.
  static bool IsItemStillThere(TTranslatedControlItem* entry, const TItemTexts& texts, vx::TLanguage language);
  bool IsRetained(TTranslatedControl& entry, const TObjectsList& objects, vx::TLanguage language) const;
  // Whether an entry of a part or an item of the object still has its part or item, by the line of the
  // object's kind: an item's entry while its item is there, a part's by the kind's own check.
  static bool IsPartRetained(TTranslatedControl& entry, const TNamedComponent& object, vx::TLanguage language);
  // Index of the entry of that name, -1 when there is none; the search starts at from.
  int FindEntry(const UnicodeString& name, int from = 0) const;
  // Appends the entry and gives it its first capture.
  void Append(std::unique_ptr<TTranslatedControl> entry, TComponent* component, vx::TLanguage language);
  // The entry of that name refreshed from the component, or, when there is none, made and appended;
  // its index. The search starts at from.
  int AdjustOrAppend(const UnicodeString& name, TComponent* component, vx::TLanguage language,
                     const std::function<std::unique_ptr<TTranslatedControl>()>& make, int from = 0);
  // A component's own entry, then one entry per item of the kinds that have items.
  void AddByRule(const TTranslatedKindRule& rule, TComponent* component, vx::TLanguage language);
  // The own entry refreshed (made again when it is missing), then the items'. Items are paired with
  // their entries by the index in the entry's name, not by where the entry sits: an entry of another
  // component whose name begins with this one's, or an item entry left out of order, then neither takes
  // an item's texts nor makes the item lose its own entry.
  void AdjustByRule(const TTranslatedKindRule& rule, TComponent* component, int& position, vx::TLanguage language);

  std::vector<std::unique_ptr<TTranslatedControl>> FEntries;
  TComponent* FOwner = nullptr;
};
