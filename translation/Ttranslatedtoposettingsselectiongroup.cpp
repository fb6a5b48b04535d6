/*
 * Translates the selection group of a topographic-database selector and its items. The caption
 * entry has ItemIndex 0. Each other entry holds the description after the dash of one database
 * item, and its ItemIndex is found from a key in its name. Applying the caption entry also
 * relabels the fixed first items and, for a check group, the popup menu. Item positions depend on
 * whether the list has a No Terrain item, which ItemPosition infers from the count.
 */
#include "translation/Ttranslatedtoposettingsselectiongroup.h"

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/ThirdPartyControls.h"
#include "translation/Tcontroltranslator.h"
#include "translation/Ttoposettingstranslator.h"

namespace {

// By ItemIndex; the search for a suffix goes from 1 up, so that "->CDEDWEB" is found before "->CDED".
const wchar_t* const ItemSuffixes[] = {L"",          L"->NoTerrainItemSuffix", L"->CDEDWebItemSuffix",
                                       L"->CDEDItemSuffix", L"->HLTItemSuffix", L"->DTEDItemSuffix",
                                       L"->SRTM3ItemSuffix"};
// The same keys in upper case, matched by AdjustItemIndex against the upper-cased name; slot 0
// stands for the caption and is never searched.
const wchar_t* const UpperItemKeys[] = {L"", L"->NOTERRAIN", L"->CDEDWEB", L"->CDED", L"->HLT", L"->DTED", L"->SRTM3"};

UnicodeString Choose(vx::TLanguage language, const wchar_t* english, const wchar_t* french) {
  // Any language other than English gets the French text.
  return language == vx::lgEnglish ? english : french;
}

}  // namespace

TTranslatedTopoSettingsSelectionGroup::TTranslatedTopoSettingsSelectionGroup(const UnicodeString& name,
                                                                             TTopoSettingsType settingsType)
    : TTranslatedTopoSettings(name, settingsType) {
  TypeName = TypeNameOf(settingsType, L"TTopoSettingsCheckGroupSelectionGroup", L"TTopoSettingsRadioGroupSelectionGroup");
  // Must precede InitDefaultTranslation, which tests ItemIndex. A nonzero ItemIndex means the name
  // holds "->", so the base constructor set no selector default for that entry.
  AdjustItemIndex();
  TTranslatedTopoSettingsSelectionGroup::InitDefaultTranslation();
  // Only the caption is kept; the group's hint and geometry are left alone.
  TranslateHint = TranslateTop = TranslateLeft = TranslateHeight = TranslateWidth = false;
}

void TTranslatedTopoSettingsSelectionGroup::AdjustItemIndex() {
  const UnicodeString name = UpperCase(Trim(NamePath));
  ItemIndex = 0;
  // Stops at the first match. Example: "Sel->CdedWeb" upper-cased contains "->CDEDWEB", giving
  // ItemIndex 2; a name with no key leaves 0.
  for (int index = 1; index <= 6 && ItemIndex == 0; ++index)
    if (name.Pos(UpperItemKeys[index]) > 0) ItemIndex = index;
}

void TTranslatedTopoSettingsSelectionGroup::InitDefaultTranslation() {
  // Item entries get no default captions.
  if (ItemIndex != 0) return;
  if (SettingsType == tsCheckGroup)
    SetDefaults(L"Select at Least one Database", L"Choisir au moins une base de données");
  else
    SetDefaults(L"Select a Database", L"Choisir une base de données");
}

// Null for any other component, and the item helpers then do nothing.
TStrings* TTranslatedTopoSettingsSelectionGroup::ItemsOf(TComponent* group) {
  if (auto* radio = dynamic_cast<TRzCustomRadioGroup*>(group)) return radio->Items();
  if (auto* check = dynamic_cast<TRzCustomCheckGroup*>(group)) return check->Items();
  return nullptr;
}

int TTranslatedTopoSettingsSelectionGroup::ItemPosition(int itemIndex, int count) {
  // Six items when No Terrain is offered, else the five databases.
  const int position = count > 5 ? itemIndex - 1 : itemIndex - 2;
  // Example: CDED (3) is at position 2 in a six-item list and at 1 in a five-item list. No Terrain
  // (1) in a five-item list gives -1, as does any index outside 1..6.
  return itemIndex >= 1 && itemIndex <= 6 && position >= 0 && position < count ? position : -1;
}

bool TTranslatedTopoSettingsSelectionGroup::IsItemDescribed(TStrings* items, int itemIndex) {
  const int position = items ? ItemPosition(itemIndex, items->Count()) : -1;
  // True when the item's text contains a dash.
  return position >= 0 && items->Get(position).Pos(L"-") > 0;
}

UnicodeString TTranslatedTopoSettingsSelectionGroup::ItemSuffix(int itemIndex) {
  // Empty for the caption's index 0 or any index outside 1..6.
  return itemIndex >= 1 && itemIndex <= 6 ? ItemSuffixes[itemIndex] : L"";
}

