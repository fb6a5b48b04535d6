/*
 * A bounds-checked list of untyped pointers over a vector. Every indexed operation goes through
 * CheckIndex, which raises EListError.
 */
#include "platform/rtl/List.h"

#include <algorithm>

#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

// last is Count() for Insert, so an item can be appended at the end, and Count() - 1 elsewhere. On
// an empty list that is -1, so Delete(0) raises.
void TList::CheckIndex(int index, int last) const
{
  if (index < 0 || index > last)
    throw EListError(Format(L"List index out of bounds (%d)", index));
}

int TList::Add(void* item)
{
  FItems.push_back(item);
  return Count() - 1;
}

void TList::Insert(int index, void* item)
{
  CheckIndex(index, Count());
  FItems.insert(FItems.begin() + index, item);
}

void TList::Delete(int index)
{
  CheckIndex(index, Count() - 1);
  FItems.erase(FItems.begin() + index);
}

int TList::Remove(void* item)
{
  // Only the first of duplicate pointers is removed.
  const int index = IndexOf(item);
  if (index >= 0)
    Delete(index);
  return index;
}

int TList::IndexOf(void* item) const
{
  const auto found = std::find(FItems.begin(), FItems.end(), item);
  return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
}

void* TList::Get(int index) const
{
  CheckIndex(index, Count() - 1);
  return FItems[index];
}

void TList::Put(int index, void* item)
{
  CheckIndex(index, Count() - 1);
  FItems[index] = item;
}
