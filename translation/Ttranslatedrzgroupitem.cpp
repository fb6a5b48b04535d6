#include "translation/Ttranslatedrzgroupitem.h"

#include "platform/vcl/ThirdPartyControls.h"

TItemTexts TTranslatedRzGroupItem::TextsOf(TComponent* component) {
  auto* group = dynamic_cast<TRzGroup*>(component);
  return group ? TItemTexts(group->Items(), &TRzGroupItem::Caption, &TRzGroupItem::SetCaption) : TItemTexts();
}
