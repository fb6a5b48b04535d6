// The entry of a status bar's own texts, named after the bar with "->SimpleText": the simple-panel
// text and the hint (its panels have entries of their own).
#pragma once

#include "translation/Ttranslatedcontrol.h"

class TTranslatedStatusBar : public TTranslatedControl {
public:
  explicit TTranslatedStatusBar(const UnicodeString& name);
  void ChangeLanguage(TComponent* component, const vx::TLanguage& language) override;
  void AdjustComponentLanguageProperties(TComponent* component, const vx::TLanguage& language) override;
};
