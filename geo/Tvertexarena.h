// Blocks of vertices for the lines one joining grows: carved from large slabs and, once given back,
// kept for the next line of the same size, so that thousands of short lines cost no allocation each.
// Every block goes when the arena goes.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "geo/Tpoint.h"
#include "geo/Tlargestorage.h"

namespace vx {

class TVertexArena {
public:
  TVertexArena() = default;
  TVertexArena(const TVertexArena &) = delete;
  TVertexArena &operator=(const TVertexArena &) = delete;

  // A block of at least capacity points; capacity becomes its real size.
  vx::TPoint *Allocate(std::size_t &capacity);
  void Free(vx::TPoint *block, std::size_t capacity);

private:
  static constexpr int Classes = 23;  // 8 to 16,384 points; larger blocks come from the heap
  static constexpr std::size_t SlabPoints = 1 << 17;  // one huge page

  std::vector<TPointStorage> FSlabs;
  std::size_t FSlabUsed = SlabPoints;
  std::array<std::vector<vx::TPoint *>, Classes> FFree;
};

}  // namespace vx
