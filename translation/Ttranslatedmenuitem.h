// The entry of a named menu item: its caption (accelerator included) and hint; menus have no geometry.
#pragma once

#include "translation/Ttranslatedcontrol.h"

class TTranslatedMenuItem : public TTranslatedControl {
public:
  explicit TTranslatedMenuItem(const UnicodeString& name);
  void ChangeLanguage(TComponent* component, const vx::TLanguage& language) override;
  void AdjustComponentLanguageProperties(TComponent* component, const vx::TLanguage& language) override;
};
