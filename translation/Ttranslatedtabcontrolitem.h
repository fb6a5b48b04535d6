// The entry of one tab of a tab control: a line of the tabs of the platform tab control, or the caption of a Raize tab.
#pragma once

#include "translation/Ttranslatedtextitem.h"

class TTranslatedTabControlItem : public TTranslatedTextItem {
public:
  // An index of -1 takes the index from the digits that end the name.
  TTranslatedTabControlItem(const UnicodeString& name, int index) : TTranslatedTextItem(name, index, L"TTabControlItem") {}
  // The item texts of the control, none for a control of another class.
  static TItemTexts TextsOf(TComponent* component);

protected:
  TItemTexts Texts(TComponent* component) const override { return TextsOf(component); }
};
