// The entry of a tool button: caption exactly as typed, hint, geometry.
#pragma once

#include "translation/Ttranslatedpartscontrol.h"

class TTranslatedToolButton : public TTranslatedPartsControl {
public:
  explicit TTranslatedToolButton(const UnicodeString& name) : TTranslatedPartsControl(name, L"TToolButton", {tfAsStored, tfEscaped, true, true}) {}
};
