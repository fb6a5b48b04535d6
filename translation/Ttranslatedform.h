// The entry of a form itself: caption, hint and size. Where a form opens is not translated, so its
// record keeps no top and left.
#pragma once

#include "translation/Ttranslatedpartscontrol.h"

class TTranslatedForm : public TTranslatedPartsControl {
public:
  explicit TTranslatedForm(const UnicodeString& name);
  void AdjustComponentLanguageProperties(TComponent* component, const vx::TLanguage& language) override;
};
