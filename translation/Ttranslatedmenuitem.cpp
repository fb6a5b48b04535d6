/*
 * Applies a language's caption and hint to a menu item, and reads them back into the record.
 * Components that are not menu items are skipped.
 */
#include "translation/Ttranslatedmenuitem.h"

#include "platform/vcl/Menus.h"

TTranslatedMenuItem::TTranslatedMenuItem(const UnicodeString& name) : TTranslatedControl(name) {
  TypeName = L"TMenuItem";
  TranslateTop = TranslateLeft = TranslateHeight = TranslateWidth = false;
}

void TTranslatedMenuItem::ChangeLanguage(TComponent* component, const vx::TLanguage& language) {
  auto* item = dynamic_cast<TMenuItem*>(component);
  if (!item) return;
  item->SetCaption(Properties(language).Caption);
  // The hint goes through ChangeBackslashNToAsciiCode13 before it is set, the reverse of the
  // conversion used when it is captured.
  item->SetHint(ChangeBackslashNToAsciiCode13(Properties(language).Hint));
}

void TTranslatedMenuItem::AdjustComponentLanguageProperties(TComponent* component, const vx::TLanguage& language) {
  auto* item = dynamic_cast<TMenuItem*>(component);
  if (!item) return;
  Properties(language).Caption = item->Caption();
  // The captured hint is stored through ChangeAsciiCode13ToBackslashN.
  Properties(language).Hint = ChangeAsciiCode13ToBackslashN(item->Hint());
}
