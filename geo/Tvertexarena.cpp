/*
 * Blocks are rounded to size classes, carved from huge-page slabs or reused from per-class free
 * lists. Blocks above the largest class go to the heap.
 */
#include "geo/Tvertexarena.h"

#include <bit>

namespace vx {

namespace {

// Two sizes an octave, 8, 12, 16, 24, 32 ... points, so that a block is seldom much larger than its line.
int ClassOf(std::size_t capacity) {
  if (capacity <= 8) return 0;
  const int b = std::bit_width(capacity - 1);  // capacity <= 2^b
  // Example: capacity 20 gives bit_width(19) = 5 and a limit of 3<<3 = 24, so class 3 and 24
  // points. Capacity 13 gives class 2 and 16 points.
  return capacity <= (std::size_t(3) << (b - 2)) ? 2 * (b - 3) - 1 : 2 * (b - 3);
}

std::size_t SizeOf(int c) { return std::size_t(c % 2 ? 12 : 8) << (c / 2); }

}  // namespace

vx::TPoint *TVertexArena::Allocate(std::size_t &capacity) {
  const int c = ClassOf(capacity);
  // The capacity is left as asked, and Free must receive it unchanged to reach delete[].
  if (c >= Classes) return new vx::TPoint[capacity];
  capacity = SizeOf(c);
  if (!FFree[c].empty()) {
    vx::TPoint *block = FFree[c].back();
    FFree[c].pop_back();
    return block;
  }
  // What is left of the slab is abandoned. FSlabUsed starts at SlabPoints, so the first call makes
  // the first slab.
  if (FSlabUsed + capacity > SlabPoints) {
    FSlabs.emplace_back(SlabPoints);
    FSlabUsed = 0;
  }
  vx::TPoint *block = FSlabs.back().Data() + FSlabUsed;
  FSlabUsed += capacity;
  return block;
}

void TVertexArena::Free(vx::TPoint *block, std::size_t capacity) {
  if (!block) return;
  const int c = ClassOf(capacity);
  if (c >= Classes) {
    delete[] block;
    return;
  }
  // Freed blocks only go back to their list; slab memory returns only when the arena goes.
  FFree[c].push_back(block);
}

}  // namespace vx
