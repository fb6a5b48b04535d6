// Tracing and joining members of the contour manager: every grid cell is split into four triangles
// around its centre, and the piece of iso-line crossing each triangle goes to the contours of its level.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_set>

#include "geo/Interp.h"
#include "geo/Tcellblocks.h"
#include "geo/Tcontourplaces.h"
#include "geo/Tcontourjoiner.h"
#include "geo/Tplacejoiner.h"
#include "geo/Tcontoursmanager.h"

namespace vx {

namespace {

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

// Where a height lies against the level.
enum TSide { sBelow, sAbove, sOn };  // on: NaN too

TSide SideOf(double h, double level) { return h < level ? sBelow : h > level ? sAbove : sOn; }

// The situation of a triangle from the sides of its two corners and its centre.
constexpr int SituationOf(TSide s1, TSide s2, TSide sG) {
  int below = 0, above = 0, on = 0;
  for (TSide s : {s1, s2, sG}) (s == sBelow ? below : s == sAbove ? above : on)++;
  if (below == 3 || above == 3 || on == 3) return 0;
  if (on == 1 && (above == 2 || below == 2)) return 0;  // the level only touches a vertex
  if (on == 2) return s1 != sOn ? 1 : s2 != sOn ? 2 : 3;
  if (on == 1) return s1 == sOn ? 4 : s2 == sOn ? 5 : 6;
  if (s1 == s2) return 7;
  if (s1 == sG) return 8;
  return 9;
}

// Every situation, looked up by 9 * side 1 + 3 * side 2 + centre side: the tracing asks for four a cell.
constexpr std::array<int, 27> Situations = [] {
  std::array<int, 27> table{};
  for (int k = 0; k < 27; ++k) table[k] = SituationOf(TSide(k / 9), TSide(k / 3 % 3), TSide(k % 3));
  return table;
}();

// A point the tracing makes, with the name of its place for the joining.
struct TTracedPoint {
  vx::TPoint P;
  std::int64_t Place;
};

}  // namespace

int TContoursManager::GetSituation(double h1, double h2, double hG, double level) const {
  return Situations[9 * SideOf(h1, level) + 3 * SideOf(h2, level) + SideOf(hG, level)];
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
  const TContourPlaces places(grid, levels, blocks.HasInfinity());
  std::unique_ptr<TPlaceJoiner> byPlace;
  if (places.Usable()) byPlace = std::make_unique<TPlaceJoiner>(places.RowShift(), static_cast<int>(levels.size()));
  TContourJoiner joiner({});
  std::unordered_set<TEdgeKey, TEdgeKeyHash> edgesOnLevel;
  for (double level : levels) {
    if (Aborted) break;
    edgesOnLevel.clear();
    if (byPlace) byPlace->StartLevel(level);
    auto emit = [&](const TTracedPoint &a, const TTracedPoint &b, bool onLevel) {
      // An edge on the level is a side of two triangles; the second copy would only retrace the first.
      if (onLevel && !edgesOnLevel.insert(TEdgeKey(a.P, b.P)).second) return;
      if (byPlace) {
        byPlace->AddLine(a.P, a.Place, b.P, b.Place);
      } else {
        joiner.AddLine(vx::TLine(a.P, b.P), level, circular);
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
          const TTriangleCorner C{{x0, y0}, hC, 0}, D{{x0, y1}, hD, 1}, E{{x1, y0}, hE, 2}, F{{x1, y1}, hF, 3};
          const int sides[4] = {SideOf(hC, level), SideOf(hD, level), SideOf(hE, level), SideOf(hF, level)};
          double sum = 0;
          int known = 0;
          for (double h : {hC, hD, hE, hF}) {
            if (!std::isnan(h)) sum += h, ++known;
          }
          if (known < 2) continue;
          const TTriangleCorner G{{(C.P.X + F.P.X) * 0.5, (C.P.Y + F.P.Y) * 0.5}, sum / known, -1};
          const TCellPlaces at(places, i, j, level, G.H);
          const int centreSide = SideOf(G.H, level);
          auto corner = [&](const TTriangleCorner &k) { return TTracedPoint{k.P, at.Corner(k)}; };
          const TTracedPoint centre{G.P, at.Centre()};
          // Where the level crosses the side from a to b; the two cells beside a side pass it the same way.
          auto side = [&](const TTriangleCorner &a, const TTriangleCorner &b, const TTriangleCorner &from,
                          const TTriangleCorner &to) {
            return TTracedPoint{vx::Interp(level, from.P, from.H, to.P, to.H), at.Side(a, b)};
          };
          // Both triangles beside a half-diagonal cross it at the same point: made once.
          TTracedPoint towardCentre[4];
          unsigned made = 0;
          auto diagonal = [&](const TTriangleCorner &k) -> const TTracedPoint & {
            if (!(made & 1u << k.Index)) {
              towardCentre[k.Index] = {vx::Interp(level, k.P, k.H, G.P, G.H), at.Diagonal(k)};
              made |= 1u << k.Index;
            }
            return towardCentre[k.Index];
          };

          for (const auto &[P1, P2] : {std::pair{C, D}, std::pair{C, E}, std::pair{D, F}, std::pair{E, F}}) {
            if (std::isnan(P1.H) || std::isnan(P2.H)) continue;
            switch (Situations[9 * sides[P1.Index] + 3 * sides[P2.Index] + centreSide]) {
              case 1: emit(corner(P2), centre, true); break;
              case 2: emit(corner(P1), centre, true); break;
              case 3: emit(corner(P1), corner(P2), true); break;
              case 4: emit(corner(P1), diagonal(P2), false); break;
              case 5: emit(corner(P2), diagonal(P1), false); break;
              case 6: emit(centre, side(P1, P2, P1, P2), false); break;
              case 7: emit(diagonal(P1), diagonal(P2), false); break;
              case 8: emit(side(P1, P2, P2, P1), diagonal(P2), false); break;
              case 9: emit(side(P1, P2, P1, P2), diagonal(P1), false); break;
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
