// Tracing and joining members of the contour manager: every grid cell is split into four triangles
// around its centre, and the piece of iso-line crossing each triangle goes to the contours of its level.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>
#include <cstdint>
#include <unordered_set>

#include "geo/Interp.h"
#include "geo/Tcontourjoiner.h"
#include "geo/Tplacejoiner.h"
#include "geo/Tcontoursmanager.h"

namespace vx {

namespace {

constexpr double Tolerance = 1e-7;

// An edge lying on the level, its ends ordered so that both directions give the same key.
struct TEdgeKey {
  double X1, Y1, X2, Y2;
  TEdgeKey(const vx::TPoint &a, const vx::TPoint &b) {
    const bool swap = b.X < a.X || (b.X == a.X && b.Y < a.Y);
    const vx::TPoint &p = swap ? b : a, &q = swap ? a : b;
    X1 = p.X, Y1 = p.Y, X2 = q.X, Y2 = q.Y;
  }
  bool operator==(const TEdgeKey &o) const { return X1 == o.X1 && Y1 == o.Y1 && X2 == o.X2 && Y2 == o.Y2; }
};

struct TEdgeKeyHash {
  std::size_t operator()(const TEdgeKey &k) const {
    std::size_t h = 0;
    for (double v : {k.X1, k.Y1, k.X2, k.Y2}) h = h * 1000003u ^ std::hash<double>()(v);
    return h;
  }
};

struct TCorner {
  vx::TPoint P;
  double H;
  int Index;  // 0 to 3 for C, D, E, F; -1 for the centre
};

// The lowest and highest height around runs of cells along a row, so that a level can pass over a run it
// does not cross without looking at its cells.
class TCellBlocks {
public:
  static constexpr int Width = 16;

