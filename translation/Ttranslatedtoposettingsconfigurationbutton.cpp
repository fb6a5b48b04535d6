/*
 * Translates the configuration button of a topographic-database selector: its caption and size.
 * Applying is given the selector and finds the button through TTopoSettingsTranslator. It then
 * fits the button's owner panel along the side it is docked to and centres the button in it.
 * Capturing is given the button itself.
 */
#include "translation/Ttranslatedtoposettingsconfigurationbutton.h"

#include "platform/vcl/Controls.h"
#include "translation/Entryparts.h"
#include "translation/Ttoposettingstranslator.h"

namespace {

// No hint is kept, in line with TranslateHint being switched off in the constructor.
const TEntryParts ButtonParts{tfEscaped, tfNone, false, true};

}  // namespace

TTranslatedTopoSettingsConfigurationButton::TTranslatedTopoSettingsConfigurationButton(
    const UnicodeString& name, TTopoSettingsType settingsType)
    : TTranslatedTopoSettings(name, settingsType) {
  TypeName = TypeNameOf(settingsType, L"TTopoSettingsCheckGroupConfButton", L"TTopoSettingsRadioGroupConfButton");
  TranslateHint = TranslateTop = TranslateLeft = false;
  // Runs after the base constructor, so these defaults replace any selector defaults it set.
  TTranslatedTopoSettingsConfigurationButton::InitDefaultTranslation();
}

void TTranslatedTopoSettingsConfigurationButton::InitDefaultTranslation() {
  SetDefaults(L"Configure Databases", L"Configurer les bases de données");
}

void TTranslatedTopoSettingsConfigurationButton::ChangeLanguage(TComponent* component, const vx::TLanguage& language) {
  TControl* button = TTopoSettingsTranslator(component).GetConfigurationButton();
  if (!button) return;
  ApplyEntryParts(*button, Properties(language), ButtonParts);
  auto* panel = dynamic_cast<TControl*>(button->Owner());
  // Without a control owner, the button keeps the size just applied and its current position.
  if (!panel) return;
  // The panel keeps a margin of 3 around the button along the side it is docked to.
  if (panel->Align() == alTop || panel->Align() == alBottom) panel->SetHeight(button->Height() + 6);
  // A panel docked left or right gets its width fitted instead; a panel with any other alignment
  // keeps its size and is only used for centring.
  if (panel->Align() == alLeft || panel->Align() == alRight) panel->SetWidth(button->Width() + 6);
  // Integer division: a panel 31 high and a button 25 high give a top of 3, and an odd remainder
  // leaves the extra pixel below.
  button->SetTop((panel->Height() - button->Height()) / 2);
  button->SetLeft((panel->Width() - button->Width()) / 2);
}

void TTranslatedTopoSettingsConfigurationButton::AdjustComponentLanguageProperties(TComponent* component,
                                                                                   const vx::TLanguage& language) {
  // Captured straight from the given control, without the translator lookup that ChangeLanguage
  // does.
  if (auto* button = dynamic_cast<TControl*>(component)) CaptureEntryParts(*button, Properties(language), ButtonParts);
}
