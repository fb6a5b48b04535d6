/*
 * Gets a radio group's button texts from its Items, or none for any other component.
 */
#include "translation/Ttranslatedradiogroupitem.h"

#include "platform/vcl/ExtCtrls.h"

TItemTexts TTranslatedRadioGroupItem::TextsOf(TComponent* component) {
  auto* group = dynamic_cast<TCustomRadioGroup*>(component);
  return group ? TItemTexts(group->Items()) : TItemTexts();
}