  explicit TCellBlocks(const TGrid &grid) {
    const int nbX = grid.getnbX(), nbY = grid.getnbY();
    FPerRow = nbY > 1 ? (nbY - 2) / Width + 1 : 0;
    if (nbX < 2) FPerRow = 0;
    FLow.resize(std::size_t(std::max(nbX - 1, 0)) * FPerRow);
    FHigh.resize(FLow.size());
    for (int i = 0; i + 1 < nbX && FPerRow > 0; ++i) {
      for (int block = 0; block < FPerRow; ++block) {
        double low = std::numeric_limits<double>::quiet_NaN(), high = low;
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

// Names the place of every point the tracing makes, for joining by place: a grid point, a cell centre, or
// the side or half-diagonal of a cell that the level crosses. Points this close to a grid point or centre
// (a few tolerances) take its name, since the joining takes them for the same point. Joining by place is
// used only where no two points of different names can be taken for the same point: not around a circular
// grid, not with levels within the tolerance of each other, not with cells too small or too flat for the
// tolerance or coordinates so large that it is lost in rounding, not with infinite heights.
class TPlaces {
public:
  TPlaces(const TGrid &grid, const std::set<double> &levels, bool infiniteHeights) {
    FNbY = grid.getnbY();
    const double sx = grid.getstepX(), sy = grid.getstepY();
    const double ox = grid.getoriginX(), oy = grid.getoriginY();
    const double extent = std::max({std::fabs(ox), std::fabs(ox + (grid.getnbX() - 1) * sx), std::fabs(oy),
                                    std::fabs(oy + (FNbY - 1) * sy)});
    bool usable = !grid.getIsCircular() && !infiniteHeights && std::isfinite(extent) && extent <= 1e6 && sx > 0 &&
                  sy > 0;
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
    FNearAlongY = radius / sy;
    FNearAlongX = radius / sx;
    FNearAlongDiagonal = radius / (0.5 * std::hypot(sx, sy));
  }

  bool Usable() const { return FUsable; }
  std::int64_t RowPlaces() const { return (std::int64_t(FNbY) + 1) * 8; }

  enum TKind { kPoint, kCentre, kSideAlongY, kSideAlongX, kHalfDiagonal };  // four half-diagonals: 4 to 7
  std::int64_t Key(int i, int j, int kind) const { return ((std::int64_t(i) * (FNbY + 1) + j) << 3) | kind; }

  // Where the level crosses from height a to height b: 0 near a, 1 near b, -1 elsewhere. The same for
  // both cells beside a side, since both pass the heights in the same order.
  static int Near(double level, double a, double b, double near) {
    const double span = std::fabs(b - a);
    if (std::fabs(level - a) < near * span) return 0;
    if (std::fabs(level - b) < near * span) return 1;
    return -1;
  }

  double FNearAlongY = 0, FNearAlongX = 0, FNearAlongDiagonal = 0;

private:
  bool FUsable = false;
  int FNbY = 0;
};

// The names of the places in cell (i, j) at one level.
class TCellPlaces {
public:
  TCellPlaces(const TPlaces &places, int i, int j, double level, double centreHeight)
      : FPlaces(places), FI(i), FJ(j), FLevel(level), FCentreHeight(centreHeight), FUsed(places.Usable()) {}

  std::int64_t Corner(const TCorner &c) const {
    return FUsed ? FPlaces.Key(FI + c.Index / 2, FJ + c.Index % 2, TPlaces::kPoint) : 0;
  }
  std::int64_t Centre() const { return FUsed ? FPlaces.Key(FI, FJ, TPlaces::kCentre) : 0; }
  // The half-diagonal from corner c to the centre.
  std::int64_t Diagonal(const TCorner &c) const {
    if (!FUsed) return 0;
    switch (TPlaces::Near(FLevel, c.H, FCentreHeight, FPlaces.FNearAlongDiagonal)) {
      case 0: return Corner(c);
      case 1: return Centre();
      default: return FPlaces.Key(FI, FJ, TPlaces::kHalfDiagonal + c.Index);
    }
  }
  // The side from a to b, a before b: C-D and E-F run along y, C-E and D-F along x.
  std::int64_t Side(const TCorner &a, const TCorner &b) const {
    if (!FUsed) return 0;
    const bool alongY = b.Index - a.Index == 1;
    switch (TPlaces::Near(FLevel, a.H, b.H, alongY ? FPlaces.FNearAlongY : FPlaces.FNearAlongX)) {
      case 0: return Corner(a);
      case 1: return Corner(b);
      default:
        return FPlaces.Key(FI + a.Index / 2, FJ + a.Index % 2, alongY ? TPlaces::kSideAlongY : TPlaces::kSideAlongX);
    }
  }

private:
  const TPlaces &FPlaces;
  int FI, FJ;
  double FLevel, FCentreHeight;
  bool FUsed;
};

}  // namespace

int TContoursManager::GetSituation(double h1, double h2, double hG, double level) const {
  int below = 0, above = 0, on = 0;
  for (double h : {h1, h2, hG}) {
    if (h < level) ++below;
    else if (h > level) ++above;
    else ++on;  // NaN included
  }
  const bool on1 = !(h1 < level) && !(h1 > level);
  const bool on2 = !(h2 < level) && !(h2 > level);
  if (below == 3 || above == 3 || on == 3) return 0;
  if (on == 1 && (above == 2 || below == 2)) return 0;  // the level only touches a vertex
  if (on == 2) return !on1 ? 1 : !on2 ? 2 : 3;
  if (on == 1) return on1 ? 4 : on2 ? 5 : 6;
  if ((h1 < level) == (h2 < level)) return 7;
  if ((h1 < level) == (hG < level)) return 8;
  return 9;
}

void TContoursManager::ComputeContours(TGridClass &handle, const std::set<double> &levels,
                                       const TContourProgressCallback &progress,
                                       const TContourAbortCallback &abort) {
  Aborted = false;
  Contours.clear();
  ContourCursor = 0;
  handle.UseTopGrid();
  const TGrid &grid = *handle.GetCurrentGrid();
  const int nbX = grid.getnbX(), nbY = grid.getnbY();
  const double xStep = grid.getstepX(), yStep = grid.getstepY();
  const double xOrigin = grid.getoriginX(), yOrigin = grid.getoriginY();
  const bool circular = grid.getIsCircular();
  const std::int64_t total = std::int64_t(nbX) * nbY * static_cast<std::int64_t>(levels.size());
  std::int64_t counter = 0;

  const TCellBlocks blocks(grid);
  const TPlaces places(grid, levels, blocks.HasInfinity());
  std::unique_ptr<TPlaceJoiner> byPlace;
  if (places.Usable()) byPlace = std::make_unique<TPlaceJoiner>(places.RowPlaces(), static_cast<int>(levels.size()));
  TContourJoiner joiner({});
  std::unordered_set<TEdgeKey, TEdgeKeyHash> edgesOnLevel;
  for (double level : levels) {
    if (Aborted) break;
    edgesOnLevel.clear();
    if (byPlace) byPlace->StartLevel(level);
    auto emit = [&](const vx::TPoint &a, const vx::TPoint &b, bool onLevel, std::int64_t keyA, std::int64_t keyB) {
      // An edge on the level is a side of two triangles; the second copy would only retrace the first.
      if (onLevel && !edgesOnLevel.insert(TEdgeKey(a, b)).second) return;
      if (byPlace) {
        byPlace->AddLine(a, keyA, b, keyB);
      } else {
        joiner.AddLine(vx::TLine(a, b), level, circular);
      }
    };
    auto mergeAll = [&] { byPlace ? byPlace->MergeAll() : joiner.MergeAll(circular); };
    for (int i = 0; i + 1 < nbX; ++i) {
      if (byPlace) byPlace->StartRow(i);
      for (int block = 0; block < blocks.PerRow(); ++block) {
        const int jEnd = std::min(nbY - 1, (block + 1) * TCellBlocks::Width);
        if (!blocks.MayCross(i, block, level)) {
          counter += jEnd - block * TCellBlocks::Width;
          continue;
        }
        for (int j = block * TCellBlocks::Width; j < jEnd; ++j, ++counter) {
          const double hC = grid.getHeight(i, j), hD = grid.getHeight(i, j + 1);
          const double hE = grid.getHeight(i + 1, j), hF = grid.getHeight(i + 1, j + 1);
          const double min = SmallestOf(SmallestOf(hC, hD), SmallestOf(hE, hF));
          const double max = LargestOf(LargestOf(hC, hD), LargestOf(hE, hF));
          if (std::isnan(min) || !(min <= level && level <= max)) continue;

          const double x0 = i * xStep + xOrigin, x1 = (i + 1) * xStep + xOrigin;
          const double y0 = j * yStep + yOrigin, y1 = (j + 1) * yStep + yOrigin;
          const TCorner C{{x0, y0}, hC, 0}, D{{x0, y1}, hD, 1}, E{{x1, y0}, hE, 2}, F{{x1, y1}, hF, 3};
          double sum = 0;
          int known = 0;
          for (double h : {hC, hD, hE, hF}) {
            if (!std::isnan(h)) sum += h, ++known;
          }
          if (known < 2) continue;
          const TCorner G{{(C.P.X + F.P.X) * 0.5, (C.P.Y + F.P.Y) * 0.5}, sum / known, -1};
          auto cross = [&](const TCorner &a, const TCorner &b) { return vx::Interp(level, a.P, a.H, b.P, b.H); };
          const TCellPlaces at(places, i, j, level, G.H);

          for (const auto &[P1, P2] : {std::pair{C, D}, std::pair{C, E}, std::pair{D, F}, std::pair{E, F}}) {
            if (std::isnan(P1.H) || std::isnan(P2.H)) continue;
            switch (GetSituation(P1.H, P2.H, G.H, level)) {
              case 1: emit(P2.P, G.P, true, at.Corner(P2), at.Centre()); break;
              case 2: emit(P1.P, G.P, true, at.Corner(P1), at.Centre()); break;
              case 3: emit(P1.P, P2.P, true, at.Corner(P1), at.Corner(P2)); break;
              case 4: emit(P1.P, cross(P2, G), false, at.Corner(P1), at.Diagonal(P2)); break;
              case 5: emit(P2.P, cross(P1, G), false, at.Corner(P2), at.Diagonal(P1)); break;
              case 6: emit(G.P, cross(P1, P2), false, at.Centre(), at.Side(P1, P2)); break;
              case 7: emit(cross(P1, G), cross(P2, G), false, at.Diagonal(P1), at.Diagonal(P2)); break;
              case 8: emit(cross(P2, P1), cross(P2, G), false, at.Side(P1, P2), at.Diagonal(P2)); break;
              case 9: emit(cross(P1, P2), cross(P1, G), false, at.Side(P1, P2), at.Diagonal(P1)); break;
              default: break;
            }
          }
        }
      }
      if (progress && total > 0) progress(static_cast<double>(counter * 100 / total));
      if (abort && abort()) {
        Aborted = true;
        break;
      }
      mergeAll();
    }
    if (!Aborted) mergeAll();
  }
  Contours = byPlace ? byPlace->Release() : joiner.Release();
}

void TContoursManager::AddLineToContour(const vx::TLine &line, const double &level, const bool &circular) {
  TContourJoiner joiner(std::move(Contours));
  joiner.AddLine(line, level, circular);
  Contours = joiner.Release();
  ContourCursor = 0;
}

void TContoursManager::MergeAllContourSegments(const bool &circular) {
  TContourJoiner joiner(std::move(Contours));
  joiner.MergeAll(circular);
  Contours = joiner.Release();
  ContourCursor = 0;
}

bool TContoursManager::Merge2ContourSegments(TContour &a, const TContour &b, const bool &circular) {
  return TContourJoiner::Merge(a, b, circular);
}

}  // namespace vx
