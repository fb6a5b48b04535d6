// Item collections: an owned, ordered list of items of one class, written in form files as
// "Name = < item ... end >" (status-bar panels, grid columns, group items).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/vcl/Classes.h"

class TCollection;

class TCollectionItem : public TPersistent {
  VX_CLASS(TCollectionItem, TPersistent)
public:
  explicit TCollectionItem(TCollection* collection) : FCollection(collection) {}
  TCollection* Collection() const { return FCollection; }
  int Index() const;
  TPersistent* GetOwner() const override;
  virtual UnicodeString DisplayName() const { return ClassName(); }

protected:
  // Tells the collection (and through it its owner) that the item changed.
  void Changed();

private:
  TCollection* FCollection;
};

class TCollection : public TPersistent {
  VX_CLASS(TCollection, TPersistent)
public:
  using TItemFactory = std::function<std::unique_ptr<TCollectionItem>(TCollection*)>;

  TCollection(TPersistent* owner, TItemFactory makeItem) : FOwner(owner), FMakeItem(std::move(makeItem)) {}
  template <class T>
  static TItemFactory ItemsOf() {
    return [](TCollection* c) { return std::make_unique<T>(c); };
  }

  int Count() const { return static_cast<int>(FItems.size()); }
  TCollectionItem* Items(int index) const;  // raises EListError outside 0..Count()-1
  TCollectionItem* Add();
  TCollectionItem* Insert(int index);
  void Delete(int index);
  void Clear();
  int IndexOf(const TCollectionItem* item) const;
  void Assign(const TPersistent* source) override;
  TPersistent* GetOwner() const override { return FOwner; }

  // Called after every change of the list or of one of its items.
  std::function<void()> OnChange;
  void Changed() {
    if (OnChange) OnChange();
  }

private:
  TPersistent* FOwner;
  TItemFactory FMakeItem;
  std::vector<std::unique_ptr<TCollectionItem>> FItems;
};

// A collection whose items are of class T.
template <class T>
class TOwnedCollection : public TCollection {
public:
  explicit TOwnedCollection(TPersistent* owner) : TCollection(owner, ItemsOf<T>()) {}
  T* Items(int index) const { return static_cast<T*>(TCollection::Items(index)); }
  T* Add() { return static_cast<T*>(TCollection::Add()); }
};
