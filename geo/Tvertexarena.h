// Blocks of vertices for the lines one joining grows: carved from large slabs and, once given back,
// kept for the next line of the same size, so that thousands of short lines cost no allocation each.
// Every block goes when the arena goes.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "geo/Tpoint.h"

namespace vx {

// Frees storage taken with RawPoints.
struct TRawPointsFree {
  void operator()(vx::TPoint *points) const;
};
// Storage for count points, left as the system gives it: the points are written before they are read, and
// filling fresh memory first would touch every page twice.
vx::TPoint *RawPoints(std::size_t count);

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
  static constexpr std::size_t SlabPoints = 1 << 16;

  std::vector<std::unique_ptr<vx::TPoint, TRawPointsFree>> FSlabs;
  std::size_t FSlabUsed = SlabPoints;
  std::array<std::vector<vx::TPoint *>, Classes> FFree;
};

}  // namespace vx
