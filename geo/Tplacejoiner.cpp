/*
 * Books contour ends by place so that a segment arriving at a place finds the contours already
 * ending there. AddLine extends one of them or starts a contour, and FlagMeeting puts the earlier
 * of two meeting contours on FPending for MergeAll's pass. StartLevel and StartRow must bracket
 * the segments, since they move rows of places from the two arrays into FLeft.
 */
#include "geo/Tplacejoiner.h"

#include <algorithm>
#include <climits>


namespace vx {

// Each place gets two slots and one overflow flag; rowShift 4 gives 16 places and 32 slots.
TPlaceJoiner::TPlaceJoiner(int rowShift, int levelCount)
    : FRowShift(rowShift), FRowPlaces(std::int64_t(1) << rowShift), FLevelCount(levelCount) {
  for (TRow &row : FRows) {
    row.Slots.assign(std::size_t(2 * FRowPlaces), -1);
    row.Overflowed.assign(std::size_t(FRowPlaces), 0);
  }
}

// Row parity picks the array, which answers only when it holds the key's row at the current level.
// Otherwise the FLeft cell is key * FLevelCount + ordinal: with rowShift 4, key 37 is row 2,
// offset 5; with three levels and ordinal 1 its cell is 112.
TPlaceJoiner::TPlace TPlaceJoiner::Where(std::int64_t key, int ordinal) {
  if (ordinal == FOrdinal) {
    TRow &row = FRows[(key >> FRowShift) & 1];
    if (row.Index == key >> FRowShift) return {&row, key & (FRowPlaces - 1), {}};
  }
  return {nullptr, 0, {static_cast<double>(key * FLevelCount + ordinal), 0.0}};
}

void TPlaceJoiner::AddEnd(std::int64_t key, int ordinal, int id) {
  const TPlace at = Where(key, ordinal);
  if (!at.Row) return FLeft.Add(at.Left, id);
  int *slots = &at.Row->Slots[2 * at.Offset];
  at.Row->Touched.push_back(static_cast<int>(at.Offset));
  if (slots[0] < 0) {
    slots[0] = id;
  } else if (slots[1] < 0) {
    slots[1] = id;
  } else {
    at.Row->Overflowed[at.Offset] = 1;
    FLeft.Add({static_cast<double>(key * FLevelCount + ordinal), 0.0}, id);
  }
}

void TPlaceJoiner::RemoveEnd(std::int64_t key, int ordinal, int id) {
  const TPlace at = Where(key, ordinal);
  if (!at.Row) return FLeft.Remove(at.Left, id);
  int *slots = &at.Row->Slots[2 * at.Offset];
  if (slots[0] == id) {
    slots[0] = -1;
  } else if (slots[1] == id) {
    slots[1] = -1;
  } else if (at.Row->Overflowed[at.Offset]) {
    FLeft.Remove({static_cast<double>(key * FLevelCount + ordinal), 0.0}, id);
  }
}

void TPlaceJoiner::CollectEnds(std::int64_t key, int ordinal, std::vector<int> &ids) {
  const TPlace at = Where(key, ordinal);
  if (!at.Row) return FLeft.AppendTo(at.Left, ids);
  const int *slots = &at.Row->Slots[2 * at.Offset];
  if (slots[0] >= 0) ids.push_back(slots[0]);
  if (slots[1] >= 0) ids.push_back(slots[1]);
  if (at.Row->Overflowed[at.Offset]) FLeft.AppendTo({static_cast<double>(key * FLevelCount + ordinal), 0.0}, ids);
}

// A place with the end of one contour, or both ends of one, never meets another contour: only those where
// two contours wait to be joined are kept.
void TPlaceJoiner::LeaveRow(TRow &row) {
  if (row.Index < 0) return;
  for (int offset : row.Touched) {
    int *slots = &row.Slots[2 * std::size_t(offset)];
    // Both slots holding one id are a contour whose two ends share the place, so it meets no other
    // contour there.
    const bool meeting = row.Overflowed[offset] || (slots[0] >= 0 && slots[1] >= 0 && slots[0] != slots[1]);
    if (meeting) {
      // row.Index * FRowPlaces + offset rebuilds the key, so this cell matches what Where gives
      // once the row is gone.
      const TContourEnds::TCell cell{static_cast<double>((row.Index * FRowPlaces + offset) * FLevelCount + FOrdinal),
                                     0.0};
      for (int k = 0; k < 2; ++k)
        if (slots[k] >= 0) FLeft.Add(cell, slots[k]);
    }
    slots[0] = slots[1] = -1;
    row.Overflowed[offset] = 0;
  }
  row.Touched.clear();
  row.Index = -1;
}

// Both rows are left because their places belong to the old ordinal, which Where never matches
// again.
void TPlaceJoiner::StartLevel(double level) {
  LeaveRow(FRows[0]);
  LeaveRow(FRows[1]);
  ++FOrdinal;
  FLevel = level;
}

void TPlaceJoiner::StartRow(int i) {
  TRow &current = FRows[i & 1], &next = FRows[(i + 1) & 1];
  if (next.Index != i + 1) LeaveRow(next);  // it holds row i - 1, left behind for good
  next.Index = i + 1;
  current.Index = i;
}

void TPlaceJoiner::Index(int id) {
  AddEnd(FEnds[id].Front, FEnds[id].Ordinal, id);
  AddEnd(FEnds[id].Back, FEnds[id].Ordinal, id);
}

void TPlaceJoiner::Unindex(int id) {
  RemoveEnd(FEnds[id].Front, FEnds[id].Ordinal, id);
  RemoveEnd(FEnds[id].Back, FEnds[id].Ordinal, id);
}

// near: the contours with an end at the place of an end of id that has just come or moved. Of two
// contours that meet, the first in order waits to be joined; a contour that meets nothing after it would
// find nothing to join when its turn came.
void TPlaceJoiner::FlagMeeting(int id, const std::vector<int> &near) {
  for (int p : near) {
    if (p == id || MergeCase(FContours[p], FContours[id], false) == TMeeting::None) continue;
    FPending.Insert(std::min(p, id));
  }
}

void TPlaceJoiner::Changed(int id) {
  for (std::int64_t key : {FEnds[id].Front, FEnds[id].Back}) {
    FScratch.clear();
    CollectEnds(key, FEnds[id].Ordinal, FScratch);
    FlagMeeting(id, FScratch);
  }
}

void TPlaceJoiner::AddLine(const vx::TPoint &p1, std::int64_t key1, const vx::TPoint &p2, std::int64_t key2) {
  const vx::TLine segment(p1, p2);
  FNear1.clear();
  FNear2.clear();
  CollectEnds(key1, FOrdinal, FNear1);
  CollectEnds(key2, FOrdinal, FNear2);
  std::vector<int> &candidates = FCandidates;
  // Merged and deduplicated so that a contour with ends at both points is tried once, lowest id
  // first.
  candidates.assign(FNear1.begin(), FNear1.end());
  candidates.insert(candidates.end(), FNear2.begin(), FNear2.end());
  if (candidates.size() > 1) {
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  }
  for (int id : candidates) {
    TContour &c = FContours[id];
    // The first contour that takes the segment at an end keeps it; any others it now meets are
    // left for the joining pass.
    const TContour::TJoinedEnd joined = c.AddLineAtEnd(segment);
    if (joined == TContour::jeNone) continue;
    const bool atFront = joined == TContour::jeFront;
    std::int64_t &end = atFront ? FEnds[id].Front : FEnds[id].Back;
    RemoveEnd(end, FOrdinal, id);
    const vx::TPoint &moved = atFront ? c.Vertices.front() : c.Vertices.back();
    // Exact comparison decides which of the two places the moved end now stands on.
    const bool movedIsP1 = moved.X == p1.X && moved.Y == p1.Y;
    end = movedIsP1 ? key1 : key2;
    AddEnd(end, FOrdinal, id);
    FlagMeeting(id, movedIsP1 ? FNear1 : FNear2);
    return;
  }
  // No contour took the segment; a copy of an existing end edge is dropped rather than starting a
  // contour.
  for (int id : candidates)
    if (RepeatsEndEdge(FContours[id], segment)) return;
  const int id = static_cast<int>(FContours.size());
  TContour &made = FContours.emplace_back(FLevel);
  made.Vertices.UseArena(FArena.get());
  made.AddLine(segment);
  FEnds.push_back({key1, key2, FOrdinal});
  FAlive.push_back(1);
  Index(id);
  FlagMeeting(id, FNear1);
  FlagMeeting(id, FNear2);
}

int TPlaceJoiner::FindMergeCandidate(int p) {
  FScratch.clear();
  CollectEnds(FEnds[p].Front, FEnds[p].Ordinal, FScratch);
  CollectEnds(FEnds[p].Back, FEnds[p].Ordinal, FScratch);
  // The smallest later id, so contours join in order as TJoinPass asks; duplicates in FScratch are
  // harmless.
  int best = INT_MAX;
  for (int q : FScratch)
    if (q > p && q < best && MergeCase(FContours[p], FContours[q], false) != TMeeting::None) best = q;
  return best == INT_MAX ? -1 : best;
}

// The ends of p that stay are its own; the one joined gives way to the far end of q.
void TPlaceJoiner::Joining(int p, int q) {
  // Must run before Merge, because the case is read from the contours as they were: first-first
  // makes q's back p's new front.
  switch (MergeCase(FContours[p], FContours[q], false)) {
    case TMeeting::FirstFirst: FEnds[p].Front = FEnds[q].Back; break;
    case TMeeting::FirstLast: FEnds[p].Front = FEnds[q].Front; break;
    case TMeeting::LastFirst: FEnds[p].Back = FEnds[q].Back; break;
    case TMeeting::LastLast: FEnds[p].Back = FEnds[q].Front; break;
    case TMeeting::None: break;
  }
}

// Not circular, matching the MergeCase calls used to flag and find candidates.
void TPlaceJoiner::MergeAll() { JoinWaiting(false); }

TContourList TPlaceJoiner::Release() { return TakeAlive(); }

}  // namespace vx
