#include "geo/Tcontourjoiner.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

namespace vx {

namespace {

constexpr double Tolerance = 1e-7;
// Cells twice the tolerance wide: two points that are equal within it lie in the same or next cells.
constexpr double CellsPerUnit = 0.5 / Tolerance;

bool SameLevel(double a, double b) { return std::fabs(a - b) <= Tolerance; }

}  // namespace

std::size_t TContourJoiner::TCellHash::operator()(const TCell &c) const {
  const std::size_t hx = std::hash<double>()(c.X), hy = std::hash<double>()(c.Y);
  return hx ^ (hy + 0x9e3779b97f4a7c15ULL + (hx << 6) + (hx >> 2));
}

TContourJoiner::TCell TContourJoiner::CellOf(const vx::TPoint &p) {
  return {std::floor(p.X * CellsPerUnit), std::floor(p.Y * CellsPerUnit)};
}

TContourJoiner::TContourJoiner(std::vector<TContour> contours) {
  for (TContour &c : contours) Append(std::move(c));
}

void TContourJoiner::Append(TContour contour) {
  const int id = static_cast<int>(FContours.size());
  const double level = contour.Level;
  FContours.push_back(std::move(contour));
  FAlive.push_back(1);
  if (FBlocks.empty() || !(FBlocks.back().Level == level)) {
    if (!FBlocks.empty() && SameLevel(FBlocks.back().Level, level)) FNearLevels = true;
    FBlocks.push_back({level, id, true});
  }
  FBlocks.back().Dirty = true;
  FBlockOf.push_back(static_cast<int>(FBlocks.size()) - 1);
  Index(id);
}

void TContourJoiner::Index(int id) {
  const TContour &c = FContours[id];
  if (c.Vertices.empty()) {
    FEmpty.insert(id);
    return;
  }
  const vx::TPoint &front = c.Vertices.front(), &back = c.Vertices.back();
  FEnds[CellOf(front)].push_back(id);
  FEnds[CellOf(back)].push_back(id);
  if (front.Y == 0 || back.Y == 0) FOnAxis.insert(id);
}

void TContourJoiner::Unindex(int id) {
  const TContour &c = FContours[id];
  if (c.Vertices.empty()) {
    FEmpty.erase(id);
    return;
  }
  for (const vx::TPoint *end : {&c.Vertices.front(), &c.Vertices.back()}) {
    auto cell = FEnds.find(CellOf(*end));
    if (cell == FEnds.end()) continue;
    std::vector<int> &ids = cell->second;
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    if (ids.empty()) FEnds.erase(cell);
  }
  FOnAxis.erase(id);
}

void TContourJoiner::CollectNear(const vx::TPoint &p, std::vector<int> &ids) const {
  const TCell centre = CellOf(p);
  for (double dx = -1; dx <= 1; ++dx) {
    for (double dy = -1; dy <= 1; ++dy) {
      auto cell = FEnds.find({centre.X + dx, centre.Y + dy});
      if (cell != FEnds.end()) ids.insert(ids.end(), cell->second.begin(), cell->second.end());
    }
  }
}

bool TContourJoiner::RepeatsEndEdge(const TContour &c, const vx::TLine &line) const {
  const auto &v = c.Vertices;
  if (v.size() < 2) return false;
  return vx::TLine(v[0], v[1]) == line || vx::TLine(v[v.size() - 2], v.back()) == line;
}

void TContourJoiner::AddLine(const vx::TLine &line, double level, bool circular) {
  vx::TLine segment(line);
  if (circular) {
    if (segment.P1.X >= 360) segment.P1.X -= 360;
    if (segment.P2.X >= 360) segment.P2.X -= 360;
  }
  const bool hasNaN = std::isnan(segment.P1.X) || std::isnan(segment.P1.Y) || std::isnan(segment.P2.X) ||
                      std::isnan(segment.P2.Y);
  std::vector<int> candidates;
  if (!hasNaN) {
    // Only a contour with an end on one of the segment's ends can take it, or an empty one.
    CollectNear(segment.P1, candidates);
    CollectNear(segment.P2, candidates);
    for (int id : FEmpty) {
      if (SameLevel(FContours[id].Level, level)) {
        candidates.push_back(id);
        break;
      }
    }
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    for (int id : candidates) {
      if (!SameLevel(FContours[id].Level, level)) continue;
      Unindex(id);
      const bool taken = FContours[id].AddLine(segment);
      Index(id);
      if (taken) {
        FBlocks[FBlockOf[id]].Dirty = true;
        return;
      }
    }
    // An edge lying on the level comes once from each cell or triangle beside it; a second copy would
    // start a contour that the joining folds back onto the first.
    for (int id : candidates) {
      if (SameLevel(FContours[id].Level, level) && RepeatsEndEdge(FContours[id], segment)) return;
    }
  }
  TContour contour(level);
  contour.AddLine(segment);  // refused when it holds a NaN: the contour stays empty
  Append(std::move(contour));
}

int TContourJoiner::RunEnd(int id) const {
  const double level = FContours[id].Level;
  for (std::size_t b = FBlockOf[id] + 1; b < FBlocks.size(); ++b)
    if (!SameLevel(FBlocks[b].Level, level)) return FBlocks[b].Start;
  return static_cast<int>(FContours.size());
}

int TContourJoiner::FindMergeCandidate(int p, bool circular, std::vector<int> &scratch) const {
  const TContour &a = FContours[p];
  const int end = RunEnd(p);
  scratch.clear();
  CollectNear(a.Vertices.front(), scratch);
  CollectNear(a.Vertices.back(), scratch);
  int best = INT_MAX;
  for (int q : scratch)
    if (q > p && q < end && q < best && MergeCase(a, FContours[q], circular) != 0) best = q;
  // Through the centre of a circular grid every end at y = 0 meets every other.
  if (circular && (a.Vertices.front().Y == 0 || a.Vertices.back().Y == 0)) {
    auto it = FOnAxis.upper_bound(p);
    if (it != FOnAxis.end() && *it < end && *it < best) best = *it;
  }
  return best == INT_MAX ? -1 : best;
}

void TContourJoiner::MergeAll(bool circular) {
  std::vector<int> scratch;
  for (std::size_t b = 0; b < FBlocks.size(); ++b) {
    // A level that found nothing to join and has not changed since would find nothing again.
    if (!FNearLevels && !FBlocks[b].Dirty) continue;
    const int end = b + 1 < FBlocks.size() ? FBlocks[b + 1].Start : static_cast<int>(FContours.size());
    bool merged = false;
    for (int p = FBlocks[b].Start; p < end; ++p) {
      if (!FAlive[p] || FContours[p].Vertices.empty()) continue;
      for (int q; (q = FindMergeCandidate(p, circular, scratch)) >= 0;) {
        Unindex(p);
        Unindex(q);
        Merge(FContours[p], FContours[q], circular);
        FAlive[q] = 0;
        Index(p);
        merged = true;
      }
    }
    FBlocks[b].Dirty = merged;
  }
}

std::vector<TContour> TContourJoiner::Release() {
  std::vector<TContour> result;
  for (std::size_t id = 0; id < FContours.size(); ++id)
    if (FAlive[id]) result.push_back(std::move(FContours[id]));
  *this = TContourJoiner({});
  return result;
}

int TContourJoiner::MergeCase(const TContour &a, const TContour &b, bool circular) {
  if (a.Vertices.empty() || b.Vertices.empty()) return 0;
  const vx::TPoint &af = a.Vertices.front(), &al = a.Vertices.back();
  const vx::TPoint &bf = b.Vertices.front(), &bl = b.Vertices.back();
  if (af == bf) return 1;
  if (af == bl) return 2;
  if (al == bf) return 3;
  if (al == bl) return 4;
  if (circular) {
    if (af.Y == 0 && bf.Y == 0) return 1;
    if (af.Y == 0 && bl.Y == 0) return 2;
    if (al.Y == 0 && bf.Y == 0) return 3;
    if (al.Y == 0 && bl.Y == 0) return 4;
  }
  return 0;
}

// The vertex of b where the two meet is not copied:
// 1 first-first: a becomes b reversed, then the rest of a;  2 first-last: b, then the rest of a;
// 3 last-first: a, then b after its first vertex;            4 last-last: a, then b reversed after its last.
bool TContourJoiner::Merge(TContour &a, const TContour &b, bool circular) {
  if (&a == &b) return Merge(a, TContour(b), circular);
  const int n = static_cast<int>(b.Vertices.size());
  const auto &v = b.Vertices;
  switch (MergeCase(a, b, circular)) {
    case 1:
      for (int k = 1; k < n; ++k) a.Vertices.push_front(v[k]);
      return true;
    case 2:
      for (int k = n - 2; k >= 0; --k) a.Vertices.push_front(v[k]);
      return true;
    case 3:
      for (int k = 1; k < n; ++k) a.Vertices.push_back(v[k]);
      return true;
    case 4:
      for (int k = n - 2; k >= 0; --k) a.Vertices.push_back(v[k]);
      return true;
    default:
      return false;
  }
}

}  // namespace vx
