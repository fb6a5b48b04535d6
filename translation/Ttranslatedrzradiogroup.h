// The entry of a Raize radio group itself: caption, hint and geometry (its buttons have entries of their own).
#pragma once

#include "translation/Ttranslatedpartscontrol.h"

class TTranslatedRzRadioGroup : public TTranslatedPartsControl {
public:
  explicit TTranslatedRzRadioGroup(const UnicodeString& name) : TTranslatedPartsControl(name, L"TRzRadioGroup", {tfAsStored, tfEscaped, true, true}) {}
};
