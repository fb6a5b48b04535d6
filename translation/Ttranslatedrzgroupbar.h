// The entry of a Raize group bar: caption exactly as typed, hint, geometry.
#pragma once

#include "translation/Ttranslatedpartscontrol.h"

class TTranslatedRzGroupBar : public TTranslatedPartsControl {
public:
  explicit TTranslatedRzGroupBar(const UnicodeString& name) : TTranslatedPartsControl(name, L"TRzGroupBar", {tfAsStored, tfEscaped, true, true}) {}
};
