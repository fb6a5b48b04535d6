#include "geo/Tlargestorage.h"

#include <type_traits>
#include <utility>

namespace vx {

static_assert(std::is_trivially_copyable_v<vx::TPoint> && std::is_trivially_destructible_v<vx::TPoint>);

// Points are plain pairs of doubles, so they come to life in storage taken this way.
TPointStorage::TPointStorage(std::size_t count)
    : FData(static_cast<vx::TPoint *>(os::AllocateLarge(count * sizeof(vx::TPoint)))), FCount(count) {}

TPointStorage::TPointStorage(TPointStorage &&other) noexcept
    : FData(std::exchange(other.FData, nullptr)), FCount(std::exchange(other.FCount, 0)) {}

TPointStorage &TPointStorage::operator=(TPointStorage &&other) noexcept {
  if (this != &other) {
    os::FreeLarge(FData, FCount * sizeof(vx::TPoint));
    FData = std::exchange(other.FData, nullptr);
    FCount = std::exchange(other.FCount, 0);
  }
  return *this;
}

}  // namespace vx
