// The entry of a Raize check group itself: caption, hint and geometry (its boxes have entries of their own).
#pragma once

#include "translation/Ttranslatedpartscontrol.h"

class TTranslatedRzCheckGroup : public TTranslatedPartsControl {
public:
  explicit TTranslatedRzCheckGroup(const UnicodeString& name) : TTranslatedPartsControl(name, L"TRzCheckGroup", {tfAsStored, tfEscaped, true, true}) {}
};
