/*
 * Builds TItemTexts readers either over a string list or over a collection; for a collection, the
 * component kind picks the item class and its text accessors.
 */
#include "translation/Itemtexts.h"

#include "platform/rtl/Strings.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ThirdPartyControls.h"

TItemTexts::TItemTexts(TStrings* strings) {
  // A null list leaves all three functions empty, so Count() reads 0.
  if (!strings) return;
  FCount = [strings] { return strings->Count(); };
  FGet = [strings](int i) { return strings->Get(i); };
  FSet = [strings](int i, const UnicodeString& text) { strings->Put(i, text); };
}

TItemTexts CollectionItemTexts(TCollection* items, TComponentType kind) {
  switch (kind) {
    case ctTabControl: return TItemTexts(items, &TRzTabCollectionItem::Caption, &TRzTabCollectionItem::SetCaption);
    case ctStatusBar: return TItemTexts(items, &TStatusPanel::Text, &TStatusPanel::SetText);
    case ctRzGroup: return TItemTexts(items, &TRzGroupItem::Caption, &TRzGroupItem::SetCaption);
    default: return TItemTexts();
  }
}
