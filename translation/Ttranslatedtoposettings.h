// The entry of a topographic-database selector itself: caption, hint and geometry, with default texts
// in both languages until the designer or the form file gives others. The base of the entries of the
// selector's configuration button and selection group.
#pragma once

#include "translation/Ttranslatedcontrol.h"

enum TTopoSettingsType { tsCheckGroup = 0, tsRadioGroup = 1 };

class TTranslatedTopoSettings : public TTranslatedControl {
public:
  TTranslatedTopoSettings(const UnicodeString& name, TTopoSettingsType settingsType);

  void ChangeLanguage(TComponent* component, const vx::TLanguage& language) override;
  void AdjustComponentLanguageProperties(TComponent* component, const vx::TLanguage& language) override;
  virtual void InitDefaultTranslation();

  TTopoSettingsType SettingsType;

protected:
  // The persisted type name of the check or the radio variant.
  static const wchar_t* TypeNameOf(TTopoSettingsType type, const wchar_t* check, const wchar_t* radio) {
    return type == tsCheckGroup ? check : radio;
  }
  void SetDefaults(const UnicodeString& english, const UnicodeString& french);
};
