// The entry of one item of a list-like control whose only translated part is the item's text: it
// applies and captures the text at its index, and does nothing for an index the control no longer has.
#pragma once

#include "translation/Itemtexts.h"
#include "translation/Ttranslatedcontrolitem.h"

class TTranslatedTextItem : public TTranslatedControlItem {
public:
  TTranslatedTextItem(const UnicodeString& name, int index, const wchar_t* typeName);

  void ChangeLanguage(TComponent* component, const vx::TLanguage& language) override;
  void AdjustComponentLanguageProperties(TComponent* component, const vx::TLanguage& language) override;

protected:
  // The item texts of the control that holds the item.
  virtual TItemTexts Texts(TComponent* component) const = 0;
};
