/*
 * Translates a topographic-database selector's own caption, hint and geometry, with line breaks
 * escaped in both texts. Construction sets the type name and, for an entry whose name has no "->",
 * default captions in both languages. The configuration-button and selection-group entries build
 * on this class and set their own defaults afterwards.
 */
#include "translation/Ttranslatedtoposettings.h"

#include "translation/Entryparts.h"
#include "platform/vcl/Controls.h"

namespace {

// The same parts serve both to apply and to capture, so the two stay symmetric.
const TEntryParts SelectorParts{tfEscaped, tfEscaped, true, true};

}  // namespace

TTranslatedTopoSettings::TTranslatedTopoSettings(const UnicodeString& name, TTopoSettingsType settingsType)
    : TTranslatedControl(name), SettingsType(settingsType) {
  TypeName = TypeNameOf(settingsType, L"TTopoSettingsCheckGroup", L"TTopoSettingsRadioGroup");
  // Qualified, so this class's defaults are set here whatever class is being built; derived
  // constructors then run their own.
  TTranslatedTopoSettings::InitDefaultTranslation();
}

void TTranslatedTopoSettings::InitDefaultTranslation() {
  // A name containing "->" names a part of the selector, which gets no default here.
  if (NamePath.Pos(L"->") == 0) SetDefaults(L"Topographic Databases", L"Bases de données topographiques");
}

void TTranslatedTopoSettings::SetDefaults(const UnicodeString& english, const UnicodeString& french) {
  EnglishProperties.Caption = english;
  // Overwrites both records' captions, so the last call made wins.
  FrenchProperties.Caption = french;
}

void TTranslatedTopoSettings::ChangeLanguage(TComponent* component, const vx::TLanguage& language) {
  // Any control is accepted, not only the selector's own class.
  if (auto* control = dynamic_cast<TControl*>(component)) ApplyEntryParts(*control, Properties(language), SelectorParts);
}

void TTranslatedTopoSettings::AdjustComponentLanguageProperties(TComponent* component, const vx::TLanguage& language) {
  if (auto* control = dynamic_cast<TControl*>(component))
    CaptureEntryParts(*control, Properties(language), SelectorParts);
}
