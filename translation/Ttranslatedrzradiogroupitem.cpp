/*
 * Gets a Raize radio group's button texts from its Items, or none for any other component.
 */
#include "translation/Ttranslatedrzradiogroupitem.h"

#include "platform/vcl/ThirdPartyControls.h"

TItemTexts TTranslatedRzRadioGroupItem::TextsOf(TComponent* component) {
  auto* group = dynamic_cast<TRzCustomRadioGroup*>(component);
  return group ? TItemTexts(group->Items()) : TItemTexts();
}
