#include "geo/Tcontourjoiner.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>

namespace vx {

namespace {

constexpr double Tolerance = 1e-7;
// Cells ten times the tolerance wide; a point looks into the next cell only when it lies near its side.
constexpr double CellsPerUnit = 0.1 / Tolerance;
constexpr double CellMargin = 0.2;  // twice the tolerance, in cells

bool SameLevel(double a, double b) { return std::fabs(a - b) <= Tolerance; }

}  // namespace

TContourJoiner::TCell TContourJoiner::CellOf(const vx::TPoint &p) {
  // Grid points and cell centres fall in the middle of a cell, away from its sides.
  return {std::floor(p.X * CellsPerUnit + 0.5), std::floor(p.Y * CellsPerUnit + 0.5)};
}

TContourJoiner::TContourJoiner(TContourList contours) {
  for (TContour &c : contours) Append(std::move(c));
}

void TContourJoiner::Append(TContour &&contour) {
  FContours.push_back(std::move(contour));
  Registered(static_cast<int>(FContours.size()) - 1);
  Changed(static_cast<int>(FContours.size()) - 1);
}

// Books the contour just put at the end.
void TContourJoiner::Registered(int id) {
  const double level = FContours[id].Level;
  FAlive.push_back(1);
  if (FBlocks.empty() || !(FBlocks.back().Level == level)) FBlocks.push_back({level, id});
  FBlockOf.push_back(static_cast<int>(FBlocks.size()) - 1);
  Index(id);
}

// The changed contour must be looked at, and so must every contour before it, in whose run it lies, whose
// ends it now meets.
void TContourJoiner::Changed(int id) {
  FPending.Insert(id);
  const TContour &c = FContours[id];
  if (c.Vertices.empty()) return;
  ChangedAt(id, c.Vertices.front());
  ChangedAt(id, c.Vertices.back());
}

// The same for one end that moved: a contour before it that met the end that stayed is waiting already,
// or it would have taken this one.
void TContourJoiner::ChangedAt(int id, const vx::TPoint &end) {
  FScratch.clear();
  CollectNear(end, FContours[id].Level, FScratch);
  FlagMeeting(id, end, FScratch);
}

// near: the contours with an end near this one.
void TContourJoiner::FlagMeeting(int id, const vx::TPoint &end, const std::vector<int> &near) {
  FPending.Insert(id);
  const TContour &c = FContours[id];
  for (int p : near)
    if (p < id && id < RunEnd(p) && MergeCase(FContours[p], c, FCircular) != TMeeting::None) FPending.Insert(p);
  if (FCircular && end.Y == 0) {
    for (int p : FOnAxis) {
      if (p >= id) break;
      if (id < RunEnd(p)) FPending.Insert(p);
    }
  }
}

// near: the contours of a level within the tolerance of the given one with an end near this one. They serve
// when the contour has that level exactly; a contour of a level just beside it has neighbours of its own.
void TContourJoiner::FlagMeetingNear(int id, const vx::TPoint &end, double level, const std::vector<int> &near) {
  if (std::bit_cast<std::uint64_t>(FContours[id].Level) == std::bit_cast<std::uint64_t>(level)) {
    FlagMeeting(id, end, near);
  } else {
    ChangedAt(id, end);
  }
}

// Which ends meet depends on the flag: when it changes, every contour is looked at again.
void TContourJoiner::UseCircular(bool circular) {
  if (FCircularKnown && FCircular == circular) return;
  if (FCircularKnown) {
    for (std::size_t id = 0; id < FContours.size(); ++id)
      if (FAlive[id]) FPending.Insert(static_cast<int>(id));
  }
  FCircular = circular;
  FCircularKnown = true;
}

// Levels are compared bit for bit, so that even a NaN level has one table.
TContourEnds &TContourJoiner::EndsOf(double level) {
  const auto bits = std::bit_cast<std::uint64_t>(level);
  for (auto it = FEnds.rbegin(); it != FEnds.rend(); ++it)
    if (std::bit_cast<std::uint64_t>(it->first) == bits) return *it->second;
  FEnds.emplace_back(level, std::make_unique<TContourEnds>());
  FNearKnown = false;
  return *FEnds.back().second;
}

// Only contours of a level within the tolerance can take a segment or meet a contour in its run.
const std::vector<TContourEnds *> &TContourJoiner::EndsNear(double level) {
  if (FNearKnown && std::bit_cast<std::uint64_t>(FNearLevel) == std::bit_cast<std::uint64_t>(level))
    return FNearEnds;
  FNearEnds.clear();
  for (const auto &[l, ends] : FEnds)
    if (SameLevel(l, level)) FNearEnds.push_back(ends.get());
  FNearLevel = level;
  FNearKnown = true;
  return FNearEnds;
}

void TContourJoiner::IndexEnd(int id, const vx::TPoint &end) { EndsOf(FContours[id].Level).Add(CellOf(end), id); }

// Takes away one mention: both ends of a contour may lie in the same cell.
void TContourJoiner::UnindexEnd(int id, const vx::TPoint &end) {
  EndsOf(FContours[id].Level).Remove(CellOf(end), id);
}

void TContourJoiner::UpdateOnAxis(int id) {
  const auto &v = FContours[id].Vertices;
  if (!v.empty() && (v.front().Y == 0 || v.back().Y == 0)) {
    FOnAxis.insert(id);
  } else {
    FOnAxis.erase(id);
  }
}

void TContourJoiner::Index(int id) {
  const TContour &c = FContours[id];
  if (c.Vertices.empty()) {
    FEmpty.insert(id);
    return;
  }
  IndexEnd(id, c.Vertices.front());
  IndexEnd(id, c.Vertices.back());
  UpdateOnAxis(id);
}

void TContourJoiner::Unindex(int id) {
  const TContour &c = FContours[id];
  if (c.Vertices.empty()) {
    FEmpty.erase(id);
    return;
  }
  UnindexEnd(id, c.Vertices.front());
  UnindexEnd(id, c.Vertices.back());
  FOnAxis.erase(id);
}

void TContourJoiner::CollectNear(const vx::TPoint &p, double level, std::vector<int> &ids) {
  const std::vector<TContourEnds *> &tables = EndsNear(level);
  if (tables.empty()) return;
  const TCell centre = CellOf(p);
  const double fx = p.X * CellsPerUnit + 0.5 - centre.X, fy = p.Y * CellsPerUnit + 0.5 - centre.Y;
  const double xs[] = {centre.X, fx < CellMargin ? centre.X - 1 : fx > 1 - CellMargin ? centre.X + 1 : centre.X};
  const double ys[] = {centre.Y, fy < CellMargin ? centre.Y - 1 : fy > 1 - CellMargin ? centre.Y + 1 : centre.Y};
  for (int a = 0; a < 2; ++a) {
    if (a == 1 && xs[1] == xs[0]) break;
    for (int b = 0; b < 2; ++b) {
      if (b == 1 && ys[1] == ys[0]) break;
      for (const TContourEnds *ends : tables) ends->AppendTo({xs[a], ys[b]}, ids);
    }
  }
}

void TContourJoiner::AddLine(const vx::TLine &line, double level, bool circular) {
  UseCircular(circular);
  vx::TLine segment(line);
  if (circular) {
    if (segment.P1.X >= 360) segment.P1.X -= 360;
    if (segment.P2.X >= 360) segment.P2.X -= 360;
  }
  const bool hasNaN = std::isnan(segment.P1.X) || std::isnan(segment.P1.Y) || std::isnan(segment.P2.X) ||
                      std::isnan(segment.P2.Y);
  if (!hasNaN) {
    // Only a contour with an end on one of the segment's ends can take it, or an empty one. What lies
    // near each end serves again to find the contours the changed one comes to meet.
    FNear1.clear();
    FNear2.clear();
    CollectNear(segment.P1, level, FNear1);
    CollectNear(segment.P2, level, FNear2);
    std::vector<int> &candidates = FCandidates;
    candidates.assign(FNear1.begin(), FNear1.end());
    candidates.insert(candidates.end(), FNear2.begin(), FNear2.end());
    for (int id : FEmpty) {
      if (SameLevel(FContours[id].Level, level)) {
        candidates.push_back(id);
        break;
      }
    }
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    for (int id : candidates) {
      TContour &c = FContours[id];
      if (!SameLevel(c.Level, level)) continue;
      if (c.Vertices.empty()) {
        if (!c.AddLine(segment)) continue;
        FEmpty.erase(id);
        Index(id);
        FlagMeetingNear(id, segment.P1, level, FNear1);
        FlagMeetingNear(id, segment.P2, level, FNear2);
        return;
      }
      const vx::TPoint front = c.Vertices.front(), back = c.Vertices.back();
      const TContour::TJoinedEnd joined = c.AddLineAtEnd(segment);
      if (joined == TContour::jeNone) continue;
      const bool atFront = joined == TContour::jeFront;
      UnindexEnd(id, atFront ? front : back);
      const vx::TPoint &moved = atFront ? c.Vertices.front() : c.Vertices.back();
      IndexEnd(id, moved);
      UpdateOnAxis(id);
      // The vertex added is one of the segment's ends exactly as given.
      const bool movedIsP1 = moved.X == segment.P1.X && moved.Y == segment.P1.Y;
      FlagMeetingNear(id, moved, level, movedIsP1 ? FNear1 : FNear2);
      return;
    }
    // An edge lying on the level comes once from each cell or triangle beside it; a second copy would
    // start a contour that the joining folds back onto the first.
    for (int id : candidates) {
      if (SameLevel(FContours[id].Level, level) && RepeatsEndEdge(FContours[id], segment)) return;
    }
  }
  // Made in place: moving a contour costs an allocation.
  const int id = static_cast<int>(FContours.size());
  TContour &made = FContours.emplace_back(level);
  made.Vertices.UseArena(FArena.get());
  made.AddLine(segment);  // refused when it holds a NaN: the contour stays empty
  Registered(id);
  if (hasNaN) {
    FPending.Insert(id);
  } else {
    FlagMeeting(id, segment.P1, FNear1);
    FlagMeeting(id, segment.P2, FNear2);
  }
}

int TContourJoiner::RunEnd(int id) const {
  const double level = FContours[id].Level;
  for (std::size_t b = FBlockOf[id] + 1; b < FBlocks.size(); ++b)
    if (!SameLevel(FBlocks[b].Level, level)) return FBlocks[b].Start;
  return static_cast<int>(FContours.size());
}

int TContourJoiner::FindMergeCandidate(int p) {
  const TContour &a = FContours[p];
  const int end = RunEnd(p);
  FMeeting.clear();
  CollectNear(a.Vertices.front(), a.Level, FMeeting);
  CollectNear(a.Vertices.back(), a.Level, FMeeting);
  int best = INT_MAX;
  for (int q : FMeeting)
    if (q > p && q < end && q < best && MergeCase(a, FContours[q], FCircular) != TMeeting::None) best = q;
  // Through the centre of a circular grid every end at y = 0 meets every other.
  if (FCircular && (a.Vertices.front().Y == 0 || a.Vertices.back().Y == 0)) {
    auto it = FOnAxis.upper_bound(p);
    if (it != FOnAxis.end() && *it < end && *it < best) best = *it;
  }
  return best == INT_MAX ? -1 : best;
}

void TContourJoiner::MergeAll(bool circular) {
  UseCircular(circular);
  JoinWaiting(FCircular);
}

TContourList TContourJoiner::Release() {
  TContourList result = TakeAlive();
  *this = TContourJoiner({});
  return result;
}

}  // namespace vx
