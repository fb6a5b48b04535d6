// The contour tracing and joining written as plain walks: every cell at every level, every segment offered
// to every contour in order, every contour joined with every later one. Slow, and what the fast code must
// reproduce exactly.
#pragma once

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "geo/Interp.h"
#include "geo/Tcontourjoiner.h"
#include "geo/Tcontoursmanager.h"
#include "geo/Tgridclass.h"

namespace contourtest {

// Levels closer than 1e-7 count as one level, so rounding in the level arithmetic cannot split a
// contour in two.
inline bool SameLevel(double a, double b) { return std::fabs(a - b) <= 1e-7; }

// True when the segment equals the contour's first or last edge; a contour of fewer than two
// points has no edge to repeat.
inline bool RepeatsEndEdge(const vx::TContour &c, const vx::TLine &s) {
  const int n = c.GetPointCount();
  return n >= 2 && (vx::TLine(*c.GetPoint(0), *c.GetPoint(1)) == s ||
                    vx::TLine(*c.GetPoint(n - 2), *c.GetPoint(n - 1)) == s);
}

// Collects segments into contours in arrival order; AddLine places one segment and MergeAll joins
// contours that have grown to meet.
struct TWalkingJoiner {
  std::vector<vx::TContour> Contours;

  // Each segment goes to the first same-level contour that accepts it. It is dropped if it only
  // repeats an end edge, and otherwise starts a new contour.
  void AddLine(vx::TLine s, double level, bool circular) {
    if (circular) {
      // On circular grids an x of 365 becomes 5; only one turn is taken off.
      if (s.P1.X >= 360) s.P1.X -= 360;
      if (s.P2.X >= 360) s.P2.X -= 360;
    }
    for (vx::TContour &c : Contours)
      if (SameLevel(c.Level, level) && c.AddLine(s)) return;
    for (const vx::TContour &c : Contours)
      if (SameLevel(c.Level, level) && RepeatsEndEdge(c, s)) return;
    Contours.emplace_back(level);
    Contours.back().AddLine(s);
  }

  // Contours of one level are appended together, because WalkingTrace handles one level at a time,
  // so scanning later entries can stop at the first entry of another level.
  void MergeAll(bool circular) {
    for (std::size_t p = 0; p < Contours.size(); ++p) {
      if (Contours[p].GetPointCount() == 0) continue;
      for (std::size_t q = p + 1; q < Contours.size() && SameLevel(Contours[q].Level, Contours[p].Level);) {
        if (Contours[q].GetPointCount() > 0 && vx::TContourJoiner::Merge(Contours[p], Contours[q], circular)) {
          Contours.erase(Contours.begin() + q);
          // After an erase the scan restarts just past p, because the grown contour may now meet
          // one it passed over earlier.
          q = p + 1;
        } else {
          ++q;
        }
      }
    }
  }
};

// Every cell split into four triangles around its centre, at every level, row by row, joining after each
// row; an edge lying on the level is traced once.
inline std::vector<vx::TContour> WalkingTrace(const vx::TGrid &grid, const std::set<double> &levels) {
  // One cell corner: its position and its height.
  struct TCorner {
    vx::TPoint P;
    double H;
  };
  const vx::TContoursManager situation;
  const bool circular = grid.getIsCircular();
  TWalkingJoiner joiner;
  for (double level : levels) {
    // Segments already emitted for this level that lie on the level itself; shared cell edges
    // would otherwise be traced twice.
    std::vector<std::pair<vx::TPoint, vx::TPoint>> onLevel;
    auto emit = [&](const vx::TPoint &a, const vx::TPoint &b, bool isOnLevel) {
      if (isOnLevel) {
        // A match in either direction counts as the same edge.
        for (const auto &[p, q] : onLevel)
          if ((p.X == a.X && p.Y == a.Y && q.X == b.X && q.Y == b.Y) ||
              (p.X == b.X && p.Y == b.Y && q.X == a.X && q.Y == a.Y))
            return;
        onLevel.emplace_back(a, b);
      }
      joiner.AddLine(vx::TLine(a, b), level, circular);
    };
    for (int i = 0; i + 1 < grid.getnbX(); ++i) {
      for (int j = 0; j + 1 < grid.getnbY(); ++j) {
        const double hC = grid.getHeight(i, j), hD = grid.getHeight(i, j + 1);
        const double hE = grid.getHeight(i + 1, j), hF = grid.getHeight(i + 1, j + 1);
        using M = vx::TContoursManager;
        const double min = M::SmallestOf(M::SmallestOf(hC, hD), M::SmallestOf(hE, hF));
        const double max = M::LargestOf(M::LargestOf(hC, hD), M::LargestOf(hE, hF));
        // The cell is skipped when the level lies outside its corner heights or when the smallest
        // height is NaN.
        if (std::isnan(min) || !(min <= level && level <= max)) continue;
        const double x0 = i * grid.getstepX() + grid.getoriginX(), x1 = (i + 1) * grid.getstepX() + grid.getoriginX();
        const double y0 = j * grid.getstepY() + grid.getoriginY(), y1 = (j + 1) * grid.getstepY() + grid.getoriginY();
        const TCorner C{{x0, y0}, hC}, D{{x0, y1}, hD}, E{{x1, y0}, hE}, F{{x1, y1}, hF};
        double sum = 0;
        int known = 0;
        // The centre height is the mean of the known corners, for example 1, 2, NaN and 3 give 2;
        // with fewer than two known corners there is no triangle to trace.
        for (double h : {hC, hD, hE, hF})
          if (!std::isnan(h)) sum += h, ++known;
        if (known < 2) continue;
        // G is the midpoint of corners C and F, which is the cell's centre.
        const TCorner G{{(C.P.X + F.P.X) * 0.5, (C.P.Y + F.P.Y) * 0.5}, sum / known};
        auto cross = [&](const TCorner &a, const TCorner &b) { return vx::Interp(level, a.P, a.H, b.P, b.H); };
        // Each pair is one cell edge, which forms a triangle with G: C-D at x0, C-E at y0, D-F at
        // y1 and E-F at x1.
        for (const auto &[P1, P2] : {std::pair{C, D}, std::pair{C, E}, std::pair{D, F}, std::pair{E, F}}) {
          if (std::isnan(P1.H) || std::isnan(P2.H)) continue;
          // Cases 1 to 3 join existing points and are flagged as lying on the level, so they pass
          // through the duplicate check. The other cases use points interpolated where the level
          // crosses an edge.
          switch (situation.GetSituation(P1.H, P2.H, G.H, level)) {
            case 1: emit(P2.P, G.P, true); break;
            case 2: emit(P1.P, G.P, true); break;
            case 3: emit(P1.P, P2.P, true); break;
            case 4: emit(P1.P, cross(P2, G), false); break;
            case 5: emit(P2.P, cross(P1, G), false); break;
            case 6: emit(G.P, cross(P1, P2), false); break;
            case 7: emit(cross(P1, G), cross(P2, G), false); break;
            case 8: emit(cross(P2, P1), cross(P2, G), false); break;
            case 9: emit(cross(P1, P2), cross(P1, G), false); break;
            default: break;
          }
        }
      }
      // Joining after each column of cells keeps the contour list short while the trace runs.
      joiner.MergeAll(circular);
    }
    joiner.MergeAll(circular);
  }
  // The joined contours are moved out, since the joiner is local.
  return std::move(joiner.Contours);
}

}  // namespace contourtest
