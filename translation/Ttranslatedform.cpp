/*
 * Captures a form as its part set allows, then blanks top and left in the language's record, so no
 * opening place is ever stored for a form.
 */
#include "translation/Ttranslatedform.h"

TTranslatedForm::TTranslatedForm(const UnicodeString& name)
    : TTranslatedPartsControl(name, L"TForm", {tfAsStored, tfEscaped, false, true}) {}

void TTranslatedForm::AdjustComponentLanguageProperties(TComponent* component, const vx::TLanguage& language) {
  TTranslatedPartsControl::AdjustComponentLanguageProperties(component, language);
  Properties(language).Top = UnicodeString();
  Properties(language).Left = UnicodeString();
}
