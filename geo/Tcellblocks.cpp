/*
 * Records, for each column of cells and each run of Width cells along it, the lowest and highest
 * height at the run's corners. The values are stored in row-major arrays indexed i * FPerRow +
 * block. FInfinity records whether any height seen was infinite.
 */
#include "geo/Tcellblocks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geo/Tcontoursmanager.h"

namespace vx {

TCellBlocks::TCellBlocks(const TGrid &grid) {
  const int nbX = grid.getnbX(), nbY = grid.getnbY();
  // Number of runs covering nbY - 1 cells, rounded up. Example: nbY = 33 gives 32 cells and (31 /
  // 16) + 1 = 2 runs.
  FPerRow = nbX > 1 && nbY > 1 ? (nbY - 2) / Width + 1 : 0;
  FLow.resize(std::size_t(std::max(nbX - 1, 0)) * FPerRow);
  FHigh.resize(FLow.size());
  for (int i = 0; i + 1 < nbX && FPerRow > 0; ++i) {
    for (int block = 0; block < FPerRow; ++block) {
      double low = std::numeric_limits<double>::quiet_NaN(), high = low;
      // The run's last grid line is shared with the next run, and it is clamped to the grid's last
      // line for a short final run.
      const int jEnd = std::min(nbY - 1, (block + 1) * Width);
      for (int x = i; x <= i + 1; ++x) {
        for (int j = block * Width; j <= jEnd; ++j) {
          const double h = grid.getHeight(x, j);
          low = TContoursManager::SmallestOf(low, h);
          high = TContoursManager::LargestOf(high, h);
          if (std::isinf(h)) FInfinity = true;
        }
      }
      FLow[std::size_t(i) * FPerRow + block] = low;
      FHigh[std::size_t(i) * FPerRow + block] = high;
    }
  }
}

}  // namespace vx
