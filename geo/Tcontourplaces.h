// Names the place of every point the contour tracing makes, for joining by place: a grid point, a cell
// centre, or the side or half-diagonal of a cell that the level crosses. Points this close to a grid point
// or centre (a few tolerances) take its name, since the joining takes them for the same point.
#pragma once

#include <cmath>
#include <cstdint>
#include <set>

#include "geo/Tgridclass.h"
#include "geo/Tpoint.h"

namespace vx {

// A corner of a cell or its centre, with its height.
struct TTriangleCorner {
  vx::TPoint P;
  double H;
  int Index;  // 0 to 3 for the corners at (i, j), (i, j + 1), (i + 1, j), (i + 1, j + 1); -1 for the centre
};

class TContourPlaces {
public:
  // Joining by place is usable only where no two points of different names can be taken for the same
  // point: not around a circular grid, not with levels within the tolerance of each other, not with cells
  // too small or too flat for the tolerance or coordinates so large that it is lost in rounding, not with
  // infinite heights.
  TContourPlaces(const TGrid &grid, const std::set<double> &levels, bool infiniteHeights);

  bool Usable() const { return FUsable; }
  // Keys of one grid row: a power of two, so that a key's row is a shift away.
  int RowShift() const { return FRowShift; }
  std::int64_t RowPlaces() const { return std::int64_t(1) << FRowShift; }

  enum TKind { kPoint, kCentre, kSideAlongY, kSideAlongX, kHalfDiagonal };  // four half-diagonals: 4 to 7
  std::int64_t Key(int i, int j, int kind) const { return (std::int64_t(i) << FRowShift) | (std::int64_t(j) << 3) | kind; }

  // Where the level crosses from height a to height b: 0 near a, 1 near b, -1 elsewhere. The same for
  // both cells beside a side, since both pass the heights in the same order.
  static int Near(double level, double a, double b, double near) {
    const double span = std::fabs(b - a);
    if (std::fabs(level - a) < near * span) return 0;
    if (std::fabs(level - b) < near * span) return 1;
    return -1;
  }

  // The near radius as a share of a side along y, along x and of a half-diagonal.
  double NearAlongY = 0, NearAlongX = 0, NearAlongDiagonal = 0;

private:
  bool FUsable = false;
  int FNbY = 0;
  int FRowShift = 3;
};

// The names of the places in cell (i, j) at one level; 0 for every place when joining by place is not
// usable.
class TCellPlaces {
public:
  TCellPlaces(const TContourPlaces &places, int i, int j, double level, double centreHeight)
      : FPlaces(places), FI(i), FJ(j), FLevel(level), FCentreHeight(centreHeight), FUsed(places.Usable()) {}

  std::int64_t Corner(const TTriangleCorner &c) const {
    return FUsed ? FPlaces.Key(FI + c.Index / 2, FJ + c.Index % 2, TContourPlaces::kPoint) : 0;
  }
  std::int64_t Centre() const { return FUsed ? FPlaces.Key(FI, FJ, TContourPlaces::kCentre) : 0; }
  // The half-diagonal from corner c to the centre.
  std::int64_t Diagonal(const TTriangleCorner &c) const {
    if (!FUsed) return 0;
    switch (TContourPlaces::Near(FLevel, c.H, FCentreHeight, FPlaces.NearAlongDiagonal)) {
      case 0: return Corner(c);
      case 1: return Centre();
      default: return FPlaces.Key(FI, FJ, TContourPlaces::kHalfDiagonal + c.Index);
    }
  }
  // The side from a to b, a before b: corners 0-1 and 2-3 run along y, 0-2 and 1-3 along x.
  std::int64_t Side(const TTriangleCorner &a, const TTriangleCorner &b) const {
    if (!FUsed) return 0;
    const bool alongY = b.Index - a.Index == 1;
    switch (TContourPlaces::Near(FLevel, a.H, b.H, alongY ? FPlaces.NearAlongY : FPlaces.NearAlongX)) {
      case 0: return Corner(a);
      case 1: return Corner(b);
      default:
        return FPlaces.Key(FI + a.Index / 2, FJ + a.Index % 2,
                           alongY ? TContourPlaces::kSideAlongY : TContourPlaces::kSideAlongX);
    }
  }

private:
  const TContourPlaces &FPlaces;
  int FI, FJ;
  double FLevel, FCentreHeight;
  bool FUsed;
};

}  // namespace vx
