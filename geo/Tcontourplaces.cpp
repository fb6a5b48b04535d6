#include "geo/Tcontourplaces.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace vx {

namespace {
constexpr double Tolerance = 1e-7;
}

TContourPlaces::TContourPlaces(const TGrid &grid, const std::set<double> &levels, bool infiniteHeights) {
  FNbY = grid.getnbY();
  FRowShift = std::bit_width((std::uint64_t(std::max(FNbY, 0)) + 1) * 8 - 1);
  const double sx = grid.getstepX(), sy = grid.getstepY();
  const double ox = grid.getoriginX(), oy = grid.getoriginY();
  const double extent = std::max({std::fabs(ox), std::fabs(ox + (grid.getnbX() - 1) * sx), std::fabs(oy),
                                  std::fabs(oy + (FNbY - 1) * sy)});
  bool usable = !grid.getIsCircular() && !infiniteHeights && std::isfinite(extent) && extent <= 1e6 && sx > 0 && sy > 0;
  double previous = -std::numeric_limits<double>::infinity();
  for (double level : levels) {
    if (!std::isfinite(level) || !(level - previous > Tolerance)) usable = false;
    previous = level;
  }
  // Points within the near radius of a grid point or centre are named after it; points further out, on
  // two different sides or half-diagonals, lie apart by at least the radius times the sine of the
  // narrowest angle between them, which it keeps at several tolerances.
  const double sine = std::min(sx, sy) / std::hypot(sx, sy);
  const double radius = 5 * Tolerance / sine;
  usable = usable && radius * 8 <= std::min(sx, sy);
  // Keys of every place at every level must stay exact as doubles.
  usable = usable && double(RowPlaces()) * (grid.getnbX() + 1) * (double(levels.size()) + 1) < 0x1p52;
  FUsable = usable;
  NearAlongY = radius / sy;
  NearAlongX = radius / sx;
  NearAlongDiagonal = radius / (0.5 * std::hypot(sx, sy));
}

}  // namespace vx
