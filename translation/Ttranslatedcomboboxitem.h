// The entry of one line of a combo box.
#pragma once

#include "translation/Ttranslatedtextitem.h"

class TTranslatedComboBoxItem : public TTranslatedTextItem {
public:
  // An index of -1 takes the index from the digits that end the name.
  TTranslatedComboBoxItem(const UnicodeString& name, int index) : TTranslatedTextItem(name, index, L"TComboBoxItem") {}
  // The item texts of the control, none for a control of another class.
  static TItemTexts TextsOf(TComponent* component);

protected:
  TItemTexts Texts(TComponent* component) const override { return TextsOf(component); }
};
