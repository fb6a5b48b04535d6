// The entry of a control that shows no caption of its own (edits, grids, page controls, the
// angle-entry control): its hint and geometry; the angle-entry control also takes the language for
// its sign letters.
#pragma once

#include "translation/Ttranslatedpartscontrol.h"

class TTranslatedControlWithoutCaption : public TTranslatedPartsControl {
public:
  explicit TTranslatedControlWithoutCaption(const UnicodeString& name)
      : TTranslatedPartsControl(name, L"TControlWithoutCaption", {tfNone, tfEscaped, true, true}) {}
  void ChangeLanguage(TComponent* component, const vx::TLanguage& language) override;
};
