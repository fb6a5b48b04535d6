// Storage for the large, short-lived arrays of the contour work. From 2 MB up a block is mapped on its own,
// on huge-page boundaries, and the system is asked to back it with huge pages: taking tens of megabytes of
// fresh memory one small page at a time costs more than the contour work done in it. Smaller blocks come
// from the heap.
#pragma once

#include <cstddef>

#include "geo/Tpoint.h"

namespace vx {

void *AllocateLarge(std::size_t bytes);  // std::bad_alloc when the system has no room
void FreeLarge(void *block, std::size_t bytes) noexcept;

template <class T>
struct TLargeAllocator {
  using value_type = T;
  TLargeAllocator() = default;
  template <class U>
  TLargeAllocator(const TLargeAllocator<U> &) noexcept {}
  T *allocate(std::size_t n) { return static_cast<T *>(AllocateLarge(n * sizeof(T))); }
  void deallocate(T *block, std::size_t n) noexcept { FreeLarge(block, n * sizeof(T)); }
  friend bool operator==(const TLargeAllocator &, const TLargeAllocator &) { return true; }
};

// A block of points left as the system gives it: the points are written before they are read, and
// filling fresh memory first would touch every page twice.
class TPointStorage {
public:
  TPointStorage() = default;
  explicit TPointStorage(std::size_t count);
  TPointStorage(TPointStorage &&other) noexcept;
  TPointStorage &operator=(TPointStorage &&other) noexcept;
  TPointStorage(const TPointStorage &) = delete;
  TPointStorage &operator=(const TPointStorage &) = delete;
  ~TPointStorage() { FreeLarge(FData, FCount * sizeof(vx::TPoint)); }

  vx::TPoint *Data() const { return FData; }
  std::size_t Count() const { return FCount; }

private:
  vx::TPoint *FData = nullptr;
  std::size_t FCount = 0;
};

}  // namespace vx
