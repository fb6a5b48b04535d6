#include "translation/Ttranslatedcontrolwithoutcaption.h"

#include "translation/Angleeditb.h"

void TTranslatedControlWithoutCaption::ChangeLanguage(TComponent* component, const vx::TLanguage& language) {
  TTranslatedPartsControl::ChangeLanguage(component, language);
  // Only the control itself: a class derived from it keeps the language it has.
  if (component && component->ClassName() == L"TAngleEditB")
    if (auto* angle = dynamic_cast<TAngleEditB*>(component)) angle->SetEnglish(language == vx::lgEnglish);
}
