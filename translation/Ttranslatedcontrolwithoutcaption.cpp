#include "translation/Ttranslatedcontrolwithoutcaption.h"

void TTranslatedControlWithoutCaption::ChangeLanguage(TComponent* component, const vx::TLanguage& language) {
  TTranslatedPartsControl::ChangeLanguage(component, language);
}
