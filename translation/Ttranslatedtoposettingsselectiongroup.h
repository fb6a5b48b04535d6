// The entries of a topographic-database selector's selection group: the group itself (ItemIndex 0:
// its caption, the fixed labels of two items and the popup menu of the check variant) and the
// description of each database item (ItemIndex 1 No Terrain, 2 CDED Web Server, 3 CDED, 4 HLT, 5 DTED,
// 6 SRTM3), the text after the "-" of an item "label - description".
#pragma once

#include "translation/Ttranslatedtoposettings.h"

class TPopupMenu;
class TStrings;

class TTranslatedTopoSettingsSelectionGroup : public TTranslatedTopoSettings {
public:
  TTranslatedTopoSettingsSelectionGroup(const UnicodeString& name, TTopoSettingsType settingsType);

  // Given the selector.
  void ChangeLanguage(TComponent* component, const vx::TLanguage& language) override;
  // Given the selection group itself.
  void AdjustComponentLanguageProperties(TComponent* component, const vx::TLanguage& language) override;
  void InitDefaultTranslation() override;
  // ItemIndex from the name's suffix.
  void AdjustItemIndex();

  void ChangeTopographicItemSuffixLanguage(TStrings* items, const TComponentProperties& properties) const;
  static void ChangeTopographicItemsLanguage(TStrings* items, vx::TLanguage language);
  // The text with its label replaced, the description after " -" kept.
  static UnicodeString ChangeTopographicItemCaption(const UnicodeString& text, const UnicodeString& newLabel);
  static void ChangePopupMenuLanguage(TPopupMenu* popup, vx::TLanguage language);
  void AdjustTopographicItemSuffixLanguage(TStrings* items, UnicodeString& caption) const;

  // The items of a selection group (radio or check variant), null for another component.
  static TStrings* ItemsOf(TComponent* group);
  // Where the database item of itemIndex (1 to 6) sits among count items; -1 when it is not there.
  static int ItemPosition(int itemIndex, int count);
  // Whether the database item of itemIndex (1 to 6) is there with a description ("... - ...").
  static bool IsItemDescribed(TStrings* items, int itemIndex);
  // The name suffix of the item entry of itemIndex (1 to 6), such as "->CDEDItemSuffix".
  static UnicodeString ItemSuffix(int itemIndex);

  int ItemIndex = 0;
};
