// The entry of a frame: its hint and size; where it sits is up to the form that holds it.
#pragma once

#include "translation/Ttranslatedpartscontrol.h"

class TTranslatedFrame : public TTranslatedPartsControl {
public:
  explicit TTranslatedFrame(const UnicodeString& name) : TTranslatedPartsControl(name, L"TFrame", {tfNone, tfEscaped, false, true}) {}
};
