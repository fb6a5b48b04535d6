#include "geo/Tvertexarena.h"

#include <bit>

namespace vx {

namespace {

int ClassOf(std::size_t capacity) { return std::bit_width(std::max<std::size_t>(capacity, 8) - 1) - 3; }

}  // namespace

vx::TPoint *TVertexArena::Allocate(std::size_t &capacity) {
  const int c = ClassOf(capacity);
  if (c >= Classes) return new vx::TPoint[capacity];
  capacity = std::size_t(8) << c;
  if (!FFree[c].empty()) {
    vx::TPoint *block = FFree[c].back();
    FFree[c].pop_back();
    return block;
  }
  if (FSlabUsed + capacity > SlabPoints) {
    FSlabs.push_back(std::make_unique_for_overwrite<vx::TPoint[]>(SlabPoints));
    FSlabUsed = 0;
  }
  vx::TPoint *block = FSlabs.back().get() + FSlabUsed;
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
  FFree[c].push_back(block);
}

}  // namespace vx
