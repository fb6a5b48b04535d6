// Large blocks of fresh memory in huge pages where the system grants them: on a virtual machine the
// first touch of every 4 KiB page is costly, and a picture of 48 MB would take twelve thousand such faults.
#pragma once

#include <cstddef>

namespace os {

// Blocks of 2 MiB and more come from a mapping that starts on a huge-page boundary, zero-filled; smaller
// ones from the heap. Raises std::bad_alloc when the memory is not there. Free with the same size.
void* AllocateLarge(std::size_t bytes);
void FreeLarge(void* block, std::size_t bytes) noexcept;

}  // namespace os
