/*
 * Reads a combo box's item texts; any other component yields an empty set of texts.
 */
#include "translation/Ttranslatedcomboboxitem.h"

#include "platform/vcl/StdCtrls.h"

TItemTexts TTranslatedComboBoxItem::TextsOf(TComponent* component) {
  auto* box = dynamic_cast<TCustomComboBox*>(component);
  return box ? TItemTexts(box->Items()) : TItemTexts();
}
