// The translation entries of one translator, in one fixed order: read from and written to the
// "Components" property, built for components that have none, refreshed from the controls, and applied
// to the owner's components by walking the entries and the objects list side by side.
#pragma once

#include <memory>
#include <vector>

#include "platform/rtl/Language.h"
#include "platform/rtl/UnicodeString.h"
#include "translation/Tcomponenttype.h"
#include "translation/Ttranslatedcontrol.h"

class TComponent;
class TReader;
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

  // Null outside 0..GetCount()-1.
  TTranslatedControl* operator[](unsigned int index) const;
  int GetCount() const { return static_cast<int>(FEntries.size()); }
  // Item suffix digits: at least three.
  static UnicodeString SetItemIndexNumber(int number);

  // The component whose own entry sorts first: the translator's owner.
  TComponent* GetOwner() const { return FOwner; }
  void SetOwner(TComponent* owner) { FOwner = owner; }

  // Stable sort: the owner's entry first, then by TranslationNamePrecedes.
  void Sort();

private:
  bool IsRetained(const TTranslatedControl& entry, const TObjectsList& objects, vx::TLanguage language) const;

  std::vector<std::unique_ptr<TTranslatedControl>> FEntries;
  TComponent* FOwner = nullptr;
};
