#include "translation/Itemtexts.h"

#include "platform/rtl/Strings.h"

TItemTexts::TItemTexts(TStrings* strings) {
  if (!strings) return;
  FCount = [strings] { return strings->Count(); };
  FGet = [strings](int i) { return strings->Get(i); };
  FSet = [strings](int i, const UnicodeString& text) { strings->Put(i, text); };
}
