#include "translation/Ttranslatedcontrolitem.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"

namespace {

// Number of decimal digits that end the text.
int TrailingDigits(const UnicodeString& text) {
  int count = 0;
  while (count < text.Length() && text[text.Length() - count] >= L'0' && text[text.Length() - count] <= L'9') ++count;
  return count;
}

}  // namespace

UnicodeString FormatItemIndex(int index) { return Format(L"%03d", index); }

TTranslatedControlItem::TTranslatedControlItem(const UnicodeString& name, int index)
    : TTranslatedControl(name), Index(index) {
  if (index == -1) {
    // Item names carry at least three digits; indexes from 1000 on carry all of theirs.
    const int digits = TrailingDigits(name);
    Index = digits >= 3 ? StrToIntDef(name.SubString(name.Length() - digits + 1, digits), 0) : 0;
  }
  TranslateHint = false;
  TranslateTop = false;
  TranslateLeft = false;
  TranslateHeight = false;
  TranslateWidth = false;
}

void TTranslatedControlItem::SetIndex(int index) {
  Index = index;
  const int digits = TrailingDigits(NamePath);
  const int cut = std::min(digits >= 3 ? digits : 3, NamePath.Length());
  NamePath.Delete(NamePath.Length() - cut + 1, cut);
  NamePath += FormatItemIndex(index);
}
