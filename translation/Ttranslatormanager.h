// The working half of a translator: gathers the owner's components into the objects list the entries
// are matched against, names unnamed components at design time, applies a language with the owner
// brought to 96 pixels per inch, refreshes the entries before a save, and offers design-time services
// on the entries (copying geometry and letterless captions, a completeness check, a terminology look-up).
#pragma once

#include <memory>

#include "platform/rtl/Language.h"
#include "platform/rtl/UnicodeString.h"
#include "translation/Tcomponenttype.h"
#include "translation/Ttranslatedcontrolslist.h"

class TComponent;
class TTranslator;

class TTranslatorManager {
public:
  explicit TTranslatorManager(TTranslator& translator);
  ~TTranslatorManager();
  TTranslatorManager(const TTranslatorManager&) = delete;
  TTranslatorManager& operator=(const TTranslatorManager&) = delete;

  // Fills the objects list; at design time also brings the entries in line in the current language.
  void InitializeTranslatorManager();
  void AddComponentsToObjectsList();
  // Gives the component the first free name RN_<class without its T><n>; false when renaming failed.
  bool NameUnnamedComponent(TComponent* component);
  // One line of the unnamed-components report.
  UnicodeString GetComponentPositionInfo(TComponent* component);
  void TranslateComponents(const vx::TLanguage& language);
  // Applies the language to the owner's own entry alone: a form's caption and size.
  void TranslateOwner(const vx::TLanguage& language);
  void UpdateTranslatedControls();
  bool IsTranslatorOwnerScaled();
  TComponent* GetTTranslatorOwner(TComponentType& kind);
  // The first component owned by component whose class is or derives from "TStringManager".
  static TComponent* GetTStringManager(TComponent* component);

  void CopyComponentsProperties(bool position, bool size);
  void CopyNonAlphaCaption(bool ask);
  static bool IsNonAlphaText(const UnicodeString& text);
  void ValidateFormIsCompletelyTranslated();
  void SearchInVendrik(const UnicodeString& text, vx::TLanguage language);
  // The search page's address for the text; the base comes from $QUORVEL_TERMINOLOGY_URL.
  static UnicodeString VendrikSearchAddress(const UnicodeString& text, vx::TLanguage language);

  const TObjectsList& Objects() const { return *ObjectsList; }

  TTranslator* ParentTranslator;
  int FirstUntranslatedIndex = -1;
  int FirstUntranslatedKind = -1;
  TComponentType OwnerType = static_cast<TComponentType>(-1);
  std::unique_ptr<TObjectsList> ObjectsList;
  TComponent* TranslatorOwner = nullptr;

private:
  // Applies the entries that match the objects, with the owner at 96 pixels per inch meanwhile.
  void ApplyEntries(const TObjectsList& objects, const vx::TLanguage& language);
  bool Designing() const;
  TTranslatedControlsList& Entries() const;
  vx::TLanguage Language() const;
};
