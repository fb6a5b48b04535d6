// The abstract entry of one item of a list-like control (a combo-box line, a radio button of a group, a
// tab, a status-bar panel): its name ends in the item's index of at least three digits.
#pragma once

#include "translation/Ttranslatedcontrol.h"

// The digits that end an item entry's name: three with leading zeros up to 999, all of them from 1000 on.
UnicodeString FormatItemIndex(int index);

class TTranslatedControlItem : public TTranslatedControl {
public:
  // An index of -1 takes the index from the digits that end the name.
  TTranslatedControlItem(const UnicodeString& name, int index);

  void ChangeLanguage(TComponent* component, const vx::TLanguage& language) override = 0;
  void AdjustComponentLanguageProperties(TComponent* component, const vx::TLanguage& language) override = 0;

  // Renumbers the item, keeping the digits at the end of its name in step.
  void SetIndex(int index);

  int Index = 0;
};
