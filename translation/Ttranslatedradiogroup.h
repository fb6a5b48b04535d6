// The entry of a radio group itself: caption, hint and geometry (its buttons have entries of their own).
#pragma once

#include "translation/Ttranslatedpartscontrol.h"

class TTranslatedRadioGroup : public TTranslatedPartsControl {
public:
  explicit TTranslatedRadioGroup(const UnicodeString& name) : TTranslatedPartsControl(name, L"TRadioGroup", {tfAsStored, tfEscaped, true, true}) {}
};
