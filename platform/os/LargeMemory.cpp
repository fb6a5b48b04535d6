#include "platform/os/LargeMemory.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace os {
namespace {

constexpr std::size_t kHugePage = std::size_t(1) << 21;

std::size_t MappedBytes(std::size_t bytes) { return (bytes + kHugePage - 1) & ~(kHugePage - 1); }

}  // namespace

// A larger mapping is taken and what lies outside the huge-page boundaries is given back.
void* AllocateLarge(std::size_t bytes) {
  if (bytes == 0) return nullptr;
  if (bytes < kHugePage) return ::operator new(bytes);
  const std::size_t mapped = MappedBytes(bytes);
  void* taken = ::mmap(nullptr, mapped + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (taken == MAP_FAILED) throw std::bad_alloc();
  char* const start = static_cast<char*>(taken);
  char* const end = start + mapped + kHugePage;
  char* const aligned =
      reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(start) + kHugePage - 1) & ~(kHugePage - 1));
  if (aligned > start) ::munmap(start, static_cast<std::size_t>(aligned - start));
  if (end > aligned + mapped) ::munmap(aligned + mapped, static_cast<std::size_t>(end - (aligned + mapped)));
  // Only advice: where huge pages are not to be had, small ones serve.
  ::madvise(aligned, mapped, MADV_HUGEPAGE);
  return aligned;
}

void FreeLarge(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  if (bytes < kHugePage) return ::operator delete(block);
  ::munmap(block, MappedBytes(bytes));
}

}  // namespace os
