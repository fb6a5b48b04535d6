// The entry of a list box itself: its hint and geometry (its lines have entries of their own).
#pragma once

#include "translation/Ttranslatedpartscontrol.h"

class TTranslatedCustomListBox : public TTranslatedPartsControl {
public:
  explicit TTranslatedCustomListBox(const UnicodeString& name) : TTranslatedPartsControl(name, L"TCustomListBox", {tfNone, tfEscaped, true, true}) {}
};
