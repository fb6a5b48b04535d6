#include "translation/Ttranslatedtabcontrolitem.h"

#include "platform/vcl/ThirdPartyControls.h"

TItemTexts TTranslatedTabControlItem::TextsOf(TComponent* component) {
  // Chosen by class rather than by class name, so that a class derived from the platform's tab control
  // keeps its tabs in a string list too.
  if (auto* tabs = dynamic_cast<TTabControl*>(component)) return TItemTexts(tabs->Tabs());
  auto* raize = dynamic_cast<TRzTabControl*>(component);
  return raize ? CollectionItemTexts(raize->Tabs(), ctTabControl) : TItemTexts();
}
