/*
 * Reads a list box's lines as item texts; any other component gives empty texts.
 */
#include "translation/Ttranslatedlistboxitem.h"

#include "platform/vcl/StdCtrls.h"

TItemTexts TTranslatedListBoxItem::TextsOf(TComponent* component) {
  auto* box = dynamic_cast<TCustomListBox*>(component);
  return box ? TItemTexts(box->Items()) : TItemTexts();
}
