// The entry of a Raize group itself: caption, hint (kept with its line breaks) and size, the height
// being the one the group has when opened (its items have entries of their own).
#pragma once

#include "translation/Ttranslatedpartscontrol.h"

class TTranslatedRzGroup : public TTranslatedPartsControl {
public:
  explicit TTranslatedRzGroup(const UnicodeString& name);
  void ChangeLanguage(TComponent* component, const vx::TLanguage& language) override;
  void AdjustComponentLanguageProperties(TComponent* component, const vx::TLanguage& language) override;
};
