// Storage for a block of points, left as the system gives it: the points are written before they are read,
// and filling fresh memory first would touch every page twice. Blocks of 2 MB and more are mapped on their
// own, on huge-page boundaries, and the system is asked to back them with huge pages: taking tens of
// megabytes of fresh memory one small page at a time costs more than the contour work done in it.
#pragma once

#include <cstddef>

#include "geo/Tpoint.h"

namespace vx {

class TPointStorage {
public:
  TPointStorage() = default;
  explicit TPointStorage(std::size_t count);  // std::bad_alloc when the system has no room
  TPointStorage(TPointStorage &&other) noexcept;
  TPointStorage &operator=(TPointStorage &&other) noexcept;
  TPointStorage(const TPointStorage &) = delete;
  TPointStorage &operator=(const TPointStorage &) = delete;
  ~TPointStorage() { Free(); }

  vx::TPoint *Data() const { return FData; }
  std::size_t Count() const { return FCount; }

private:
  void Free();

  vx::TPoint *FData = nullptr;
  std::size_t FCount = 0;
  std::size_t FMappedBytes = 0;  // 0: from the heap
};

}  // namespace vx
