// The item texts of a list-like control seen one way, whether they sit in a string list (combo-box
// lines, radio buttons, tabs) or in the items of a collection (Raize tabs and group items, status-bar
// panels): their count, and each text read and set by index.
#pragma once

#include <functional>

#include "platform/rtl/UnicodeString.h"
#include "platform/vcl/Collection.h"
#include "translation/Tcomponenttype.h"

class TStrings;

class TItemTexts {
public:
  // No items: what a control of an unexpected class offers.
  TItemTexts() = default;
  explicit TItemTexts(TStrings* strings);
  // The texts of a collection's items of class T; an item of another class reads as empty and keeps
  // its text.
  template <class T>
  TItemTexts(TCollection* items, UnicodeString (T::*get)() const, void (T::*set)(const UnicodeString&)) {
    if (!items) return;
    FCount = [items] { return items->Count(); };
    FGet = [items, get](int i) {
      auto* item = dynamic_cast<T*>(items->Items(i));
      return item ? (item->*get)() : UnicodeString();
    };
    FSet = [items, set](int i, const UnicodeString& text) {
      if (auto* item = dynamic_cast<T*>(items->Items(i))) (item->*set)(text);
    };
  }

  int Count() const { return FCount ? FCount() : 0; }
  // Only for 0 <= index < Count().
  UnicodeString Get(int index) const { return FGet(index); }
  void Set(int index, const UnicodeString& text) const { FSet(index, text); }

private:
  std::function<int()> FCount;
  std::function<UnicodeString(int)> FGet;
  std::function<void(int, const UnicodeString&)> FSet;
};

// The texts of a collection's items as a control of the kind keeps them: tab captions of a Raize tab
// control, status-bar panel texts, Raize group item captions; no items for any other kind.
TItemTexts CollectionItemTexts(TCollection* items, TComponentType kind);
