/*
 * Keeps an ordered list of items that the collection owns, each built by the factory the
 * collection was given. Every list change, and each item's own Changed call, ends in the
 * collection's OnChange. An item finds its index by a linear search of the list. The collection
 * starts with no OnChange, so changes are silent until an owner sets one.
 */
#include "platform/vcl/Collection.h"

#include "platform/rtl/SysUtils.h"

VX_IMPLEMENT_CLASS(TCollectionItem, TPersistent)
VX_IMPLEMENT_CLASS(TCollection, TPersistent)

int TCollectionItem::Index() const { return FCollection ? FCollection->IndexOf(this) : -1; }

TPersistent* TCollectionItem::GetOwner() const { return FCollection; }

void TCollectionItem::Changed() {
  if (FCollection) FCollection->Changed();
}

TCollectionItem* TCollection::Items(int index) const {
  if (index < 0 || index >= Count()) throw EListError(L"List index out of bounds (" + IntToStr(index) + L")");
  return FItems[static_cast<size_t>(index)].get();
}

TCollectionItem* TCollection::Add() { return Insert(Count()); }

TCollectionItem* TCollection::Insert(int index) {
  // Here index may equal Count, which appends; Add depends on this.
  if (index < 0 || index > Count()) throw EListError(L"List index out of bounds (" + IntToStr(index) + L")");
  auto item = FMakeItem(this);
  TCollectionItem* result = item.get();
  FItems.insert(FItems.begin() + index, std::move(item));
  Changed();
  return result;
}

void TCollection::Delete(int index) {
  // Called only for its bounds check, so a bad index raises EListError before erase touches the
  // vector.
  Items(index);
  FItems.erase(FItems.begin() + index);
  Changed();
}

void TCollection::Clear() {
  // Clearing an empty list fires no change.
  if (FItems.empty()) return;
  FItems.clear();
  Changed();
}

int TCollection::IndexOf(const TCollectionItem* item) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i].get() == item) return static_cast<int>(i);
  return -1;
}

void TCollection::Assign(const TPersistent* source) {
  auto* other = dynamic_cast<const TCollection*>(source);
  if (!other) return TPersistent::Assign(source);
  // Each Add below fires Changed, so copying a collection of three items raises OnChange four
  // times, counting the final call.
  FItems.clear();
  for (int i = 0; i < other->Count(); ++i) Add()->Assign(other->Items(i));
  Changed();
}
