#include "geo/Tlargestorage.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

namespace vx {

namespace {

constexpr std::size_t HugePage = std::size_t(1) << 21;

std::size_t MappedBytes(std::size_t bytes) { return (bytes + HugePage - 1) & ~(HugePage - 1); }

}  // namespace

// A mapping of whole huge pages that starts on a huge-page boundary: a larger one is taken and what lies
// outside the boundaries is given back.
void *AllocateLarge(std::size_t bytes) {
  if (bytes == 0) return nullptr;
  if (bytes < HugePage) return ::operator new(bytes);
  const std::size_t mapped = MappedBytes(bytes);
  void *taken = mmap(nullptr, mapped + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (taken == MAP_FAILED) throw std::bad_alloc();
  char *const start = static_cast<char *>(taken), *const end = start + mapped + HugePage;
  char *const aligned = reinterpret_cast<char *>((reinterpret_cast<std::uintptr_t>(start) + HugePage - 1) & ~(HugePage - 1));
  if (aligned > start) munmap(start, aligned - start);
  if (end > aligned + mapped) munmap(aligned + mapped, end - (aligned + mapped));
  // Only advice: where huge pages are not to be had, small ones serve.
  madvise(aligned, mapped, MADV_HUGEPAGE);
  return aligned;
}

void FreeLarge(void *block, std::size_t bytes) noexcept {
  if (!block) return;
  if (bytes < HugePage) return ::operator delete(block);
  munmap(block, MappedBytes(bytes));
}

static_assert(std::is_trivially_copyable_v<vx::TPoint> && std::is_trivially_destructible_v<vx::TPoint>);

// Points are plain pairs of doubles, so they come to life in storage taken this way.
TPointStorage::TPointStorage(std::size_t count)
    : FData(static_cast<vx::TPoint *>(AllocateLarge(count * sizeof(vx::TPoint)))), FCount(count) {}

TPointStorage::TPointStorage(TPointStorage &&other) noexcept
    : FData(std::exchange(other.FData, nullptr)), FCount(std::exchange(other.FCount, 0)) {}

TPointStorage &TPointStorage::operator=(TPointStorage &&other) noexcept {
  if (this != &other) {
    FreeLarge(FData, FCount * sizeof(vx::TPoint));
    FData = std::exchange(other.FData, nullptr);
    FCount = std::exchange(other.FCount, 0);
  }
  return *this;
}

}  // namespace vx