void TTranslatedTopoSettingsSelectionGroup::ChangeLanguage(TComponent* component, const vx::TLanguage& language) {
  // Given the selector; the group is found through TTopoSettingsTranslator.
  auto* group = TTopoSettingsTranslator(component).GetSelectionGroup();
  if (!group) return;
  TStrings* items = ItemsOf(group);
  const TComponentProperties& properties = Properties(language);
  // An item entry rewrites only its own item's description and leaves the caption and labels
  // alone.
  if (ItemIndex != 0) {
    ChangeTopographicItemSuffixLanguage(items, properties);
    return;
  }
  if (SettingsType == tsRadioGroup) {
    // A radio group gets the caption with its line breaks converted; a check group gets it as
    // stored.
    TControlTranslator::SetCaption(*group, ChangeBackslashNToAsciiCode13(properties.Caption));
  } else {
    TControlTranslator::SetCaption(*group, properties.Caption);
    // Only a check group has its popup menu relabelled.
    ChangePopupMenuLanguage(group->PopupMenu(), language);
  }
  // Runs on each apply of the caption entry, so the fixed labels follow the language although no
  // entry stores them.
  ChangeTopographicItemsLanguage(items, language);
}

void TTranslatedTopoSettingsSelectionGroup::AdjustComponentLanguageProperties(TComponent* component,
                                                                              const vx::TLanguage& language) {
  // Given the group itself, unlike ChangeLanguage.
  auto* group = dynamic_cast<TControl*>(component);
  if (!group) return;
  UnicodeString& caption = Properties(language).Caption;
  if (ItemIndex == 0)
    caption = ChangeBackslashNToAsciiCode13(TControlTranslator::GetCaption(*group));
  else
    AdjustTopographicItemSuffixLanguage(ItemsOf(group), caption);
}

void TTranslatedTopoSettingsSelectionGroup::ChangeTopographicItemSuffixLanguage(
    TStrings* items, const TComponentProperties& properties) const {
  const int position = items ? ItemPosition(ItemIndex, items->Count()) : -1;
  if (position < 0) return;
  const UnicodeString text = items->Get(position);
  const int dash = text.Pos(L"-");
  // Keeps the text up to and including the first dash. Example: "CDED - Canada" with caption
  // "national" becomes "CDED - national"; a text with no dash is left alone.
  if (dash > 0) items->Put(position, text.SubString(1, dash) + L" " + properties.Caption);
}

void TTranslatedTopoSettingsSelectionGroup::AdjustTopographicItemSuffixLanguage(TStrings* items,
                                                                                UnicodeString& caption) const {
  const int position = items ? ItemPosition(ItemIndex, items->Count()) : -1;
  if (position < 0) return;
  const UnicodeString text = items->Get(position);
  const int dash = text.Pos(L"-");
  // Takes the trimmed text after the first dash, e.g. "CDED - Canada" gives "Canada"; with no
  // dash, the caption keeps its previous value.
  if (dash > 0) caption = Trim(text.SubString(dash + 1, text.Length()));
}

void TTranslatedTopoSettingsSelectionGroup::ChangeTopographicItemsLanguage(TStrings* items, vx::TLanguage language) {
  if (!items) return;
  int next = 0;
  // More than five items means a No Terrain item at 0, which moves CDED Web Server to position 1.
  if (items->Count() > 5) {
    items->Put(0, ChangeTopographicItemCaption(items->Get(0), Choose(language, L"No Terrain", L"Aucun terrain")));
    next = 1;
  }
  // Only these one or two items get fixed labels; the rest keep their text.
  if (next < items->Count())
    items->Put(next,
               ChangeTopographicItemCaption(items->Get(next), Choose(language, L"CDED Web Server", L"Serveur Web CDED")));
}

UnicodeString TTranslatedTopoSettingsSelectionGroup::ChangeTopographicItemCaption(const UnicodeString& text,
                                                                                  const UnicodeString& newLabel) {
  UnicodeString result = Trim(text);
  const int dash = result.Pos(L" -");
  // With no " -", the whole text becomes the label, untrimmed.
  if (dash == 0) return newLabel;
  result.Delete(1, dash - 1);
  // Example: "CDED Web Server - online" loses the 15 characters before " -" and becomes "Serveur
  // Web CDED - online".
  result.Insert(Trim(newLabel), 1);
  return result;
}

void TTranslatedTopoSettingsSelectionGroup::ChangePopupMenuLanguage(TPopupMenu* popup, vx::TLanguage language) {
  if (!popup) return;
  TMenuItem* root = popup->Items();
  // Only top-level items are touched: MenuItemSelectAll, matched by name ignoring case, gets
  // Select All, and every other item gets Unselect All.
  for (int i = 0; i < root->Count(); ++i) {
    TMenuItem* item = root->Items(i);
    item->SetCaption(SameText(item->Name(), L"MenuItemSelectAll")
                         ? Choose(language, L"&Select All", L"&Sélectionner tous")
                         : Choose(language, L"&Unselect All", L"&Désélectionner tous"));
  }
}
