// The entry of a tab control itself: its hint and geometry (its tabs have entries of their own).
#pragma once

#include "translation/Ttranslatedpartscontrol.h"

class TTranslatedTabControl : public TTranslatedPartsControl {
public:
  explicit TTranslatedTabControl(const UnicodeString& name) : TTranslatedPartsControl(name, L"TTabControl", {tfNone, tfEscaped, true, true}) {}
};
