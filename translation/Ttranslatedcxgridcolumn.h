// The entry of a grid column: its caption and its width.
#pragma once

#include "translation/Ttranslatedcontrol.h"

class TTranslatedcxGridColumn : public TTranslatedControl {
public:
  explicit TTranslatedcxGridColumn(const UnicodeString& name);
  void ChangeLanguage(TComponent* component, const vx::TLanguage& language) override;
  void AdjustComponentLanguageProperties(TComponent* component, const vx::TLanguage& language) override;
};
