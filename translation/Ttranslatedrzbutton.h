// The entry of a Raize button or bit button: caption and hint kept with their line breaks escaped, and geometry.
#pragma once

#include "translation/Ttranslatedpartscontrol.h"

class TTranslatedRzButton : public TTranslatedPartsControl {
public:
  explicit TTranslatedRzButton(const UnicodeString& name) : TTranslatedPartsControl(name, L"TRzButton", {tfEscaped, tfEscaped, true, true}) {}
};
