#include "geo/Tpointstorage.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

namespace vx {

namespace {

constexpr std::size_t HugePage = std::size_t(1) << 21;

static_assert(std::is_trivially_copyable_v<vx::TPoint> && std::is_trivially_destructible_v<vx::TPoint>);

// A mapping of bytes (a whole number of huge pages) that starts on a huge-page boundary: a larger one is
// taken and what lies outside the boundaries is given back.
void *MapOnHugePages(std::size_t bytes) {
  void *taken = mmap(nullptr, bytes + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (taken == MAP_FAILED) throw std::bad_alloc();
  char *const start = static_cast<char *>(taken), *const end = start + bytes + HugePage;
  char *const aligned = reinterpret_cast<char *>((reinterpret_cast<std::uintptr_t>(start) + HugePage - 1) & ~(HugePage - 1));
  if (aligned > start) munmap(start, aligned - start);
  if (end > aligned + bytes) munmap(aligned + bytes, end - (aligned + bytes));
  // Only advice: where huge pages are not to be had, small ones serve.
  madvise(aligned, bytes, MADV_HUGEPAGE);
  return aligned;
}

}  // namespace

// Points are plain pairs of doubles, so they come to life in storage taken this way.
TPointStorage::TPointStorage(std::size_t count) : FCount(count) {
  if (count == 0) return;
  const std::size_t bytes = count * sizeof(vx::TPoint);
  if (bytes < HugePage) {
    FData = static_cast<vx::TPoint *>(::operator new(bytes));
    return;
  }
  FMappedBytes = (bytes + HugePage - 1) & ~(HugePage - 1);
  FData = static_cast<vx::TPoint *>(MapOnHugePages(FMappedBytes));
}

TPointStorage::TPointStorage(TPointStorage &&other) noexcept
    : FData(std::exchange(other.FData, nullptr)), FCount(std::exchange(other.FCount, 0)),
      FMappedBytes(std::exchange(other.FMappedBytes, 0)) {}

TPointStorage &TPointStorage::operator=(TPointStorage &&other) noexcept {
  if (this != &other) {
    Free();
    FData = std::exchange(other.FData, nullptr);
    FCount = std::exchange(other.FCount, 0);
    FMappedBytes = std::exchange(other.FMappedBytes, 0);
  }
  return *this;
}

void TPointStorage::Free() {
  if (FMappedBytes) {
    munmap(FData, FMappedBytes);
  } else {
    ::operator delete(FData);
  }
  FData = nullptr;
  FCount = FMappedBytes = 0;
}

}  // namespace vx
