// The entry of a combo box itself: its hint and geometry (its lines have entries of their own).
#pragma once

#include "translation/Ttranslatedpartscontrol.h"

class TTranslatedCustomComboBox : public TTranslatedPartsControl {
public:
  explicit TTranslatedCustomComboBox(const UnicodeString& name) : TTranslatedPartsControl(name, L"TCustomComboBox", {tfNone, tfEscaped, true, true}) {}
};
