/*
 * Gets a Raize group's item captions through its collection, or none for any other component.
 */
#include "translation/Ttranslatedrzgroupitem.h"

#include "platform/vcl/ThirdPartyControls.h"

TItemTexts TTranslatedRzGroupItem::TextsOf(TComponent* component) {
  auto* group = dynamic_cast<TRzGroup*>(component);
  return group ? CollectionItemTexts(group->Items(), ctRzGroup) : TItemTexts();
}
