// The entry of a topographic-database selector's configuration button: its caption and size. Applied
// to the selector, it also fits the button's panel around the button and centres the button in it.
#pragma once

#include "translation/Ttranslatedtoposettings.h"

class TTranslatedTopoSettingsConfigurationButton : public TTranslatedTopoSettings {
public:
  TTranslatedTopoSettingsConfigurationButton(const UnicodeString& name, TTopoSettingsType settingsType);

  // Given the selector.
  void ChangeLanguage(TComponent* component, const vx::TLanguage& language) override;
  // Given the button itself.
  void AdjustComponentLanguageProperties(TComponent* component, const vx::TLanguage& language) override;
  void InitDefaultTranslation() override;
};
