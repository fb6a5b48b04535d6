// The entry of one button of a radio group.
#pragma once

#include "translation/Ttranslatedtextitem.h"

class TTranslatedRadioGroupItem : public TTranslatedTextItem {
public:
  // An index of -1 takes the index from the digits that end the name.
  TTranslatedRadioGroupItem(const UnicodeString& name, int index) : TTranslatedTextItem(name, index, L"TRadioGroupItem") {}
  // The item texts of the control, none for a control of another class.
  static TItemTexts TextsOf(TComponent* component);

protected:
  TItemTexts Texts(TComponent* component) const override { return TextsOf(component); }
};
