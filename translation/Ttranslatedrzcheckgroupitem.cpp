/*
 * Gets a Raize check group's box texts from its Items, or none for any other component.
 */
#include "translation/Ttranslatedrzcheckgroupitem.h"

#include "platform/vcl/ThirdPartyControls.h"

TItemTexts TTranslatedRzCheckGroupItem::TextsOf(TComponent* component) {
  auto* group = dynamic_cast<TRzCustomCheckGroup*>(component);
  return group ? TItemTexts(group->Items()) : TItemTexts();
}
