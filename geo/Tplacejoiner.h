// Joins the segments of a tracing that names the place of every point it makes (a grid point, a cell
// centre, a side or half-diagonal crossed): exactly the joining of TContourJoiner, for levels apart by more
// than the tolerance, but finding meeting ends by place. The ends on the two rows of places the tracing
// is at are kept in plain arrays; a row it has left keeps only the places where ends of two contours still
// wait to be joined, since no segment comes there any more and joining only moves ends between contours.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "geo/Tcontour.h"
#include "geo/Tcontourends.h"
#include "geo/Tjoinpass.h"

namespace vx {

class TPlaceJoiner : public TJoinPass<TPlaceJoiner> {
public:
  // The places of row i are keyed i * 2^rowShift to (i + 1) * 2^rowShift - 1.
  TPlaceJoiner(int rowShift, int levelCount);

  // Levels come in ascending order, each more than the tolerance above the one before.
  void StartLevel(double level);
  // Before the segments of cell row i, which reach the places of rows i and i + 1.
  void StartRow(int i);
  void AddLine(const vx::TPoint &p1, std::int64_t key1, const vx::TPoint &p2, std::int64_t key2);
  void MergeAll();
  // The contours that are left, in order, each with vertices of its own.
  TContourList Release();

private:
  friend class TJoinPass<TPlaceJoiner>;
  struct TRow {
    int Index = -1;
    std::vector<int> Slots;         // two contour ids per place, -1 for none
    std::vector<char> Overflowed;   // more ends came to the place: the others are in FLeft
    std::vector<int> Touched;       // places given an end since the row was taken
  };
  struct TEnds {
    std::int64_t Front, Back;  // the places of a contour's ends
    int Ordinal;               // of its level
  };
  struct TPlace {
    TRow *Row;  // null: in FLeft
    std::int64_t Offset;
    TContourEnds::TCell Left;
  };

  TPlace Where(std::int64_t key, int ordinal);
  void AddEnd(std::int64_t key, int ordinal, int id);
  void RemoveEnd(std::int64_t key, int ordinal, int id);
  void CollectEnds(std::int64_t key, int ordinal, std::vector<int> &ids);
  void LeaveRow(TRow &row);
  void Index(int id);
  void Unindex(int id);
  void FlagMeeting(int id, const std::vector<int> &near);
  void Changed(int id);
  int FindMergeCandidate(int p);
  void Joining(int p, int q);

  int FRowShift;
  std::int64_t FRowPlaces;
  int FLevelCount;
  int FOrdinal = -1;
  double FLevel = 0;
  std::vector<TEnds, TLargeAllocator<TEnds>> FEnds;
  TRow FRows[2];
  TContourEnds FLeft;  // ends on rows left behind and on earlier levels, keyed by place and level
  std::vector<int> FNear1, FNear2, FCandidates, FScratch;
};

}  // namespace vx
