/*
 * Translates a status bar's simple-panel text and hint, with no geometry. The caption maps to
 * SimpleText and is trimmed when captured but applied as stored. The hint passes through a
 * line-break conversion in each direction.
 */
#include "translation/Ttranslatedstatusbar.h"

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ComCtrls.h"

TTranslatedStatusBar::TTranslatedStatusBar(const UnicodeString& name) : TTranslatedControl(name) {
  TypeName = L"TStatusBar";
  // The bar's size and position are left to the form, so every geometry flag is off.
  TranslateTop = TranslateLeft = TranslateHeight = TranslateWidth = false;
}

void TTranslatedStatusBar::ChangeLanguage(TComponent* component, const vx::TLanguage& language) {
  auto* bar = dynamic_cast<TStatusBar*>(component);
  if (!bar) return;
  bar->SetSimpleText(Properties(language).Caption);
  bar->SetHint(ChangeBackslashNToAsciiCode13(Properties(language).Hint));
}

void TTranslatedStatusBar::AdjustComponentLanguageProperties(TComponent* component, const vx::TLanguage& language) {
  auto* bar = dynamic_cast<TStatusBar*>(component);
  if (!bar) return;
  // Leading and trailing spaces are dropped on capture only.
  Properties(language).Caption = Trim(bar->SimpleText());
  Properties(language).Hint = ChangeAsciiCode13ToBackslashN(bar->Hint());
}
