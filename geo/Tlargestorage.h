// Storage for the large, short-lived arrays of the contour work, in huge pages from 2 MB up (see
// platform/os/LargeMemory.h): taking tens of megabytes of fresh memory one small page at a time costs more
// than the contour work done in it.
#pragma once

#include <cstddef>

#include "geo/Tpoint.h"
#include "platform/os/LargeMemory.h"

namespace vx {

template <class T>
struct TLargeAllocator {
  using value_type = T;
  TLargeAllocator() = default;
  template <class U>
  TLargeAllocator(const TLargeAllocator<U> &) noexcept {}
  T *allocate(std::size_t n) { return static_cast<T *>(os::AllocateLarge(n * sizeof(T))); }
  void deallocate(T *block, std::size_t n) noexcept { os::FreeLarge(block, n * sizeof(T)); }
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
  ~TPointStorage() { os::FreeLarge(FData, FCount * sizeof(vx::TPoint)); }

  vx::TPoint *Data() const { return FData; }
  std::size_t Count() const { return FCount; }

private:
  vx::TPoint *FData = nullptr;
  std::size_t FCount = 0;
};

}  // namespace vx
