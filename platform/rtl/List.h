// TList: a growable list of untyped pointers that it does not own.
#pragma once

#include <vector>

class TList {
public:
  virtual ~TList() = default;

  int Count() const { return static_cast<int>(FItems.size()); }
  int Add(void* item);  // returns the index of the new item
  void Insert(int index, void* item);  // 0..Count()
  void Delete(int index);
  int Remove(void* item);  // index the item had, -1 when absent
  int IndexOf(void* item) const;
  virtual void Clear() { FItems.clear(); }

  // Raise EListError outside 0..Count()-1.
  void* Get(int index) const;
  void Put(int index, void* item);
  void* operator[](int index) const { return Get(index); }

private:
  void CheckIndex(int index, int last) const;
  std::vector<void*> FItems;
};
