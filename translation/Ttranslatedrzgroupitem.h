// The entry of one item of a Raize group: the caption of the item.
#pragma once

#include "translation/Ttranslatedtextitem.h"

class TTranslatedRzGroupItem : public TTranslatedTextItem {
public:
  // An index of -1 takes the index from the digits that end the name.
  TTranslatedRzGroupItem(const UnicodeString& name, int index) : TTranslatedTextItem(name, index, L"TRzGroupItem") {}
  // The item texts of the control, none for a control of another class.
  static TItemTexts TextsOf(TComponent* component);

protected:
  TItemTexts Texts(TComponent* component) const override { return TextsOf(component); }
};
