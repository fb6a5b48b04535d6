#include "geo/Tvertexlist.h"

#include <algorithm>
#include <memory>

namespace vx {

TVertexList::TVertexList(const TVertexList &other) { *this = other; }

TVertexList::TVertexList(TVertexList &&other) noexcept { Take(other); }

TVertexList &TVertexList::operator=(const TVertexList &other) {
  if (this == &other) return *this;
  // A copy holds just its points, on the heap: copies are what callers keep.
  Release();
  const std::size_t n = other.size();
  FData = n ? new vx::TPoint[n] : nullptr;
  std::copy(other.begin(), other.end(), FData);
  FCapacity = FEnd = n;
  return *this;
}

TVertexList &TVertexList::operator=(TVertexList &&other) noexcept {
  if (this != &other) {
    Release();
    Take(other);
  }
  return *this;
}

void TVertexList::Take(TVertexList &other) {
  FData = other.FData, FArena = other.FArena, FShared = std::move(other.FShared), FCapacity = other.FCapacity;
  FBegin = other.FBegin, FEnd = other.FEnd;
  other.FData = nullptr;
  other.FArena = nullptr;
  other.FCapacity = other.FBegin = other.FEnd = 0;
}

void TVertexList::Release() {
  if (FArena) {
    FArena->Free(FData, FCapacity);
  } else if (FShared) {
    FShared.reset();
  } else {
    delete[] FData;
  }
  FData = nullptr;
  FCapacity = FBegin = FEnd = 0;
}

void TVertexList::ShareOneBlock(const std::vector<TVertexList *> &lists) {
  std::size_t total = 0;
  for (const TVertexList *list : lists) total += list->size();
  const std::shared_ptr<const TPointStorage> storage = total ? std::make_shared<const TPointStorage>(total) : nullptr;
  vx::TPoint *const block = storage ? storage->Data() : nullptr;
  std::size_t at = 0;
  for (TVertexList *list : lists) {
    // Empty lists too let go of their arena, which goes before they do.
    const std::size_t n = list->size();
    std::uninitialized_copy(list->begin(), list->end(), block + at);
    list->Release();
    list->FArena = nullptr;
    if (n == 0) continue;
    list->FData = block + at;
    list->FShared = storage;
    list->FCapacity = list->FEnd = n;
    at += n;
  }
}

// A new block half as large again, most of its spare room on the side that ran out.
void TVertexList::Grow(std::size_t front, std::size_t back) {
  const std::size_t n = size();
  // Eight points to start with: most lines of a noisy grid never need more.
  std::size_t capacity = std::max<std::size_t>(8, n + n / 2 + front + back + 2);
  vx::TPoint *data = FArena ? FArena->Allocate(capacity) : new vx::TPoint[capacity];
  const std::size_t spare = capacity - n;
  // The first block keeps room on both sides, since lines grow at either end.
  const std::size_t begin = n == 0 ? spare / 2 : front ? spare - spare / 4 : spare / 4;
  std::copy(this->begin(), this->end(), data + begin);
  TVertexArena *arena = FArena;
  Release();
  FData = data;
  FArena = arena;
  FCapacity = capacity;
  FBegin = begin;
  FEnd = begin + n;
}

}  // namespace vx
