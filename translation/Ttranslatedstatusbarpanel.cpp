/*
 * Translates one status-bar panel. Its text goes through the text-item base, which reaches the
 * bar's panel texts via TextsOf. Its width goes through the panel object that Panel finds at the
 * same index. Both overrides run the base first and handle the width only when a panel is found.
 */
#include "translation/Ttranslatedstatusbarpanel.h"

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ComCtrls.h"
#include "translation/Entryparts.h"

TTranslatedStatusBarPanel::TTranslatedStatusBarPanel(const UnicodeString& name, int index)
    : TTranslatedTextItem(name, index, L"TStatusBarPanel") {
  // Width is the only geometry this entry keeps.
  TranslateWidth = true;
}

TItemTexts TTranslatedStatusBarPanel::TextsOf(TComponent* component) {
  auto* bar = dynamic_cast<TStatusBar*>(component);
  return bar ? CollectionItemTexts(bar->Panels(), ctStatusBar) : TItemTexts();
}

TStatusPanel* TTranslatedStatusBarPanel::Panel(TComponent* component, int index) {
  auto* bar = dynamic_cast<TStatusBar*>(component);
  // Null for a non-bar component or for any index outside 0..Count-1, including -1.
  return bar && index >= 0 && index < bar->Panels()->Count() ? bar->Panels()->Items(index) : nullptr;
}

void TTranslatedStatusBarPanel::ChangeLanguage(TComponent* component, const vx::TLanguage& language) {
  TTranslatedTextItem::ChangeLanguage(component, language);
  // The stored width text goes through StoredNumber together with the panel's present width.
  if (TStatusPanel* panel = Panel(component, Index))
    panel->SetWidth(StoredNumber(Properties(language).Width, panel->Width()));
}

void TTranslatedStatusBarPanel::AdjustComponentLanguageProperties(TComponent* component, const vx::TLanguage& language) {
  TTranslatedTextItem::AdjustComponentLanguageProperties(component, language);
  // Stored as decimal text, e.g. 150 becomes "150"; with no panel, the stored width stays as it
  // was.
  if (TStatusPanel* panel = Panel(component, Index)) Properties(language).Width = Format(L"%i", panel->Width());
}
