// The lowest and highest height around runs of cells along a grid row, so that the tracing passes over a
// run a level does not cross without looking at its cells.
#pragma once

#include <cstddef>
#include <vector>

#include "geo/Tgridclass.h"

namespace vx {

class TCellBlocks {
public:
  static constexpr int Width = 16;  // cells in a run

  explicit TCellBlocks(const TGrid &grid);

  int PerRow() const { return FPerRow; }
  bool HasInfinity() const { return FInfinity; }
  // False when no cell of the run reaches the level: a run of holes reaches none.
  bool MayCross(int i, int block, double level) const {
    const std::size_t k = std::size_t(i) * FPerRow + block;
    return FLow[k] <= level && level <= FHigh[k];
  }

private:
  int FPerRow = 0;
  bool FInfinity = false;
  std::vector<double> FLow, FHigh;
};

}  // namespace vx
