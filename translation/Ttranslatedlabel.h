// The entry of a label: caption and hint kept with their line breaks escaped, and geometry.
#pragma once

#include "translation/Ttranslatedpartscontrol.h"

class TTranslatedLabel : public TTranslatedPartsControl {
public:
  explicit TTranslatedLabel(const UnicodeString& name) : TTranslatedPartsControl(name, L"TLabel", {tfEscaped, tfEscaped, true, true}) {}
};
